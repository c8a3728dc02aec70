// The expected commands of one sublab as the matching reads them: each with
// what decides where it may be typed besides its prompt and device, the
// interface, line or routing process it configures and the access list
// whose entries it adds in order.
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
  // For a row typed in a configuration sub-mode: the row before it, on its
  // device, that entered that sub-mode ("interface serial 0"). Empty when
  // none does in this sublab.
  std::string entry;
  // For an entry of an access list: the list's number. An entry counts
  // only after the entries of the same list listed before it, as the
  // order of a list decides what it lets through.
  std::string accessList;
};

// Every expected command of the sublab, in comrestble.index order.
std::vector<ExpectedRow> ReadExpectedRows(common::Db& db, long long sublabIndex);

bool IsConfigPrompt(const std::string& prompt);
bool IsSubModePrompt(const std::string& prompt);

}  // namespace exam
