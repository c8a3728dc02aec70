// The frozen corpus of saved files (tests/configfiles/saved): each NAME.con
// beside the lines a learner types after loading it (NAME.typed: one line
// each, "{DEVICE NAME}" moves the console) and what the console showed for
// them when the file was frozen (NAME.seen); some also beside a change a
// learner types on the file (NAME.edit) that must hold once the network is
// saved and loaded again. The test and the tool that writes the corpus
// replay a file the same way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/Db.h"
#include "console/Clock.h"
#include "console/Terminal.h"
#include "store/Session.h"

namespace savedcorpus {

// A console opened over a fresh copy of the shipped database, on the
// default network, with its clock stopped at 10:00 so that every run
// prints the same.
struct FreshConsole {
  FreshConsole();
  common::Db db;
  store::Session s;
  console::FixedClock clock{10, 0};
  console::Terminal con;
};

// The file's lines without their line ends.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Types `line` as a learner would, paging through every "--More--"; a line
// "{DEVICE NAME}" moves the console to that device instead. False for a
// device the network lacks.
bool TypeLine(store::Session& s, console::Terminal& con, const std::string& line);

// The lab a file LAB-COMMIT.con was saved from, by the build of an earlier
// commit of ours ("frame-relay" for frame-relay-264488d); empty for a file
// of another name.
std::string EarlierBuildLab(const std::string& stem);

// A console opened afresh over the shipped database, `file` loaded as Load
// Config does, the Return that starts it and then `typed`: what the console
// printed from its first prompt on, with plain line breaks. A refused file
// gives "refused: " and the reason.
std::string Replay(const std::filesystem::path& file, const std::vector<std::string>& typed);

// As Replay, with `edit` typed first, then Save Config to a file of its own
// and Load Config of that file when `saveAndLoad` is true: what the console
// printed for `typed` alone.
std::string ReplayEdited(const std::filesystem::path& file, const std::vector<std::string>& edit, bool saveAndLoad,
                         const std::vector<std::string>& typed);

}  // namespace savedcorpus
