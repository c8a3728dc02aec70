// Commands typed in a router's interface and sub-interface modes: their
// variables are columns of int_det (interface) or frame_map (sub-interface).
#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/DeviceRows.h"
#include "commands/ValueSlots.h"
#include "commands/routing/RoutingStatements.h"
#include "commands/routing/SubInterfaces.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"
#include "store/SegmentLists.h"

namespace commands::ModRoutSim {

namespace tables = net::tables;

namespace {

// Interface kinds by name. Letter case is ignored: "FastEthernet0/0" is an
// Ethernet interface just as "ethernet0" is, whichever way the command tree
// spells its interface keywords.
bool NameHas(const std::string& intName, const char* part) { return common::IContains(intName, part); }

void InterfacePath(store::Session& s, const std::vector<std::string>& names, long long index) {
  if (!tables::HasInterfaceSettings(s, index, s.CurIntName)) return RefuseUnknownInterface(s, s.CurIntName);

  auto& cmd = s.cmd;
  const auto& k = cmd.CmdKeywords;
  auto words = common::SplitWords(s.CmdLine);
  auto word = [&](std::size_t n) { return n >= 1 && n <= words.size() ? words[n - 1] : std::string(); };
  bool serial = NameHas(s.CurIntName, "serial");

  auto set = [&](const std::string& name, const std::string& value) {
    tables::WriteInterfaceSetting(s, index, s.CurIntName, name, value);
  };
  auto setAll = [&](const std::string& value) {
    for (const auto& name : names) set(name, value);
  };
  auto setStatus = [&](bool up) { tables::WriteInterfaceStatus(s, index, s.CurIntName, up); };
  int slot = 0;

  if (k[0] == "frame-relay" && k[1] == "lmi-type" && !serial) {
    cmd.CmdFound = false;
    return;
  }

  if (k[0] == "ip" && k[1] == "address") {
    std::string address = word(3), mask = word(4);
    if (!common::IsIpv4(address) || !common::IsIpv4(mask)) {
      cmd.CmdFound = false;
      return;
    }
    // The sub-interfaces hold the addresses of a frame relay interface;
    // the designer refuses the same.
    if (HasSubInterfaces(s)) {
      s.CmdResponse = "Please remove the subinterfaces to assign I.P address";
      return;
    }
    if (auto refusal = AddressRefusal(s, address, mask, s.CurIntName)) {
      s.CmdResponse = *refusal;
      return;
    }
    if (IsAddressAssigned(s, address)) {
      s.CmdResponse = kAddressTaken;
      return;
    }
    auto old = tables::InterfaceAddress(s, index, s.CurIntName);
    if (!SetInterfaceAddress(s, address, mask)) return RefuseUnknownInterface(s, s.CurIntName);
    if (s.CurDeviceKind == store::DeviceKind::Router && NameHas(s.CurIntName, "ethernet")) {
      // The pairs of the replaced address go before the rebuild adds the
      // new ones, or a ping to the old address would still succeed.
      if (old && common::IsIpv4(*old)) s.db->Exec("DELETE FROM eth_iplist WHERE master_ip = ?", {*old});
      store::ModRoutSim::BuildEthIpList(s);
      s.db->Exec("UPDATE sw_riplist SET mast_ip = ? WHERE mast_dev = ? AND mast_int = ?",
                 {address, s.CurDeviceColumn, s.CurIntName});
    }
    slot = WriteFromSlots(cmd, names, slot, set);
    ReleaseInterface(s, s.CurDeviceColumn, s.CurIntName);
    ReapplyRoutingStatements(s, s.CurDeviceColumn);
  }

  if (k[0] == "encapsulation" && k[1] == "frame-relay") {
    if (serial) {
      if (names.size() > 0) set(names[0], "framerelay");
      if (names.size() > 1) set(names[1], k[2].empty() ? std::string("cisco") : k[2]);
      return;
    }
    cmd.CmdFound = false;
  }

  if (k[0] == "no" && k[1] == "ip" && k[2] == "address") {
    if (!RemoveIpAddress(s)) return RefuseUnknownDevice(s);
    s.db->Exec("UPDATE sw_riplist SET mast_ip = ? WHERE mast_dev = ? AND mast_int = ?",
               {store::kUnassignedMarker, s.CurDeviceColumn, s.CurIntName});
    ReleaseInterface(s, s.CurDeviceColumn, s.CurIntName);
    ReapplyRoutingStatements(s, s.CurDeviceColumn);
  }

  // loopback0 cannot be shut down; it can always be brought up.
  if (k[0] == "shutdown" && s.CurIntName != "loopback0") {
    setAll("down");
    setStatus(false);
    SubInterfacesFollowMain(s, false);
  }
  if (k[0] == "no" && k[1] == "shutdown") {
    setAll("up");
    setStatus(true);
    SubInterfacesFollowMain(s, true);
  }
  if (k[0] == "shutdown" || (k[0] == "no" && k[1] == "shutdown")) ReapplyRoutingStatements(s, s.CurDeviceColumn);
  if (k[0] == "cdp" && k[1] == "enable") setAll("enabled");
  if (k[0] == "no" && k[1] == "cdp" && k[2] == "enable") setAll("disabled");
  if (k[0] == "no" && ((k[1] == "clock" && k[2] == "rate") || k[1] == "bandwidth")) setAll(store::kNotSetMarker);

  // ISDN settings belong to BRI interfaces only, and a dialer interface
  // takes no settings here.
  bool accepted = NameHas(s.CurIntName, "IsdnBri") || (k[0] != "isdn" && !NameHas(s.CurIntName, "dail"));
  if (accepted)
    WriteFromSlots(cmd, names, slot, set);
  else
    cmd.CmdFound = false;
  for (auto& p : cmd.CmdParams) p.clear();
}

void SubInterfacePath(store::Session& s, const std::vector<std::string>& names, long long index) {
  auto& cmd = s.cmd;
  const auto& k = cmd.CmdKeywords;
  std::string subName = s.CurIntName + "." + std::to_string(s.CurSubIntNum);

  auto frameIndex = tables::FrameInterfaceIndex(s, s.CurDeviceColumn, s.CurIntName);
  // Without its own row (never created, or removed by "no ip address") a
  // sub-interface takes nothing: the writes would land on the main
  // interface's maps.
  if (!frameIndex || s.CurSubIntNum < 0 || !tables::SubInterfaceMapExists(s, *frameIndex, s.CurSubIntNum))
    return RefuseUnknownInterface(s, subName);

  auto set = [&](const std::string& name, const std::string& value) {
    tables::WriteSubInterfaceSetting(s, *frameIndex, s.CurSubIntNum, name, value);
  };
  // Its own setting is kept apart from its line: "no shutdown" under a
  // shut main interface leaves it down until the main interface comes up.
  auto setState = [&](bool up) {
    tables::WriteSubInterfaceEnabled(s, *frameIndex, s.CurSubIntNum, up);
    tables::WriteInterfaceStatus(s, index, subName, up && MainInterfaceUp(s));
  };

  if (k[0] == "shutdown") {
    setState(false);
    ReapplyRoutingStatements(s, s.CurDeviceColumn);
  } else if (k[0] == "no" && k[1] == "shutdown") {
    setState(true);
    ReapplyRoutingStatements(s, s.CurDeviceColumn);
  } else if (k[0] == "encapsulation" && k[1] == "frame-relay") {
    if (names.size() > 0) set(names[0], "framerelay");
    if (names.size() > 1) set(names[1], k[2].empty() ? std::string("cisco") : k[2]);
  } else {
    WriteFromSlots(cmd, names, 0, set);
  }
}

}  // namespace

void ExecInterfaceCmd(store::Session& s, const std::vector<std::string>& names) {
  common::Transaction unit(*s.db);
  if (s.CurIntName == "loopback") s.CurIntName = "loopback" + std::to_string(s.LoopbackNum);
  long long index = tables::InterfaceDeviceIndex(s, s.CurDeviceColumn).value_or(0);
  if (index == 0)
    RefuseUnknownDevice(s);
  else if (s.Mode == store::ConsoleMode::SubInterface)
    SubInterfacePath(s, names, index);
  else
    InterfacePath(s, names, index);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
