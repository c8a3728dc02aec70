// The network file: what it holds, a round trip through a fresh window, and
// a bad file that changes nothing.
#include <filesystem>
#include <fstream>

#include "DesignFixture.h"
#include "common/TextFile.h"
#include "designer/NetworkFile.h"

using namespace designer;
using namespace designertest;
namespace fs = std::filesystem;

namespace {
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("designer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

class NetworkFileTest : public DesignFixture {
 protected:
  TempDir dir;
  void Draw() {
    Place("2501", 120, 45);
    Place("2501", 300, 45);
    Place("2950", 200, 200);
    Link("Serial", 120, 45, "Serial0", 300, 45, "Serial0");
    Link("Ethernet", 200, 200, "FastEthernet0/3", 120, 45, "Ethernet0");
    Link("Frame Relay", 120, 45, "Serial1", 300, 45, "Serial1");
    db.Exec("UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE hostname = 'R1' AND interfacetype = 'Serial0'");
    w->txtNetDes_Click();
    w->txtNetDes = "Two routers\r\n<connectors>\r\nand a switch";
  }
};

TEST_F(NetworkFileTest, LayoutOfTheFile) {
  Draw();
  fs::path file = dir.path / "net";
  ui.files = {file.string()};
  w->mnufilesave_Click();
  std::string bytes = Bytes(file);  // a name without extension is kept as typed
  EXPECT_EQ(bytes.rfind("<2501>\r\n[R1]\r\n 120 \r\n 45 \r\nEthernet0\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\nSerial0\r\n10.0.0.1\r\n255.0.0.0\r\nTrue\r\nR2\r\nSerial0\r\n1\r\nSerial\r\n"), std::string::npos);
  // Not connected: empty peer lines; same model: no second model line.
  EXPECT_NE(bytes.find("[R2]\r\n 300 \r\n 45 \r\nEthernet0\r\n\r\n\r\nFalse\r\n\r\n\r\n0\r\nEthernet\r\n"),
            std::string::npos);
  EXPECT_EQ(bytes.find("<2501>", 1), std::string::npos);
  EXPECT_NE(bytes.find("<deviceindex>\r\n 2 \r\n 1 \r\n 0 \r\n<description>\r\nTwo routers\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("-2147483630 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" 65280 \r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(NetworkFileTest, RoundTripThroughAFreshWindow) {
  Draw();
  fs::path file = dir.path / "net.dgm";
  ASSERT_TRUE(w->SaveNetwork(file.string()));
  auto dump = [&] {
    std::vector<std::string> rows;
    for (auto* sql : {"SELECT hostname, xpos, ypos, ref FROM devicenames ORDER BY \"index\"",
                      "SELECT * FROM ip ORDER BY rowid", "SELECT * FROM sub_int_det ORDER BY rowid"})
      for (auto& r : db.Query(sql).rows) {
        std::string line;
        for (auto& v : r) line += v.Text() + "|";
        rows.push_back(line);
      }
    return rows;
  };
  // Unlinked interfaces come back without their "UA"; the management port keeps "NA".
  db.Exec("UPDATE ip SET todevice = '', tointerface = '' WHERE connected = 0 AND todevice = 'UA'");
  auto before = dump();
  auto lines = w->m.Line1;
  w = std::make_unique<frmdesmain>(db, ui);
  ui.files = {file.string()};
  w->mnufileopen_Click();
  EXPECT_EQ(dump(), before);
  ASSERT_EQ(w->m.Line1.size(), lines.size());
  for (std::size_t n = 1; n < lines.size(); ++n) {
    EXPECT_EQ(w->m.Line1[n].x1, lines[n].x1);
    EXPECT_EQ(w->m.Line1[n].color, lines[n].color);
  }
  EXPECT_EQ(w->txtNetDes, "Two routers\r\n<connectors>\r\nand a switch");
  EXPECT_TRUE(w->DescEntered);
  EXPECT_EQ(w->RouterCount, 2);
  EXPECT_EQ(w->SwitchCount, 1);
  EXPECT_EQ(w->DeviceCount, 3);
  EXPECT_EQ(w->DevicePos[2].host, "SW1");
  EXPECT_EQ(Row("SW1", "FastEthernet1").todevice, "NA");
  // The redraw prints every stored label.
  auto s1 = SubIntRows(db, "i.hostname = 'R1'").front();
  PaintItem label{PaintItem::Kind::Text, "S1", s1.label_x, s1.label_y};
  EXPECT_EQ(std::count(w->picture.begin(), w->picture.end(), label), 1);
}

TEST_F(NetworkFileTest, ABadFileIsReportedAndChangesNothing) {
  Draw();
  fs::path file = dir.path / "bad.dgm";
  const std::vector<std::vector<std::string>> bad = {
      {"<2501>", "[R9]", " 10 ", " x ", "<sub_int_inforamtion>"},
      {"<2501>", "[R9]", " 10 ", " 10 ", "Serial0", "", "", "Maybe", "", "", "0", "Serial", "0", "0", "1"},
      {"<2501>", "[R9]", " 10 ", " 10 ", "Serial0", "", ""},
      {"<sub_int_inforamtion>", "<deviceindex>", " 1 ", " 0 ", " 0 ", "<description>", "", "<connectors>", " 1 ", " 2 "}};
  const char* reasons[] = {"line 4", "line 8", "ends inside an interface", "ends inside a link"};
  long long rows = Count("SELECT COUNT(*) FROM ip");
  for (std::size_t k = 0; k < bad.size(); ++k) {
    ASSERT_TRUE(common::WriteTextLines(file, bad[k]));
    ui.files = {file.string()};
    w->mnufileopen_Click();
    EXPECT_NE(ui.told.back().find(reasons[k]), std::string::npos) << ui.told.back();
    EXPECT_NE(ui.told.back().find("bad.dgm"), std::string::npos);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ip"), rows);
    EXPECT_EQ(w->m.LineCount(), 3);
  }
}

TEST_F(NetworkFileTest, AnEmptyDescriptionAndNoLinks) {
  Place("PC", 10, 10);
  w->txtNetDes_Click();
  fs::path file = dir.path / "pc.dgm";
  ASSERT_TRUE(w->SaveNetwork(file.string()));
  std::string bytes = Bytes(file);
  EXPECT_NE(bytes.find("<sub_int_inforamtion>\r\n<deviceindex>"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 31), "<description>\r\n\r\n<connectors>\r\n");
  ui.files = {file.string()};
  w->mnufileopen_Click();
  EXPECT_EQ(w->txtNetDes, kDescriptionPlaceholder);
  EXPECT_FALSE(w->DescEntered);
  EXPECT_EQ(w->m.LineCount(), 0);
}
