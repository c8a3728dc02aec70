// The logic of the lab menu window and of the console's side windows: the
// network diagram (which also moves the console), the answers, the flash
// card and the score. The side windows read the sublab of the console they
// belong to, named by the caller, not whatever the menus chose last.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Ui.h"
#include "exam/LabState.h"

namespace exam {

class LabConsole;

struct SublabItem {
  long long index = 0;
  std::string name;
};
struct LabMenu {
  int lab = 0;  // 1 to 10: the menu it fills
  std::string caption;
  std::vector<SublabItem> sublabs;  // in sublab order
};

struct LabMenus {
  // Registers the lab data source, sets the lab's program-wide values and
  // builds the menus of labs 1 to 10 that have sublabs.
  static std::vector<LabMenu> Open(LabState& lab);
  static std::vector<LabMenu> ReadMenus(LabState& lab);
};

struct LabDiagram {
  // The sublab's network diagram inside the shipped data folder.
  static std::optional<std::filesystem::path> DiagramPicture(LabState& lab, const std::string& sublab);
  // The sublab's devices, the current instruction's marked with "*".
  static std::vector<std::string> DeviceList(const LabState& lab);
  // Select & Exit with the list showing `listText`: true when the window
  // closes, false when the choice is refused and it stays open. The choice
  // in the list changes nothing until it is accepted here.
  static bool SelectDevice(LabState& lab, LabConsole& console, const std::string& listText, common::Ui& ui);
};

struct LabAnswers {
  static std::string InstructionAnswer(LabState& lab);
  static std::string FullAnswer(LabState& lab, const std::string& sublab);
};

struct FlashCard {
  std::string text;
  std::string heading;  // empty: the heading is hidden
};
struct FlashCardReader {
  static FlashCard Read(LabState& lab, const std::string& sublab);
};

struct LabScore {
  // The score out of 10 as the window shows it, two blanks after it.
  static std::string ScoreText(const LabState& lab);
};

}  // namespace exam
