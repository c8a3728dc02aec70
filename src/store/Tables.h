// The network tables in force: the one database connection and the table set
// that names the twinned tables. It is all that the readers and writers of
// those tables and the network model's build need, so they take it in place
// of the console's whole state.
#pragma once

#include <string>

#include "common/Db.h"
#include "store/TableSet.h"

namespace store {

struct Tables {
  common::Db* db;  // never null
  TableSet set = TableSet::Default;
  // "route_ip" or "route_ip_def", by the set in force.
  const std::string& T(Tbl t) const { return TableName(set, t); }
};

}  // namespace store
