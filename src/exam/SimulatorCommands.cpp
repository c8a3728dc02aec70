#include "exam/SimulatorCommands.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "interpreter/Executors.h"
#include "interpreter/Interpreter.h"
#include "store/DeviceStore.h"
#include "store/Markers.h"
#include "store/SelectConsoleDevice.h"

namespace exam {

// Resolving a line must leave no trace: every step that would configure,
// show or reach something does nothing, and the walk's yes/no questions are
// answered so that its own mode changes go through.
struct SimulatorCommands::NoChanges : interpreter::Executors {
  using S = store::Session;
  void SetConfigVariables(S&, const std::vector<std::string>&, const std::string&) override {}
  void ExecInterfaceCmd(S&, const std::vector<std::string>&) override {}
  void ExecShowCommand(S&, const std::string&) override {}
  void SaveStartupConfig(S&) override {}
  bool HasSubInterfaces(S&) override { return false; }
  bool CanCreateSubInterface(S&) override { return true; }
  void CreateSubInterface(S&) override {}
  void RemoveRoutingProtocol(S&) override {}
  void ApplyNetworkCmd(S&, const std::string&, const std::string&, long long) override {}
  std::string ConfigVirtualLink(S&, long long, const std::string&) override { return ""; }
  std::string ConfigStubArea(S&, long long, const std::string&) override { return ""; }
  bool CanConfigVlan(S&) override { return true; }
  void ConfigVlan(S&) override {}
  void SetVtpMode(S&) override {}
  void AddStaticMacEntry(S&) override {}
  void AddStickyMacAddress(S&) override {}
  void SetFrameRelayMap(S&) override {}
  void RemoveFrameRelayMap(S&) override {}
  void RemoveSubIntIpAddress(S&) override {}
  bool IsSubintAddressAssigned(S&, const std::string&) override { return false; }
  void SetSubIntIpAddress(S&, const std::string&, const std::string&) override {}
  void SetIntDlciNum(S&, long long) override {}
  void AddAccessListEntry(S&, const std::string&) override {}
  void ApplyAccessGroup(S&, const std::string&) override {}
  void RemoveAccessGroup(S&, const std::string&) override {}
  void ConfigNat(S&, const std::string&) override {}
  void ConfigNatPool(S&, const std::string&, const std::string&) override {}
  void DeleteAccessList(S&) override {}
  void RemoveIpAddress(S&) override {}
  void RunReachabilityCommand(S&) override {}
  void ResumeTelnetSession(S&) override {}
};

std::filesystem::path SimulatorDatabaseFile() { return common::DataDir() / "db" / "commandsbackup.db"; }

SimulatorCommands::SimulatorCommands(const std::filesystem::path& database)
    : db_(common::Db::OpenCopy(database.string())), s_(db_), executors_(std::make_unique<NoChanges>()) {
  store::frmRoutSim::SetTblesWithDefVal(s_);
  s_.executors = executors_.get();
}

SimulatorCommands::~SimulatorCommands() = default;

bool SimulatorCommands::OnDevice(const std::string& device) {
  auto select = [&](const std::string& column) {
    return store::SelectConsoleDevice(s_, store::DeviceBy::Column, column, store::HomeRule::SetToNew, true,
                                      store::PromptRule::None);
  };
  if (select(device)) return true;
  // The labs' menu switches (S1, S2, S3) are played by the default
  // network's switch, any other unknown name by its first router.
  bool isSwitch = !device.empty() && (device[0] == 'S' || device[0] == 's');
  auto rs = db_.Query("SELECT Device_Name FROM device WHERE \"index\" = ? ORDER BY rowid LIMIT 1",
                      {store::DeviceKindNumber(isSwitch ? store::DeviceKind::Switch : store::DeviceKind::Router)});
  return !rs.Empty() && select(rs.At(0, 0).Text());
}

std::optional<std::string> SimulatorCommands::Resolve(const std::string& device, const std::string& prompt,
                                                      const std::string& line) {
  std::string text = common::Trim(interpreter::ModRoutSim::TrimExtraSpaces(line));
  if (text.empty() || !OnDevice(device)) return std::nullopt;
  // Whatever the walk touches is rolled back when this scope ends.
  common::Transaction scratch(db_);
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
