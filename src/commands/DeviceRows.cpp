/*
 * Each refusal assigns its message to CmdResponse, replacing whatever the line had put there
 * before.
 */
#include "commands/DeviceRows.h"

namespace commands {

void RefuseUnknownDevice(store::Session& s, const std::string& device) {
  s.CmdResponse = "% Device " + device + " is not in the network tables; the command was not applied";
}

void RefuseUnknownInterface(store::Session& s, const std::string& intName) {
  s.CmdResponse = "% Interface " + intName + " does not exist on this device; the command was not applied";
}

}  // namespace commands
