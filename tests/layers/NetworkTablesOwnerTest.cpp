// The network tables are read and written in src/net alone, so that the
// network's rules and the stored markers sit in one place. src/store keeps
// the table sets themselves (reset, copies between sets).
// Any other file that names one of those tables in its code is reported
// with the line, so a slip is found where it was made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(KESTRINE_SOURCE_DIR) / "src";

// Folders allowed to name the network tables: the owner and the layer
// below it. The designer and the exams keep databases of their own.
bool Owner(const std::string& relative) {
  for (const char* folder : {"net/", "store/", "designer/", "exam/", "common/"})
    if (relative.rfind(folder, 0) == 0) return true;
  return false;
}

// A twinned table through the table set, or an untwinned network table
// named inside a string literal.
const std::regex kTwinned(R"(\bTbl::[A-Z])");
const std::regex kUntwinned(
    R"re("[^"\n]*\b(int_det|int_device|access_list|nat_pool|vlan_info|mac_addr|port_security|route_ip|rout_dev|ospf_ip|ospf_dev|eigrp_ip|eigrp_dev|nat_dev|nat_inout|frame_device|frame_ip|frame_map)\b[^"\n]*")re");

bool CommentLine(const std::string& line) {
  auto first = line.find_first_not_of(" \t");
  return first != std::string::npos && (line.compare(first, 2, "//") == 0 || line.compare(first, 1, "*") == 0);
}

TEST(NetworkTables, OnlyTheNetworkModelNamesThem) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string relative = fs::relative(entry.path(), kSrc).generic_string();
    if (Owner(relative)) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (CommentLine(line)) continue;
      if (std::regex_search(line, kTwinned) || std::regex_search(line, kUntwinned))
        found.push_back(relative + ":" + std::to_string(number) + ": " + line);
    }
  }
  std::string report;
  for (const auto& f : found) report += f + "\n";
  EXPECT_TRUE(found.empty()) << "network tables named outside src/net:\n" << report;
}

}  // namespace
