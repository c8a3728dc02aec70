#include "exam/SimulatorCommands.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "interpreter/ChangesInForce.h"
#include "interpreter/Interpreter.h"
#include "store/DeviceStore.h"
#include "store/Markers.h"
#include "store/SelectConsoleDevice.h"

namespace exam {

namespace {

// Resolving a line must leave no trace: nothing is applied and no variable
// handed over; the read steps still run, so the line's own mode changes go
// through and a line they refuse is not taken.
interpreter::Changes NoChanges() {
  interpreter::Changes none;
  none.apply = [](store::Session&, const std::string&) {};
  none.configVariables = [](store::Session&, const std::vector<std::string>&, const std::string&) {};
  none.interfaceVariables = [](store::Session&, const std::vector<std::string>&) {};
  return none;
}

}  // namespace

std::filesystem::path SimulatorDatabaseFile() { return common::DataDir() / "db" / "commandsbackup.db"; }

SimulatorCommands::SimulatorCommands(const std::filesystem::path& database)
    : db_(common::Db::OpenCopy(database.string())), s_(db_) {
  store::frmRoutSim::SetTblesWithDefVal(s_);
}

bool SimulatorCommands::OnDevice(const std::string& device) {
  auto select = [&](const std::string& column) {
    return store::SelectConsoleDevice(s_, store::DeviceBy::Column, column, store::HomeRule::SetToNew, true,
                                      store::PromptRule::None);
  };
  if (select(device)) return true;
  // The labs' menu switches (S1, S2, S3) are played by the default
  // network's switch, any other unknown name by its first router.
  bool isSwitch = !device.empty() && (device[0] == 'S' || device[0] == 's');
  auto rs =
      db_.Query("SELECT Device_Name FROM device WHERE \"index\" = ? ORDER BY rowid LIMIT 1", {isSwitch ? "2" : "1"});
  return !rs.Empty() && select(rs.At(0, 0).Text());
}

std::optional<std::string> SimulatorCommands::Resolve(const std::string& device, const std::string& prompt,
                                                      const std::string& line) {
  std::string text = common::Trim(interpreter::ModRoutSim::TrimExtraSpaces(line));
  if (text.empty() || !OnDevice(device)) return std::nullopt;
  // Whatever the walk touches is rolled back when this scope ends.
  common::Transaction scratch(db_);
  interpreter::ChangesInForce readOnly(s_, NoChanges());
  s_.Mode = store::ModeOfPrompt(prompt);  // the lab console keeps its prompts as text
  s_.CurIntContext = store::kNillMarker;
  s_.CmdLine = text;
  s_.CmdResponse = "";
  interpreter::ModRoutSim::ExecuteCommand(s_);
  const auto& c = s_.cmd;
  if (!c.CmdFound || !c.CmdEnabled || c.CmdIncomplete || c.CmdAmbiguous) return std::nullopt;
  auto words = common::Split(text, ' ');
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& keyword = i < c.CmdKeywords.size() ? c.CmdKeywords[i] : std::string();
    if (i > 0) out += ' ';
    out += common::ToLower(keyword.empty() ? words[i] : keyword);
  }
  return out;
}

bool SimulatorCommands::Same(const std::string& device, const std::string& prompt, const std::string& typed,
                             const std::string& expected) {
  auto a = Resolve(device, prompt, typed);
  if (!a) return false;
  auto b = Resolve(device, prompt, expected);
  return b && *a == *b;
}

}  // namespace exam
