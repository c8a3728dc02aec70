// The lab console's own network: a private copy of the simulator's
// database on its default network, where every line the lab console takes
// is applied as the simulator's console applies it, through the simulator's
// own interpreter and tables. A guided lab is judged on what its devices
// hold after the learner's lines, not on the words typed.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/Db.h"
#include "exam/DeviceFacts.h"
#include "store/Session.h"

namespace exam {

// What a line did to the device's startup configuration.
enum class StartupChange {
  None,
  Saved,   // the running configuration written into it
  Erased,  // emptied
};

// Where the console stands: the prompt and the interface, line or routing
// process of a configuration sub-mode.
struct ConsolePlace {
  std::string prompt, context;
  friend bool operator==(const ConsolePlace&, const ConsolePlace&) = default;
};

// A console on the devices of that network. Each lab device ("R1", "S1")
// is played by a device of the default network and keeps the mode and the
// interface, line or routing process it was left in while the console is
// on another one.
class NetworkConsole {
 public:
  explicit NetworkConsole(common::Db& db);

  // Puts the console on the device that plays `labDevice`, in the mode of
  // `prompt`: where it was left there when that is the same mode, else in
  // that mode afresh (a configuration sub-mode without its interface or
  // process is global configuration). The empty prompt is the switch's
  // console menu. False when the network has no device to play it.
  bool MoveTo(const std::string& labDevice, const std::string& prompt);
  // The menu's command-line choice: the switch at its user prompt.
  void LeaveMenu();

  struct Line {
    bool taken = false;
    // What the device printed for a taken line; why a refused one was refused.
    std::string answer;
    // The command the device read: every keyword in full, values as typed.
    std::string command;
    bool wrote = false;  // it changed the device's tables
    StartupChange startup = StartupChange::None;
    ConsolePlace at;  // where it was typed
  };
  // Types one line at the console, as the simulator's console runs it. A
  // line that would take the console away from its device (telnet, a
  // session's end, logout, reload) is not run here.
  Line Type(const std::string& text);

  // Where the console stands: another console of the same network put
  // there types as this one would.
  struct Place {
    std::string labDevice;
    store::Position pos;
    bool menu = false;
  };
  Place Where() const { return {labDevice_, s_.pos, menu_}; }
  void StandAt(const Place& place);

  const std::string& LabDevice() const { return labDevice_; }
  std::string Prompt() const;
  std::string HostName() const { return s_.pos.CurHostName; }
  store::DeviceKind Kind() const { return s_.pos.CurDeviceKind; }
  // The interface, sub-interface, port, line or routing process the mode
  // is in; empty outside the configuration sub-modes.
  std::string Context() const;
  // What the device the console is on holds.
  DeviceFacts Facts() { return ReadDeviceFacts(s_); }

  store::Session& session() { return s_; }

 private:
  store::Session s_;
  std::string labDevice_;
  bool menu_ = false;
  std::map<std::string, std::pair<store::Position, bool>> left_;  // lab device -> where it was left, in the menu
};

class LabNetwork {
 public:
  // Throws common::DbError when the simulator's database cannot be read.
  explicit LabNetwork(const std::filesystem::path& database);
  // The default network again, its switch's VLAN 1 interface shut down as
  // a switch starts it, and a console that has visited no device.
  void Reset();
  NetworkConsole& console() { return *console_; }
  common::Db& db() { return db_; }

 private:
  common::Db db_;
  std::unique_ptr<NetworkConsole> console_;
};

// The simulator's database in the shipped data folder.
std::filesystem::path SimulatorDatabaseFile();

}  // namespace exam
