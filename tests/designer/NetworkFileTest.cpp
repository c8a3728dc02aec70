// The network file: what it holds, a round trip through a fresh window, and
// a bad file that changes nothing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "DesignFixture.h"
#include "common/TextFile.h"
#include "designer/Catalogue.h"
#include "designer/NetworkFile.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

using namespace designer;
using namespace designertest;
namespace fs = std::filesystem;

namespace {
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

class NetworkFileTest : public DesignFixture {
 protected:
  const testsupport::ScratchDir dir{"designer"};
  void Draw() {
    Place("2501", 120, 45);
    Place("2501", 300, 45);
    Place("2950", 200, 200);
    Link("Serial", 120, 45, "Serial0", 300, 45, "Serial0");
    Link("Ethernet", 200, 200, "FastEthernet0/3", 120, 45, "Ethernet0");
    Link("Frame Relay", 120, 45, "Serial1", 300, 45, "Serial1");
    db.Exec(
        "UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE hostname = 'R1' AND interfacetype = 'Serial0'");
    w->BeginDescription();
    w->txtNetDes = "Two routers\r\n<connectors>\r\nand a switch";
  }
};

TEST_F(NetworkFileTest, LayoutOfTheFile) {
  Draw();
  fs::path file = dir / "net";
  ui.files = {file.string()};
  w->SaveToFile();
  std::string bytes = Bytes(file);  // a name without extension is kept as typed
  EXPECT_EQ(bytes.rfind("<2501>\r\n[R1]\r\n 120 \r\n 45 \r\nEthernet0\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\nSerial0\r\n10.0.0.1\r\n255.0.0.0\r\nTrue\r\nR2\r\nSerial0\r\n1\r\nSerial\r\n"),
            std::string::npos);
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
  fs::path file = dir / "net.dgm";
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
  auto lines = w->m.LinkLines;
  w = std::make_unique<Designer>(db, ui);
  ui.files = {file.string()};
  w->OpenFromFile();
  EXPECT_EQ(dump(), before);
  ASSERT_EQ(w->m.LinkLines.size(), lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    EXPECT_EQ(w->m.LinkLines[n].x1, lines[n].x1);
    EXPECT_EQ(w->m.LinkLines[n].color, lines[n].color);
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
  EXPECT_EQ(std::count_if(w->picture.begin(), w->picture.end(),
                          [&](const PaintItem& p) {
                            return p.kind == PaintItem::Kind::Text && p.text == "S1" && p.x == s1.label_x &&
                                   p.y == s1.label_y && p.link == s1.lineno;
                          }),
            1);
}

// The file holds a sub-interface link's columns in the order of their saved
// list, whatever order the schema gives them: written under one order and
// read under its reverse, the links come back the same.
TEST_F(NetworkFileTest, SubInterfaceLinksReadBackWhateverTheSchemasOrder) {
  Draw();
  db.Exec("UPDATE sub_int_det SET dlci_num = 100 + rowid, encap = 'ietf'");
  fs::path file = dir / "net.dgm";
  ASSERT_TRUE(w->SaveNetwork(file.string()));
  const char* rows =
      "SELECT ref, sun_int_num, todevice, tointerface, lineno, label_x, label_y, dlci_num, encap, to_sub_int_num "
      "FROM sub_int_det ORDER BY rowid";
  auto dump = [&] {
    std::vector<std::string> out;
    for (auto& r : db.Query(rows).rows) {
      std::string line;
      for (auto& v : r) line += v.Text() + "|";
      out.push_back(line);
    }
    return out;
  };
  const auto before = dump();
  ASSERT_EQ(before.size(), 2u);

  std::string columns;
  auto layout = db.Query("SELECT name, type, dflt_value FROM pragma_table_info('sub_int_det')").rows;
  for (auto r = layout.rbegin(); r != layout.rend(); ++r)
    columns +=
        std::string(columns.empty() ? "" : ", ") + (*r)[0].Text() + " " + (*r)[1].Text() + " DEFAULT " + (*r)[2].Text();
  db.Exec("DROP TABLE sub_int_det");
  db.Exec("CREATE TABLE sub_int_det (" + columns + ")");
  w = std::make_unique<Designer>(db, ui);
  ui.files = {file.string()};
  w->OpenFromFile();
  ASSERT_TRUE(ui.told.empty()) << ui.told.back();
  EXPECT_EQ(dump(), before);
}

using Lines = std::vector<std::string>;

// An interface record as the designer writes it: unlinked unless a peer is given.
Lines Record(const std::string& name, const std::string& category, long long index, const std::string& address = "",
             const std::string& mask = "", const std::string& peer = "", long long link = 0) {
  const bool linked = !peer.empty();
  return {
      name,     address, mask, linked ? "True" : "False", linked ? peer : "", linked ? name : "", std::to_string(link),
      category, "0",     "0",  std::to_string(index)};
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Two routers on one serial link, as the designer writes them.
const Lines kTwoRouters = Joined({
    {"<2501>", "[R9]", " 10 ", " 10 "},                                                    // 1-4
    Record("Serial0", "Serial", 1, "10.0.0.1", "255.0.0.0", "R8", 1),                      // 5-15
    Record("Ethernet0", "Ethernet", 3),                                                    // 16-26
    Record("Serial1", "Serial", 4),                                                        // 27-37
    {"[R8]", " 100 ", " 10 "},                                                             // 38-40
    Record("Serial0", "Serial", 2, "10.0.0.2", "255.0.0.0", "R9", 1),                      // 41-51
    Record("Ethernet0", "Ethernet", 5),                                                    // 52-62
    Record("Serial1", "Serial", 6),                                                        // 63-73
    {"<sub_int_inforamtion>", "<deviceindex>", " 2 ", " 0 ", " 0 ", "<description>", ""},  // 74-80
    {"<connectors>", " 15 ", " 105 ", " 15 ", " 15 ", "-2147483630 "},                     // 81-86
});

TEST_F(NetworkFileTest, ABadFileIsRefusedWithItsLineAndChangesNothing) {
  Draw();
  fs::path file = dir / "bad.dgm";
  auto with = [](std::size_t line, const std::string& text) {
    Lines l = kTwoRouters;
    l[line - 1] = text;
    return l;
  };
  auto without = [](std::size_t from, std::size_t to) {
    Lines l = kTwoRouters;
    l.erase(l.begin() + static_cast<long>(from - 1), l.begin() + static_cast<long>(to));
    return l;
  };
  // A device after the two routers (a switch with every port, a PC), with
  // its model line or without it.
  auto withDevice = [](const std::string& model, bool modelLine) {
    Lines device = {"[X1]", " 200 ", " 10 "};
    if (modelLine) device.insert(device.begin(), "<" + model + ">");
    long long index = 7;
    for (auto& name : SwitchInterfaceNames(model)) device = Joined({device, Record(name, "Ethernet", index++)});
    if (model == "PC") device = Joined({device, Record("Ethernet0", "Ethernet", index)});
    Lines l = kTwoRouters;
    l.insert(l.begin() + 73, device.begin(), device.end());
    return l;
  };
  auto subInt = [](const Lines& record) {
    Lines l = kTwoRouters;
    l.insert(l.begin() + 74, record.begin(), record.end());
    return l;
  };
  struct Case {
    const char* name;
    Lines lines;
    const char* reason;
  } cases[] = {
      {"empty file", {}, "line 1: this is not a network file"},
      {"no section at all", Lines(kTwoRouters.begin(), kTwoRouters.begin() + 73), "line 1: this is not a network file"},
      {"model not in the catalogue", with(1, "<2502>"), "line 1: the model 2502 is not"},
      {"link number beyond the links", with(11, "2"), "line 11: link 2 of R9 Serial0"},
      {"connected without links", Lines(kTwoRouters.begin(), kTwoRouters.begin() + 80),
       "line 8: the interface Serial0 of R9 is connected, but the file has no <connectors>"},
      {"two interfaces numbered alike", with(51, "1"), "line 51: two interfaces have the number 1"},
      {"sub-interface of no interface", subInt({"7", "1", "R8", "Serial0", "1", "0", "0", "0", "", "1", "EOR"}),
       "line 75: the sub-interface link names interface number 7"},
      {"sub-interface link beyond the links", subInt({"1", "1", "R8", "Serial0", "3", "0", "0", "0", "", "1", "EOR"}),
       "line 79: link 3 of a sub-interface"},
      {"sub-interface number not a number", subInt({"1", "x", "R8", "Serial0", "1", "0", "0", "0", "", "1", "EOR"}),
       "line 76: \"x\" is not a whole number"},
      {"position not a number", with(4, " x "), "line 4: \" x \" is not a whole number"},
      // Names the console would refuse in the export.
      {"host without a name", with(2, "[]"), "line 2: the device has no name"},
      {"host named as a section", with(38, "[ospf information]"),
       "line 38: the device name ospf information is no name a file can hold"},
      {"connected neither True nor False", with(8, "Maybe"), "line 8: \"Maybe\" is neither True nor False"},
      {"ends inside an interface", Lines{"<2501>", "[R9]", " 10 ", " 10 ", "Serial0", "", "", "<sub_int_inforamtion>"},
       "ends inside an interface"},
      {"ends inside a link", Lines(kTwoRouters.begin(), kTwoRouters.end() - 1), "ends inside a link"},
      // What the export would refuse, refused on open.
      {"no model line before the first device", Lines(kTwoRouters.begin() + 1, kTwoRouters.end()),
       "line 1: the device R9 has no model of the catalogue"},
      // A device's interfaces must be its model's: a device whose model line
      // is gone would be taken for the router before it.
      {"a switch's model line deleted", withDevice("2950", false),
       "line 77: the interface FastEthernet0/1 of X1 is none that a 2501 has (X1 has no model line of its own and "
       "takes the model of the device before it)"},
      {"a PC's model line deleted", withDevice("PC", false),
       "line 74: the device X1 lacks the interface Serial0 that every 2501 has (X1 has no model line of its own"},
      {"an interface its model lacks", with(41, "Serial2"),
       "line 41: the interface Serial2 of R8 is none that a 2501 has"},
      {"an interface of its model missing", without(63, 73), "line 38: the device R8 lacks the interface Serial1"},
      {"an address that reads as a record", with(6, "<x>"),
       "line 6: the value <x> would read as the start of a record"},
      {"a carriage return inside an address", with(6, "10.0.0.1\r2"), "line 6: the value 10.0.0.1"},
      {"a peer interface that reads as a section", with(10, "<ospf information>"),
       "line 10: the value <ospf information> would read"},
      // Opened, it could not be saved again.
      {"a carriage return inside a sub-interface's encapsulation",
       subInt({"1", "1", "R8", "Serial0", "1", "0", "0", "0", "ietf\r2", "1", "EOR"}),
       "line 83: a line of a record holds a carriage return"},
      {"a sub-interface peer that reads as a record",
       subInt({"1", "1", "<R8>", "Serial0", "1", "0", "0", "0", "", "1", "EOR"}), "line 77: the value <R8> would read"},
      {"a description line that reads as a marker", with(80, "<routing information>"),
       "line 80: the network description holds the line \"<routing information>\""},
      // The description behind a misspelt marker, once dropped without a word.
      {"a misspelt description marker", with(79, "<descripton>"),
       "line 79: \"<descripton>\" stands where <description> belongs"},
  };
  // The table's bases are themselves good files.
  std::string error;
  for (const Lines& good : {kTwoRouters, withDevice("2950", true), withDevice("PC", true)}) {
    ASSERT_TRUE(common::WriteTextLines(file, good));
    ASSERT_TRUE(ReadNetworkFile(db, file, error)) << error;
  }

  auto before = db.Query("SELECT * FROM ip ORDER BY rowid").rows.size();
  for (auto& c : cases) {
    ASSERT_TRUE(common::WriteTextLines(file, c.lines));
    ui.told.clear();
    ui.files = {file.string()};
    w->OpenFromFile();
    ASSERT_EQ(ui.told.size(), 1u) << c.name;
    EXPECT_NE(ui.told.back().find(c.reason), std::string::npos) << c.name << ": " << ui.told.back();
    EXPECT_NE(ui.told.back().find(file.string()), std::string::npos) << c.name;
    EXPECT_EQ(ui.icons.back(), common::Ui::Icon::Critical);
    EXPECT_EQ(db.Query("SELECT * FROM ip ORDER BY rowid").rows.size(), before) << c.name;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM devicenames"), 3) << c.name;
    EXPECT_EQ(w->m.LineCount(), 3) << c.name;
    EXPECT_EQ(w->DeviceCount, 3) << c.name;
  }
}

TEST_F(NetworkFileTest, AnEmptyDescriptionAndNoLinks) {
  Place("PC", 10, 10);
  w->BeginDescription();
  fs::path file = dir / "pc.dgm";
  ASSERT_TRUE(w->SaveNetwork(file.string()));
  std::string bytes = Bytes(file);
  EXPECT_NE(bytes.find("<sub_int_inforamtion>\r\n<deviceindex>"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 31), "<description>\r\n\r\n<connectors>\r\n");
  ui.files = {file.string()};
  w->OpenFromFile();
  EXPECT_EQ(w->txtNetDes, kDescriptionPlaceholder);
  EXPECT_FALSE(w->DescEntered);
  EXPECT_EQ(w->m.LineCount(), 0);
}

// Blank lines after the last link, as an editor or a copy adds them, are no
// part of the file. A file whose lines end in CR alone, one in UTF-16 and a
// pipe are refused with their reasons, quoting no more than a line; the
// pipe is not waited on.
TEST_F(NetworkFileTest, BlankLinesAtTheEndACrOnlyFileAndAPipe) {
  testsupport::Deadline deadline(30, "NetworkFile: a pipe was waited on");
  fs::path file = dir / "net.dgm";
  ASSERT_TRUE(common::WriteTextLines(file, kTwoRouters));
  std::string error;
  auto plain = ReadNetworkFile(db, file, error);
  ASSERT_TRUE(plain) << error;
  auto blank = kTwoRouters;
  blank.insert(blank.end(), {"", "", " "});
  ASSERT_TRUE(common::WriteTextLines(file, blank));
  auto read = ReadNetworkFile(db, file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->lines.size(), plain->lines.size());
  EXPECT_EQ(read->interfaces.size(), plain->interfaces.size());

  std::string crOnly, utf16 = "\xFF\xFE";
  for (auto& line : kTwoRouters) crOnly += line + "\r";
  for (char c : crOnly) utf16 += std::string{c, '\0'};
  fs::path pipe = dir / "pipe.dgm";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
      {crOnly, "end in CR alone"}, {utf16, "UTF-16"}, {"", "named pipe"}};
  for (const auto& [bytes, why] : cases) {
    fs::path f = bytes.empty() ? pipe : file;
    if (!bytes.empty()) std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(ReadNetworkFile(db, f, error));
    EXPECT_NE(error.find(f.string() + ": the file cannot be read: "), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_EQ(error.find('\r'), std::string::npos) << error;
    EXPECT_LT(error.size(), f.string().size() + 200) << error;
  }
}

// A host or model line cut before its closing mark is refused at its line:
// the host would be what stands before the cut (R8 from "[R8x", half a
// character from "[R9é"), the model one the catalogue lacks.
TEST_F(NetworkFileTest, AHostOrModelLineWithoutItsClosingMarkIsRefused) {
  Draw();
  fs::path file = dir / "cut.dgm";
  auto with = [](std::size_t line, const std::string& text) {
    Lines l = kTwoRouters;
    l[line - 1] = text;
    return l;
  };
  const struct {
    Lines lines;
    const char* reason;
  } cases[] = {
      {with(38, "[R8x"), "line 38: the host line \"[R8x\" lacks its closing \"]\""},
      {with(2, "[R9\xC3\xA9"), "line 2: the host line \"[R9\xC3\xA9\" lacks its closing \"]\""},
      {with(1, "<2501"), "line 1: the model line \"<2501\" lacks its closing \">\""},
  };
  const auto before = db.Query("SELECT * FROM ip ORDER BY rowid").rows.size();
  for (auto& c : cases) {
    ASSERT_TRUE(common::WriteTextLines(file, c.lines));
    ui.told.clear();
    ui.files = {file.string()};
    w->OpenFromFile();
    ASSERT_EQ(ui.told.size(), 1u) << c.reason;
    EXPECT_NE(ui.told.back().find(c.reason), std::string::npos) << ui.told.back();
    EXPECT_EQ(db.Query("SELECT * FROM ip ORDER BY rowid").rows.size(), before) << c.reason;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM devicenames"), 3) << c.reason;
  }
}

// A damaged drawing is refused at its line, never opened as an empty or
// shortened one: a marker line put after the first model line (the whole
// device section then read as sub-interface links and dropped), a model line
// with no host line after it, the sub-interface marker twice, a
// sub-interface record cut before its "EOR" (at the end of its section, or
// by the next record, whose lines went as lines beyond the columns), a link
// to a host the drawing lacks, a sub-interface link that its far end does
// not name back (the far record lost, or naming another sub-interface).
// The window keeps its drawing,
// a fresh window stays empty, so that Save has nothing to write over the file.
TEST_F(NetworkFileTest, ADamagedDrawingIsRefusedAndNothingIsOverwritten) {
  auto saved = [&](const char* name) {
    fs::path file = dir / name;
    EXPECT_TRUE(w->SaveNetwork(file.string()));
    Lines lines;
    EXPECT_TRUE(common::ReadTextLines(file, lines));
    return lines;
  };
  Place("2950", 100, 100);
  Place("PC", 300, 100);
  Link("Ethernet", 100, 100, "FastEthernet0/1", 300, 100, "Ethernet0");
  w->BeginDescription();
  w->txtNetDes = "Lab floor";
  const Lines switchAndPc = saved("switch-and-pc.dgm");
  w = std::make_unique<Designer>(db, ui);
  Draw();  // two sub-interface links
  const Lines routers = saved("routers.dgm");
  ASSERT_EQ(switchAndPc.front(), "<2950>");

  auto at = [](const Lines& l, const std::string& line) {
    return static_cast<std::size_t>(std::find(l.begin(), l.end(), line) - l.begin());
  };
  auto inserted = [](Lines l, std::size_t i, const std::string& line) {
    l.insert(l.begin() + static_cast<long>(i), line);
    return l;
  };
  auto erased = [](Lines l, std::size_t from, std::size_t n) {
    l.erase(l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(from + n));
    return l;
  };
  const std::size_t pc = at(switchAndPc, "<PC>"), subInts = at(routers, kNetworkSubIntMarker),
                    counters = at(routers, kNetworkCounterMarker);
  ASSERT_EQ(routers[counters - 1], "EOR");
  ASSERT_EQ(routers[subInts + 11], "EOR");  // the first of the two records
  // R1's Serial0, linked to R2's Serial0: its far host's line.
  const std::size_t farHost = at(routers, "10.0.0.1") + 3;
  ASSERT_EQ(routers[farHost], "R2");
  auto replaced = [](Lines l, std::size_t i, const std::string& line) {
    l[i] = line;
    return l;
  };
  // The frame relay link's ends: R2's Serial1.1 first, then R1's.
  ASSERT_EQ(routers[subInts + 3], "R1");
  ASSERT_EQ(routers[subInts + 14], "R2");
  const std::string r2Sub = "the sub-interface Serial1.1 of R2 is linked to ";
  const struct {
    const char* name;
    Lines lines;
    std::string reason;
  } cases[] = {
      {"the sub-interface marker after the first model line", inserted(switchAndPc, 1, kNetworkSubIntMarker),
       "line 2: the model line <2950> is followed by \"<sub_int_inforamtion>\", not by a host line"},
      {"a model line whose host line and position are gone", erased(switchAndPc, pc + 1, 3),
       "line " + std::to_string(pc + 2) + ": the model line <PC> is followed by \"Ethernet0\", not by a host line"},
      {"a model line before the sub-interface marker",
       inserted(switchAndPc, at(switchAndPc, kNetworkSubIntMarker), "<2620>"),
       "line " + std::to_string(at(switchAndPc, kNetworkSubIntMarker) + 2) +
           ": the model line <2620> is followed by \"<sub_int_inforamtion>\", not by a host line"},
      {"the sub-interface marker between two devices", inserted(switchAndPc, pc, kNetworkSubIntMarker),
       "line " + std::to_string(at(switchAndPc, kNetworkSubIntMarker) + 2) +
           ": the line <sub_int_inforamtion> stands a second time (first at line " + std::to_string(pc + 1) + ")"},
      {"the last sub-interface record without its EOR", erased(routers, counters - 1, 1),
       "line " + std::to_string(subInts + 13) + ": the sub-interface record that begins here is not closed by \"EOR\""},
      {"two sub-interface records run together", erased(routers, subInts + 11, 1),
       "line " + std::to_string(subInts + 2) +
           ": the sub-interface record that begins here is not closed by \"EOR\" within its 10 lines"},
      {"the file cut inside a sub-interface record", Lines(routers.begin(), routers.begin() + subInts + 5),
       "line " + std::to_string(subInts + 2) + ": the sub-interface record that begins here is not closed by \"EOR\""},
      {"a link to a host the drawing lacks", replaced(routers, farHost, "NOSUCH"),
       "line " + std::to_string(farHost + 1) +
           ": the interface Serial0 of R1 is linked to NOSUCH, which is no device of the drawing"},
      {"a link to an interface its far host lacks", replaced(routers, farHost + 1, "Serial7"),
       "line " + std::to_string(farHost + 2) +
           ": the interface Serial0 of R1 is linked to Serial7 of R2, which is no interface of R2"},
      {"a sub-interface link to a host the drawing lacks", replaced(routers, subInts + 3, "NOSUCH"),
       "line " + std::to_string(subInts + 4) + ": " + r2Sub + "NOSUCH, which is no device of the drawing"},
      {"a sub-interface link whose far record is lost", erased(routers, subInts + 12, 11),
       "line " + std::to_string(subInts + 2) + ": " + r2Sub +
           "Serial1.1 of R1, which the drawing does not link back to it"},
      {"a sub-interface link whose far record names another", replaced(routers, subInts + 10, "2"),
       "line " + std::to_string(subInts + 2) + ": " + r2Sub +
           "Serial1.2 of R1, which the drawing does not link back to it"},
  };

  auto drawing = [&] {
    std::vector<std::string> rows;
    for (auto* sql : {"SELECT * FROM devicenames ORDER BY rowid", "SELECT * FROM ip ORDER BY rowid",
                      "SELECT * FROM sub_int_det ORDER BY rowid"})
      for (auto& r : db.Query(sql).rows) {
        std::string line;
        for (auto& v : r) line += v.Text() + "|";
        rows.push_back(line);
      }
    rows.push_back(w->txtNetDes + "|" + std::to_string(w->m.LineCount()) + "|" + std::to_string(w->RouterCount) + "|" +
                   std::to_string(w->DeviceCount));
    return rows;
  };
  const fs::path file = dir / "damaged.dgm";
  for (auto& c : cases) {
    ASSERT_TRUE(common::WriteTextLines(file, c.lines));
    const std::string bytes = Bytes(file);
    Designer fresh(db, ui);
    ui.told.clear();
    ui.files = {file.string(), file.string()};
    fresh.OpenFromFile();
    fresh.SaveToFile();
    ASSERT_EQ(ui.told.size(), 2u) << c.name;
    EXPECT_NE(ui.told[0].find(file.string() + ", " + c.reason), std::string::npos) << c.name << ": " << ui.told[0];
    EXPECT_EQ(ui.told[1], "No Network has been designed to save") << c.name;
    EXPECT_EQ(Bytes(file), bytes) << c.name;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM devicenames"), 0) << c.name;

    w = std::make_unique<Designer>(db, ui);
    Draw();
    const auto before = drawing();
    ui.told.clear();
    ui.files = {file.string()};
    w->OpenFromFile();
    ASSERT_EQ(ui.told.size(), 1u) << c.name;
    EXPECT_EQ(drawing(), before) << c.name;
  }

  // Undamaged, both open whole.
  for (const Lines* good : {&switchAndPc, &routers}) {
    ASSERT_TRUE(common::WriteTextLines(file, *good));
    Designer fresh(db, ui);
    ui.told.clear();
    ui.files = {file.string()};
    fresh.OpenFromFile();
    EXPECT_TRUE(ui.told.empty()) << ui.told.front();
    EXPECT_EQ(fresh.DeviceCount, good == &routers ? 3 : 2);
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 2);
}
