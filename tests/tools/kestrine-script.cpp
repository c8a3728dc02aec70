// kestrine-script: drives the console from a script and prints the console
// text at the end (CR LF shown as LF). The harness of the console tests.
//
//   kestrine-script [--mode router|switch|network] [--answers LIST]
//                   [--time HH:MM] [--data DIR] [--load FILE | --lab NAME]
//                   [FILE]
//
// --load loads a configuration file (.con, as Load Config) or an export file
// (.exp, as Open Exported File) once the console is open, before the first
// key; --lab loads a lab of the lab list as the lab browser's Load the Lab.
// A script line "{DEVICE NAME}" moves the console to the device of that host
// name as the network diagram's Select & Exit does.
//
// Exit codes: 0 after printing; 2 for a bad script or option, or a device
// name that no device carries; 3 when the console asks a question that
// --answers has no answer left for; 4 when the file or lab is refused (the
// loader's message on standard error, nothing typed); 1 when the shipped
// database cannot be opened.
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
#include "configfiles/LabBrowser.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"
#include "store/NetDiagram.h"

namespace {

// Answers the console's questions from the --answers list, in order.
class ScriptUi : public common::Ui {
 public:
  explicit ScriptUi(std::vector<Answer> answers) : answers_(std::move(answers)) {}
  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon) override {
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
               "[--data DIR] [--load FILE | --lab NAME] [FILE]\n";
  return 2;
}

bool ParseAnswers(const std::string& list, std::vector<common::Ui::Answer>& out) {
  for (const auto& word : common::Split(list, ',')) {
    std::string w = common::ToLower(common::Trim(word));
    if (w == "yes")
      out.push_back(common::Ui::Answer::Yes);
    else if (w == "no")
      out.push_back(common::Ui::Answer::No);
    else if (w == "cancel")
      out.push_back(common::Ui::Answer::Cancel);
    else if (w == "ok")
      out.push_back(common::Ui::Answer::Ok);
    else
      return false;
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

// Loads the file or lab the options name into the open console, through
// the loaders behind the console's buttons and the lab browser. Returns
// the reason when it is refused.
std::optional<std::string> LoadNetwork(store::Session& s, const std::string& file, const std::string& lab) {
  try {
    if (!file.empty()) {
      std::string ext = common::ToLower(std::filesystem::path(file).extension().string());
      if (ext == ".con")
        configfiles::LoadConfig(s, file);
      else if (ext == ".exp")
        configfiles::OpenExportedFile(s, file);
      else
        return file + ": neither a configuration file (.con) nor an export file (.exp)";
    } else if (!lab.empty()) {
      configfiles::LabBrowser browser(s);
      browser.ReadTree();
      bool listed = false;
      for (const auto& section : browser.tree)
        for (const auto& name : section.labs) listed = listed || name == lab;
      if (!listed) return "no lab \"" + lab + "\" in the lab list";
      browser.SelectNode(lab, true);
      auto labFile = browser.LabFile();
      if (!labFile) return "Not able to find the Lab Path";
      browser.LoadLab(*labFile);
    }
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = "network", file, dataDir, loadFile, labName;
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
    } else if (arg == "--load") {
      if (!value(loadFile) || !labName.empty()) return Usage("--load takes a file, and not with --lab");
    } else if (arg == "--lab") {
      if (!value(labName) || !loadFile.empty()) return Usage("--lab takes a lab name, and not with --load");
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

  store::Session s(*db);
  ScriptUi ui(std::move(answers));
  s.ui = &ui;
  s.RouterOnlyMode = mode == "router";
  s.SwitchOnlyMode = mode == "switch";
  console::SystemClock systemClock;
  console::FixedClock fixedClock(hour, minute);
  console::Terminal console(s, nullptr, nullptr,
                            fixedTime ? static_cast<const console::Clock*>(&fixedClock) : &systemClock);
  try {
    console.Open();
  } catch (const std::exception& e) {
    std::cerr << "kestrine-script: the console cannot open: " << e.what() << "\n";
    return 1;
  }
  if (auto refused = LoadNetwork(s, loadFile, labName)) {
    std::cerr << "kestrine-script: " << *refused << "\n";
    return 4;
  }
  for (const auto& step : script.steps) {
    if (const auto* choice = std::get_if<script::DeviceChoice>(&step)) {
      if (!store::NetDiagram::SelectDevice(s, choice->hostName)) {
        PrintConsole(console.tctConsole().Text());
        std::cerr << "kestrine-script: line " << choice->line << ": no device has the host name \"" << choice->hostName
                  << "\"\n";
        return 2;
      }
      console.DeviceSelected();
      continue;
    }
    console.Type(std::get<console::Key>(step));
    if (!ui.unanswered().empty()) {
      PrintConsole(console.tctConsole().Text());
      std::cerr << "kestrine-script: no answer left for the question \"" << ui.unanswered() << "\"\n";
      return 3;
    }
  }
  PrintConsole(console.tctConsole().Text());
  return 0;
}
