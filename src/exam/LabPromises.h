// What a sublab promises its network does once its lines are typed, beside
// the settings its instructions ask for: a route a router learns, an
// address a ping from it reaches, the address it gives an inside source on
// the way out, the sources a list applied to an interface drops. Each is read from the simulator's own model of the lab
// console's network, as `show ip route`, `ping` and the translation a
// probe meets on that router would answer, so a setting beside the lab's lines that spoils it
// (an address that shadows the network to be learned) shows.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "store/Session.h"

namespace exam {

enum class PromiseKind {
  Route,  // the router's table holds the network, learned by the process
  Ping,   // a ping from the router answers
  // What goes from an inside interface out by an outside one leaves with
  // the address given.
  Translate,
  // The list applied to the interface that way drops `address` and lets
  // `other` pass.
  Filter,
};

struct LabPromise {
  std::string device;  // the lab's name for the router ("R2")
  PromiseKind kind = PromiseKind::Ping;
  std::string address;    // Route: the network's first address; Ping: the address pinged
  int prefixLength = 32;  // Route
  std::string protocol;   // Route: "rip", "ospf" or "eigrp"
  std::string other;      // Translate: the address the source is given; Filter: a source that passes
  std::string interface;  // Filter: as the router names it ("Serial1")
  bool inbound = false;   // Filter: the list on packets coming in
};

// The sublab's promises, in the order its source states them.
std::vector<LabPromise> ReadLabPromises(common::Db& db, long long sublabIndex);

// As the console names it to a learner: "R2 learns 192.168.1.0/24 by RIP",
// "ping 192.168.1.1 from R2 answers", "R1 translates 192.168.1.10 to
// 200.1.1.20", "R2 drops 192.168.1.5 out of Serial1 and lets 10.1.1.1
// pass".
std::string PromiseText(const LabPromise& promise);

struct PromiseReading {
  bool holds = false;
  // Where it does not: what the router does instead, as its routing table
  // or its ping shows it ("its routing table holds 192.168.1.0/24 as
  // connected on Loopback1", "it fails").
  std::string instead;
};

// Reads the promise on the network of the session's tables; `device` is
// the device (its column name) that plays the promise's router.
PromiseReading ReadPromise(store::Session& s, const std::string& device, const LabPromise& promise);

}  // namespace exam
