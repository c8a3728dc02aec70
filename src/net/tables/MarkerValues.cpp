/*
 * Turns the tables' marker texts and negative list numbers into empty optionals, and turns an
 * empty optional back into the unassigned marker for storage.
 */
#include "net/tables/MarkerValues.h"

#include "common/Text.h"
#include "store/Markers.h"

namespace net::tables {

bool IsUnassigned(const std::string& text) {
  // Every marker compares without case, so a differently cased marker is still no value.
  return text.empty() || common::IEquals(text, store::kUnassignedMarker) ||
         common::IEquals(text, store::kNotApplicableMarker) || common::IEquals(text, store::kUnassignedWordMarker);
}

std::optional<std::string> AssignedText(const common::Value& v) {
  std::string text = v.Text();
  if (IsUnassigned(text)) return std::nullopt;
  return text;
}

std::optional<long long> AppliedNumber(const common::Value& v) {
  // Any negative number reads as no list, not just -1. Zero is kept as an applied number.
  if (v.IsNull() || v.Int() < 0) return std::nullopt;
  return v.Int();
}

std::string TextOrUnassigned(const std::optional<std::string>& v) { return v.value_or(store::kUnassignedMarker); }

std::optional<LinkPeer> PeerOf(const common::Value& device, const common::Value& interface) {
  auto dev = AssignedText(device), name = AssignedText(interface);
  // A peer needs both columns assigned. A named device with a marker interface gives nothing.
  if (!dev || !name) return std::nullopt;
  return LinkPeer{*dev, *name};
}

}  // namespace net::tables
