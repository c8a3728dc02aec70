// The slot dialog: what the user fits into the optional slots of a model.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/DesignSession.h"

namespace designer {

class SlotPicker {
 public:
  struct Row {
    bool shown = false;
    bool greyed = false;  // the slot this version does not support
    std::string label;
    std::vector<std::string> items;
    std::string choice;  // the item chosen, empty for none
  };

  SlotPicker(common::Db& db, DesignSession& m) : db_(db), m_(m) { ListSlots(); }

  std::array<Row, 3> rows;
  int UnsupportedSlotIdx = -1;
  bool NoteShown() const { return UnsupportedSlotIdx >= 0; }
  bool unloaded = false;

  void ListSlots();
  // "O K": the choices of the shown, supported rows go to SlotChoice.
  void Close();
  // The close box counts as choosing nothing.
  void Cancel();

 private:
  common::Db& db_;
  DesignSession& m_;
};

}  // namespace designer
