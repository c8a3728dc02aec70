// The lab menus built from the lab database behind its data source.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/LabDb.h"
#include "exam/LabWindows.h"
#include "store/DataSource.h"

namespace {

TEST(LabMenus, LabsOneToTenWithTheirSublabsInOrder) {
  examtest::FixtureLabs labs(examtest::kFixtureLabs);
  exam::LabState lab;
  lab.DsnName = exam::kLabDsn;
  auto menus = exam::LabMenus::ReadMenus(lab);
  ASSERT_EQ(menus.size(), 2u);  // lab 11 is beyond the menus, lab 3 has no sublab
  EXPECT_EQ(menus[0].lab, 1);
  EXPECT_EQ(menus[0].caption, "Basics");
  ASSERT_EQ(menus[0].sublabs.size(), 5u);
  EXPECT_EQ(menus[0].sublabs[0].name, "Two routers");
  EXPECT_EQ(menus[1].caption, "Routing");
  ASSERT_EQ(menus[1].sublabs.size(), 2u);
  EXPECT_EQ(menus[1].sublabs[0].name, "Earlier sublab");
  EXPECT_EQ(menus[1].sublabs[0].index, 6);
}

TEST(LabMenus, OpeningRegistersTheShippedDatabaseAndFindsItsLabs) {
  examtest::FixtureLabs labs("");  // a user folder of its own
  exam::LabState lab;
  auto menus = exam::LabMenus::Open(lab);
  EXPECT_EQ(lab.DsnName, "tolv5");
  EXPECT_EQ(store::DataSourcePath("tolv5"), exam::LabDatabaseFile().string());
  EXPECT_FALSE(menus.empty());
  for (auto& m : menus) {
    EXPECT_GE(m.lab, 1);
    EXPECT_LE(m.lab, 10);
    EXPECT_FALSE(m.sublabs.empty());
  }
}

TEST(LabMenus, AnUnregisteredDataSourceIsAnError) {
  examtest::FixtureLabs labs("");
  exam::LabState lab;
  lab.DsnName = "no-such-source";
  EXPECT_THROW(exam::LabMenus::ReadMenus(lab), common::DbError);
}

}  // namespace
