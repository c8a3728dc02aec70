// The place a line acts on, read from the console's position, and a move of
// the console written back into it.
#include <gtest/gtest.h>

#include "common/Db.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace {

using store::ConsoleMode;

TEST(LineTarget, AMoveWritesEveryFieldItChangedAndNoOther) {
  common::Db db;
  store::Session s{db};
  s.pos.CurDeviceColumn = s.pos.CurHostName = "R1";
  s.pos.CurDeviceKind = store::DeviceKind::Router;
  s.pos.Mode = ConsoleMode::SubInterface;
  s.pos.CurIntContext = "serial0";
  s.pos.CurIntName = "serial0";
  s.pos.CurSubIntNum = 1;
  s.pos.CurPortNum = 0;
  const store::LineTarget from = store::LineTarget::Of(s.pos);
  EXPECT_EQ(from.device, "R1");
  EXPECT_EQ(from.mode, ConsoleMode::SubInterface);
  EXPECT_EQ(from.intName, "serial0");
  EXPECT_EQ(from.subIntNum, 1);

  // Each field to a value of its own, so one written into another's place shows.
  store::LineTarget to = from;
  to.device = "R7";
  to.hostName = "Branch";
  to.kind = store::DeviceKind::Switch;
  to.mode = ConsoleMode::Interface;
  to.intContext = "fa0/4";
  to.intName = "FastEthernet0/4";
  to.switchPort = "0/4";
  to.routerProtocol = store::Protocol::Eigrp;
  to.subIntNum = 5;
  to.portNum = 6;
  to.loopbackNum = 7;
  store::MoveConsole(s, from, to);
  EXPECT_EQ(store::LineTarget::Of(s.pos), to);

  // What moved the console meanwhile, and the line did not, stays.
  s.pos.CurDeviceColumn = "R2";
  s.pos.CurIntName = "ethernet0";
  store::LineTarget back = to;
  back.mode = ConsoleMode::Config;
  store::MoveConsole(s, to, back);
  EXPECT_EQ(s.pos.Mode, ConsoleMode::Config);
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
  EXPECT_EQ(s.pos.CurIntName, "ethernet0");
}

}  // namespace
