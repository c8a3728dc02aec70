// A network drawn in the designer, exported, opened in the console with
// Open Exported File and tried at its consoles as a new user would.
#include <filesystem>
#include <memory>

#include "DesignFixture.h"
#include "common/TextFile.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"
#include "designer/AddressAssignment.h"
#include "support/GrownSchema.h"
#include "support/ScratchDir.h"
#include "support/TypedConsole.h"

using namespace designer;
using namespace designertest;
namespace fs = std::filesystem;

namespace {

class DesignedNetworkTest : public DesignFixture {
 protected:
  const testsupport::ScratchDir dir{"designed-network"};

  // Configure Device from the popup of the device at (x, y): one address.
  void Address(double x, double y, const std::string& iface, const std::string& ip, const std::string& mask) {
    ui.address = [&](AddressAssignment& d) {
      for (std::size_t i = 0; i < d.lstIFace.size(); ++i)
        if (d.lstIFace[i] == iface) d.PickInterface(static_cast<int>(i));
      d.txtIp = ip;
      d.txtMask = mask;
      EXPECT_TRUE(d.AssignAddress()) << iface << " " << ip;
      d.Close();
    };
    ui.popups = {PopupCommand::ConfigureDevice};
    w->PressOnCanvas(kRightButton, x + 5, y + 5);
    ui.address = [](AddressAssignment& d) { d.Close(); };
  }

  // The console's text from `from` on.
  static std::string After(const console::Terminal& con, std::size_t from) {
    return con.tctConsole().Text().substr(from);
  }

  // R1 and R2 on a serial link; PC1 behind SW1 on R1's Ethernet; R2's
  // Ethernet addressed but not linked.
  void DrawTwoRouters() {
    Place("2501", 100, 100);  // R1
    Place("2501", 300, 100);  // R2
    Place("2950", 100, 250);  // SW1
    Place("PC", 100, 400);    // PC1
    Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
    Link("Ethernet", 100, 250, "FastEthernet0/1", 100, 100, "Ethernet0");
    Link("Ethernet", 100, 400, "Ethernet0", 100, 250, "FastEthernet0/2");
    Address(100, 100, "Serial0", "10.0.0.1", "255.255.255.0");
    Address(300, 100, "Serial0", "10.0.0.2", "255.255.255.0");
    Address(100, 100, "Ethernet0", "192.168.1.1", "255.255.255.0");
    Address(100, 400, "Ethernet0", "192.168.1.10", "255.255.255.0");
    Address(300, 100, "Ethernet0", "192.168.2.1", "255.255.255.0");
  }

  // A console over the drawing's database.
  struct Console {
    explicit Console(common::Db& db) : s(db) { con.Open(); }
    store::Session s;
    console::FixedClock clock{10, 0};
    console::Terminal con{s, nullptr, nullptr, &clock};
  };

  // The drawing exported to `file` and opened with Open Exported File, the
  // console on R1 in privileged mode.
  std::unique_ptr<Console> ExportedAndOpened(const fs::path& file) {
    ui.files = {file.string()};
    w->ExportConfig({});
    EXPECT_TRUE(ui.told.empty()) << ui.told.back();
    auto opened = std::make_unique<Console>(db);
    configfiles::OpenExportedFile(opened->s, file);
    testsupport::MoveConsoleTo(opened->s, opened->con, "R1");
    testsupport::TypeLines(opened->con, {"", "enable"});
    return opened;
  }

