/*
 * Reads the lab database for the lab menu window and the console's side windows: lab menus, a
 * sublab's diagram picture, its flash card and its answer lists. It also turns LabState into the
 * device list and the score text. Each query opens its own connection through the data source
 * named in lab.DsnName, which LabMenus::Open registers, so Open has to run first. SublabRow finds
 * a sublab by name and throws DbError when none exists; DiagramPicture, FullAnswer and Read let
 * that error through. SelectDevice is the one call here that moves the console.
 */
#include "exam/LabWindows.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "common/Paths.h"
#include "common/Text.h"
#include "exam/ExamState.h"
#include "exam/LabConsole.h"
#include "exam/LabDb.h"
#include "exam/LabProgress.h"
#include "store/DataSource.h"

namespace exam {

namespace {

bool IsMenuSwitch(const std::string& device) { return device == "S1" || device == "S3"; }

std::string HostPart(const std::string& device) { return IsMenuSwitch(device) ? std::string() : device; }

common::Recordset SublabRow(common::Db& db, const std::string& sublab) {
  // When names repeat, the earliest row wins. The readers below use columns 0 to 3 as index,
  // diagram, flashcard and flashheading.
  auto rs = db.Query(
      "SELECT \"index\", diagram, flashcard, flashheading FROM sublab WHERE sublabnane = ? ORDER BY rowid LIMIT 1",
      {sublab});
  if (rs.Empty()) throw common::DbError("the lab database has no sublab " + sublab);
  return rs;
}

// One expected command as the console shows it when typed: the host name,
// the prompt, the command.
struct AnswerLine {
  long long instruction = 0;
  std::string text;
};

// The sublab's expected commands in the order of its instructions, each
// behind the host name the console shows at that point: a "hostname" row
// renames its device for every row after it.
std::vector<AnswerLine> AnswerLines(common::Db& db, long long sublab) {
  // Rows come in instruction order, then command order, so a rename affects only the rows after
  // it.
  auto rs = db.Query(
      "SELECT instructions.\"index\", instructions.device, comrestble.comprompt, comrestble.command FROM instructions "
      "INNER JOIN comrestble ON instructions.\"index\" = comrestble.ref1 WHERE instructions.ref = ? ORDER BY "
      "instructions.rowid, comrestble.\"index\"",
      {sublab});
  std::map<std::string, std::string> hosts;
  std::vector<AnswerLine> out;
  for (std::size_t i = 0; i < rs.size(); ++i) {
    std::string device = rs.At(i, 1).Text(), command = rs.At(i, 3).Text();
    auto renamed = hosts.find(device);
    // Example: after a row "hostname Core" on R1, R1's later lines begin "Core" rather than "R1",
    // while S1 lines begin with no host.
    std::string host = renamed != hosts.end() ? renamed->second : HostPart(device);
    out.push_back({rs.At(i, 0).Int(), host + PromptOf(rs.At(i, 2).Text()) + command});
    auto words = common::Split(command, ' ');
    // Only the first word after a case-blind "hostname" is taken; a bare "hostname" changes
    // nothing.
    if (words.size() >= 2 && common::IEquals(words[0], "hostname")) hosts[device] = words[1];
  }
  return out;
}

}  // namespace

std::vector<LabMenu> LabMenus::Open(LabState& lab) {
  lab.DsnName = kLabDsn;
  store::RegisterUserDsn(lab.DsnName, LabDatabaseFile().string());
  lab.LogoPicturePath = (common::DataDir() / "vantry" / "vantry-logo.png").string();
  return ReadMenus(lab);
}

std::vector<LabMenu> LabMenus::ReadMenus(LabState& lab) {
  auto db = OpenLabConnection(lab.DsnName);
  auto rs = db.Query(
      "SELECT labs.\"index\", labs.labname, sublab.\"index\", sublab.sublabnane FROM labs INNER JOIN sublab ON "
      "labs.\"index\" = sublab.ref ORDER BY sublab.\"index\"");
  std::vector<LabMenu> menus;
  for (std::size_t i = 0; i < rs.size(); ++i) {
    long long n = rs.At(i, 0).Int();
    // Labs numbered outside 1 to 10 have no menu, so they are skipped.
    if (n < 1 || n > 10) continue;
    auto menu = std::find_if(menus.begin(), menus.end(), [&](const LabMenu& m) { return m.lab == n; });
    // A menu is created at its lab's first row and takes its caption from the lab's last row. The
    // rows come in sublab index order, so each menu's sublabs keep that order after the sort by
    // lab number.
    if (menu == menus.end()) menu = menus.insert(menus.end(), LabMenu{static_cast<int>(n), {}, {}});
    menu->caption = rs.At(i, 1).Text();
    menu->sublabs.push_back({rs.At(i, 2).Int(), rs.At(i, 3).Text()});
  }
  std::sort(menus.begin(), menus.end(), [](const LabMenu& a, const LabMenu& b) { return a.lab < b.lab; });
  return menus;
}

std::optional<std::filesystem::path> LabDiagram::DiagramPicture(LabState& lab, const std::string& sublab) {
  auto db = OpenLabConnection(lab.DsnName);
  std::string picture = SublabRow(db, sublab).At(0, 1).Text();
  if (IsNill(picture)) return std::nullopt;
  return common::ResolveInside(common::DataDir(), picture);
}

std::vector<std::string> LabDiagram::DeviceList(const LabState& lab) {
  std::vector<std::string> out;
  for (auto& d : lab.LabDevices)
    if (!d.empty()) out.push_back(d == lab.InstructionDevice ? d + "*" : d);
  return out;
}

bool LabDiagram::SelectDevice(LabState& lab, LabConsole& console, const std::string& listText, common::Ui& ui) {
  // An empty selection, or the list's heading "devices", closes the window and changes nothing.
  if (listText.empty() || listText == "devices") return true;
  std::string chosen = listText;
  if (chosen.back() == '*') chosen.pop_back();
  // A refused choice leaves the console on its device: the lab goes on
  // there as before.
  if (chosen != lab.InstructionDevice) {
    // Which instruction holds the learner on the marked device, and what
    // it still lacks there.
    std::string lacks = lab.Progress ? lab.Progress->CurrentLacks() : std::string();
    // The lacks text uses CR LF, and the message box gets LF. The search resumes at the new LF,
    // which cannot start a CR LF pair.
    for (std::size_t at = lacks.find("\r\n"); at != std::string::npos; at = lacks.find("\r\n", at))
      lacks.replace(at, 2, "\n");
    ui.Tell("Please select appropriate device (denoted by *)" + (lacks.empty() ? "" : "\n\n" + lacks), "Select Device");
    return false;
  }
  lab.CurLabDevice = chosen;
  auto renamed = lab.HostNames.find(chosen);
  if (renamed != lab.HostNames.end())
    lab.CurHostName = renamed->second;
  else
    lab.CurHostName = IsMenuSwitch(chosen) ? std::string() : chosen;
  // The console takes the prompt of the current instruction's first command, which FollowProgress
  // set, before it moves.
  lab.ModePrompt = lab.DevicePrompt;
  console.MoveToDevice();
  return true;
}

std::string LabAnswers::InstructionAnswer(LabState& lab) {
  auto db = OpenLabConnection(lab.DsnName);
  std::string text = "Commands to execute this Instruction:\r\n" + std::string(49, '-');
  // With no current instruction, only the heading is returned.
  if (lab.CurInstructionNo < 1 || lab.CurInstructionNo > static_cast<int>(lab.InstructionIndexes.size())) return text;
  long long current = lab.InstructionIndexes[lab.CurInstructionNo - 1];
  // The instruction's sublab is looked up so AnswerLines can replay every rename before it. Only
  // the current instruction's lines are then kept, each with the host name it has at that point.
  auto sublab = db.Query("SELECT ref FROM instructions WHERE \"index\" = ?", {current});
  if (sublab.Empty()) return text;
  for (auto& line : AnswerLines(db, sublab.At(0, 0).Int()))
    if (line.instruction == current) text += "\r\n" + line.text;
  return text;
}

std::string LabAnswers::FullAnswer(LabState& lab, const std::string& sublab) {
  auto db = OpenLabConnection(lab.DsnName);
  std::string text = "List of Commands corresponding to this Sublab:\r\n" + std::string(61, '-');
  for (auto& line : AnswerLines(db, SublabRow(db, sublab).At(0, 0).Int())) text += "\r\n" + line.text;
  return text;
}

FlashCard FlashCardReader::Read(LabState& lab, const std::string& sublab) {
  auto db = OpenLabConnection(lab.DsnName);
  auto row = SublabRow(db, sublab);
  FlashCard card;
  card.text = IsNill(row.At(0, 2).Text()) ? std::string() : row.At(0, 2).Text();
  card.heading = IsNill(row.At(0, 3).Text()) ? std::string() : row.At(0, 3).Text();
  return card;
}

std::string LabScore::ScoreText(const LabState& lab) {
  // A score window reached without any instruction (an empty sublab as the
  // first lab opened) scores 0 rather than dividing by nothing.
  double score =
      lab.InstructionCount > 0 ? static_cast<double>(lab.CompletedInstructions) / lab.InstructionCount * 10 : 0;
  if (score <= 0) return "0  ";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", score);
  std::string text = buf;
  if (text.find('.') != std::string::npos) text = text.substr(0, 3);
  return text + "  ";
}

}  // namespace exam
