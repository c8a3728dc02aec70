// Each area's link-state database, typed router by router on routers of
// every model but the 2501: what flooding gives every router of the area
// alike, each router's links as it counts them, the LAN by its designated
// router, and the summaries the border router floods in; and the routers
// whose advertisements a router's routes come from.
#include <gtest/gtest.h>

#include "OspfLan.h"

namespace {

class OspfDatabaseTest : public showtest::OspfLan {
 protected:
  // One area's part of a router's database, from its router links to the
  // next area's (the console's lines joined with "|").
  std::string Area(const std::string& router, int area) {
    const std::string all = At(router, "show ip ospf database");
    const std::string head = "Router Link States (Area " + std::to_string(area) + ")";
    const auto begin = all.find(head);
    if (begin == std::string::npos) return "";
    const auto end = all.find("| | " + std::string(24, ' ') + "Router Link States", begin);
    std::string part = all.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    return part.substr(0, part.find("|" + std::string(s.pos.CurHostName) + "#"));
  }
  static std::string Lsa(const std::string& id, const std::string& advertiser, const std::string& count = "") {
    return "|" + id + "       " + advertiser + "         128          0x80000007    0XCEFF" +
           (count.empty() ? "" : "         " + count);
  }
  static inline const std::string kColumns =
      "| | Link ID               ADV Router        Age         Seq#              Checksum      Link Count";
  static std::string Head(const std::string& words) { return "| | " + std::string(24, ' ') + words + kColumns; }
};

TEST_F(OspfDatabaseTest, EveryRouterOfAnAreaListsTheSameDatabase) {
  R1();
  R2();
  R3();
  R4();
  R5();
  // R1: its LAN, and a serial link to a neighbour counted twice, two of
  // them; R4: its serial link and its loopback. R1, the first on the LAN,
  // is its designated router; R3 floods area 1's networks in.
  const std::string area0 = "Router Link States (Area 0)" + kColumns + Lsa("1.1.1.1", "1.1.1.1", "5") +
                            Lsa("2.2.2.2", "2.2.2.2", "3") + Lsa("3.3.3.3", "3.3.3.3", "1") +
                            Lsa("4.4.4.4", "4.4.4.4", "3") + Head("Net Link States (Area 0)") +
                            Lsa("10.0.0.1", "1.1.1.1") + Head("Summary Net Link States (Area 0)") +
                            Lsa("10.3.5.0", "3.3.3.3") + Lsa("192.168.5.0", "3.3.3.3");
  for (const char* router : {"R1", "R2", "R3", "R4"}) EXPECT_EQ(Area(router, 0), area0) << router;

  // Area 1: R3 and R5 alone, R5's LAN no network of a designated router's,
  // and every network of area 0 summarised into it.
  const std::string area1 = Area("R5", 1);
  EXPECT_NE(area1.find(Lsa("3.3.3.3", "3.3.3.3", "2") + Lsa("192.168.5.1", "192.168.5.1", "3") +
                       Head("Summary Net Link States (Area 1)") + Lsa("4.4.4.4", "3.3.3.3") +
                       Lsa("10.0.0.0", "3.3.3.3") + Lsa("10.1.2.0", "3.3.3.3") + Lsa("10.1.4.0", "3.3.3.3")),
            std::string::npos)
      << area1;
  EXPECT_EQ(Area("R3", 1), area1);
  EXPECT_EQ(area1.find("1.1.1.1"), std::string::npos) << "R1's links stay in area 0";
  EXPECT_EQ(Area("R5", 0), "") << "R5 is in area 1 alone";

  // R4 cut off: it floods nothing to the others any more, and hears nothing
  // from them; its loopback keeps its process and its own link.
  Configure("R4", {"interface serial 0", "shutdown"});
  EXPECT_EQ(Area("R4", 0), "Router Link States (Area 0)" + kColumns + Lsa("4.4.4.4", "4.4.4.4", "1"));
  for (const char* router : {"R1", "R2", "R3"}) {
    EXPECT_EQ(Area(router, 0).find("4.4.4.4"), std::string::npos) << router;
    EXPECT_NE(Area(router, 0).find(Lsa("1.1.1.1", "1.1.1.1", "3")), std::string::npos) << router;
  }
}

// R2 meets R1 on the LAN and on a serial link, R4 only beyond R1, and R5's
// networks reach it as R3's summaries: it names each router whose
// advertisement gives it a route, once, by its id; never an interface
// address, nor R5.
TEST_F(OspfDatabaseTest, ProtocolsNameTheRoutersWhoseRoutesItUses) {
  R1();
  R2();
  R3();
  R4();
  R5();
  const std::string shown = At("R2", "show ip protocols");
  EXPECT_NE(shown.find("|  Routing Information Sources:|    Gateway         Distance      Last Update|"
                       "    1.1.1.1         110           00:00:08|"
                       "    3.3.3.3         110           00:00:08|"
                       "    4.4.4.4         110           00:00:08|"
                       "  Distance: (default is 110)"),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("10.0.0.1 "), std::string::npos);
  EXPECT_EQ(shown.find("192.168.5.1"), std::string::npos);
}

}  // namespace
