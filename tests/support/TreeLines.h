// The complete lines of the command tree, mode by mode and kind of device,
// and how a test types each: with sample values, on a network of one device
// of each kind (tests/commands/labs/one-of-each.lab), from the device's
// first prompt through the lines that reach its mode. The tree tests type
// every line this way.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "exam/LabNetwork.h"

namespace testsupport {

// One complete line of the tree, with the kind and mode it holds in.
struct TreeLine {
  int kind = 1;  // 1 router, 2 switch, 3 PC
  std::string prompt, path, action, processes;
};

// The mode of a kind of device, whose lines are typed together.
struct Mode {
  int kind = 1;
  std::string prompt;
  std::vector<TreeLine> lines;
};

// Every mode of the compiled tree of the shipped database, with its lines.
std::vector<Mode> TreeModes();

// Actions of lines that are not typed: they read, or leave the mode or the
// device.
bool Skipped(const std::string& action);
// Actions of lines that set nothing: ways into a mode and lines taken
// without a change. A line whose action is none of these, nor skipped,
// writes a setting.
bool SetsNothing(const std::string& action);

// The path with each placeholder typed: addresses in turn as an address,
// a mask and another address; lines whose values must agree with one
// another typed so.
std::string Typed(const std::string& path);
// The first placeholder of the path that has no sample value (and no
// line of its own among those typed so); empty when every one has.
std::string WithoutSample(const std::string& path);
// The path begins with one of `firsts`, with or without "no".
bool Begins(const std::string& path, std::initializer_list<const char*> firsts);

// The device of the fixture network a kind's lines are typed on.
std::string DeviceOf(int kind);
// The lines that bring a console at the device's first prompt to where
// `line` is typed, under `process` in a routing process's mode.
std::vector<std::string> WayTo(const TreeLine& line, const std::string& process);
// The routing processes a router mode line is typed under ("" elsewhere).
std::vector<std::string> ProcessesOf(const TreeLine& line);
// Loads `lab` (the network of one device of each kind) and brings `c` to
// where `line` is typed under `process`; a failure names the line that
// did not get there.
::testing::AssertionResult StandWhereTyped(exam::NetworkConsole& c, const std::filesystem::path& lab,
                                           const TreeLine& line, const std::string& process);

// A mode's name for a test case: "Router_configif".
std::string NameOf(const Mode& m);
void PrintTo(const Mode& m, std::ostream* os);

}  // namespace testsupport
