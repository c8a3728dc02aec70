// Reading the typed line as the action steps do: by blank-separated position.
#pragma once

#include <string>
#include <vector>

#include "common/Text.h"
#include "store/Session.h"

namespace commands::actions {

inline std::vector<std::string> LineWords(const store::Session& s) { return common::Split(s.CmdLine, ' '); }

inline std::string Word(const std::vector<std::string>& words, std::size_t k) {
  return k < words.size() ? words[k] : "";
}

// A number the walk has already checked; anything else reads as 0.
inline long long Number(const std::string& text) {
  long long v = 0;
  return common::ParseInt(text, v) ? v : 0;
}

// The device word of the show keys and of the saved configuration.
inline void SetKindModel(store::Session& s) {
  if (s.CurDeviceKind == store::DeviceKind::Router) s.CurDevModel = "Router";
  if (s.CurDeviceKind == store::DeviceKind::Switch) s.CurDevModel = "Switch";
}

}  // namespace commands::actions
