#include "net/tables/InterfaceColumnReads.h"

#include "common/Text.h"

namespace net::tables {

namespace {

struct ColumnReadBy {
  const char* column;
  ColumnRead read;
};
// Their readers: RouterInterfaceSettings.cpp (bandwidth, for OSPF's cost
// and EIGRP's metric), LineSettingRows.cpp (what dials a BRI line up).
constexpr ColumnReadBy kReads[] = {
    {"bandwidth", ColumnRead::WeighsRoutes},
    {"dailer_dest_ip", ColumnRead::Carries},
    {"d_group_num", ColumnRead::Carries},
    {"d_string", ColumnRead::Carries},
};

}  // namespace

ColumnRead InterfaceColumnRead(std::string_view column) {
  for (const auto& r : kReads)
    if (common::IEquals(column, r.column)) return r.read;
  return ColumnRead::NotRead;
}

}  // namespace net::tables
