/*
 * Checks that filling a session's tables with defaults over the shipped database puts the console
 * on R1.
 */
#include <gtest/gtest.h>

#include "shell/DeviceStore.h"
#include "support/TestDb.h"

TEST(Store, ResetOpensShippedDatabase) {
  auto db = testsupport::ShippedDb();
  shell::Session s(db);
  shell::frmRoutSim::SetTblesWithDefVal(s);
  EXPECT_EQ(s.CurDeviceColumn, "R1");
}
