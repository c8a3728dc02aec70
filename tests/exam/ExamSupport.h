// What the practice-exam tests share: scripted message boxes, a copy of
// the shipped question database, and fixture labs behind the lab data source.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "exam/LabConsole.h"
#include "exam/LabState.h"

namespace examtest {

// Records every message; answers Ok.
class RecordingUi : public common::Ui {
 public:
  Answer Ask(const std::string& text, const std::string& title, Buttons, Icon) override {
    messages.push_back(text);
    titles.push_back(title);
    return Answer::Ok;
  }
  std::vector<std::string> messages;
  std::vector<std::string> titles;
};

// An in-memory copy of the shipped question database (data folder set).
common::Db QuestionDbCopy();

// Sets the choices of question `id` in exam table `table`.
void Answer(common::Db& db, const std::string& table, long long id, bool c1, bool c2, bool c3, bool c4);
// Gives question `id` the key's choices (right) or no choice at all.
void AnswerRight(common::Db& db, int exam, long long id);

// A temporary user folder and a lab database built from `source` (the lab
// source format), registered as the lab data source.
class FixtureLabs {
 public:
  explicit FixtureLabs(const std::string& source);
  ~FixtureLabs();
  // The lab state as the lab menu window leaves it, with `sublab` chosen.
  exam::LabState Chosen(const std::string& sublab) const;
  std::filesystem::path dir;
};

// The fixture labs most lab tests use.
extern const char* const kFixtureLabs;

}  // namespace examtest

namespace examtest {

// A learner at the lab console of a shipped sublab. Sublabs opened one
// after another share one lab network, as the program's do.
class ShippedSublab {
 public:
  explicit ShippedSublab(const std::string& sublab);
  // Types a line at the prompt and presses Enter; returns what the console
  // printed after the typed line (CR LF kept), the new prompt line included.
  std::string Type(const std::string& line);
  // Moves the console to the current instruction's device, as Show Network
  // and Select & Exit do.
  void FollowInstruction();
  exam::LabState lab;
  RecordingUi ui;
  std::unique_ptr<exam::LabConsole> console;
};

}  // namespace examtest
