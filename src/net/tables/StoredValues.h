// The stored markers of the network tables read into optionals and written
// back from them; only the row readers and writers of net::tables use them.
#pragma once

#include <optional>
#include <string>

#include "common/Db.h"
#include "store/Markers.h"

namespace net::tables {

// A text column that holds the "unassigned" marker has no value (NULL reads
// as an empty text, as the shows always read it).
inline std::optional<std::string> AssignedText(const common::Value& v) {
  if (v.Text() == store::kUnassignedMarker) return std::nullopt;
  return v.Text();
}

// A list number column holds -1 (or nothing) when no list is applied.
inline std::optional<long long> AppliedNumber(const common::Value& v) {
  if (v.IsNull() || v.Int() < 0) return std::nullopt;
  return v.Int();
}

}  // namespace net::tables
