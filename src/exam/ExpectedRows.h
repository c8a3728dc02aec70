// The expected commands of one sublab: the lines that do each instruction
// on the default network, typed in the order listed. The lab console works
// out from them what each instruction leaves on its device.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"

namespace exam {

struct ExpectedRow {
  long long index = 0;        // comrestble.index
  long long instruction = 0;  // instructions.index
  std::string device;
  std::string command, response;
  std::string prompt, next;  // the prompt it is typed at and the one it leaves ("" for the menu)
};

struct LabInstruction {
  long long index = 0;  // instructions.index
  std::string device, text;
  std::vector<ExpectedRow> rows;  // in comrestble.index order
};

// The sublab's instructions in their order, each with its expected commands.
std::vector<LabInstruction> ReadLabInstructions(common::Db& db, long long sublabIndex);

}  // namespace exam
