#include "LabSource.h"

#include "SourceError.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace vantrydb {

namespace {

bool StartsWith(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

// "N: text" after a keyword.
std::pair<long long, std::string> Numbered(const std::filesystem::path& file, std::size_t line,
                                           const std::string& rest) {
  auto colon = rest.find(':');
  long long n = 0;
  if (colon == std::string::npos || !common::ParseInt(common::Trim(rest.substr(0, colon)), n) || n < 1)
    throw SourceError(file, line, "expected a number, a colon and a name");
  return {n, common::Trim(rest.substr(colon + 1))};
}

// A prompt as the table keeps it: "-" is the empty prompt.
std::string Prompt(const std::string& p) { return p == "-" ? "Null" : p; }

// What a sublab promises its network does, after "promise DEVICE:":
// "route NETWORK/LENGTH by rip|ospf|eigrp" (the device's routing table
// holds that network, learned by that process), "ping ADDRESS" (a ping
// from the device answers), "translate ADDRESS to ADDRESS" (the device
// gives that inside source that address on its way out) or "filter
// INTERFACE in|out drops ADDRESS passes ADDRESS" (the list applied there
// that way drops the first source and lets the second pass). The network
// is written as its first address.
void InsertPromise(common::Db& db, const std::filesystem::path& file, std::size_t line, long long sublab,
                   const std::string& device, const std::string& text) {
  const auto words = common::SplitWords(text);
  if (words.size() == 2 && words[0] == "ping") {
    if (!common::ParseIpv4(words[1])) throw SourceError(file, line, "expected an address after 'ping'");
    db.Exec("INSERT INTO promises (ref, device, kind, address) VALUES (?, ?, 'ping', ?)", {sublab, device, words[1]});
    return;
  }
  if (words.size() == 4 && words[0] == "translate" && words[2] == "to") {
    if (!common::ParseIpv4(words[1]) || !common::ParseIpv4(words[3]))
      throw SourceError(file, line, "expected 'translate ADDRESS to ADDRESS'");
    db.Exec("INSERT INTO promises (ref, device, kind, address, other) VALUES (?, ?, 'translate', ?, ?)",
            {sublab, device, words[1], words[3]});
    return;
  }
  if (words.size() == 7 && words[0] == "filter" && (words[2] == "in" || words[2] == "out") && words[3] == "drops" &&
      words[5] == "passes") {
    if (!common::ParseIpv4(words[4]) || !common::ParseIpv4(words[6]))
      throw SourceError(file, line, "expected 'filter INTERFACE in|out drops ADDRESS passes ADDRESS'");
    db.Exec(
        "INSERT INTO promises (ref, device, kind, address, other, interface, direction) "
        "VALUES (?, ?, 'filter', ?, ?, ?, ?)",
        {sublab, device, words[4], words[6], words[1], words[2]});
    return;
  }
  if (words.size() != 4 || words[0] != "route" || words[2] != "by" ||
      (words[3] != "rip" && words[3] != "ospf" && words[3] != "eigrp"))
    throw SourceError(file, line,
                      "expected 'route NETWORK/LENGTH by rip|ospf|eigrp', 'ping ADDRESS', "
                      "'translate ADDRESS to ADDRESS' or 'filter INTERFACE in|out drops ADDRESS passes ADDRESS'");
  const auto slash = words[1].find('/');
  long long length = -1;
  const auto address = common::ParseIpv4(words[1].substr(0, slash));
  if (slash == std::string::npos || !address || !common::ParseInt(words[1].substr(slash + 1), length) || length < 0 ||
      length > 32)
    throw SourceError(file, line, "expected a network as ADDRESS/LENGTH");
  const std::uint32_t mask = length == 0 ? 0 : ~std::uint32_t{0} << (32 - length);
  if ((*address & ~mask) != 0) throw SourceError(file, line, "the network's address has host bits set");
  db.Exec("INSERT INTO promises (ref, device, kind, address, prefix, protocol) VALUES (?, ?, 'route', ?, ?, ?)",
          {sublab, device, words[1].substr(0, slash), length, words[3]});
}

}  // namespace

// Line forms (indentation is free, but a '#' in the first column starts a
// comment line):
//   lab N: caption
//   sublab N: name
//   description: text              diagram: picture     flashcard heading: text
//   flashcard: text                (repeated lines make a card of several lines;
//                                   blanks after the first are kept)
//   instruction DEVICE: text
//   promise DEVICE: what the network then does (InsertPromise)
//   PROMPT COMMAND => NEWPROMPT    (an expected command; PROMPT "-" is empty)
//   | text                         (a line of the response of the command above)
void LoadLabSource(common::Db& db, const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  long long lab = 0, sublab = 0, instruction = 0, command = 0;
  std::string response;
  bool haveResponse = false;
  auto flushResponse = [&] {
    if (haveResponse) db.Exec("UPDATE comrestble SET response = ? WHERE \"index\" = ?", {response, command});
    haveResponse = false;
    response.clear();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string l = common::Trim(lines[i]);
    std::size_t ln = i + 1;
    // A comment starts in the first column; an indented '#' is a prompt.
    if (l.empty() || lines[i][0] == '#') continue;
    if (l[0] == '|') {
      if (command == 0) throw SourceError(file, ln, "response line without a command");
      std::string text = l.size() > 1 && l[1] == ' ' ? l.substr(2) : l.substr(1);
      response += (haveResponse ? "\r\n" : "") + text;
      haveResponse = true;
      continue;
    }
    flushResponse();
    if (StartsWith(l, "lab ")) {
      auto [n, name] = Numbered(file, ln, l.substr(4));
      lab = n;
      db.Exec("INSERT INTO labs (\"index\", labname) VALUES (?, ?)", {lab, name});
    } else if (StartsWith(l, "sublab ")) {
      if (lab == 0) throw SourceError(file, ln, "sublab before any lab");
      auto [n, name] = Numbered(file, ln, l.substr(7));
      sublab = n;
      db.Exec("INSERT INTO sublab (\"index\", sublabnane, ref) VALUES (?, ?, ?)", {sublab, name, lab});
      instruction = 0;
    } else if (StartsWith(l, "description:") || StartsWith(l, "diagram:") || StartsWith(l, "flashcard heading:") ||
               StartsWith(l, "flashcard:")) {
      if (sublab == 0) throw SourceError(file, ln, "sublab setting before any sublab");
      auto colon = l.find(':');
      std::string key = l.substr(0, colon), value = common::Trim(l.substr(colon + 1));
      // A card lines its text up with blanks: only the one blank after the
      // colon goes.
      if (key == "flashcard") {
        value = l.substr(colon + 1);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
      }
      if (key == "description") {
        db.Exec("UPDATE sublab SET description = ? WHERE \"index\" = ?", {value, sublab});
      } else if (key == "diagram") {
        db.Exec("UPDATE sublab SET diagram = ? WHERE \"index\" = ?", {value, sublab});
      } else if (key == "flashcard heading") {
        db.Exec("UPDATE sublab SET flashheading = ? WHERE \"index\" = ?", {value, sublab});
      } else {
        db.Exec(
            "UPDATE sublab SET flashcard = CASE flashcard WHEN 'nill' THEN ? ELSE flashcard || char(13, 10) || ? END "
            "WHERE \"index\" = ?",
            {value, value, sublab});
      }
    } else if (StartsWith(l, "promise ")) {
      if (sublab == 0) throw SourceError(file, ln, "promise before any sublab");
      auto colon = l.find(':');
      if (colon == std::string::npos) throw SourceError(file, ln, "expected 'promise DEVICE: text'");
      std::string device = common::Trim(l.substr(8, colon - 8));
      if (device.empty() || device.find(' ') != std::string::npos) throw SourceError(file, ln, "bad device name");
      InsertPromise(db, file, ln, sublab, device, common::Trim(l.substr(colon + 1)));
    } else if (StartsWith(l, "instruction ")) {
      if (sublab == 0) throw SourceError(file, ln, "instruction before any sublab");
      auto colon = l.find(':');
      if (colon == std::string::npos) throw SourceError(file, ln, "expected 'instruction DEVICE: text'");
      std::string device = common::Trim(l.substr(12, colon - 12));
      if (device.empty() || device.find(' ') != std::string::npos) throw SourceError(file, ln, "bad device name");
      ++instruction;
      db.Exec("INSERT INTO instructions (instruction, ref, device) VALUES (?, ?, ?)",
              {common::Trim(l.substr(colon + 1)), sublab, device});
      instruction = db.Scalar("SELECT last_insert_rowid()")->Int();
    } else {
      auto arrow = l.find("=>");
      auto blank = l.find(' ');
      if (instruction == 0 || arrow == std::string::npos || blank == std::string::npos || blank > arrow)
        throw SourceError(file, ln, "expected 'PROMPT COMMAND => NEWPROMPT'");
      std::string prompt = l.substr(0, blank);
      std::string text = common::CollapseBlanks(l.substr(blank, arrow - blank));
      std::string next = common::Trim(l.substr(arrow + 2));
      if (next.empty() || next.find(' ') != std::string::npos) throw SourceError(file, ln, "bad prompt after '=>'");
      db.Exec("INSERT INTO comrestble (command, comprompt, resprompt, ref1) VALUES (?, ?, ?, ?)",
              {text, Prompt(prompt), Prompt(next), instruction});
      command = db.Scalar("SELECT last_insert_rowid()")->Int();
    }
  }
  flushResponse();
}

}  // namespace vantrydb
