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
  // the lab's `device`: the full keyword of every word the tree matched and
  // the word itself where a value was taken, in lower case. Nothing when
  // the simulator would not take the line as one complete command there
  // (unknown, ambiguous, incomplete, or not handled by the command tree).
  std::optional<std::string> Resolve(const std::string& device, const std::string& prompt, const std::string& line);

  // True when both lines stand for the same command at that prompt.
  bool Same(const std::string& device, const std::string& prompt, const std::string& typed,
            const std::string& expected);

 private:
  // Puts the console state on the default network's device that plays the
  // lab's device.
  bool OnDevice(const std::string& device);

  common::Db db_;
  store::Session s_;
};

// The simulator's database in the shipped data folder.
std::filesystem::path SimulatorDatabaseFile();

}  // namespace exam
