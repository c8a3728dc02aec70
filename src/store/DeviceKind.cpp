/*
 * Converts a DeviceKind to and from the numbers 1 to 3 that the tables hold, from text or from an
 * integer; anything else becomes None, and None maps back to 0.
 */
#include "store/DeviceKind.h"

#include "common/Text.h"

namespace store {

DeviceKind ParseDeviceKind(std::string_view text) {
  long long n = 0;
  // Blanks around the text are trimmed first, so " 2 " gives Switch, while "" or "x" fail to parse
  // and "7" parses but names no kind, all giving None.
  return common::ParseInt(common::Trim(text), n) ? DeviceKindFromNumber(n) : DeviceKind::None;
}

DeviceKind DeviceKindFromNumber(long long number) {
  switch (number) {
    case 1:
      return DeviceKind::Router;
    case 2:
      return DeviceKind::Switch;
    case 3:
      return DeviceKind::Pc;
    default:
      return DeviceKind::None;
  }
}

int DeviceKindNumber(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Router:
      return 1;
    case DeviceKind::Switch:
      return 2;
    case DeviceKind::Pc:
      return 3;
    case DeviceKind::None:
      break;
  }
  // None, and any value outside the enum, falls through to 0.
  return 0;
}

}  // namespace store
