// Label texts, label places, hit boxes and picture names.
#include <gtest/gtest.h>

#include "designer/Geometry.h"

using namespace designer;

TEST(Geometry, InterfaceLabels) {
  const std::pair<const char*, const char*> cases[] = {{"Serial0", "S0"},
                                                       {"Ethernet0", "E0"},
                                                       {"IsdnBri0", "I0"},
                                                       {"FastEthernet1", "F1"},
                                                       {"Ethernet0/1", "E0/1"},
                                                       {"FastEthernet0/12", "F0/12"},
                                                       {"FastEthernet0/10", "F0/10"},
                                                       {"Serial10", "S0"},
                                                       {"", ""},
                                                       {"WAN 1/Serial0", "W1/S0"}};
  for (auto& [name, label] : cases) EXPECT_EQ(IntLabelText(name), label) << name;
}

TEST(Geometry, LabelsLieTowardTheFarDeviceWithinTheirCaps) {
  LinkLine line{135, 120, 335, 170};
  EXPECT_EQ(LabelPosition(line, 100, 100, 300, 150), (Point{144, 125}));
  EXPECT_EQ(LabelPosition(line, 300, 150, 100, 100), (Point{286, 141}));
  // Half the extent, halves to the even neighbour; a tie takes the + side.
  EXPECT_EQ(LabelPosition({0, 0, 9, 0}, 50, 50, 50, 50).x, 54);
  EXPECT_EQ(LabelPosition({0, 0, 11, 0}, 50, 50, 50, 50).x, 56);
  EXPECT_EQ(LabelPosition({7, 0, 7, 0}, 50, 50, 60, 60).x, 50);
}

TEST(Geometry, BoxesAreOpenSquares) {
  DevicePosRow d{"100", "100", "2501", "R1"};
  EXPECT_FALSE(InDeviceBox(d, 100, 110));
  EXPECT_FALSE(InDeviceBox(d, 130, 110));
  EXPECT_TRUE(InDeviceBox(d, 101, 101));
  EXPECT_TRUE(InPlacementSquare(d, 139, 101));
  EXPECT_FALSE(InPlacementSquare(d, 140, 101));
  EXPECT_FALSE(InPlacementSquare(d, 100, 101));
  EXPECT_FALSE(InDeviceBox(DevicePosRow{}, 0, 0));
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
}

TEST(Geometry, PicturePathReplacesTheLastExtension) {
  EXPECT_EQ(PicturePath("/u/net.exp"), "/u/net.jpg");
  EXPECT_EQ(PicturePath("/u/a.b.exp"), "/u/a.b.jpg");
  EXPECT_EQ(PicturePath("/u/net"), "/u/net.jpg");
}

TEST(Geometry, LinesCrossBoxesTheyPassThroughOrTouch) {
  const Box box{10, 10, 20, 10};
  EXPECT_TRUE(Crosses({0, 15, 40, 15}, box));   // straight through
  EXPECT_TRUE(Crosses({15, 12, 16, 13}, box));  // wholly inside
  EXPECT_TRUE(Crosses({0, 0, 10, 10}, box));    // ends on a corner
  EXPECT_FALSE(Crosses({0, 9, 40, 9}, box));    // along, just above
  EXPECT_FALSE(Crosses({0, 0, 9, 30}, box));    // beside
  EXPECT_FALSE(Crosses({40, 0, 40, 40}, box));
}

// A device's name stays beside its icon and clear of its links, whichever
// way they leave it: under the icon while nothing runs there.
TEST(Geometry, NamesStandClearOfLinksLeavingInEveryDirection) {
  const double x = 200, y = 200, w = 70, h = 14;  // "Headquarters"
  const Box icon{x, y, kDeviceBox, kDeviceBox};
  const double cx = x + 5, cy = y + 5;  // where a link starts in the icon
  const std::pair<double, double> ways[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  EXPECT_EQ(StandClear(NamePlaces(x, y, w, h), {icon}, {}, 40).y, y + kDeviceBox);
  std::vector<Segment> all;
  for (auto [dx, dy] : ways) {
    std::vector<Segment> one{{cx, cy, cx + 150 * dx, cy + 150 * dy}};
    all.push_back(one.front());
    for (const auto& lines : {one, all}) {
      Box name = StandClear(NamePlaces(x, y, w, h), {icon}, lines, 40);
      EXPECT_TRUE(StandsClear(name, {icon}, lines)) << dx << "," << dy << " of " << lines.size();
      // Beside the icon: within a few pixels of it.
      Box near = icon.Moved(-4, -4);
      near.w += 8;
      near.h += 8;
      EXPECT_TRUE(near.Meets(name)) << dx << "," << dy << " of " << lines.size();
    }
  }
}
