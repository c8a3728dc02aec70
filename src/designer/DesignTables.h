// The designer's drawing tables: devicenames, ip and sub_int_det.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Db.h"

namespace designer {

// One interface of a placed device, as the ip table holds it.
struct IpRow {
  std::string interfacetype, ipadd, maskadd, hostname;
  bool connected = false;
  std::string todevice, tointerface;
  long long lineno = 0;
  std::string int_category;
  long long label_x = 0, label_y = 0, index = 0;
};

// One end of a frame-relay sub-interface link.
struct SubIntRow {
  long long ref = 0, sun_int_num = 0;
  std::string todevice, tointerface;
  long long lineno = 0, label_x = 0, label_y = 0;
  long long to_sub_int_num = 0;
};

// Empties the three drawing tables.
void DelDesTblesEntries(common::Db& db);

// ip rows matching `where` (SQL over the ip columns, values bound), in table order.
std::vector<IpRow> IpRows(common::Db& db, std::string_view where, const common::Params& params = {});
// sub_int_det rows matching `where` (columns prefixed s.; the parent ip row is i.).
std::vector<SubIntRow> SubIntRows(common::Db& db, std::string_view where, const common::Params& params = {},
                                  std::string_view order = "s.rowid");
// ip.index of the interface, 0 when there is none.
long long IpIndexOf(common::Db& db, const std::string& host, const std::string& iface);
// The number the next new interface gets: the highest ip.index + 1.
long long NextIpIndex(common::Db& db);
// New interfaces named stem + 0 .. count-1, of category `category`.
void AddInterfaceGroup(common::Db& db, const std::string& host, const std::string& stem, long long count,
                       const std::string& category);

// Host names in the designer's order.
std::vector<std::string> HostList(common::Db& db);
// The catalogue name of the model of a placed device, empty when it has none.
std::string ModelOfHost(common::Db& db, const std::string& host);

}  // namespace designer
