#include "store/SelectConsoleDevice.h"

#include "store/RouterVariables.h"

namespace store {

namespace {
constexpr const char* kHostName = "hostname";
}

std::string GetDeviceByHostname(Session& s, const std::string& hostName) {
  RouterVariables vars(*s.db, s.tables);
  return vars.FindDevice(kHostName, hostName);
}

bool ReadDeviceKind(Session& s, const std::string& device, DeviceKind& kind, std::string& model) {
  auto rs = s.db->Query("SELECT \"index\", Dev_cat FROM device WHERE Device_Name = ? ORDER BY rowid LIMIT 1", {device});
  if (rs.Empty()) return false;
  kind = ParseDeviceKind(rs.At(0, 0).Text());
  model = rs.At(0, 1).Text();
  return true;
}

bool SelectConsoleDevice(Session& s, DeviceBy by, const std::string& key, HomeRule home, bool readModel,
                         PromptRule prompt) {
  RouterVariables vars(*s.db, s.tables);
  std::string column, host;
  switch (by) {
    case DeviceBy::FirstDevice: {
      auto devices = vars.Devices();
      if (devices.empty()) return false;
      column = devices.front();
      host = vars.Get(kHostName, column).value_or("");
      break;
    }
    case DeviceBy::Column: {
      if (!vars.HasDevice(key)) return false;
      column = key;
      host = vars.Get(kHostName, column).value_or("");
      break;
    }
    case DeviceBy::HostName:
      column = vars.FindDevice(kHostName, key);
      if (column.empty()) return false;
      host = key;
      break;
    case DeviceBy::TelnetSession:
      column = vars.FindDevice("telnetsession_id", key);
      if (column.empty()) return false;
      host = vars.Get(kHostName, column).value_or("");
      break;
  }
  std::string prevHost = s.CurHostName, prevColumn = s.CurDeviceColumn;
  s.CurDeviceColumn = column;
  s.CurHostName = host;
  if (home == HomeRule::SetToNew) {
    s.HomeHostName = s.CurHostName;
    s.HomeDeviceColumn = s.CurDeviceColumn;
  } else if (home == HomeRule::SetToPrevious) {
    s.HomeHostName = prevHost;
    s.HomeDeviceColumn = prevColumn;
  }
  DeviceKind kind = DeviceKind::None;
  std::string model;
  if (ReadDeviceKind(s, column, kind, model)) {
    s.CurDeviceKind = kind;
    if (readModel) s.CurDevModel = model;
  }
  bool pc = s.CurDeviceKind == DeviceKind::Pc;
  if (prompt == PromptRule::KindPrompt) {
    s.Mode = pc ? ConsoleMode::Pc : ConsoleMode::User;
    s.Prompt = s.CurHostName + PromptOf(s.Mode);
  } else if (prompt == PromptRule::ColonElseKeep && pc) {
    s.Mode = ConsoleMode::Pc;
  }
  return true;
}

}  // namespace store
