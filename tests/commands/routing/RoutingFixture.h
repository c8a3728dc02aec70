// The console at a router of the default network, with the routing
// executors called as the dispatch calls them.
#pragma once

#include "commands/ExecutorTest.h"
#include "commands/routing/FrameRelayMaps.h"
#include "commands/routing/NetworkCommand.h"
#include "commands/routing/OspfAreas.h"
#include "commands/routing/SubInterfaces.h"
#include "net/tables/RoutingProtocolRows.h"

namespace routingtest {

using commandtest::Rows;

class RoutingTest : public commandtest::ExecutorTest {
 protected:
  // The console in a main interface: the dispatch's interface steps.
  void InInterface(const std::string& device, const std::string& intName) {
    AtInterface(device, intName);
    s.pos.CurSubIntNum = -1;
  }
  // "interface serial <port>.<n> point-to-point" as the dispatch runs it;
  // false when the sub-interface is refused.
  bool InSubInterface(const std::string& device, const std::string& mainName, long long n) {
    At(device, "1", "(config)#", "nill", mainName);
    s.pos.CurSubIntNum = n;
    if (!commands::routing::CanCreateSubInterface(s, Here())) return false;
    s.pos.Mode = store::ConsoleMode::SubInterface;
    commands::Context line(s, args, Here());
    commands::routing::CreateSubInterface(line);
    return s.pos.Mode == store::ConsoleMode::SubInterface;
  }
  // The frame_map rows of an interface of the set in force, in table order.
  Rows Maps(const std::string& device, const std::string& intName,
            const std::string& columns =
                "subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, dlci_num, "
                "broadcast, frame_type") {
    return Read("SELECT " + columns + " FROM " + s.T(store::Tbl::FrameMap) + " m JOIN " + s.T(store::Tbl::FrameIp) +
                    " i ON i.\"index\" = m.ref JOIN " + s.T(store::Tbl::FrameDevice) +
                    " d ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY m.rowid",
                {device, intName});
  }
  void Map(const std::string& line, const std::string& pattern) {
    Type(line, pattern);
    commands::routing::SetFrameRelayMap(s, Here(), args);
  }
  void NoMap(const std::string& line, const std::string& pattern) {
    Type(line, pattern);
    commands::routing::RemoveFrameRelayMap(s, Here(), args);
  }
  // "network" typed under the process `protocol` ("r", "e", "o") of `router`.
  void Network(const std::string& router, const std::string& protocol, const std::string& address,
               const std::string& wildcard = "", long long area = 0) {
    At(router, "1", "(config-router)#");
    s.pos.CurRouterProtocol = net::tables::ProtocolOfLetter(protocol);
    commands::routing::ApplyNetworkCmd(s, Here(), address, wildcard, area);
  }
};

}  // namespace routingtest