  // The drawing exported to `file`, opened in a console and routed with
  // RIP: what the routers answer.
  std::string ExportedAndTried(const fs::path& file) {
    auto opened = ExportedAndOpened(file);
    store::Session& s = opened->s;
    console::Terminal& con = opened->con;
    const std::size_t at = con.tctConsole().Text().size();
    testsupport::TypeLines(con, {"configure terminal", "router rip", "network 10.0.0.0", "network 192.168.1.0", "end",
                                 "show ip interface brief"});
    testsupport::MoveConsoleTo(s, con, "R2");
    testsupport::TypeLines(con, {"enable", "configure terminal", "router rip", "network 10.0.0.0",
                                 "network 192.168.2.0", "end", "ping 192.168.1.1", "show running-config"});
    return After(con, at);
  }
};

TEST_F(DesignedNetworkTest, PingsAfterExportAndOpenExportedFile) {
  DrawTwoRouters();
  auto opened = ExportedAndOpened(dir / "net.exp");
  ASSERT_TRUE(ui.told.empty()) << ui.told.back();
  store::Session& s = opened->s;
  console::Terminal& con = opened->con;
  std::size_t at = con.tctConsole().Text().size();
  testsupport::TypeLines(con, {"show ip interface brief"});
  std::string brief = After(con, at);
  for (const char* assigned : {"Ethernet0 ", "Serial0 "}) {
    auto line = brief.substr(brief.find(assigned), brief.find("\r\n", brief.find(assigned)) - brief.find(assigned));
    EXPECT_EQ(line.find("UA"), std::string::npos) << line;
  }
  EXPECT_NE(brief.find("10.0.0.1"), std::string::npos) << brief;

  testsupport::TypeLines(con, {"configure terminal", "router rip", "network 10.0.0.0", "network 192.168.1.0", "end"});
  testsupport::MoveConsoleTo(s, con, "R2");
  testsupport::TypeLines(
      con, {"enable", "configure terminal", "router rip", "network 10.0.0.0", "network 192.168.2.0", "end"});
  testsupport::MoveConsoleTo(s, con, "R1");
  at = con.tctConsole().Text().size();
  testsupport::TypeLines(con, {"ping 10.0.0.2"});
  EXPECT_NE(After(con, at).find("Success rate is 100 percent (5/5)"), std::string::npos) << After(con, at);

  testsupport::MoveConsoleTo(s, con, "PC1");
  testsupport::TypeLines(con, {"ip default-gateway 192.168.1.1"});
  at = con.tctConsole().Text().size();
  testsupport::TypeLines(con, {"ping 192.168.2.1"});
  EXPECT_NE(After(con, at).find("Success rate is 100 percent (5/5)"), std::string::npos) << After(con, at);
  EXPECT_EQ(After(con, at).find("Destination unreachable"), std::string::npos);
}

// A column added to the routing tables where the guide puts a new one,
// before ref, leaves the export as it was: its records hold the saved
// columns in their order, not the schema's, so the console that opens it
// answers as before.
TEST_F(DesignedNetworkTest, AColumnAddedToTheRoutingTablesLeavesTheExportAsItWas) {
  DrawTwoRouters();
  const std::string before = ExportedAndTried(dir / "before.exp");
  ASSERT_NE(before.find("Success rate is 100 percent (5/5)"), std::string::npos) << before;
  for (const char* table : {"route_ip", "ospf_ip", "eigrp_ip"})  // the export and the load use the live tables
    testsupport::AddColumnBeforeRef(db, table, "hold_queue TEXT COLLATE NOCASE DEFAULT 'Not Set'");
  ASSERT_EQ(testsupport::SchemaColumns(db, "route_ip").end()[-2], "hold_queue");
  EXPECT_EQ(ExportedAndTried(dir / "after.exp"), before);
  std::string a, b;
  ASSERT_TRUE(common::ReadTextFile(dir / "before.exp", a) && common::ReadTextFile(dir / "after.exp", b));
  EXPECT_TRUE(a == b) << "the export files differ";
}

// Lines that look like parts of the file but are no section marker are
// exported and read back as the user wrote them.
TEST_F(DesignedNetworkTest, TheDescriptionReadsBackAsWritten) {
  Place("2501", 100, 100);
  const std::string description =
      "Two routers\r\n<subint information> \r\n<R1>\r\nhostname:EVIL\r\nnetpath:x\r\nEOR\r\n\r\nAccess list 1";
  w->DescEntered = true;
  w->txtNetDes = description;
  fs::path file = dir / "described.exp";
  ui.files = {file.string()};
  w->ExportConfig({});
  ASSERT_TRUE(ui.told.empty()) << ui.told.back();
  store::Session s{db};
  configfiles::OpenExportedFile(s, file);
  EXPECT_EQ(s.NetDescription, description);
}

}  // namespace
