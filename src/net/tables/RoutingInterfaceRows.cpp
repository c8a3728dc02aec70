#include "net/tables/RoutingInterfaceRows.h"

namespace net::tables {

using store::Tbl;

void UpdateRoutingInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                                const std::string& intName, long long router) {
  values.push_back(intName);
  values.push_back(router);
  for (Tbl t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    s.db->Exec("UPDATE " + s.T(t) + " SET " + assignments + " WHERE int_name = ? AND ref = ?", values);
}

bool RoutingInterfaceUp(store::Session& s, const std::string& device, const std::string& intName) {
  auto status = s.db->Scalar("SELECT i.int_status FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                                 " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                             {device, intName});
  return status && status->Int() == 1;
}

}  // namespace net::tables
