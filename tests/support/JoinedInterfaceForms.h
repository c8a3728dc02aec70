// Interface names typed glued to their number ("s0", "fa0/2", "serial0.1")
// beside the spaced form, in every mode that takes an interface: the cases
// that the simulator's console and the guided labs must both read alike.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Where a case is typed: the lines that lead there from the user prompt,
// and where they leave the console (the prompt suffix, and the line that
// entered the sub-mode, if any).
struct JoinedFormPlace {
  std::vector<std::string> lines;
  std::string prompt, entry;
};

struct JoinedFormCase {
  std::string device;
  JoinedFormPlace place;
  std::string joined, spaced;
  std::string promptAfter;  // host name and prompt after the spaced form
};

inline const std::vector<JoinedFormCase>& JoinedInterfaceForms() {
  static const JoinedFormPlace user{{}, ">", ""};
  static const JoinedFormPlace exec{{"enable"}, "#", ""};
  static const JoinedFormPlace config{{"enable", "configure terminal"}, "(config)#", ""};
  static const JoinedFormPlace onInterface{
      {"enable", "configure terminal", "interface ethernet 0"}, "(config-if)#", "interface ethernet 0"};
  static const JoinedFormPlace onLine{
      {"enable", "configure terminal", "line vty 0 4"}, "(config-line)#", "line vty 0 4"};
  static const JoinedFormPlace onRouter{
      {"enable", "configure terminal", "router rip"}, "(config-router)#", "router rip"};
  static const JoinedFormPlace addressed{
      {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"},
      "#",
      ""};
  static const std::vector<JoinedFormCase> cases = {
      {"R1", config, "int s0", "interface serial 0", "R1(config-if)#"},
      {"R1", config, "interface serial0", "interface serial 0", "R1(config-if)#"},
      {"R1", config, "int e0", "int ethernet 0", "R1(config-if)#"},
      {"R1", config, "int bri0", "int bri 0", "R1(config)#"},  // no BRI on R1: both refused alike
      {"R1", config, "int lo0", "int loopback 0", "R1(config-if)#"},
      {"R1", config, "int s0.1 point-to-point", "int serial 0.1 point-to-point", "R1(config-subif)#"},
      {"R1", config, "int s0.1 point", "int serial 0.1 point-to-point", "R1(config-subif)#"},
      {"R1", config, "interface serial0.1 point-to-point", "interface serial 0.1 point-to-point", "R1(config-subif)#"},
      {"R1", onInterface, "int s0", "int serial 0", "R1(config-if)#"},
      {"R1", onLine, "int s0", "int serial 0", "R1(config-if)#"},
      {"R1", onRouter, "int e0", "int ethernet 0", "R1(config-if)#"},
      {"R1", addressed, "sh int s0", "sh int serial 0", "R1#"},
      {"R1", exec, "show interfaces e0", "show interfaces ethernet 0", "R1#"},
      {"R1", exec, "show controllers s0", "show controllers serial 0", "R1#"},
      {"R1", user, "sh int s0", "sh int serial 0", "R1>"},
      {"2950", config, "int fa0/2", "int FastEthernet 0/2", "2950(config-if)#"},
      {"2950", config, "int fa0/12", "interface FastEthernet 0/12", "2950(config-if)#"},
      {"2950", config, "interface fastethernet0/3", "interface FastEthernet 0/3", "2950(config-if)#"},
      {"2950", exec, "sh int fa0/2", "sh int FastEthernet 0/2", "2950#"},
  };
  return cases;
}

}  // namespace testsupport
