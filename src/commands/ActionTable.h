// What a command-tree action does ("=> nat.pool" on a line of
// data/db/commandtree.txt), in two steps, run once the walk has accepted a
// complete command and handed over its variables:
//  - read: what the line means to the console: the mode, interface or
//    routing process it enters, or its refusal (cmd.CmdFound = false);
//  - apply: what the command changes on the device and the answer it prints.
//    It runs only on a line the read step left found.
// Reading a line without changing anything (the exam's line resolver) runs
// the read steps alone.
// A command that writes variables (configuration variables, or the columns
// of a router interface's or sub-interface's row) may also act around that
// write, which the walk hands over before the steps above run:
//  - beforeWrite: its checks and changes ahead of the write; false ends the
//    command there with nothing more written;
//  - afterWrite: what follows from the values written.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "commands/Args.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {

struct ConfigLine;

// What a step works with: the console it runs on, the place the line acts
// on, the answer it prints, and the values of the line.
struct Context {
 private:
  store::LineTarget place_;

 public:
  store::Session& session;
  const Args& args;
  std::string& out;  // printed after the line unless "nill": session.CmdResponse
  // The place the line acts on, as the interpreter handed it: the device it
  // was typed on, the mode and what the mode configures (interface,
  // sub-interface, port, line, routing process). A step reads it, never the
  // console's position, and hands on what it needs as arguments; only a
  // move of the console (Move) changes it.
  const store::LineTarget& target;

  Context(store::Session& s, const Args& a, store::LineTarget at);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The interface the line names or the mode configures ("" when none; a
  // loopback with its number).
  std::string Interface() const;
  // The line moves the console: `move` changes the place (enters or leaves a
  // mode, takes up an interface, a line or a process), and the console's
  // position follows field by field.
  void Move(const std::function<void(store::LineTarget&)>& move);
  // The line reads as one the console does not know; nothing is applied.
  void Refuse() const { session.cmd.CmdFound = false; }
};

using ActionStep = void (*)(Context&);
using BeforeWriteStep = bool (*)(ConfigLine&);
using AfterWriteStep = void (*)(ConfigLine&);

struct Action {
  ActionStep read = nullptr;   // nullptr: the line means nothing more to the console
  ActionStep apply = nullptr;  // nullptr: the command changes nothing beyond its variables
  BeforeWriteStep beforeWrite = nullptr;
  AfterWriteStep afterWrite = nullptr;
  bool lineOnly = false;  // no step: the tree line says all the command does
};

using ActionTable = std::map<std::string, Action, std::less<>>;

// Each area adds its actions; the interpreter's registry calls them all.
void AddShowActions(ActionTable& t);         // show/ShowActions.cpp: shows, saving and erasing the configuration
void AddInterfaceActions(ActionTable& t);    // InterfaceActions.cpp: interface and line modes, addresses,
                                             // interface settings (steps in interfaces/)
void AddRoutingActions(ActionTable& t);      // routing/RoutingActions.cpp: routing processes, OSPF areas, frame relay
void AddSwitchActions(ActionTable& t);       // switching/SwitchActions.cpp: VLANs, VTP, MAC entries
void AddAccessListActions(ActionTable& t);   // acl/AccessListActions.cpp: access lists and access groups
void AddNatActions(ActionTable& t);          // nat/NatActions.cpp: NAT pools and translation rules
void AddLineOnlyActions(ActionTable& t);     // LineOnlyActions.cpp: what the tree line alone does
void AddConfigWriteActions(ActionTable& t);  // ConfigWriteActions.cpp: the checks and follow-ups around
                                             // the device's own variables: device/HostNameSteps.cpp,
                                             // switching/PortSecuritySteps.cpp

// The shows of an area, each beside the commands that fill its tables; its
// Add...Actions above adds them.
void AddAccessListShows(ActionTable& t);  // acl/AccessListShows.cpp
void AddNatShows(ActionTable& t);         // nat/NatShows.cpp
void AddSwitchShows(ActionTable& t);      // switching/SwitchShows.cpp
void AddProtocolShows(ActionTable& t);    // routing/ProtocolShows.cpp
void AddRipEigrpShows(ActionTable& t);    // routing/RipEigrpShows.cpp

}  // namespace commands
