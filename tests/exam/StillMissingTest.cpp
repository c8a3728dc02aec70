// What the lab console says when a line leaves the current instruction
// undone: a value typed that changes nothing the instruction asks, a later
// instruction's work, a mode left with work missing there, Show Network
// asked for another device. Each slip is checked beside its twin, the
// line as the lab asks it, which is taken without a word and reaches DONE.
#include <gtest/gtest.h>

#include "SublabCases.h"
#include "exam/LabWindows.h"

namespace {

using examtest::After;
using examtest::Case;
using examtest::Instead;

struct Row {
  Case c;
  std::string answer;
  bool done = false;
};

class StillMissing : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

// Each slip stands above its twin.
TEST_F(StillMissing, ALineThatLeavesTheInstructionUndoneNamesWhatItLacks) {
  const std::string sublab3 = "Addressing R1's interfaces", sublab5 = "RIP between R1 and R2",
                    sublab13 = "Frame relay with point-to-point sub-interfaces",
                    sublab14 = "VLANs and a trunk on the 2950", sublab17 = "Switch set-up from the console menu",
                    sublab18 = "Port security from the console menu";
  const Row rows[] = {
      // The port was shut already: the line changes nothing, and says so.
      {{sublab3, {Instead("R1 no shutdown", {"!shutdown"})}, ""},
       "Instruction 2 is not done yet: shutdown on Ethernet0, where it asks for no shutdown."},
      {{sublab3, {Instead("R1 no shutdown", {"!no shutdown"})}, ""}, "", true},
      // Every later line taken for a later instruction says it too.
      {{sublab3, {Instead("R1 no shutdown", {"shutdown"}), Instead("R1 clock rate 64000", {"!clock rate 64000"})}, ""},
       "Taken for instruction 3, which comes later.\r\nInstruction 2 is not done yet: shutdown on Ethernet0, where "
       "it asks for no shutdown."},
      {{sublab3, {Instead("R1 clock rate 64000", {"!clock rate 64000"})}, ""}, "", true},
      // RIP for a network R1 has no interface in: another statement than
      // the one asked, taken back with the lines that do the instruction.
      {{sublab5, {Instead("R1 network 10.0.0.0", {"!network 11.0.0.0"})}, ""},
       "network 11.0.0.0 under router rip, where this instruction asks for network 10.0.0.0, network 192.168.1.0. "
       "To mend it, type:\r\n    no network 11.0.0.0\r\n    network 10.0.0.0\r\n    network 192.168.1.0"},
      {{sublab5, {Instead("R1 network 10.0.0.0", {"!network 10.0.0.0"})}, ""}, "", true},
      // The routing process left with its work missing there.
      {{sublab5, {Instead("R1 network 10.0.0.0", {"network 11.0.0.0"}), After("R1 network 192.168.1.0", {"!end"})}, ""},
       "Instruction 4 is not done yet: network 11.0.0.0, network 192.168.1.0 under router rip, where it asks for "
       "network 10.0.0.0, network 192.168.1.0. To mend it, type:\r\n    configure terminal\r\n    router rip\r\n"
       "    no network 11.0.0.0\r\n    network 10.0.0.0\r\n    network 192.168.1.0"},
      {{sublab5, {After("R1 network 192.168.1.0", {"!end"})}, ""}, "", true},
      // The first line of the answer's mend takes the address back: it is
      // no setting the lab does not ask for; a line of the learner's own
      // there is, and the mend comes again with what the instruction lacks,
      // as the address on Serial0 keeps the sub-interface from being made.
      {{sublab13,
        {Instead("R1 interface serial 0.1 point-to-point",
                 {"ip address 10.1.1.1 255.255.255.252", "!no ip address", "interface serial 0.1 point-to-point"})},
        ""},
       "",
       true},
      {{sublab13,
        {Instead("R1 interface serial 0.1 point-to-point", {"ip address 10.1.1.1 255.255.255.252", "!description WAN",
                                                            "no ip address", "interface serial 0.1 point-to-point"})},
        ""},
       "Taken, but this lab does not ask for description on Serial0.\r\nInstruction 3 is not done yet: Serial0.1: not "
       "made yet, where it asks for frame-relay interface-dlci 102, ip address 10.1.1.1 255.255.255.252, no "
       "shutdown. To mend it, type:\r\n    no ip address 10.1.1.1 255.255.255.252\r\n    interface serial 0.1 "
       "point-to-point\r\n    ip address 10.1.1.1 255.255.255.252",
       true},
      // The encapsulation left out is named, not the encapsulation type that
      // follows from its line (the instruction asks for none); another
      // encapsulation is named as typed.
      {{sublab13,
        {Instead("R1 encapsulation frame-relay", {}),
         Instead("R1 interface serial 0.1 point-to-point", {"!interface serial 0.1 point-to-point"})},
        ""},
       "Taken for instruction 3, which comes later.\r\nInstruction 2 is not done yet: encapsulation hdlc on "
       "Serial0, where it asks for frame-relay."},
      {{sublab13, {After("R1 encapsulation frame-relay", {"!encapsulation ppp"})}, ""},
       "encapsulation ppp on Serial0, where this instruction asks for frame-relay."},
      {{sublab13, {Instead("R1 encapsulation frame-relay", {"!encapsulation frame-relay"})}, ""}, "", true},
      // The console line's login named as a router's configuration reads;
      // under the sublab's last line, with the lines that do it.
      {{sublab17, {Instead("S1 login", {}), Instead("S1 end", {"!end"})}, ""},
       "Instruction 3 is not done yet: no login under line console 0, where it asks for login. To do it, type:\r\n"
       "    configure terminal\r\n    line console 0\r\n    login\r\n    end"},
      {{sublab17, {Instead("S1 end", {"!end"})}, ""}, "", true},
      // VLAN 10 holds Sales already: the answer names no other VLAN for it;
      // where none holds it, the answer names the VLAN asked.
      {{sublab14, {Instead("2950 vlan 20 name Marketing", {"!vlan 20 name Sales"})}, ""},
       "VLAN  20  added:\r\n    Name:  Sales\r\nvlan 20 name Sales, where this instruction asks for Marketing."},
      {{sublab14, {Instead("2950 vlan 10 name Sales", {"!vlan 30 name Sales"})}, ""},
       "VLAN  30  added:\r\n    Name:  Sales\r\nThis instruction asks for that on vlan 10, not on vlan 30. To put it "
       "there, type:\r\n    no vlan 30\r\n    vlan 10 name Sales"},
      // The port made a trunk after its security was turned on: one note,
      // naming the mode the port is asked to keep.
      {{sublab18, {After("S1 switchport port-security violation shutdown", {"!switchport mode trunk"})}, ""},
       "This undoes instruction 2: switchport port-security on FastEthernet0/4 (on a trunk), where it asks for "
       "enable on an access port; switchport mode trunk on FastEthernet0/4, where it asks for access. To take it back, "
       "type:\r\n    no switchport mode trunk\r\n    end"},
      // Port security alone does the instruction (one address and shutting
      // down are the port's own); its other lines, typed after it as
      // listed, say nothing of the next instruction.
      {{sublab18, {Instead("S1 switchport port-security maximum 1", {"!switchport port-security maximum 1"})}, ""},
       "",
       true},
      {{sublab18,
        {Instead("S1 switchport port-security violation shutdown", {"!switchport port-security violation shutdown"})},
        ""},
       "",
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.c.sublab + ": " + row.answer);
    examtest::Walked w = examtest::Walk(row.c);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(examtest::Printed(w), row.answer);
    EXPECT_EQ(w.everDone, row.done) << w.text;
  }
}

// VLAN 1 is the switch's own: renaming or deleting it is refused, in
// global configuration and in the VLAN database, and no answer offers to
// rename or delete it; the learner's own VLAN put where another was asked
// is offered to go.
TEST_F(StillMissing, NoAnswerOffersToTakeVlanOneAway) {
  struct Slip {
    std::string sublab, at, line, answer;
  };
  const std::string sublab14 = "VLANs and a trunk on the 2950", sublab16 = "VTP and the VLAN database";
  const Slip slips[] = {
      {sublab14, "2950 configure terminal", "vlan 1 name Sales", "Default VLAN 1 may not have its name changed."},
      {sublab14, "2950 configure terminal", "no vlan 1", "Default VLAN 1 may not be deleted."},
      {sublab16, "2950 vlan database", "vlan 1 name Servers", "Default VLAN 1 may not have its name changed."},
      {sublab16, "2950 vtp password secret", "no vlan 1", "Default VLAN 1 may not be deleted."},
  };
  for (const auto& slip : slips) {
    SCOPED_TRACE(slip.sublab + ": " + slip.line);
    examtest::Walked w = examtest::Walk({slip.sublab, {After(slip.at, {"!" + slip.line})}, ""});
    ASSERT_EQ(w.error, "");
    EXPECT_TRUE(examtest::Printed(w).starts_with(slip.answer)) << examtest::Printed(w);
    for (const auto& mend : examtest::MendLines(w.said))
      EXPECT_FALSE(mend.ends_with("vlan 1") || mend.starts_with("vlan 1 ")) << examtest::Printed(w);
    EXPECT_TRUE(w.done) << w.text;
  }
  // The twin: a VLAN of the learner's own holding the name asked.
  examtest::Walked own =
      examtest::Walk({sublab16, {Instead("2950 vlan 30 name Servers", {"!vlan 31 name Servers"})}, ""});
  EXPECT_EQ(examtest::MendLines(own.said), (std::vector<std::string>{"no vlan 31", "vlan 30 name Servers"}))
      << own.said;
  EXPECT_FALSE(own.everDone) << own.text;
}

// Show Network refuses a device other than the current instruction's, and
// says which instruction holds the learner there and what it lacks.
TEST_F(StillMissing, ShowNetworkRefusingADeviceNamesTheOpenInstruction) {
  for (bool slip : {true, false}) {
    SCOPED_TRACE(slip ? "network 11.0.0.0" : "network 10.0.0.0");
    examtest::ShippedSublab learner("RIP between R1 and R2");
    for (const auto& line : examtest::ListedLines("RIP between R1 and R2")) {
      if (line.device != "R1") break;
      learner.Type(slip && line.text == "network 10.0.0.0" ? "network 11.0.0.0" : line.text);
    }
    learner.console->OpenDiagram();
    EXPECT_EQ(exam::LabDiagram::SelectDevice(learner.lab, *learner.console, "R2", learner.ui), !slip);
    if (slip) {
      ASSERT_FALSE(learner.ui.messages.empty());
      EXPECT_EQ(learner.ui.messages.back(),
                "Please select appropriate device (denoted by *)\n\nInstruction 4 is not done yet: network 11.0.0.0, "
                "network 192.168.1.0 under router rip, where it asks for network 10.0.0.0, network 192.168.1.0.");
    } else {
      EXPECT_TRUE(learner.ui.messages.empty()) << learner.ui.messages.front();
      EXPECT_EQ(learner.lab.CurLabDevice, "R2");
    }
  }
}

}  // namespace
