/*
 * Reads and writes the designer's drawing tables: devicenames for placed hosts, ip for their
 * interfaces and link ends, and sub_int_det for frame-relay sub-interface ends. IpRows and
 * SubIntRows build a SELECT from a caller's WHERE text with bound parameters and map the columns
 * by position into the row structs. The other functions are single queries or inserts. NextIpIndex
 * and AddInterfaceGroup give each new ip row an index above every existing one.
 */
#include "designer/DesignTables.h"

#include "designer/DesignSession.h"

namespace designer {

using common::Db;
using common::Params;

// Exact names only; agrees with KindOfModel's switch case.
bool IsSwitchModel(const std::string& model) { return model == "1912" || model == "2950"; }

void DelDesTblesEntries(Db& db) {
  db.Exec("DELETE FROM devicenames");
  db.Exec("DELETE FROM ip");
  db.Exec("DELETE FROM sub_int_det");
}

// `where` is pasted into the SQL text, so values must come through params. The SELECT's column
// order must match the field order of IpRow, or fields receive the wrong columns.
std::vector<IpRow> IpRows(Db& db, std::string_view where, const Params& params) {
  auto rs = db.Query(
      "SELECT interfacetype, ipadd, maskadd, hostname, connected, todevice, tointerface, lineno, "
      "int_category, label_x, label_y, \"index\" FROM ip WHERE " +
          std::string(where) + " ORDER BY rowid",
      params);
  std::vector<IpRow> out;
  for (auto& r : rs.rows)
    out.push_back({r[0].Text(), r[1].Text(), r[2].Text(), r[3].Text(), r[4].Flag(), r[5].Text(), r[6].Text(),
                   r[7].Int(), r[8].Text(), r[9].Int(), r[10].Int(), r[11].Int()});
  return out;
}

// The LEFT JOIN lets `where` and `order` use parent ip columns as i.*. The column list must stay
// in SubIntRow's field order.
std::vector<SubIntRow> SubIntRows(Db& db, std::string_view where, const Params& params, std::string_view order) {
  auto rs = db.Query(
      "SELECT s.ref, s.sun_int_num, s.todevice, s.tointerface, s.lineno, s.label_x, s.label_y, "
      "s.to_sub_int_num FROM sub_int_det s LEFT JOIN ip i ON i.\"index\" = s.ref WHERE " +
          std::string(where) + " ORDER BY " + std::string(order),
      params);
  std::vector<SubIntRow> out;
  for (auto& r : rs.rows)
    out.push_back({r[0].Int(), r[1].Int(), r[2].Text(), r[3].Text(), r[4].Int(), r[5].Int(), r[6].Int(), r[7].Int()});
  return out;
}

// 0 when no ip row matches the host and interface.
long long IpIndexOf(Db& db, const std::string& host, const std::string& iface) {
  auto v = db.Scalar("SELECT \"index\" FROM ip WHERE hostname = ? AND interfacetype = ? ORDER BY rowid", {host, iface});
  return v ? v->Int() : 0;
}

// The highest index plus one: with 7 the highest, the next row gets 8.
long long NextIpIndex(Db& db) {
  auto v = db.Scalar("SELECT MAX(\"index\") FROM ip");
  return (v ? v->Int() : 0) + 1;
}

// The next index is read once and counted up locally. Example: count 3 after a highest index of 7
// inserts stem0, stem1 and stem2 as 8, 9 and 10. A count of 0 inserts nothing.
void AddInterfaceGroup(Db& db, const std::string& host, const std::string& stem, long long count,
                       const std::string& category) {
  long long n = NextIpIndex(db);
  for (long long k = 0; k < count; ++k)
    db.Exec("INSERT INTO ip (interfacetype, hostname, int_category, \"index\") VALUES (?, ?, ?, ?)",
            {stem + std::to_string(k), host, category, n++});
}

// Ordered by devicenames' index column.
std::vector<std::string> HostList(Db& db) {
  std::vector<std::string> out;
  for (auto& r : db.Query("SELECT hostname FROM devicenames ORDER BY \"index\"").rows) out.push_back(r[0].Text());
  return out;
}

// Follows devicenames.ref to devicetemplate; empty when the join finds no row.
std::string ModelOfHost(Db& db, const std::string& host) {
  auto v = db.Scalar(
      "SELECT t.device FROM devicetemplate t JOIN devicenames d ON t.\"index\" = d.ref WHERE d.hostname = ?", {host});
  return v ? v->Text() : std::string();
}

}  // namespace designer
