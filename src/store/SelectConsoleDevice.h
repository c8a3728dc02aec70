// The one operation that makes a device the console's current device.
#pragma once

#include <optional>
#include <string>

#include "store/DeviceKind.h"
#include "store/Session.h"

namespace store {

// How the device is named.
enum class DeviceBy {
  FirstDevice,    // the first device column of the table set in force
  Column,         // a device column name (its host name is read from the table)
  HostName,       // the first device whose host name equals the text exactly
  TelnetSession,  // the device whose telnetsession_id equals the number given
};

// What becomes of the home device.
enum class HomeRule { SetToNew, SetToPrevious, Untouched };

// Which prompt is written.
enum class PromptRule {
  None,           // leave Mode and Prompt alone
  KindPrompt,     // Mode := Pc for a PC, else User; Prompt := host & the mode's prompt
  ColonElseKeep,  // Mode := Pc for a PC, else unchanged
};

// Returns false (and changes nothing) when no device matches.
bool SelectConsoleDevice(Session& s, DeviceBy by, const std::string& key, HomeRule home, PromptRule prompt);

// The device column whose host name equals `hostName` exactly, first in
// column order; empty when there is none.
std::string GetDeviceByHostname(Session& s, const std::string& hostName);

// Kind and model of a device from `device`; false when it is not listed.
bool ReadDeviceKind(Session& s, const std::string& device, DeviceKind& kind, std::string& model);
// The model of a device of the network; nullopt for a device it lacks.
std::optional<std::string> ReadDeviceModel(common::Db& db, const std::string& device);

}  // namespace store
