// A file's records hold no column names: their lines are taken in the order
// of each table's saved columns (net/tables/SavedColumns.h), which only ever
// grows at its end. Each list begins with the columns files were saved
// with, the schema and the lists agree, and a column put in the schema where
// the guide puts a new setting leaves older files loading as they did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"
#include "net/tables/SavedColumns.h"
#include "store/NetworkReset.h"
#include "support/GrownSchema.h"
#include "support/TypedConsole.h"

namespace {

namespace fs = std::filesystem;
using net::tables::SavedTables;
using testsupport::AddColumnBeforeRef;
using testsupport::SchemaColumns;
using Columns = std::vector<std::string_view>;

// The lists as files were saved with them, frozen here: a list may go on
// past them, never differ within them.
const std::vector<std::pair<std::string_view, Columns>> kFrozen = {
    {"route_ip",
     {"index", "nwnum", "int_name", "ip", "mask", "next_hop_devname", "next_hop_intname", "next_hopip", "next_hopmask",
      "metric", "nw_protocol", "int_status", "nat_inside_int", "nat_outside_int", "in_acl_num", "out_acl_num",
      "l2_isdn", "l2_frame", "ref"}},
    {"eigrp_ip",
     {"index", "nwnum", "int_name", "ip", "mask", "next_hop_devname", "next_hop_intname", "next_hopip", "next_hopmask",
      "metric", "nw_protocol", "int_status", "nat_inside_int", "nat_outside_int", "in_acl_num", "out_acl_num",
      "l2_isdn", "l2_frame", "ref"}},
    {"ospf_ip",
     {"index",
      "nwnum",
      "int_name",
      "ip",
      "mask",
      "next_hop_devname",
      "next_hop_intname",
      "next_hopip",
      "next_hopmask",
      "metric",
      "nw_protocol",
      "int_status",
      "nat_inside_int",
      "nat_outside_int",
      "in_acl_num",
      "out_acl_num",
      "l2_isdn",
      "l2_frame",
      "ref",
      "int_area_num",
      "int_area_type",
      "con_to_backbone",
      "nxt_int_area_num",
      "nxt_int_area_type",
      "nxt_con_to_backbone"}},
    {"vlan_info", {"vlan_num", "vlan_name"}},
    {"mac_addr", {"vla_num", "mac_addr", "type", "ports"}},
    {"port_security", {"port", "mac_addr"}},
    {"frame_map",
     {"subint_num", "subint_ip", "subint_mask", "protocol_name", "dest_ipadd", "dlci_num", "broadcast", "frame_type",
      "intDlciNum", "shutdown", "encap_short", "description", "ref"}},
    {"int_device", {"index", "dev_name"}},
    {"int_det",
     {"index",       "int_name",   "ip_address",    "mask_address", "shutdown",   "line",       "prot",
      "description", "frame_type", "encap_short",   "clock_rate",   "bandwidth",  "cdp_enable", "dailer_dest_ip",
      "d_group_num", "d_string",   "lmi_type",      "isdn_spid1",   "isdn_spid2", "ppp_auth",   "keepalive",
      "duplex",      "speed",      "nat_direction", "ref"}},
    {"ospf_dev", {"dev_no", "dev_name", "device_id", "virtual_link", "transit_area", "vlink_to_router"}},
    {"nat_dev", {"dev_no", "dev_name", "nat_status"}},
    // The third line has always held an outside static's first address,
    // its outside global one: the builds that stored it under
    // outside_local wrote it there too.
    {"nat_inout",
     {"inside_local", "inside_global", "outside_global", "outside_local", "in_gl_rprot", "out_gl_rprot", "ref"}},
    {"access_list", {"accesslist_num", "ip", "wildcard_mask", "deny", "ref_devce"}},
    {"nat_pool",
     {"pool_name", "beg_in_global", "end_in_global", "subnet_mask", "accesslist_num", "glob_port", "dev_ref",
      "overload"}},
    {"sub_int_det",
     {"ref", "sun_int_num", "todevice", "tointerface", "lineno", "label_x", "label_y", "dlci_num", "encap",
      "to_sub_int_num"}},
};

// Where a list parts from the columns files were saved with, one line each;
// `listOf` gives a table's list as it stands (null: none).
template <class ListOf>
std::vector<std::string> FrozenFaults(const ListOf& listOf) {
  std::vector<std::string> out;
  for (const auto& [table, frozen] : kFrozen) {
    const std::string name(table);
    const Columns* list = listOf(table);
    if (!list) {
      out.push_back("the table " + name + " has no saved-column list, though files hold its records");
      continue;
    }
    for (std::size_t k = 0; k < frozen.size(); ++k) {
      if (k < list->size() && common::IEquals((*list)[k], frozen[k])) continue;
      const std::string now = k < list->size() ? std::string((*list)[k]) : "nothing";
      out.push_back("the list of " + name + " holds " + now + " where files hold " + std::string(frozen[k]) +
                    ": append a column at the end of the list of " + name +
                    " in src/net/tables/SavedColumns.cpp, never between the columns there");
      break;
    }
  }
  return out;
}

bool Holds(const auto& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const auto& n) { return common::IEquals(n, name); });
}

