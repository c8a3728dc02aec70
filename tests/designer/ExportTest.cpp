// The export: staged tables and the file the console reads.

#include <algorithm>
#include <filesystem>

#include "DesignFixture.h"
#include "common/TextFile.h"
#include "configfiles/DeviceNames.h"
#include "designer/Export.h"
#include "designer/Geometry.h"
#include "support/ScratchDir.h"

using namespace designer;
using namespace designertest;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class ExportTest : public DesignFixture {
 protected:
  void Draw() {
    Place("2501", 100, 100);
    Place("2501", 300, 100);
    Place("2950", 200, 300);
    Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
    Link("Frame Relay", 100, 100, "Serial1", 300, 100, "Serial1");
    Link("Frame Relay", 100, 100, "Serial1", 300, 100, "Serial1");
    db.Exec(
        "UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE hostname = 'R1' AND interfacetype = 'Serial0'");
    db.Exec("UPDATE ip SET ipadd = 'UA', maskadd = 'UA' WHERE hostname = 'R2' AND interfacetype = 'Serial0'");
  }
  std::string Var(const std::string& var, const std::string& host) {
    auto v = db.Scalar("SELECT value FROM configdata_values WHERE Config_Variable = ? AND hostname = ?", {var, host});
    return v ? v->Text() : "(none)";
  }
};

TEST_F(ExportTest, StagingFillsConfigdataAndTheLiveRoutingTables) {
  Draw();
  db.Exec("INSERT INTO route_ip (int_name, ref) VALUES ('left over', 9)");
  StageExport(db);
  EXPECT_EQ(Var("hostname", "R1"), "R1");
  EXPECT_EQ(Var("Serial0_ip_address", "R1"), "10.0.0.1");
  EXPECT_EQ(Var("Ethernet0_ip_address", "R1"), "Unassigned");
  EXPECT_EQ(Var("Serial0_dec_mask", "R2"), "UA");
  EXPECT_EQ(Var("FastEthernet1_ip_address", "SW1"), "Unassigned");
  auto routes = db.Query(
      "SELECT int_name, ip, mask, next_hop_devname, next_hop_intname, ref, \"index\" FROM route_ip "
      "ORDER BY rowid");
  // 3 + 3 router interfaces, 12 switch ports (the management interface takes
  // no link), 4 sub-interface ends.
  ASSERT_EQ(routes.size(), 22u);
  EXPECT_EQ(routes.At(1, 0).Text() + routes.At(1, 1).Text() + routes.At(1, 3).Text() + routes.At(1, 4).Text(),
            "Serial010.0.0.1R2Serial0");
  EXPECT_EQ(routes.At(0, 1).Text() + routes.At(0, 3).Text(), "UAUA");
  EXPECT_EQ(routes.At(6, 1).Text(), "NA");
  EXPECT_EQ(routes.At(6, 5).Int(), 3);
  EXPECT_EQ(routes.At(17, 6).Int(), 18);
  EXPECT_EQ(routes.At(18, 0).Text() + routes.At(18, 3).Text() + routes.At(18, 4).Text(), "Serial1.1R1Serial1.1");
  // Every interface is up, sub-interfaces keep the table's defaults; what
  // each end sees of the other is the file's, from the network model.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM route_ip WHERE int_status = 1"), 18);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ospf_ip WHERE next_hopip <> 'UA' OR next_hopmask <> 'UA'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ospf_ip"), 22);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM eigrp_dev"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM route_ip_def") > 0, true);  // the default set is untouched
}

