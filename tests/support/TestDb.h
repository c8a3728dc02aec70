// The shipped database for tests, and small fixture networks in the live tables.
#pragma once

#include <string>

#include "common/Db.h"
#include "store/Session.h"

namespace testsupport {

// The build tree's data folder (also set as the program's data folder).
std::string DataDir();

// A fresh in-memory copy of the shipped database.
common::Db ShippedDb();

// Builds a small network in the live tables: devices, interfaces and links.
class FixtureNetwork {
 public:
  // Puts the live set in force and empties the live network.
  explicit FixtureNetwork(store::Session& s);
  // kind 1 router, 2 switch, 3 PC; returns the device number.
  int Device(const std::string& name, int kind);
  // An interface with its address and mask ("UA" for none), unlinked.
  void Interface(const std::string& dev, const std::string& name, const std::string& ip = "UA",
                 const std::string& mask = "UA");
  // A link between two interfaces made by Interface(); each side learns the other.
  void Link(const std::string& devA, const std::string& intA, const std::string& devB, const std::string& intB);
  // A switch's management address.
  void SwitchAddress(const std::string& dev, const std::string& ip, const std::string& mask);

 private:
  store::Session& s_;
  int next_ = 1;
};

}  // namespace testsupport
