// A session over the shipped database and a scratch folder for files, set
// as the user's folder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "store/NetworkReset.h"
#include "store/Session.h"
#include "support/TestDb.h"

namespace configtest {

class ScriptedUi : public common::Ui {
 public:
  std::deque<Answer> answers;
  std::vector<std::string> told;
  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon) override {
    told.push_back(text);
    if (buttons == Buttons::Ok || answers.empty()) return Answer::Ok;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

class ConfigTest : public ::testing::Test {
 public:
  static std::filesystem::path ShippedLab(const std::string& name);
  // A lab file of the tests' own (labs/NAME.lab built to NAME.exp).
  static std::filesystem::path TestLab(const std::string& name);

 protected:
  ConfigTest();
  ~ConfigTest() override;

  // Writes `lines` (joined with CR LF) into the scratch folder.
  std::filesystem::path File(const std::string& name, const std::vector<std::string>& lines);
  std::vector<std::string> Lines(const std::filesystem::path& file);
  // Every per-network table, the variables and the console state, as text.
  std::string Snapshot();
  std::vector<std::vector<std::string>> Rows(const std::string& sql, const common::Params& params = {});
  std::string One(const std::string& sql, const common::Params& params = {});

  common::Db db;
  store::Session s;
  ScriptedUi ui;
  std::filesystem::path dir;
};

}  // namespace configtest
