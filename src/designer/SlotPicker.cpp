/*
 * Fills at most three dialog rows from the slot offers for SlotSelModel, and drops any later
 * offers. A "Slot 1" offer is shown greyed and marked unsupported. On closing, each shown,
 * supported row gives SlotChoice a "label/choice" string.
 */
#include "designer/SlotPicker.h"

#include "designer/Catalogue.h"

namespace designer {

void SlotPicker::ListSlots() {
  rows = {};
  UnsupportedSlotIdx = -1;
  std::size_t r = 0;
  for (auto& slot : SlotOffers(db_, m_.SlotSelModel)) {
    if (r >= rows.size()) break;
    Row& row = rows[r];
    if (slot.label == "Slot 1") {
      row.greyed = true;
      UnsupportedSlotIdx = static_cast<int>(r);
    }
    row.shown = true;
    row.label = slot.label;
    row.items = slot.items;
    ++r;
  }
}

void SlotPicker::Close() {
  for (std::size_t i = 0; i < rows.size(); ++i)
    m_.SlotChoice[i] = rows[i].shown && static_cast<int>(i) != UnsupportedSlotIdx ? rows[i].label + "/" + rows[i].choice
                                                                                  : std::string();
  unloaded = true;
}

void SlotPicker::Cancel() {
  m_.SlotChoice = {};
  unloaded = true;
}

}  // namespace designer
