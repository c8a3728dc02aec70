// Ports in slots, typed as "serial 1/0": every slot port of every model of
// the catalogue, loaded as the designer exports it, and the router's own
// spelling "Serial0/0" of a lab.

#include <filesystem>
#include <fstream>
#include <map>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "support/ScratchDir.h"
#include "support/TypedConsole.h"

namespace {

namespace fs = std::filesystem;

struct Port {
  std::string device, name, typed;  // typed: "serial 1/0"
};

class SlotInterfacesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  // One router of each model that has slots, with every port of its
  // catalogue as the designer names them (default slot "Ethernet0", a WAN
  // slot module's "WAN 1/Serial0"); and a 2620 with the router's own names.
  std::vector<Port> ExportNetwork(const fs::path& file) {
    std::vector<Port> ports;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> rows;  // device, interface
    auto models = db.Query(
        "SELECT DISTINCT m.device_model FROM device_models m JOIN slot_info s ON m.\"index\" = s.ref "
        "WHERE s.slot_number <> 'default_slot' ORDER BY m.\"index\"");
    EXPECT_GE(models.size(), 2u);
    for (auto& m : models.rows) {
      std::string model = m[0].Text(), host = "R" + model;
      lines.insert(lines.end(), {"<" + model + ">", "[" + host + "]", "hostname:" + host});
      auto groups = db.Query(
          "SELECT s.slot_number, f.interface_type, f.interface_num FROM device_models m JOIN slot_info s "
          "ON m.\"index\" = s.ref JOIN interface_info f ON s.\"index\" = f.ref WHERE m.device_model = ? "
          "ORDER BY s.\"index\", f.rowid",
          {model});
      for (auto& g : groups.rows) {
        std::string slot = g[0].Text(), type = g[1].Text();
        for (long long k = 0; k < g[2].Int(); ++k) {
          if (slot == "default_slot") {
            rows.push_back({host, type + std::to_string(k)});
            continue;
          }
          std::string name = slot + "/" + type + std::to_string(k);
          rows.push_back({host, name});
          std::string word = type == "IsdnBri" ? "bri" : common::ToLower(type);
          ports.push_back({host, name, word + " " + slot.substr(slot.rfind(' ') + 1) + "/" + std::to_string(k)});
        }
      }
    }
    lines.insert(lines.end(), {"<2620>", "[Lab]", "hostname:Lab"});
    for (std::string name : {"FastEthernet0/0", "Serial0/0", "Serial0/1"}) {
      rows.push_back({"Lab", name});
      if (name != "FastEthernet0/0") ports.push_back({"Lab", name, "serial 0/" + name.substr(name.size() - 1)});
    }
    ports.push_back({"Lab", "FastEthernet0/0", "fastethernet 0/0"});
    lines.push_back("<routing information>");
    std::map<std::string, int> number;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      auto& [device, name] = rows[k];
      if (!number.count(device)) number[device] = static_cast<int>(number.size()) + 1;
      const std::string n = std::to_string(number[device]);
      // Every column of the record, as an export writes it: an interface
      // not yet addressed, linked or up.
      lines.insert(lines.end(), {"<" + n + ">",
                                 "<" + device + ">",
                                 std::to_string(k + 1),
                                 "UA",
                                 name,
                                 "UA",
                                 "UA",
                                 "UA",
                                 "UA",
                                 "UA",
                                 "UA",
                                 "0",
                                 "d",
                                 "0",
                                 "0",
                                 "0",
                                 "-1",
                                 "-1",
                                 "0",
                                 "0",
                                 n});
    }
    lines.insert(lines.end(),
                 {"<ospf information>", "<eigrp information>", "<description>", " ", "<subint information>"});
    std::ofstream out(file, std::ios::binary);
    for (auto& l : lines) out << l << "\r\n";
    return ports;
  }
};

TEST_F(SlotInterfacesTest, EverySlotPortOfTheCatalogueIsTypedAsSlotSlashPort) {
  const testsupport::ScratchDir dir("slots");
  const fs::path file = dir / "slots.exp";
  auto ports = ExportNetwork(file);
  con.Open();
  configfiles::OpenExportedFile(s, file);
  ASSERT_GT(ports.size(), 10u);
  testsupport::TypeLines(con, {""});
  for (const auto& p : ports) {
    SCOPED_TRACE(p.device + " " + p.name + ": " + p.typed);
    testsupport::MoveConsoleTo(s, con, p.device);
    testsupport::TypeLines(con, {"", "enable", "configure terminal"});
    int refusals = testsupport::CountPrinted(con, "Command Not Found");
    testsupport::TypeLines(con, {"interface " + p.typed});
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-if)#");
    EXPECT_EQ(s.pos.CurIntName, p.name);
    testsupport::TypeLines(con, {"description slot", "end", "show interfaces " + p.typed});
    EXPECT_EQ(testsupport::CountPrinted(con, "Command Not Found"), refusals);
    auto d = db.Scalar(
        "SELECT i.description FROM int_det i JOIN int_device d ON d.\"index\" = i.ref "
        "WHERE d.dev_name = ? AND i.int_name = ?",
        {p.device, p.name});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Text(), "slot");
    testsupport::TypeLines(con, {"disable"});
  }
  // A serial port in a slot is a serial interface like Serial0: it takes
  // frame relay maps, whichever way its name is spelled.
  long long serials = 0;
  for (const auto& p : ports) {
    if (p.typed.rfind("serial", 0) != 0) continue;
    ++serials;
    SCOPED_TRACE(p.device + " " + p.name);
    testsupport::MoveConsoleTo(s, con, p.device);
    testsupport::TypeLines(con,
                           {"", "enable", "configure terminal", "interface " + p.typed, "encapsulation frame-relay"});
    int refusals = testsupport::CountPrinted(con, "Command Not Found");
    testsupport::TypeLines(con, {"frame-relay map ip 10.9.9.9 100 broadcast", "end", "disable"});
    EXPECT_EQ(testsupport::CountPrinted(con, "Command Not Found"), refusals);
  }
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM frame_map WHERE dest_ipadd = '10.9.9.9'")->Int(), serials);

  // A port the router does not have is still refused.
  testsupport::MoveConsoleTo(s, con, "Lab");
  testsupport::TypeLines(con, {"", "enable", "configure terminal", "interface serial 1/0"});
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
}

}  // namespace
