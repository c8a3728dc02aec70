// Lines handed to the NAT, access-list, VLAN and switch-table executors as
// the dispatch hands them over, on the default network or a fixture network.
#pragma once

#include "commands/ExecutorTest.h"
#include "commands/acl/AccessListCommands.h"
#include "commands/nat/NatCommands.h"
#include "commands/switching/SwitchCommands.h"

namespace areatest {

using commandtest::Rows;
using commandtest::Three;

class AreaTest : public commandtest::ExecutorTest {
 protected:
  // Entries of access_list, in table order.
  Rows Entries() {
    return Read("SELECT accesslist_num, ip, wildcard_mask, deny, ref_devce FROM access_list ORDER BY rowid");
  }
  // Everything these executors may write, to show that a refusal wrote nothing.
  Rows Snapshot() {
    Rows out;
    for (const char* sql :
         {"SELECT count(*) FROM access_list", "SELECT count(*) FROM nat_pool", "SELECT count(*) FROM vlan_info",
          "SELECT count(*) FROM mac_addr", "SELECT count(*) FROM port_security"})
      for (auto& r : Read(sql)) out.push_back(r);
    for (auto t :
         {store::Tbl::NatInout, store::Tbl::NatDev, store::Tbl::RouteIp, store::Tbl::OspfIp, store::Tbl::EigrpIp})
      for (auto& r : Read("SELECT * FROM " + s.T(t) + " ORDER BY rowid")) out.push_back(r);
    return out;
  }
};

}  // namespace areatest
