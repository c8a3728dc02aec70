// The console over a network built as a learner builds it: a lab of the
// reach tests' own (or the default network) loaded, then addresses and
// routing typed router by router; what a line prints and where a traceroute
// goes, read off the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configfiles/NetworkLoads.h"
#include "support/TypedConsole.h"

namespace reachtest {

class TypedNetwork : public testsupport::ConsoleOverShippedDb {
 protected:
  static constexpr const char* kReached = "Success rate is 100 percent (5/5)";

  void SetUp() override {
    con.Open();
    Lines({""});
  }
  void Load(const std::string& lab) {
    configfiles::OpenExportedFile(s, std::filesystem::path(REACH_TEST_LAB_DIR) / (lab + ".exp"));
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void At(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  void Configure(const std::string& router, std::initializer_list<std::string_view> lines) {
    At(router);
    Lines({"enable", "configure terminal"});
    Lines(lines);
    Lines({"end"});
  }
  // What one line at `device`'s privileged prompt prints.
  std::string Answer(const std::string& device, const std::string& line) {
    At(device);
    Lines({"enable"});
    const std::string typed = s.pos.CurHostName + "#" + line + "\n";
    Lines({line});
    const std::string screen = testsupport::Screen(con);
    const auto at = screen.rfind(typed);
    return at == std::string::npos ? "<no line>" : screen.substr(at + typed.size());
  }
  // Everything one line prints on `device` (a router's privileged prompt or
  // a PC's), every page of it, without the pager's marks.
  std::string Said(const std::string& device, const std::string& line) {
    At(device);
    if (s.pos.CurDeviceKind == store::DeviceKind::Router) Lines({"enable"});
    const std::string typed = testsupport::LastPrompt(con) + line + "\n";
    Lines({line});
    for (int page = 0; page < 50 && s.term.MorePaging; ++page) con.Type(console::Key::Char(" "));
    const std::string screen = testsupport::Screen(con);
    const auto at = screen.rfind(typed);
    if (at == std::string::npos) return "<no line>";
    std::string text = screen.substr(at + typed.size());
    for (auto at = text.find("--MORE--\n"); at != std::string::npos; at = text.find("--MORE--\n")) text.erase(at, 9);
    return text;
  }
  bool Reaches(const std::string& from, const std::string& target) {
    return Answer(from, "ping " + target).find(kReached) != std::string::npos;
  }
  // The addresses a traceroute prints, in order.
  std::vector<std::string> Traced(const std::string& from, const std::string& target) {
    const std::string text = Answer(from, "traceroute " + target);
    std::vector<std::string> out;
    const std::string mark = "Echos to  ";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      const auto begin = at + mark.size();
      out.push_back(text.substr(begin, text.find(' ', begin) - begin));
    }
    return out;
  }

  // The square: R1 S0 10.0.12.1 - R2 S0 10.0.12.2, R2 S1 10.0.24.2 - R4 S0
  // 10.0.24.4, R1 S1 10.0.13.1 - R3 S0 10.0.13.3, R3 E0 10.0.34.3 - R4 E0
  // 10.0.34.4; R4's loopback 4.4.4.4/32.
  void Square() {
    Load("router-square");
    Configure("R1", {"interface serial 0", "ip address 10.0.12.1 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.13.1 255.255.255.0", "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.0.12.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.24.2 255.255.255.0", "no shutdown"});
    Configure("R3", {"interface serial 0", "ip address 10.0.13.3 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 10.0.34.3 255.255.255.0", "no shutdown"});
    Configure("R4", {"interface serial 0", "ip address 10.0.24.4 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 10.0.34.4 255.255.255.0", "no shutdown", "interface loopback 0",
                     "ip address 4.4.4.4 255.255.255.255"});
  }
};

using Hops = std::vector<std::string>;

}  // namespace reachtest
