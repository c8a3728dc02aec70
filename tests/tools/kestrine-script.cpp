// kestrine-script: drives the console from a script and prints the console
// text at the end (CR LF shown as LF). The harness of the console tests.
//
//   kestrine-script [--mode router|switch|network] [--answers LIST]
//                   [--time HH:MM] [--data DIR] [FILE]
//
// Exit codes: 0 after printing; 2 for a bad script or option; 3 when the
// console asks a question that --answers has no answer left for; 1 when the
// shipped database cannot be opened.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "common/Db.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "console/frmRoutSim.h"

namespace {

// Answers the console's questions from the --answers list, in order.
class ScriptUi : public common::Ui {
 public:
  explicit ScriptUi(std::vector<Answer> answers) : answers_(std::move(answers)) {}
  Answer Ask(const std::string& text, const std::string&, Buttons buttons) override {
    if (buttons == Buttons::Ok) {
      std::cerr << "kestrine-script: message: " << text << "\n";
      return Answer::Ok;
    }
    if (next_ >= answers_.size()) {
      unanswered_ = text;
      return Answer::Cancel;
    }
    return answers_[next_++];
  }
  const std::string& unanswered() const { return unanswered_; }

 private:
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  std::string unanswered_;
};

int Usage(const std::string& why) {
  std::cerr << "kestrine-script: " << why << "\n"
            << "usage: kestrine-script [--mode router|switch|network] [--answers LIST] [--time HH:MM] "
               "[--data DIR] [FILE]\n";
  return 2;
}

bool ParseAnswers(const std::string& list, std::vector<common::Ui::Answer>& out) {
  for (const auto& word : common::Split(list, ',')) {
    std::string w = common::ToLower(common::Trim(word));
    if (w == "yes") out.push_back(common::Ui::Answer::Yes);
    else if (w == "no") out.push_back(common::Ui::Answer::No);
    else if (w == "cancel") out.push_back(common::Ui::Answer::Cancel);
    else if (w == "ok") out.push_back(common::Ui::Answer::Ok);
    else return false;
  }
  return true;
}

bool ParseTime(const std::string& t, int& hour, int& minute) {
  auto parts = common::Split(t, ':');
  long long h = 0, m = 0;
  if (parts.size() != 2 || !common::ParseInt(parts[0], h) || !common::ParseInt(parts[1], m)) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59) return false;
  hour = static_cast<int>(h);
  minute = static_cast<int>(m);
  return true;
}

void PrintConsole(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  std::cout << out;
  std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = "network", file, dataDir;
  std::vector<common::Ui::Answer> answers;
  bool fixedTime = false;
  int hour = 0, minute = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--mode") {
      if (!value(mode) || (mode != "router" && mode != "switch" && mode != "network"))
        return Usage("--mode takes router, switch or network");
    } else if (arg == "--answers") {
      if (!value(v) || !ParseAnswers(v, answers)) return Usage("--answers takes a list of yes, no and cancel");
    } else if (arg == "--time") {
      if (!value(v) || !ParseTime(v, hour, minute)) return Usage("--time takes HH:MM");
      fixedTime = true;
    } else if (arg == "--data") {
      if (!value(dataDir)) return Usage("--data takes a folder");
    } else if (arg.starts_with("--") || !file.empty()) {
      return Usage("unexpected argument " + arg);
    } else {
      file = arg;
    }
  }

  std::stringstream text;
  if (file.empty()) {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Usage("cannot read " + file);
    text << in.rdbuf();
  }
  auto script = script::ParseScript(text.str());
  if (!script.error.empty()) return Usage("bad script: " + script.error);

  if (!dataDir.empty()) common::SetDataDir(dataDir);
  std::optional<common::Db> db;
  try {
    db.emplace(common::Db::OpenCopy(common::SimulatorDatabase().string()));
  } catch (const std::exception& e) {
    std::cerr << "kestrine-script: " << e.what() << "\n";
    return 1;
  }

  shell::Session s(*db);
  ScriptUi ui(std::move(answers));
  s.ui = &ui;
  s.RouterOnlyMode = mode == "router";
  s.SwitchOnlyMode = mode == "switch";
  console::SystemClock systemClock;
  console::FixedClock fixedClock(hour, minute);
  console::frmRoutSim console(s, nullptr, nullptr,
                              fixedTime ? static_cast<const console::Clock*>(&fixedClock) : &systemClock);
  try {
    console.Form_Load();
  } catch (const std::exception& e) {
    std::cerr << "kestrine-script: the console cannot open: " << e.what() << "\n";
    return 1;
  }
  for (const auto& key : script.keys) {
    console.Type(key);
    if (!ui.unanswered().empty()) {
      PrintConsole(console.tctConsole().Text());
      std::cerr << "kestrine-script: no answer left for the question \"" << ui.unanswered() << "\"\n";
      return 3;
    }
  }
  PrintConsole(console.tctConsole().Text());
  return 0;
}
