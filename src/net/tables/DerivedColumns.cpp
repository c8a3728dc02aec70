/*
 * Of recognizes three derived columns by table and column name, ignoring case. A table counts the
 * same as its "_def" twin. Each value is built from the network model: the device's router id,
 * whether a NAT exists for it, and the address or mask of the interface at the far end of its
 * cable.
 */
#include "net/tables/DerivedColumns.h"

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"

namespace net::tables {

namespace {

bool Is(std::string_view table, std::string_view name) {
  // The suffix is stripped only from a name longer than four characters; for example,
  // "ospf_dev_def" becomes "ospf_dev".
  if (table.size() > 4 && common::IEquals(table.substr(table.size() - 4), "_def")) table.remove_suffix(4);
  return common::IEquals(table, name);
}

}  // namespace

std::optional<common::Value> DerivedColumns::Of(std::string_view table, std::string_view column,
                                                const std::string& device, const std::string& intName) const {
  const bool routerId = Is(table, "ospf_dev") && common::IEquals(column, "device_id");
  const bool natStatus = Is(table, "nat_dev") && common::IEquals(column, "nat_status");
  const bool address = common::IEquals(column, "next_hopip"), mask = common::IEquals(column, "next_hopmask");
  const bool peer = (address || mask) && (Is(table, "route_ip") || Is(table, "ospf_ip") || Is(table, "eigrp_ip"));
  if (!routerId && !natStatus && !peer) return std::nullopt;
  // An unknown device still gets a value: the unassigned marker, or 0 for NAT status.
  const Device* d = n_.FindDevice(device);
  if (routerId)
    return common::Value(d && d->routerId ? common::FormatIpv4(*d->routerId) : std::string(store::kUnassignedMarker));
  if (natStatus) return common::Value(d && n_.FindNat(d->id) ? 1 : 0);
  // The far end of the interface's cable, as the model links them.
  const Interface* f = d ? n_.FindInterface(d->id, intName) : nullptr;
  const Interface* far = f && f->peer ? &n_.iface(*f->peer) : nullptr;
  // A missing interface, peer or far address gives the unassigned marker, for the mask as well as
  // the address.
  if (!far || !far->address) return common::Value(std::string(store::kUnassignedMarker));
  return common::Value(common::FormatIpv4(address ? *far->address : far->mask));
}

}  // namespace net::tables
