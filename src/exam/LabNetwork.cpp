#include "exam/LabNetwork.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "interpreter/ActionRegistry.h"
#include "interpreter/Interpreter.h"
#include "net/tables/DeviceRows.h"
#include "store/Markers.h"
#include "store/NetworkReset.h"
#include "store/SelectConsoleDevice.h"

namespace exam {

namespace {

const std::string kCrLf = "\r\n";

// The command tree's actions that write the startup configuration.
constexpr const char* kSaveAction = "config.save";
constexpr const char* kEraseAction = "config.erase";

bool Taken(const store::CommandResult& c) { return c.CmdFound && c.CmdEnabled && !c.CmdIncomplete && !c.CmdAmbiguous; }

// What the simulator's console prints under a line it refuses.
std::string Refusal(const store::Session& s) {
  const auto& c = s.cmd;
  if (c.CmdFound)
    return c.CmdIncomplete ? "incomplete command" : c.CmdAmbiguous ? "ambigious command" : "command is disabled";
  if (!s.CmdResponse.empty() && s.CmdResponse != store::kNillMarker) return s.CmdResponse;
  return "command not found";
}

std::string WithoutTrailingBreaks(std::string text) {
  while (text.ends_with(kCrLf)) text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::filesystem::path SimulatorDatabaseFile() { return common::DataDir() / "db" / "commandsbackup.db"; }

NetworkConsole::NetworkConsole(common::Db& db) : s_(db) {}

bool NetworkConsole::MoveTo(const std::string& labDevice, const std::string& prompt) {
  if (!labDevice_.empty()) left_[labDevice_] = {s_.pos, menu_};
  auto select = [&](const std::string& column) {
    return store::SelectConsoleDevice(s_, store::DeviceBy::Column, column, store::HomeRule::SetToNew,
                                      store::PromptRule::None);
  };
  bool found = select(labDevice);
  if (!found) {
    // The labs' menu switches (S1, S2, S3) are played by the default
    // network's switch, any other name it lacks by its first router.
    bool isSwitch = !labDevice.empty() && (labDevice[0] == 'S' || labDevice[0] == 's');
    auto first = net::tables::FirstDeviceOfIndex(s_.Tables(), isSwitch ? 2 : 1);
    found = first && select(*first);
  }
  if (!found) return false;
  labDevice_ = labDevice;
  const store::ConsoleMode mode = store::ModeOfPrompt(prompt);
  auto left = left_.find(labDevice);
  if (left != left_.end() && left->second.first.Mode == mode && left->second.second == prompt.empty()) {
    s_.pos = left->second.first;
    menu_ = left->second.second;
    return true;
  }
  menu_ = prompt.empty();
  s_.pos.Mode = store::IsConfigSubMode(mode) ? store::ConsoleMode::Config : mode;
  store::ConfigContext{}.RestoreTo(s_.pos);
  s_.pos.CurIntContext = store::kNillMarker;
  return true;
}

void NetworkConsole::StandAt(const Place& place) {
  labDevice_ = place.labDevice;
  s_.pos = place.pos;
  menu_ = place.menu;
}

void NetworkConsole::LeaveMenu() {
  menu_ = false;
  s_.pos.Mode = store::ConsoleMode::User;
}

std::string NetworkConsole::Prompt() const { return menu_ ? std::string() : store::PromptOf(s_.pos.Mode); }

std::string NetworkConsole::Context() const {
  if (!store::IsConfigSubMode(s_.pos.Mode)) return "";
  const auto c = store::ConfigContext::Of(s_.pos);
  // A routing process is its protocol; what an interface or line mode
  // left behind before it is no part of it, nor the other way round.
  if (s_.pos.Mode == store::ConsoleMode::RouterConfig)
    return "router|" + (c.routerProtocol ? std::to_string(static_cast<int>(*c.routerProtocol)) : std::string());
  std::string out = c.intContext + "|" + c.intName + "|" + c.switchPort + "|" + std::to_string(c.subIntNum) + "|" +
                    std::to_string(c.portNum) + "|" + std::to_string(c.loopbackNum);
  return common::ToLower(out);
}

NetworkConsole::Line NetworkConsole::Type(const std::string& text) {
  Line out;
  out.at = {Prompt(), Context()};
  s_.CmdLine = common::Trim(interpreter::TrimExtraSpaces(text));
  s_.CmdResponse = "";
  s_.term.PagedOutput.clear();
  if (s_.CmdLine.empty()) {
    // An empty line only shows the prompt again, as on a device.
    out.taken = true;
    return out;
  }
  const store::Position before = s_.pos;
  const store::TelnetSessions sessions = s_.telnet;
  const auto network = s_.network;
  const std::uint64_t writes = s_.db->WriteCount();
  common::Transaction line(*s_.db);
  std::string fault;
  // The actions run as registered; the one that saves or erases the
  // startup configuration is noted, so that a save is told from another
  // write whatever the text it leaves.
  StartupChange startup = StartupChange::None;
  interpreter::Changes noted;
  noted.apply = [&](commands::Context& context, const std::string& action) {
    if (action == kSaveAction) startup = StartupChange::Saved;
    if (action == kEraseAction) startup = StartupChange::Erased;
    interpreter::FindAction(action)->apply(context);
  };
  try {
    interpreter::ExecuteConsoleLine(s_, noted);
  } catch (const std::exception& e) {
    // As the simulator's console: the line is undone and the fault said.
    fault = std::string("% Internal error: ") + e.what();
  }
  const auto& c = s_.cmd;
  const bool leaves = c.Request != store::ConsoleRequest::None || s_.telnet.Depth() != sessions.Depth() ||
                      s_.pos.CurDeviceColumn != before.CurDeviceColumn;
  if (!fault.empty() || !Taken(c) || leaves) {
    out.answer = !fault.empty() ? fault : Taken(c) ? "not available in the lab console" : Refusal(s_);
    s_.pos = before;
    s_.telnet = sessions;
    s_.network = network;
    s_.cmd = {};
    s_.term.PagedOutput.clear();
    s_.term.PagedOutputReady = s_.term.MorePaging = false;
    return out;  // the line's changes roll back with it
  }
  line.Commit();
  out.taken = true;
  out.wrote = s_.db->WriteCount() != writes;
  out.startup = startup;
  std::string printed;
  if (!s_.CmdResponse.empty() && s_.CmdResponse != store::kNillMarker) printed = s_.CmdResponse + kCrLf;
  printed += s_.term.PagedOutput;
  out.answer = WithoutTrailingBreaks(printed);
  s_.term.PagedOutput.clear();
  s_.term.PagedOutputReady = s_.term.MorePaging = false;
  // The words as the tree took them apart: "s0" is the keyword "serial"
  // and the value "0", so the keywords line up with the words again.
  auto words = common::Split(s_.CmdLine, ' ');
  std::vector<std::string> command;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& keyword = i < c.CmdKeywords.size() ? c.CmdKeywords[i] : std::string();
    command.push_back(keyword.empty() ? words[i] : common::ToLower(keyword));
  }
  out.command = common::Join(command, " ");
  return out;
}

LabNetwork::LabNetwork(const std::filesystem::path& database) : db_(common::Db::OpenCopy(database.string())) {
  Reset();
}

void LabNetwork::Reset() {
  console_ = std::make_unique<NetworkConsole>(db_);
  store::NetworkReset::PutDefaultNetwork(console_->session());
  // The simulator's default network has its switch's management interface
  // up; a switch starts it shut down, and the guided labs teach the
  // no shutdown that brings it up.
  if (auto sw = net::tables::FirstDeviceOfIndex(console_->session().Tables(), 2)) {
    NetworkConsole config(db_);
    if (config.MoveTo(*sw, "(config)#"))
      for (const char* line : {"interface vlan 1", "shutdown"}) config.Type(line);
  }
}

}  // namespace exam