// Where the schema and the saved-column lists part, one line each.
std::vector<std::string> Disagreements(common::Db& db) {
  std::vector<std::string> out;
  for (const auto& saved : SavedTables()) {
    const std::string live(saved.table);
    for (const std::string& table : {live, live + "_def"}) {
      auto schema = SchemaColumns(db, table);
      if (table == live && schema.empty()) out.push_back(table + " is no table of the schema");
      if (schema.empty()) continue;  // a table without a default twin
      for (auto name : saved.columns)
        if (!Holds(schema, name))
          out.push_back("the saved column " + std::string(name) + " is no column of " + table +
                        ": older files hold a line for it, so it stays in the schema");
      for (const auto& name : schema)
        if (!Holds(saved.columns, name))
          out.push_back("the column " + name + " of " + table +
                        " is in no saved-column list: append it at the end of the list of " + live +
                        " in src/net/tables/SavedColumns.cpp, never between the columns there");
    }
    for (std::size_t k = 0; k < saved.columns.size(); ++k)
      if (std::count_if(saved.columns.begin(), saved.columns.end(),
                        [&](auto n) { return common::IEquals(n, saved.columns[k]); }) > 1)
        out.push_back("the saved column " + std::string(saved.columns[k]) + " stands twice in the list of " + live);
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(SavedColumns, TheSchemaAndTheListsAgree) {
  common::Db db = testsupport::ShippedDb();
  EXPECT_EQ(Joined(Disagreements(db)), "");
}

TEST(SavedColumns, EachListBeginsWithTheColumnsFilesWereSavedWith) {
  EXPECT_EQ(Joined(FrozenFaults([](std::string_view t) { return net::tables::SavedColumnsOf(t); })), "");
}

// A load takes a record as long as the list or as the first files' and
// refuses any other: a column appended without counting it as appended
// would have every file saved before refused.
TEST(SavedColumns, RecordsOfFilesSavedWithEachListAreTaken) {
  for (const auto& [table, frozen] : kFrozen) {
    const auto widths = net::tables::SavedWidthsOf(table);
    ASSERT_TRUE(widths) << table;
    EXPECT_TRUE(widths->Holds(frozen.size()))
        << "records of " << frozen.size() << " lines of " << table << " are refused: raise the count of columns "
        << "appended to its list in src/net/tables/SavedColumns.cpp";
  }
}

// The probe goes where the frozen list ends, before its ref, where the
// schema puts a new column: columns appended to the list since (as the guide
// says) stand after it and change nothing, while one inserted before the
// frozen end fails here as it fails the test above.
TEST(SavedColumns, ANameInsertedBeforeTheEndIsReportedWithWhatToDo) {
  const Columns& frozen =
      std::find_if(kFrozen.begin(), kFrozen.end(), [](auto& t) { return t.first == "int_det"; })->second;
  const Columns now = *net::tables::SavedColumnsOf("int_det");
  Columns appended = now;
  appended.push_back("next_setting");  // a column appended as the guide says
  for (const Columns& list : {now, appended}) {
    SCOPED_TRACE(std::string(list.back()));
    Columns grown = list;
    const auto at = static_cast<std::ptrdiff_t>(frozen.size()) - 1;
    grown.insert(grown.begin() + at, "hold_queue");
    auto listOf = [&](std::string_view t) { return t == "int_det" ? &grown : net::tables::SavedColumnsOf(t); };
    EXPECT_EQ(Joined(FrozenFaults(listOf)),
              "the list of int_det holds hold_queue where files hold ref: append a column at the end of the list of "
              "int_det in src/net/tables/SavedColumns.cpp, never between the columns there\n");
    grown.erase(grown.begin() + at);
    grown.push_back("hold_queue");  // appended: files saved before still read
    EXPECT_EQ(Joined(FrozenFaults(listOf)), "");
  }
}

TEST(SavedColumns, AColumnTheListLacksIsReportedWithWhatToDo) {
  common::Db db = testsupport::ShippedDb();
  db.Exec("ALTER TABLE int_det ADD COLUMN hold_queue TEXT DEFAULT 'Not Set'");
  EXPECT_EQ(Joined(Disagreements(db)),
            "the column hold_queue of int_det is in no saved-column list: append it at the end of the list of int_det "
            "in src/net/tables/SavedColumns.cpp, never between the columns there\n");
}

// What a learner sees who loads the file of one router, Edge, and looks at
// its Ethernet 0 and goes into it.
std::string LoadedAndTyped(common::Db& db, const fs::path& file) {
  store::Session s{db};
  store::NetworkReset::PutDefaultNetwork(s);
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
  con.Open();
  configfiles::LoadConfig(s, file);
  testsupport::TypeLines(
      con, {"", "enable", "s3cret", "show interfaces ethernet 0", "configure terminal", "interface ethernet 0"});
  return testsupport::Screen(con);
}

TEST(SavedColumns, ASettingAddedBeforeRefKeepsAnOlderFileLoadingWithItsInterfaces) {
  const fs::path file = fs::path(SAVED_CORPUS_DIR) / "one-router.con";
  common::Db shipped = testsupport::ShippedDb();
  const std::string before = LoadedAndTyped(shipped, file);
  ASSERT_NE(before.find("Internet address: 10.1.1.1"), std::string::npos) << before;
  ASSERT_NE(before.find("Edge(config-if)#"), std::string::npos) << before;

  common::Db grown = testsupport::ShippedDb();
  for (const char* table : {"int_det", "int_det_def"})
    AddColumnBeforeRef(grown, table, "hold_queue TEXT COLLATE NOCASE DEFAULT 'Not Set'");
  ASSERT_EQ(SchemaColumns(grown, "int_det").end()[-2], "hold_queue");
  EXPECT_EQ(LoadedAndTyped(grown, file), before);
}

}  // namespace
