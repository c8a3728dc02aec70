// kestrine-saved-corpus: writes the frozen corpus of saved files, run by
// hand from the source folder:
//
//   build/bin/kestrine-saved-corpus tests/configfiles/saved tests/walkthrough/labs fuzz/corpus/config-file
//
// A NAME.con already in the corpus is never written again: it stands for
// the files users saved with an earlier build. A missing one is made: each
// lab of the walkthroughs finished as its transcript types it and saved as
// Save Config does, and each .con of the fuzz corpus that loads, copied as
// it stands. A missing NAME.typed is made from the file's devices and the
// checks of the lab's transcript (a file LAB-COMMIT.con, saved by the build
// of that commit, takes those of LAB); it may be edited by hand, to give a
// password. Every NAME.seen is written again from this build: a change in
// one is a change in what an older file gives, to be looked at before it is
// committed.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "SavedCorpus.h"
#include "Transcript.h"
#include "common/Paths.h"
#include "configfiles/ConfigText.h"
#include "configfiles/LabBrowser.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "store/NetworkReset.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

void Write(const fs::path& file, const Lines& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const auto& l : lines) out << l << "\n";
}

// The transcript's checks (pings, traceroutes and shows) by device.
std::map<std::string, Lines> ChecksOf(const walkthrough::Transcript& t) {
  std::map<std::string, Lines> checks;
  std::string device;
  for (const auto& step : t.steps) {
    if (!step.device.empty()) device = step.device;
    for (const char* read : {"ping ", "traceroute ", "show "})
      if (step.typed.starts_with(read)) checks[device].push_back(step.typed);
  }
  return checks;
}

// The lab of `transcript` loaded as Load the Lab does, every line of the
// transcript typed at its device, and the network saved to `file`.
bool FinishLab(const walkthrough::Transcript& t, const fs::path& file) {
  savedcorpus::FreshConsole fresh;
  store::Session& s = fresh.s;
  console::Terminal& con = fresh.con;
  configfiles::LabBrowser browser(s);
  browser.ReadTree();
  browser.SelectNode(t.lab, true);
  auto labFile = browser.LabFile();
  if (!labFile) return false;
  browser.LoadLab(*labFile);
  con.CatchUpWithLoads();
  for (const auto& step : t.steps) {
    if (!step.device.empty()) {
      if (!savedcorpus::TypeLine(s, con, "{DEVICE " + step.device + "}")) return false;
      continue;
    }
    savedcorpus::TypeLine(s, con, step.typed);
  }
  std::string why;
  if (!configfiles::SaveConfig(s, file, &why)) {
    std::cerr << file << ": " << why << "\n";
    return false;
  }
  return true;
}

// What is looked at on each device of a loaded file: its configuration and
// the tables that show it, the lab's own checks, and a ping from every
// router to every address of the network.
Lines TypedFor(const fs::path& file, const std::map<std::string, Lines>& checks) {
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  store::NetworkReset::PutDefaultNetwork(s);
  configfiles::LoadConfig(s, file);
  Lines addresses;
  for (auto& r : db.Query("SELECT ip FROM route_ip WHERE ip <> 'UA' ORDER BY rowid").rows)
    if (std::find(addresses.begin(), addresses.end(), r[0].Text()) == addresses.end()) addresses.push_back(r[0].Text());
  Lines typed;
  // The console moves by host name, which a file may give otherwise than the device's name.
  for (auto& r : db.Query("SELECT d.Dev_cat, v.value FROM device d JOIN routervariables_values v ON "
                          "v.Device_Name = d.Device_Name AND v.Config_Variable = 'hostname' ORDER BY d.rowid")
                     .rows) {
    const std::string model = r[0].Text(), name = r[1].Text();
    const bool pc = model == "PC", sw = model == "1912" || model == "2950";
    typed.push_back("{DEVICE " + name + "}");
    if (pc) {
      typed.push_back("show ip interface brief");
    } else if (sw) {
      typed.insert(typed.end(), {"enable", "show running-config", "show vlan", "show mac-address-table",
                                 "show port-security", "show interfaces"});
    } else {
      typed.insert(typed.end(),
                   {"enable", "show running-config", "show ip route", "show ip interface brief", "show interfaces",
                    "show access-lists", "show ip nat translations", "show frame-relay map"});
    }
    if (auto c = checks.find(name); c != checks.end()) typed.insert(typed.end(), c->second.begin(), c->second.end());
    if (!pc && !sw)
      for (const auto& a : addresses) typed.push_back("ping " + a);
  }
  return typed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kestrine-saved-corpus CORPUS_DIR WALKTHROUGH_DIR FUZZ_CONFIG_DIR\n";
    return 2;
  }
  const fs::path corpus = argv[1], walkthroughs = argv[2], fuzz = argv[3];
  const testsupport::ScratchDir scratch("saved-corpus");
  common::SetUserDir(scratch.path());  // no lab list edited on this machine takes part

  std::map<std::string, std::map<std::string, Lines>> labChecks;  // by lab, then device
  for (const auto& entry : fs::directory_iterator(walkthroughs)) {
    if (entry.path().extension() != ".txt") continue;
    auto t = walkthrough::ParseTranscript(walkthrough::ReadFile(entry.path().string()));
    const std::string name = entry.path().stem().string();
    labChecks[name] = ChecksOf(t);
    const fs::path con = corpus / (name + ".con");
    if (fs::exists(con)) continue;
    if (!FinishLab(t, con)) {
      std::cerr << entry.path() << ": the lab cannot be finished and saved\n";
      return 1;
    }
  }
  for (const auto& entry : fs::directory_iterator(fuzz)) {
    if (entry.path().extension() != ".con" || fs::exists(corpus / entry.path().filename())) continue;
    if (savedcorpus::Replay(entry.path(), {}).starts_with("refused: ")) continue;
    fs::copy_file(entry.path(), corpus / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".con") continue;
    fs::path typed = entry.path(), seen = entry.path();
    typed.replace_extension(".typed");
    seen.replace_extension(".seen");
    const std::string stem = entry.path().stem().string(), lab = savedcorpus::EarlierBuildLab(stem);
    if (!fs::exists(typed)) Write(typed, TypedFor(entry.path(), labChecks[lab.empty() ? stem : lab]));
    std::string text = savedcorpus::Replay(entry.path(), savedcorpus::ReadLines(typed));
    std::ofstream(seen, std::ios::binary) << text;
    std::cout << seen.string() << "\n";
  }
  return 0;
}
