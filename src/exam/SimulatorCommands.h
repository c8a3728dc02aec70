// The simulator's own reading of a console line, for the guided labs: a
// line typed in a lab counts as the expected command when the simulator's
// command tree takes both to the same command, so "conf t" stands for
// "configure terminal" exactly where the simulator would take it so.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Db.h"
#include "store/Session.h"

namespace exam {

class SimulatorCommands {
 public:
  // Works on a private copy of the simulator's shipped database, reset to
  // the default network. Throws common::DbError when it cannot be read.
  explicit SimulatorCommands(const std::filesystem::path& database);

  // The command `line` stands for when typed at `prompt` on a device like
  // the lab's `device`: the full keyword of every word the tree matched, in
  // lower case, and every value exactly as typed (passwords, names and
  // banners are case-sensitive on a device). Lines a device takes as the
  // same setting read the same: a banner whatever its delimiter, a host
  // given with the wildcard 0.0.0.0, a RIP or EIGRP network given by one of
  // its subnets, "write memory". `modeEntry`, the line that entered the
  // configuration sub-mode of `prompt`, gives the line its context (which
  // sub-interface, which routing process). The line is read as the
  // simulator's console reads it: an interface name glued to its number
  // ("s0", "fa0/12") is the type and the number, and a global command typed
  // in a configuration sub-mode is taken as in global configuration.
  // Nothing when the simulator would not take the line as one complete
  // command there (unknown, ambiguous, incomplete, or not handled by the
  // command tree).
  std::optional<std::string> Resolve(const std::string& device, const std::string& prompt, const std::string& line,
                                     const std::string& modeEntry = std::string());

  // True when both lines stand for the same command at that prompt.
  bool Same(const std::string& device, const std::string& prompt, const std::string& typed, const std::string& expected,
            const std::string& modeEntry = std::string());

 private:
  // Puts the console state on the default network's device that plays the
  // lab's device.
  bool OnDevice(const std::string& device);
  // Runs one line at `prompt` through the command tree without its changes.
  void Run(const std::string& prompt, const std::string& text);

  common::Db db_;
  store::Session s_;
};

// The simulator's database in the shipped data folder.
std::filesystem::path SimulatorDatabaseFile();

}  // namespace exam
