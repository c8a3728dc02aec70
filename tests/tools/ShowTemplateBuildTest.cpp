// A "$" field of a show template block that the show engine would find in
// no source of that block stops the build, naming the line: a misspelt
// variable or setting, a field of another kind of block, an empty name.
#include <gtest/gtest.h>

#include <string>

#include "BuildSources.h"
#include "ShowTemplateSource.h"

namespace {

TEST(ShowTemplateBuild, RefusesFieldsTheEngineFindsNowhere) {
  const buildtest::LineCase cases[] = {
      // Any block: the device's variables (without regard to case), the
      // interface's settings and the minutes since the start.
      {"show Router version", "Router name: $hostname", nullptr},
      {"show Router version", "Router name: $hostnme", "hostnme"},
      {"show Router version", "Name: $HostName up $uptime minutes", nullptr},
      {"show Router version", "Name: $hostname up $uptme minutes", "uptme"},  // every field, not only the first
      {"show Router interfaces ethernet", "  Duplex: $duplex", nullptr},
      {"show Router interfaces ethernet", "  Duplex: $duplx", "duplx"},
      // The router id only where each interface is shown in turn; the stored
      // OSPF columns nowhere, as the model works out areas and ids.
      {"show Router interfaces ethernet", "  Router ID: $device_id", "device_id"},
      {"show Router ip ospf virtual-links", "  Router ID: $device_id", nullptr},
      {"show Router ip ospf virtual-links", "  Area: $int_area_num", "int_area_num"},
      {"show Router ip ospf virtual-links", "  Up for: $uptime", "uptime"},
      // A switch port's fields are the port's variables, named without the port.
      {"show Switch interfaces FastEthernet port_num switchport", "Access Mode VLAN: $_vlan", nullptr},
      {"show Switch interfaces FastEthernet port_num switchport", "Access Mode VLAN: $_vlna", "_vlna"},
      {"show Switch interfaces FastEthernet port_num", "Port status: $shutdown", "shutdown"},
      {"show Switch interfaces", "Fa0/3 $FastEthernet0/3_vlan", nullptr},
      // A circuit shows its interface and DLCI alone.
      {"show Router frame-relay pvc pvc_num", "DLCI = $dlci_num , on $int_num", nullptr},
      {"show Router frame-relay pvc pvc_num", "Router: $hostname", "hostname"},
      // The save copies the device's variables alone.
      {"show Router running-config", "$enable_password", nullptr},
      {"show Router running-config", "$ip_address", "ip_address"},
      // A "$" with no name.
      {"show Router version", "Cost: $ 64", ""},
  };
  common::Db db = buildtest::SourcesWithoutTree();
  for (const auto& c : cases) {
    // The block under test stands third in its file, after another block and a blank line.
    const std::string text =
        std::string("show Router flash\nSystem flash directory:\n\n\n") + c.heading + "\nheading\n" + c.line + "\n\n";
    std::string error =
        buildtest::Complaint(text, [&](const std::filesystem::path& file) { dbbuild::CheckShowTemplates(db, file); });
    if (!c.refused) {
      EXPECT_EQ(error, "") << c.heading << ": " << c.line;
      continue;
    }
    EXPECT_NE(error.find(":7: "), std::string::npos) << c.line << " -> " << error;
    const std::string named = *c.refused ? std::string("$") + c.refused + ":" : "names no field";
    EXPECT_NE(error.find(named), std::string::npos) << c.line << " -> " << error;
  }
}

}  // namespace
