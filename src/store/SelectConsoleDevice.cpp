/*
 * Finds devices in the variable store of the table set in force and moves the console position to
 * one of them. Columns are found through the exact value of the hostname variable, while
 * ReadDeviceKind and ReadDeviceModel take the first device row of that name. SelectConsoleDevice
 * first resolves a column in one of four ways, then updates the current column, host name, home
 * column and kind, and by its prompt rule the mode and prompt.
 */
#include "store/SelectConsoleDevice.h"

#include "store/RouterVariables.h"

namespace store {

namespace {
constexpr const char* kHostName = "hostname";
}

// Empty text when no device carries the name; an empty name matches the first device whose
// hostname is empty or unset.
std::string GetDeviceByHostname(Session& s, const std::string& hostName) {
  RouterVariables vars(*s.db, s.tables);
  return vars.FindDevice(kHostName, hostName);
}

bool ReadDeviceKind(Session& s, const std::string& device, DeviceKind& kind, std::string& model) {
  // On no row, false with kind and model left untouched.
  auto rs = s.db->Query("SELECT \"index\", Dev_cat FROM device WHERE Device_Name = ? ORDER BY rowid LIMIT 1", {device});
  if (rs.Empty()) return false;
  kind = ParseDeviceKind(rs.At(0, 0).Text());
  model = rs.At(0, 1).Text();
  return true;
}

std::optional<std::string> ReadDeviceModel(common::Db& db, const std::string& device) {
  auto model = db.Scalar("SELECT Dev_cat FROM device WHERE Device_Name = ? ORDER BY rowid LIMIT 1", {device});
  if (!model) return std::nullopt;
  return model->Text();
}

// Every case that resolves no column returns false before s.pos is touched.
bool SelectConsoleDevice(Session& s, DeviceBy by, const std::string& key, HomeRule home, PromptRule prompt) {
  RouterVariables vars(*s.db, s.tables);
  std::string column, host;
  switch (by) {
    case DeviceBy::FirstDevice: {
      auto devices = vars.Devices();
      if (devices.empty()) return false;
      column = devices.front();
      // A device whose hostname is unset gets an empty host name.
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
  // Kept for HomeRule::SetToPrevious; any other home rule leaves HomeDeviceColumn unchanged.
  std::string prevColumn = s.pos.CurDeviceColumn;
  s.pos.CurDeviceColumn = column;
  s.pos.CurHostName = host;
  if (home == HomeRule::SetToNew) {
    s.pos.HomeDeviceColumn = s.pos.CurDeviceColumn;
  } else if (home == HomeRule::SetToPrevious) {
    s.pos.HomeDeviceColumn = prevColumn;
  }
  DeviceKind kind = DeviceKind::None;
  std::string model;
  // A column with no device row keeps the previous device's kind, and the PC test below uses it.
  if (ReadDeviceKind(s, column, kind, model)) s.pos.CurDeviceKind = kind;
  bool pc = s.pos.CurDeviceKind == DeviceKind::Pc;
  if (prompt == PromptRule::KindPrompt) {
    s.pos.Mode = pc ? ConsoleMode::Pc : ConsoleMode::User;
    s.pos.Prompt = s.pos.CurHostName + PromptOf(s.pos.Mode);
  } else if (prompt == PromptRule::ColonElseKeep && pc) {
    s.pos.Mode = ConsoleMode::Pc;
  }
  return true;
}

}  // namespace store
