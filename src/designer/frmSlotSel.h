// The slot dialog: what the user fits into the optional slots of a model.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/ModNwDes.h"

namespace designer {

class frmSlotSel {
 public:
  struct Row {
    bool shown = false;
    bool greyed = false;  // the slot this version does not support
    std::string label;
    std::vector<std::string> items;
    std::string choice;  // the item chosen, empty for none
  };

  frmSlotSel(common::Db& db, ModNwDes& m) : db_(db), m_(m) { Form_Load(); }

  std::array<Row, 3> rows;
  int UnsupportedSlotIdx = -1;
  bool NoteShown() const { return UnsupportedSlotIdx >= 0; }
  bool unloaded = false;

  void Form_Load();
  // "O K": the choices of the shown, supported rows go to SlotChoice.
  void cmdClose_Click();
  // The close box counts as choosing nothing.
  void Form_Close();

 private:
  common::Db& db_;
  ModNwDes& m_;
};

}  // namespace designer
