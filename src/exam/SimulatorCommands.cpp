#include "exam/SimulatorCommands.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "common/Ipv4.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "exam/ExpectedRows.h"
#include "interpreter/Interpreter.h"
#include "net/tables/DeviceRows.h"
#include "store/Markers.h"
#include "store/NetworkReset.h"
#include "store/Protocol.h"
#include "store/SelectConsoleDevice.h"

namespace exam {

namespace {

interpreter::Changes NoChanges() {
  interpreter::Changes none;
  none.apply = [](commands::Context&, const std::string&) {};
  none.configVariables = [](store::Session&, const std::vector<std::string>&, const std::string&) {};
  none.interfaceVariables = [](store::Session&, const std::vector<std::string>&) {};
  return none;
}

// Numbers, addresses and the choices a placeholder offers (permit, ansi,
// shutdown ...) read the same in any case; names, passwords and texts do not.
bool CaseFreeValue(const std::string& word) {
  static const std::set<std::string> choices = {
      "ppp",   "hdlc", "permit", "deny", "auto",       "full",         "half",      "shutdown",  "restrict", "protect",
      "cisco", "ansi", "q933a",  "ip",   "basic-5ess", "basic-dms100", "basic-ni1", "basic-ni2", "pri-net5"};
  if (choices.count(common::ToLower(word))) return true;
  if (std::all_of(word.begin(), word.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '/' || ch == ':';
      }))
    return true;
  // A MAC address: hhhh.hhhh.hhhh.
  if (word.size() != 14 || word[4] != '.' || word[9] != '.') return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (i != 4 && i != 9 && !std::isxdigit(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

// The one text of a setting that a device takes in several forms. `words`
// are the resolved words of a line the tree took.
std::string SameSettingForm(std::vector<std::string> words, const std::string& prompt,
                            std::optional<store::Protocol> protocol) {
  auto joined = [&] { return common::Join(words, " "); };
  if (words.size() == 2 && words[0] == "write" && words[1] == "memory") return "copy running-config startup-config";
  // A host is its address with the wildcard 0.0.0.0.
  if (words.size() == 5 && words[0] == "access-list" && words[4] == "0.0.0.0") words.pop_back();
  // RIP and EIGRP run on whole classful networks, whichever of its
  // addresses names one.
  if (prompt == "(config-router)#" && (protocol == store::Protocol::Rip || protocol == store::Protocol::Eigrp) &&
      words.size() == 2 && words[0] == "network") {
    if (auto address = common::ParseIpv4(words[1]))
      if (auto network = common::ClassfulNetwork(*address)) words[1] = common::FormatIpv4(*network);
  }
  // The banner's first character is its delimiter, which ends it again.
  if (words.size() >= 3 && words[0] == "banner") {
    std::vector<std::string> head(words.begin(), words.begin() + 2);
    std::string rest = common::Join(std::vector<std::string>(words.begin() + 2, words.end()), " ");
    std::size_t close = rest.find(rest[0], 1);
    std::string text = rest.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    return common::Join(head, " ") + " [" + text + "]";
  }
  return joined();
}

}  // namespace

std::filesystem::path SimulatorDatabaseFile() { return common::DataDir() / "db" / "commandsbackup.db"; }

SimulatorCommands::SimulatorCommands(const std::filesystem::path& database)
    : db_(common::Db::OpenCopy(database.string())), s_(db_) {
  store::NetworkReset::PutDefaultNetwork(s_);
}

bool SimulatorCommands::OnDevice(const std::string& device) {
  auto select = [&](const std::string& column) {
    return store::SelectConsoleDevice(s_, store::DeviceBy::Column, column, store::HomeRule::SetToNew,
                                      store::PromptRule::None);
  };
  if (select(device)) return true;
  // The labs' menu switches (S1, S2, S3) are played by the default
  // network's switch, any other unknown name by its first router.
  bool isSwitch = !device.empty() && (device[0] == 'S' || device[0] == 's');
  auto first = net::tables::FirstDeviceOfIndex(s_.Tables(), isSwitch ? 2 : 1);
  return first && select(*first);
}

void SimulatorCommands::Run(const std::string& prompt, const std::string& text) {
  s_.pos.Mode = store::ModeOfPrompt(prompt);  // the lab console keeps its prompts as text
  s_.CmdLine = text;
  s_.CmdResponse = "";
  // Resolving a line must leave no trace: nothing is applied and no variable
  // handed over; the read steps still run, so the line's own mode changes go
  // through and a line they refuse is not taken. The console's own steps
  // read it: a global command typed in a sub-mode is taken there too.
  static const interpreter::Changes none = NoChanges();
  interpreter::ExecuteConsoleLine(s_, none);
}

std::optional<std::string> SimulatorCommands::Resolve(const std::string& device, const std::string& prompt,
                                                      const std::string& line, const std::string& modeEntry) {
  std::string text = common::Trim(interpreter::TrimExtraSpaces(line));
  if (text.empty() || !OnDevice(device)) return std::nullopt;
  // Whatever the walk touches is rolled back when this scope ends.
  common::Transaction scratch(db_);
  s_.pos.CurIntContext = store::kNillMarker;
  std::string entry = common::Trim(interpreter::TrimExtraSpaces(modeEntry));
  if (!entry.empty() && IsSubModePrompt(prompt)) Run("(config)#", entry);
  Run(prompt, text);
  const auto& c = s_.cmd;
  if (!c.CmdFound || !c.CmdEnabled || c.CmdIncomplete || c.CmdAmbiguous) return std::nullopt;
  // Where a way out of a mode goes depends on the mode it is typed in: the
  // lab compares it as typed, at its own prompt.
  if (c.WholeWordLine) return std::nullopt;
  // The words as the tree took them apart: "s0" is the keyword "serial"
  // and the value "0", so the keywords line up with the words again.
  auto words = common::Split(s_.CmdLine, ' ');
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& keyword = i < c.CmdKeywords.size() ? c.CmdKeywords[i] : std::string();
    if (!keyword.empty())
      out.push_back(common::ToLower(keyword));
    else
      out.push_back(CaseFreeValue(words[i]) ? common::ToLower(words[i]) : words[i]);
  }
  return SameSettingForm(out, prompt, s_.pos.CurRouterProtocol);
}

bool SimulatorCommands::Same(const std::string& device, const std::string& prompt, const std::string& typed,
                             const std::string& expected, const std::string& modeEntry) {
  auto a = Resolve(device, prompt, typed, modeEntry);
  if (!a) return false;
  auto b = Resolve(device, prompt, expected, modeEntry);
  return b && *a == *b;
}

}  // namespace exam
