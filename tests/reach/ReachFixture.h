// Small networks in the live tables for the reachability tests, and the
// commands typed at them as the interpreter hands them over.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Db.h"
#include "store/Session.h"
#include "support/TestDb.h"

namespace reachtest {

constexpr const char* CRLF = "\r\n";

class ReachTest : public ::testing::Test {
 public:
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  std::unique_ptr<testsupport::FixtureNetwork> fixture;
  // The network being built; Chain() starts a fresh one.
  testsupport::FixtureNetwork& net() {
    if (!fixture) fixture = std::make_unique<testsupport::FixtureNetwork>(s);
    return *fixture;
  }

  // R1 Ethernet0 10.0.0.1/24 - switch SW - PC1 10.0.0.20;
  // R1 Serial0 10.1.1.1/30 - R2 Serial0 10.1.1.2; R2 Serial1 10.2.2.1/30 - R3 Serial0 10.2.2.2;
  // R3 Ethernet0 10.3.3.1/24, unlinked.
  void Chain();
  // Chain() closed to a ring: R1 Serial1 10.4.4.1/30 - R3 Serial1 10.4.4.2.
  void Ring();
  // Every interface of the routers into one protocol: "r", "e" or "o" (area 0).
  void RunEverywhere(const std::string& letter);

  // A column of an interface's rows in the three routing tables.
  void SetColumn(const std::string& dev, const std::string& intName, const std::string& column,
                 const common::Value& value);
  void Shut(const std::string& dev, const std::string& intName) { SetColumn(dev, intName, "int_status", 0); }
  void Variable(const std::string& name, const std::string& dev, const std::string& value);
  long long DevNo(const std::string& dev);

  // The console on a device, in privileged mode.
  void At(const std::string& dev);
  // A ping, traceroute, telnet or resume line; returns what the console would print.
  std::string Type(const std::string& line);
  std::string Var(const std::string& name, const std::string& dev);
};

std::string Echo(const std::string& address);

}  // namespace reachtest
