// Standard access lists on the way of a ping, traceroute or telnet.
#include "common/Ipv4.h"
#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"

namespace reach::ModRoutSim {

bool MatchWildcard(const PathSearch& p, const std::string& entryAddress, const std::string& wildcard) {
  // The "any" form matches every source, whatever the source holds.
  if (common::IEquals(entryAddress, "any")) return true;
  auto src = common::ParseIpv4(p.AclSourceIp), addr = common::ParseIpv4(entryAddress),
       wild = common::ParseIpv4(wildcard);
  // A source without an address (a switch with none set) matches no address entry.
  if (!src || !addr || !wild) return false;
  return common::MatchWildcard(*src, *addr, *wild);
}

bool CheckAccessList(store::Session& s, PathSearch& p, const std::string& address, const std::string& checkKind) {
  ViewScope v(s, p);
  const Iface* f = v.view().rip.Find(address);
  if (!f) return true;
  long long num = checkKind == "outbound_check" ? f->outAcl : f->inAcl;
  if (num == -1) return true;
  // A list number names one list per device: the list of the interface's device.
  const auto& entries = v.view().AccessList(num, f->ref);
  if (entries.empty()) return true;
  for (const auto& e : entries)
    if (MatchWildcard(p, e.ip, e.wildcard)) return !e.deny;
  return false;
}

}  // namespace reach::ModRoutSim