TEST_F(ExportTest, FileAndPicture) {
  Draw();
  const testsupport::ScratchDir dir("designer-export");
  fs::path file = dir / "net.v1.exp";
  ui.files = {file.string()};
  w->ExportConfig([] { return std::string("picture bytes"); });
  ASSERT_TRUE(ui.told.empty()) << ui.told.back();
  std::string picture;
  ASSERT_TRUE(common::ReadTextFile(dir / "net.v1.jpg", picture));
  EXPECT_EQ(picture, "picture bytes");
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(file, lines));
  EXPECT_EQ(Strings(lines.begin(), lines.begin() + 2), (Strings{"<2501>", "[R1]"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "hostname:R1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Serial0_ip_address:10.0.0.1"), lines.end());
  auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
  long long routing = at("<routing information>");
  EXPECT_EQ(lines[routing + 1], "<1>");
  EXPECT_EQ(lines[routing + 2], "<R1>");
  EXPECT_EQ(lines[routing + 3], "1");  // the index column first
  // Each end of the cable sees the other's address (lines 8 and 9 of a
  // record), "UA" while it has none.
  auto nextHop = [&](const std::string& host, const std::string& iface) {
    for (long long k = routing; k + 10 < static_cast<long long>(lines.size()); ++k)
      if (lines[k] == "<" + host + ">" && lines[k + 3] == iface) return lines[k + 8] + " " + lines[k + 9];
    return std::string("(no record)");
  };
  EXPECT_EQ(nextHop("R2", "Serial0"), "10.0.0.1 255.0.0.0");
  EXPECT_EQ(nextHop("R1", "Serial0"), "UA UA");
  EXPECT_EQ(nextHop("R1", "Ethernet0"), "UA UA");  // not linked
  EXPECT_LT(at("<ospf information>"), at("<eigrp information>"));
  EXPECT_EQ(lines[at("<description>") + 1], " ");
  EXPECT_EQ(Strings(lines.end() - 3, lines.end()), (Strings{"<R1>", "Serial1", "2"}));
}

TEST_F(ExportTest, NothingToExport) {
  w->ExportConfig({});
  EXPECT_EQ(ui.told.back(), "No Network has been designed to export");
  ui.names.push_back("");
  Place("2501", 10, 10);  // refused at its name: designed, yet empty
  w->ExportConfig({});
  EXPECT_EQ(ui.told.back(), "No Network has been designed to export");
}

// Each write that fails says why, and leaves nothing behind.
TEST_F(ExportTest, FailedWritesSayWhy) {
  Draw();
  const testsupport::ScratchDir dir("designer-write-failures");
  fs::create_directories(dir / "net.jpg");  // where the picture would go
  common::WriteTextLines(dir / "plain", {"a file"});
  const std::string throughFile = (dir / "plain" / "net").string();

  EXPECT_FALSE(w->SaveNetwork(throughFile + ".dgm"));
  EXPECT_EQ(ui.told.back(), "The network could not be saved to " + throughFile +
                                ".dgm: no file can be made in the "
                                "folder " +
                                (dir / "plain").string() + ": Not a directory");
  EXPECT_EQ(ui.icons.back(), common::Ui::Icon::Critical);

  ui.files = {throughFile + ".exp"};
  w->ExportConfig([] { return std::string("picture bytes"); });
  EXPECT_NE(ui.told.back().find("The network could not be exported: "), std::string::npos) << ui.told.back();
  EXPECT_NE(ui.told.back().find("Not a directory"), std::string::npos) << ui.told.back();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM configdata"), 0);  // the staging rolled back

  struct Case {
    const char* what;
    fs::path exported;
    std::string picture;
    std::string told;
  };
  const Case cases[] = {
      {"no picture drawn", dir / "a.exp", "",
       "The picture of the network could not be saved to " + (dir / "a.jpg").string() +
           ": the drawing cannot be made into a picture"},
      {"a folder in the picture's place", dir / "net.exp", "bytes",
       "The picture of the network could not be saved to " + (dir / "net.jpg").string() + ": " +
           (dir / "net.jpg").string() + " is not a file that can be replaced: Is a directory"},
  };
  for (const auto& c : cases) {
    ui.files = {c.exported.string()};
    w->ExportConfig([&] { return c.picture; });
    EXPECT_EQ(ui.told.back(), c.told) << c.what;
    EXPECT_TRUE(fs::is_regular_file(c.exported)) << c.what;  // the export itself was written
  }
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Strings{"a.exp", "net.exp", "net.jpg", "plain"}));
}

