/*
 * Helpers that replay a saved configuration file in a console opened afresh. FreshConsole holds
 * its own copy of the shipped database with the default network in force and an opened terminal.
 * ReplayEdited loads the file, catches the console up, types the edit lines, and can save and
 * reload the result before typing the given lines. It returns only the screen text those last
 * lines produced, without carriage returns, or a message naming what was refused. Replay is
 * ReplayEdited with no edit and no save.
 */
#include "SavedCorpus.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Keys.h"
#include "store/NetDiagram.h"
#include "store/NetworkReset.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace savedcorpus {

namespace fs = std::filesystem;

FreshConsole::FreshConsole() : db(testsupport::ShippedDb()), s(db), con(s, nullptr, nullptr, &clock) {
  store::NetworkReset::PutDefaultNetwork(s);
  con.Open();
}

std::vector<std::string> ReadLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // Binary mode keeps a CRLF file's trailing '\r', so dropping it here makes CRLF and LF files
    // read alike.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Gives the stem without its last "-suffix" when that suffix is seven or more hex digits, e.g.
// "ospf-lab-1a2b3c4" gives "ospf-lab"; any other stem gives "".
std::string EarlierBuildLab(const std::string& stem) {
  const auto dash = stem.rfind('-');
  if (dash == std::string::npos) return {};
  const std::string commit = stem.substr(dash + 1);
  if (commit.size() < 7 || !std::all_of(commit.begin(), commit.end(), [](char c) { return std::isxdigit(c); }))
    return {};
  return stem.substr(0, dash);
}

bool TypeLine(store::Session& s, console::Terminal& con, const std::string& line) {
  // "{DEVICE name}" selects a device instead of being typed: substr(8, size - 9) drops the
  // 8-character prefix and the closing brace.
  if (line.starts_with("{DEVICE ") && line.ends_with('}')) {
    if (!store::NetDiagram::SelectDevice(s, line.substr(8, line.size() - 9))) return false;
    con.DeviceSelected();
    return true;
  }
  if (auto key = console::NamedKey(line)) {
    con.Type(*key);
  } else {
    for (char c : line) con.Type(console::Key::Char(std::string(1, c)));
    con.Type(console::Key::Of(console::KeyCode::Enter));
  }
  // Spaces page through paged output, up to 200 pages, so a long show is finished before the next
  // line is typed.
  for (int page = 0; page < 200 && s.term.MorePaging; ++page) con.Type(console::Key::Char(" "));
  return true;
}

std::string Replay(const fs::path& file, const std::vector<std::string>& typed) {
  return ReplayEdited(file, {}, false, typed);
}

std::string ReplayEdited(const fs::path& file, const std::vector<std::string>& edit, bool saveAndLoad,
                         const std::vector<std::string>& typed) {
  FreshConsole fresh;
  store::Session& s = fresh.s;
  console::Terminal& con = fresh.con;
  try {
    configfiles::LoadConfig(s, file);
  } catch (const configfiles::LoadError& e) {
    return std::string("refused: ") + e.what();
  }
  // The console goes on at the loaded network's device, as the window shows
  // it once the load is done.
  con.CatchUpWithLoads();
  for (const auto& line : edit)
    if (!TypeLine(s, con, line)) return "no device " + line;
  if (saveAndLoad) {
    const testsupport::ScratchDir dir("saved-corpus-edit");
    const fs::path saved = dir / "edited.con";
    std::string why;
    if (!configfiles::SaveConfig(s, saved, &why)) return "not saved: " + why;
    try {
      configfiles::LoadConfig(s, saved);
    } catch (const configfiles::LoadError& e) {
      return std::string("its save refused: ") + e.what();
    }
    con.CatchUpWithLoads();
  }
  // Marks where the screen text ends, so the edit lines and the load leave nothing in the returned
  // text.
  const std::size_t start = con.tctConsole().Text().size();
  for (const auto& line : typed)
    if (!TypeLine(s, con, line)) return "no device " + line;
  std::string out;
  for (char c : con.tctConsole().Text().substr(start))
    if (c != '\r') out += c;
  return out;
}

}  // namespace savedcorpus
