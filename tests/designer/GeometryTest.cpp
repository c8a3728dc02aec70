// Label texts, label places, hit boxes and picture names.
#include <gtest/gtest.h>

#include <cmath>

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

// Labels of links that leave one device the same way each stand beside
// their own link, by the icon, in that link's half: not stacked where the
// caps put them all, off the links.
TEST(Geometry, LabelsAtOneDeviceStandBesideTheirOwnLinks) {
  const Box icon{160, 160, kDeviceBox, kDeviceBox};
  const double w = 14, h = 13;  // "S0"
  const std::vector<std::vector<Segment>> cases = {
      {{165, 165, 425, 245}, {165, 165, 405, 295}},                        // nearly parallel
      {{165, 165, 265, 425}, {165, 165, 205, 425}},                        // steeply down
      {{165, 165, 425, 265}, {165, 165, 385, 335}, {165, 165, 305, 405}},  // three the same way
      {{165, 165, 165, 20}, {165, 165, 165, 320}, {165, 165, 360, 175}},   // up, down and right
      {{180, 180, 40, 170}, {180, 180, 185, 185}},                         // one too short for its label
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const auto& links = cases[c];
    std::vector<Box> taken{icon};
    for (std::size_t k = 0; k < links.size(); ++k) {
      const Segment& own = links[k];
      const Box label = PlaceLabel(own, icon, w, h, taken, links);
      taken.push_back(label);
      const double length = std::hypot(own.x2 - own.x1, own.y2 - own.y1);
      if (length < 2 * w) continue;  // no room: placed somewhere, checked by nothing
      const double mine = Distance(own, label);
      EXPECT_LE(mine, 4) << "case " << c << ", link " << k;
      EXPECT_FALSE(Crosses(own, label)) << "case " << c << ", link " << k;
      for (const Segment& other : links) {
        if (other == own) continue;
        EXPECT_GT(Distance(other, label), mine + 2) << "case " << c << ", link " << k;
      }
      for (std::size_t j = 0; j + 1 < taken.size(); ++j) {
        EXPECT_FALSE(taken[j].Meets(label)) << "case " << c << ", link " << k;
      }
      // By its own end: its middle in the link's half at the icon.
      const double mx = label.x + w / 2, my = label.y + h / 2;
      EXPECT_LT(std::hypot(mx - own.x1, my - own.y1), std::hypot(mx - own.x2, my - own.y2))
          << "case " << c << ", link " << k;
    }
  }
}
