// Ping, traceroute and telnet typed at the console: from which router the
// search starts, which addresses stand in for the target, and the answer.
#include "interpreter/ReachabilityDriver.h"

#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace interpreter {

namespace R = reach::ModRoutSim;
using store::Session;

namespace {

constexpr const char* CRLF = "\r\n";

class Driver {
 public:
  Driver(Session& s, reach::PathSearch& p, std::string command)
      : s_(s), p_(p), command_(std::move(command)), kind_(s.CurDeviceKind) {}

  // One try of the command's operation from router `source`: the addresses
  // that front the target on a switched segment stand in for it.
  bool TryFrom(const std::string& source, const std::string& target) {
    p_.PathSrcDevice = p_.PingFromDevice = source;
    auto candidates = R::GetMasterIps(s_, p_, target);
    if (candidates.size() < 2) return MayEnter(source) && Operation(target, target);
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      // A host on the console's own segment is reached without entering the router.
      bool ownSegment = kind_ != store::DeviceKind::Router && candidates[i] == R::ConsoleUplinkAddress(s_, p_, source);
      if (!ownSegment && !MayEnter(source)) continue;
      if (Operation(candidates[i], target) && MayLeaveFor(candidates[i], source)) return true;
    }
    return false;
  }

  // A ping from a switch or PC enters the router by its interface on the
  // console's segment, and a list applied inbound there filters it, also
  // when it is meant for the router itself.
  bool MayEnter(const std::string& router) {
    if (kind_ == store::DeviceKind::Router || command_ != "ping") return true;
    const std::string uplink = R::ConsoleUplinkAddress(s_, p_, router);
    return uplink.empty() || R::CheckAccessList(s_, p_, uplink, "inbound_check");
  }

  // What comes from beyond the router that fronts a segment leaves for the
  // segment through that interface, and a list applied outbound there
  // filters it. Traffic from the router itself, or from the segment, does
  // not go out of it.
  bool MayLeaveFor(const std::string& master, const std::string& source) {
    reach::ViewScope scope(s_, p_);
    const reach::Iface* f = scope.view().rip.Find(master);
    if (!f || f->dev == source) return true;
    return R::CheckAccessList(s_, p_, master, "outbound_check");
  }

  // A router console tries from itself; a switch or PC console from each
  // router it hangs off, in turn.
  bool TryTarget(const std::string& target) {
    if (kind_ == store::DeviceKind::Router) return TryFrom(s_.CurDeviceColumn, target);
    if (command_ == "traceroute") p_.TraceViaSwitch = false;
    auto routers = R::GetSwitchMasters(s_);
    for (std::size_t i = 1; i < routers.size(); ++i) {
      if (!R::ConsoleReachesThrough(s_, p_, routers[i], target) || !TryFrom(routers[i], target)) continue;
      if (command_ == "traceroute") PrefixUplink(routers[i]);
      return true;
    }
    return false;
  }

  void Run(const std::string& typed) {
    // Every command starts from its own console's source address: a router
    // console's is set by the search at each start.
    p_.AclSourceIp.clear();
    if (kind_ != store::DeviceKind::Router) p_.AclSourceIp = R::GetPingSourceAddress(s_, p_);
    std::string shown;
    bool ok = Resolve(typed, shown);
    if (command_ == "ping") {
      s_.CmdResponse =
          ok ? R::EchoBlock(shown) : "Trying " + typed + CRLF + "% Destination unreachable; gateway or host down";
    } else if (command_ == "traceroute") {
      if (!ok)
        s_.CmdResponse =
            std::string(CRLF) + "Trying " + typed + CRLF + "% Destination unreachable; gateway or host down";
    } else if (!ok) {
      // The console stays where it was, in the mode it was in.
      s_.CmdResponse = "% Unrecognized host or address, or protocol not running.";
    }
    p_.PathSrcDevice.clear();
    p_.PingFromDevice.clear();
  }

 private:
  Session& s_;
  reach::PathSearch& p_;
  std::string command_;
  store::DeviceKind kind_;

  bool Operation(const std::string& address, const std::string& shown) {
    if (command_ == "ping") return R::PingAddress(s_, p_, address);
    if (command_ == "traceroute") return R::TraceRoute(s_, p_, address, shown);
    return R::TelnetToAddress(s_, p_, address);
  }

  // A dotted target is tried as typed; a host name through the addresses of
  // the device that bears it.
  bool Resolve(const std::string& typed, std::string& shown) {
    if (typed.find('.') != std::string::npos) {
      shown = typed;
      return TryTarget(typed);
    }
    std::string device = R::GetDeviceByHostname(s_, typed);
    store::DeviceKind kind = store::DeviceKind::None;
    std::string model;
    bool listed = !device.empty() && store::ReadDeviceKind(s_, device, kind, model);
    if (listed && kind == store::DeviceKind::Switch) {
      store::RouterVariables vars(*s_.db, s_.tables);
      std::string address;
      for (const auto& c : vars.Row("FastEthernet1_ip_address"))
        if (!c.pristine && c.device == device) address = c.value;
      if (address.empty() || common::IEquals(address, store::kUnassignedMarker) ||
          common::IEquals(address, "Unassigned"))
        return false;
      shown = address;
      return TryTarget(address);
    }
    reach::ViewScope scope(s_, p_);
    for (const reach::Iface* f : scope.view().rip.OfDevice(device)) {
      if (f->ip.empty() || common::IEquals(f->ip, store::kUnassignedMarker)) continue;
      shown = f->ip;
      if (TryTarget(f->ip)) return true;
    }
    return false;
  }

  // A trace from a switch or PC starts with the address of the router it
  // left by on the switched segment, unless the trace ended on that router.
  // The router is the one this try started from: the trace's own re-runs
  // move the search's source device elsewhere.
  void PrefixUplink(const std::string& router) {
    if (router == s_.CurDeviceColumn || p_.TraceViaSwitch) return;
    auto m = s_.db->Scalar("SELECT mast_ip FROM sw_riplist WHERE mast_dev = ? ORDER BY rowid LIMIT 1", {router});
    std::string master = m ? m->Text() : std::string();
    s_.CmdResponse = R::EchoBlock(master) + CRLF + CRLF + s_.CmdResponse + CRLF;
  }
};

}  // namespace

void RunReachabilityDriver(Session& s) {
  reach::PathSearch search;
  RunReachabilityDriver(s, search);
}

void RunReachabilityDriver(Session& s, reach::PathSearch& search) {
  auto words = common::Split(s.CmdLine, ' ');
  // The tree marks the commands incomplete without a target.
  if (words.size() < 2 || words[1].empty()) return;
  // The tables are read once for every try of the command.
  reach::ViewScope scope(s, search);
  Driver(s, search, s.cmd.CmdKeywords[0]).Run(words[1]);
}

}  // namespace interpreter
