#include "commands/device/HostNameSteps.h"

#include "commands/ConfigExecutors.h"

namespace commands::device {

namespace {

// Every other device's cells of the hostname row count, the shipped names
// of the default network included, so a device's shipped name stays
// reserved after a rename; so does the variable's own name. The device's own
// name, now or as shipped, is no other device's. Case matters: R1 and r1 are
// two names.
bool HostNameTaken(store::RouterVariables& vars, const std::string& device, const std::string& name) {
  auto row = vars.Row("hostname");
  if (row.empty()) return false;
  if (name == "hostname") return true;
  for (const auto& cell : row)
    if (cell.value == name && cell.device != device) return true;
  return false;
}

}  // namespace

bool HostNameBeforeWrite(ConfigLine& line) {
  if (!HostNameTaken(line.vars, line.target.device, line.args.Word(0).value_or(""))) return true;
  line.out = kHostNameTaken;
  return false;
}

void HostNameAfterWrite(ConfigLine& line) {
  if (auto name = line.vars.Get("hostname", line.target.device))
    line.Move([&](store::LineTarget& to) { to.hostName = *name; });
}

bool HostNameResetBeforeWrite(ConfigLine& line) {
  const std::string& device = line.target.device;
  if (HostNameTaken(line.vars, device, device)) {
    line.out = kHostNameTaken;
    return false;
  }
  line.WriteAll(device);
  HostNameAfterWrite(line);
  return false;
}

}  // namespace commands::device
