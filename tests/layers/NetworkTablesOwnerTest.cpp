// The network tables are read and written in src/net alone, so that the
// network's rules and the stored markers sit in one place. src/store keeps
// the table sets themselves (reset, copies between sets).
// Any other file that names one of those tables in its code is reported
// with the line, so a slip is found where it was made.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "SourceLines.h"

namespace {

// Folders allowed to name the network tables: the owner and the layer
// below it.
bool Owner(const std::string& relative) {
  for (const char* folder : {"net/", "store/"})
    if (relative.rfind(folder, 0) == 0) return true;
  return false;
}

// A twinned table through the table set, or an untwinned network table
// named inside a string literal.
const std::regex kTwinned(R"(\bTbl::[A-Z])");
const std::regex kUntwinned(
    R"re("[^"\n]*\b(int_det|int_device|access_list|nat_pool|vlan_info|mac_addr|port_security|route_ip|rout_dev|ospf_ip|ospf_dev|eigrp_ip|eigrp_dev|nat_dev|nat_inout|frame_device|frame_ip|frame_map)\b[^"\n]*")re");

TEST(NetworkTables, OnlyTheNetworkModelNamesThem) {
  const auto found = layers::SourceLinesWhere(Owner, [](const std::string& line) {
    return std::regex_search(line, kTwinned) || std::regex_search(line, kUntwinned);
  });
  EXPECT_TRUE(found.empty()) << "network tables named outside src/net:\n" << layers::Lines(found);
}

}  // namespace
