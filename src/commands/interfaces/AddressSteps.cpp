/*
 * Runs the write steps of a switch's or PC's address commands. Each returns true when the line's
 * variables are to be written next and false when the line is refused, with the reason in
 * s.CmdResponse or in s.cmd.CmdFound. On a PC, both steps first point the session at its ethernet0
 * interface. Assigning checks the address, records it in a PC's interface rows, then swaps the old
 * address's eth_iplist pairs for the new one's. Removing marks a loopback's variable disabled and
 * drops a non-router's pairs.
 */
#include "commands/interfaces/AddressSteps.h"

#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/DeviceRows.h"
#include "common/Ipv4.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "store/ManagementAddress.h"
#include "store/SegmentLists.h"

namespace commands::interfaces {

namespace {

// A PC's address commands, given and removed, address its one interface.
void AddressThePcInterface(store::Session& s) {
  // Both the context and the name are set, so later steps that read either one reach ethernet0;
  // other device kinds keep the interface their mode chose.
  if (s.CurDeviceKind == store::DeviceKind::Pc) s.CurIntContext = s.CurIntName = "ethernet0";
}

}  // namespace

bool AssignAddressBeforeWrite(ConfigLine& line) {
  store::Session& s = line.s;
  AddressThePcInterface(s);
  // Either word not being a dotted quad marks the command as not found instead of giving a
  // response.
  const std::string address = line.Word(3), mask = line.Word(4);
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) {
    s.cmd.CmdFound = false;
    return false;
  }
  // The router's address rules are checked before uniqueness, so a refused address reports its own
  // reason even when another interface also holds it.
  if (auto refusal = ModRoutSim::AddressRefusal(s, address, mask, s.CurIntName)) {
    s.CmdResponse = *refusal;
    return false;
  }
  if (ModRoutSim::IsAddressAssigned(s, address)) {
    s.CmdResponse = ModRoutSim::kAddressTaken;
    return false;
  }
  // Stays empty on a router, so no eth_iplist pairs are deleted for it here.
  std::string old;
  if (s.CurDeviceKind == store::DeviceKind::Pc) {
    // A PC unknown to the routing tables reads as number 0 and is refused before anything is
    // written.
    long long no = net::tables::RoutingDeviceNumber(s, s.CurDeviceColumn).value_or(0);
    if (no == 0) {
      RefuseUnknownDevice(s);
      return false;
    }
    // The previous address is read before SetInterfaceAddress overwrites it; read afterwards, it
    // would be the new one and the wrong pairs would go.
    old = net::tables::InterfaceAddress(s, no, s.CurIntName).value_or("");
    if (!ModRoutSim::SetInterfaceAddress(s, address, mask)) {
      RefuseUnknownInterface(s, s.CurIntName);
      return false;
    }
  } else if (s.CurDeviceKind == store::DeviceKind::Switch) {
    // A switch's previous address comes from its management variable for this device.
    old = store::ManagementAddress(line.vars, s.CurDeviceColumn).value_or("");
  }
  // The pairs of the replaced address go, or a ping to it would still succeed.
  if (common::IsIpv4(old)) s.db->Exec("DELETE FROM eth_iplist WHERE sub_ip = ?", {old});
  // The true return below lets the line's variables be written after these pairs are in place.
  store::ModRoutSim::AddEthIpListEntries(s, address, mask);
  return true;
}

bool RemoveAddressBeforeWrite(ConfigLine& line) {
  store::Session& s = line.s;
  AddressThePcInterface(s);
  // On a loopback, removing the address also marks the device's loopback_int variable disabled,
  // whatever the device kind.
  if (s.CurIntContext == "loopback") line.vars.Set("loopback_int", s.CurDeviceColumn, "disable");
  // The pairs of the removed address go, or a ping to it would still succeed.
  if (!s.cmd.ImpliedValue.empty() && s.CurDeviceKind != store::DeviceKind::Router) {
    std::string old = store::ManagementAddress(line.vars, s.CurDeviceColumn).value_or("");
    if (common::IsIpv4(old)) s.db->Exec("DELETE FROM eth_iplist WHERE sub_ip = ?", {old});
  }
  // Removal is never refused here.
  return true;
}

}  // namespace commands::interfaces