// A device name that the console's reader refuses is refused by the export
// too, before a file is chosen: the reader's own rule.
TEST_F(ExportTest, ADeviceNameTheConsoleRefusesIsRefused) {
  Draw();
  Place("2501", 500, 100, "eigrp information");
  ASSERT_EQ(Count("SELECT COUNT(*) FROM devicenames WHERE hostname = 'eigrp information'"), 1);
  ui.files = {"/nonexistent/never-chosen.exp"};
  w->ExportConfig([] { return std::string("bytes"); });
  EXPECT_EQ(ui.told.back(), "The network could not be exported: " + *configfiles::DeviceNameFault("eigrp information"));
  EXPECT_NE(ui.told.back().find("begins a section"), std::string::npos) << ui.told.back();
  EXPECT_EQ(ui.files.size(), 1u) << "no file is asked for";
}

// A description line that the console's reader takes for a section marker
// would make an export it refuses: the export is refused, naming the line,
// before a file is chosen.
TEST_F(ExportTest, ADescriptionLineThatReadsAsAMarkerIsRefused) {
  Draw();
  for (const char* marker : {"<routing information>", "<description>", "<subint information>", "<vlan information>",
                             "nat pool", "Access list"}) {
    w->DescEntered = true;
    w->txtNetDes = std::string("Two routers\r\n") + marker + "\r\nand a switch";
    ui.files = {"/nonexistent/never-chosen.exp"};
    w->ExportConfig([] { return std::string("bytes"); });
    EXPECT_EQ(ui.told.back(), std::string("The network could not be exported: the network description holds the "
                                          "line \"") +
                                  marker + "\", which the exported file would read as something else");
    EXPECT_EQ(ui.files.size(), 1u) << "no file is asked for";
  }
  // Never entered, the description is the placeholder, which is not written.
  w->DescEntered = false;
  w->txtNetDes = "<description>";
  const testsupport::ScratchDir dir("placeholder");
  const fs::path file = dir / "placeholder.exp";
  ui.files = {file.string()};
  std::size_t told = ui.told.size();
  w->ExportConfig({});
  EXPECT_EQ(ui.told.size(), told);
  EXPECT_TRUE(fs::exists(file));
}

// A drawing whose export the console's reader would refuse (a device
// without a model, a value that would read as a record's start or end its
// line) is refused before a file is chosen, by the rule the network file's
// reader applies.
TEST_F(ExportTest, ADrawingTheConsoleWouldRefuseIsRefusedBeforeAFileIsChosen) {
  struct Case {
    const char* what;
    const char* sql;
    std::string told;
  };
  const Case cases[] = {
      {"a device without a model", "UPDATE devicenames SET ref = 0 WHERE hostname = 'R2'",
       "the device R2 has no model of the catalogue"},
      {"an address that reads as a record",
       "UPDATE ip SET ipadd = '<x>' WHERE hostname = 'R1' AND interfacetype = 'Serial0'",
       "the interface Serial0 of R1: the value <x> would read as the start of a record in the exported file"},
      {"a linked peer's interface that reads as a section",
       "UPDATE ip SET tointerface = '<ospf information>' WHERE hostname = 'R1' AND interfacetype = 'Serial0'",
       "the interface Serial0 of R1: the value <ospf information> would read"},
      {"a line break in a mask", "UPDATE ip SET maskadd = '255.0.0.0' || char(13) WHERE hostname = 'R1'",
       "holds a line break"},
      {"a sub-interface peer that reads as a record", "UPDATE sub_int_det SET todevice = '<R1>'",
       "the value <R1> would read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::Transaction t(db);
    Draw();
    db.Exec(c.sql);
    ui.files = {"/nonexistent/never-chosen.exp"};
    w->ExportConfig([] { return std::string("bytes"); });
    ASSERT_FALSE(ui.told.empty());
    EXPECT_EQ(ui.told.back().rfind("The network could not be exported: ", 0), 0u) << ui.told.back();
    EXPECT_NE(ui.told.back().find(c.told), std::string::npos) << ui.told.back();
    EXPECT_EQ(ui.files.size(), 1u) << "no file is asked for";
    // Transaction rolls back; the window starts again with an empty drawing.
    w = std::make_unique<Designer>(db, ui);
  }
}
