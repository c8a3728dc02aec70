// OSPF's areas as the routing tables hold them: ospf_ip gives each
// interface its area, the area's type and whether it reaches the backbone,
// and the same of the interface at the far end of its link (the nxt_
// columns); ospf_dev holds each router's virtual link.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Network.h"
#include "net/tables/MarkerValues.h"
#include "store/Session.h"

namespace net::tables {

// True when router `no` has an interface in `area`.
bool HasOspfInterfaceInArea(store::Session& s, long long no, long long area);

// True when some router already joined `area` to the backbone.
bool OspfAreaJoinedToBackbone(store::Session& s, long long area);

// The areas of router `no`'s interfaces, in numeric order.
std::vector<long long> OspfAreasOf(store::Session& s, long long no);

// The interface of router `no` holding `address` runs OSPF in `area`.
void PutOspfAddressIntoArea(store::Session& s, long long no, const std::string& address, long long area);

// The far end of the link of router `no`'s interface holding `address`.
std::optional<LinkPeer> OspfPeerOfAddress(store::Session& s, long long no, const std::string& address);

// The area the far end of `intName` of router `no` sees it in.
void SetOspfPeerArea(store::Session& s, long long no, const std::string& intName, long long area);

// Areas are numbered network-wide, so an area once joined to the backbone
// is joined on every router that has it, and on the far side of every link
// into it. Flags are only ever set here.
void MarkOspfAreaJoined(store::Session& s, long long area);

// The type of `area` on router `no` (whose name is `device`), as its own
// interfaces and their link peers see it.
void SetOspfAreaType(store::Session& s, long long no, const std::string& device, long long area, AreaType type);

// True when some router declared `area` stub or totally stubby.
bool OspfAreaDeclaredStub(store::Session& s, long long area);

// Of routers `a` and `b`, the one owning the first area-0 interface.
std::optional<long long> FirstBackboneRouter(store::Session& s, long long a, long long b);

// Interface `intName` of router `no` (whose name is `device`) leaves OSPF
// and its area, on its own row and on its link peer's.
void ReleaseOspfInterface(store::Session& s, const std::string& device, long long no, const std::string& intName);

// The routers ospf_dev knows other than `device`, in table order.
std::vector<std::string> OspfRoutersOtherThan(store::Session& s, const std::string& device);

// The first router other than `device` with an interface holding `address`.
std::optional<std::string> OspfAddressOwnerOtherThan(store::Session& s, const std::string& device,
                                                     const std::string& address);

// The addresses of `device`'s interfaces, in table order.
std::vector<std::string> OspfAddressesOf(store::Session& s, const std::string& device);

// `device` has a virtual link through `area` to the router whose id is
// `farRouterId` (nothing while that router has none).
void SetVirtualLink(store::Session& s, const std::string& device, long long area,
                    const std::optional<std::string>& farRouterId);

}  // namespace net::tables
