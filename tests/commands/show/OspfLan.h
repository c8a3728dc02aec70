// OSPF typed on the show tests' own labs. OspfLan is the network of
// labs/ospf-lan.lab typed as a learner types it: R1 (2620), R2 (2610) and
// R3 (2503) on one switch in area 0, with loopbacks 1.1.1.1, 2.2.2.2 and
// 3.3.3.3 outside OSPF giving their router ids; R1 joined to R2 by a serial
// link as well, and to R4 (2503, loopback 4.4.4.4 in area 0) by another; R3
// borders area 1, its serial link to R5 (2610), whose LAN port (no cable)
// is in area 1 too and which has no loopback.
#pragma once

#include <filesystem>
#include <string>

#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"

namespace showtest {

// A lab of the show tests' own, typed into router by router.
class OspfConsole : public testsupport::ConsoleWithOutput {
 protected:
  void Load(const std::string& lab) {
    configfiles::OpenExportedFile(s, std::filesystem::path(SHOW_TEST_LAB_DIR) / (lab + ".exp"));
    Type("");
  }
  void Configure(const std::string& router, std::initializer_list<const char*> lines) {
    MoveTo(router);
    Lines({"enable", "configure terminal"});
    Lines(lines);
    Type("end");
  }
  // Every page of what the line prints, its lines joined with "|".
  std::string At(const std::string& router, const std::string& show) {
    MoveTo(router);
    Type("enable");
    return Joined(AllPages(show));
  }
  // The neighbour list without its heading: "ID STATE ADDRESS INTERFACE;" per line.
  std::string Neighbours(const std::string& router) {
    std::string out;
    for (const auto& line : common::Split(At(router, "show ip ospf neighbor"), '|')) {
      auto words = common::SplitWords(line);
      if (words.size() < 6 || words[0] == "Neighbor") continue;
      // "FULL/  -" is two words.
      const bool dash = words[3] == "-";
      out +=
          words[0] + " " + words[2] + (dash ? " -" : "") + " " + words[dash ? 5 : 4] + " " + words[dash ? 6 : 5] + ";";
    }
    return out;
  }
};

class OspfLan : public OspfConsole {
 protected:
  void SetUp() override {
    OspfConsole::SetUp();
    Load("ospf-lan");
  }

  void R1() {
    Configure("R1", {"interface loopback 0", "ip address 1.1.1.1 255.255.255.255", "interface fastethernet 0/0",
                     "ip address 10.0.0.1 255.255.255.0", "no shutdown", "interface serial 0/1",
                     "ip address 10.1.2.1 255.255.255.0", "no shutdown", "interface serial 0/0",
                     "ip address 10.1.4.1 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.0.0.0 0.255.255.255 area 0"});
  }
  void R2() {
    Configure("R2", {"interface loopback 0", "ip address 2.2.2.2 255.255.255.255", "interface ethernet 0/0",
                     "ip address 10.0.0.2 255.255.255.0", "no shutdown", "interface serial 0/0",
                     "ip address 10.1.2.2 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.0.0.0 0.255.255.255 area 0"});
  }
  void R3() {
    Configure("R3", {"interface loopback 0", "ip address 3.3.3.3 255.255.255.255", "interface ethernet 0",
                     "ip address 10.0.0.3 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.3.5.3 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.0.0.0 0.0.0.255 area 0", "network 10.3.5.0 0.0.0.255 area 1"});
  }
  void R4() {
    Configure("R4", {"interface loopback 0", "ip address 4.4.4.4 255.255.255.255", "interface serial 0",
                     "ip address 10.1.4.4 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.1.4.0 0.0.0.255 area 0", "network 4.4.4.4 0.0.0.0 area 0"});
  }
  void R5() {
    Configure("R5", {"interface ethernet 0/0", "ip address 192.168.5.1 255.255.255.0", "no shutdown",
                     "interface serial 0/0", "ip address 10.3.5.5 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.3.5.0 0.0.0.255 area 1", "network 192.168.5.0 0.0.0.255 area 1"});
  }
};

}  // namespace showtest
