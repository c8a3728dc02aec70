/*
 * Each test gets a session over the shipped database, a fresh scratch folder set as the user's
 * folder, and the default network; the folder is deleted when the test ends. Helpers write and
 * read line files there, find lab files, and turn query results into plain strings so tests can
 * compare tables. Snapshot joins every listed table and the console position into one text, so two
 * network states can be checked for equality.
 */
#include "ConfigFixture.h"

#include <fstream>
#include <sstream>

#include "common/Paths.h"
#include "common/TextFile.h"
#include "store/RouterVariables.h"
#include "support/ScratchDir.h"

namespace configtest {

namespace fs = std::filesystem;

// db is declared before s in the class, so it is built first and s is built over it. The user
// folder and UI are set before the default network is put in place.
ConfigTest::ConfigTest() : db(testsupport::ShippedDb()), s(db) {
  s.ui = &ui;
  dir = testsupport::NewScratchDir("configfiles");
  common::SetUserDir(dir);
  store::NetworkReset::PutDefaultNetwork(s);
}

ConfigTest::~ConfigTest() { fs::remove_all(dir); }

fs::path ConfigTest::File(const std::string& name, const std::vector<std::string>& lines) {
  fs::path p = dir / name;
  common::WriteTextLines(p, lines);
  return p;
}

std::vector<std::string> ConfigTest::Lines(const fs::path& file) {
  std::vector<std::string> lines;
  common::ReadTextLines(file, lines);
  return lines;
}

fs::path ConfigTest::ShippedLab(const std::string& name) { return common::DataDir() / "labs" / name; }
fs::path ConfigTest::TestLab(const std::string& name) { return fs::path(CONFIG_TEST_LAB_DIR) / name; }

std::vector<std::vector<std::string>> ConfigTest::Rows(const std::string& sql, const common::Params& params) {
  std::vector<std::vector<std::string>> out;
  for (auto& r : db.Query(sql, params).rows) {
    out.emplace_back();
    // NULL becomes "<null>" so it never matches a column that holds an empty string.
    for (auto& v : r) out.back().push_back(v.IsNull() ? "<null>" : v.Text());
  }
  return out;
}

std::string ConfigTest::One(const std::string& sql, const common::Params& params) {
  auto v = db.Scalar(sql, params);
  return v ? v->Text() : "<none>";
}

std::string ConfigTest::Snapshot() {
  std::ostringstream out;
  for (const char* t : {"device",
                        "int_device",
                        "int_det",
                        "vlan_info",
                        "mac_addr",
                        "port_security",
                        "access_list",
                        "nat_pool",
                        "rout_dev",
                        "route_ip",
                        "ospf_dev",
                        "ospf_ip",
                        "eigrp_dev",
                        "eigrp_ip",
                        "nat_dev",
                        "nat_inout",
                        "frame_device",
                        "frame_ip",
                        "frame_map",
                        "routervariables",
                        "routervariables_devices",
                        "routervariables_values"}) {
    out << t << ':';
    // Ordering by rowid keeps the rows in a fixed order, so equal table contents give equal text.
    for (auto& r : Rows(std::string("SELECT * FROM ") + t + " ORDER BY rowid")) {
      for (auto& v : r) out << v << '|';
      out << ';';
    }
    out << '\n';
  }
  // The console state follows the last table's line with no newline after it.
  out << static_cast<int>(s.tables) << s.pos.CurDeviceColumn << s.pos.CurHostName << s.pos.Prompt
      << store::PromptOf(s.pos.Mode) << '|' << s.NetDescription << '|' << s.NetDiagramPicture << '|'
      << s.LastConfigFile;
  return out.str();
}

}  // namespace configtest
