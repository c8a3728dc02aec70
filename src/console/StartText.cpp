/*
 * Keeps the console's fixed texts as function-local statics, each built once on its first call and
 * returned by reference, so a caller may hold the reference for the rest of the run. The start
 * text ends with the same invitation that StartLine returns, so a change to that wording belongs
 * in both. Their line breaks are "\r\n" pairs, the break the text box splits lines on.
 */
#include "console/StartText.h"

namespace console {

const std::string& StartText() {
  // The right-hand std::string operand is what lets the long literal join the padding with +; the
  // padding sets how far in the invitation stands.
  static const std::string text =
      "The router simulator is a software-based tool provided for learning purpose. The software would be "
      "useful in getting familiarized with many of the Cisco\u00ae router IOS commands. Only limited set of "
      "router commands are supported, and please be cautioned that the simulator is not a replacement for a "
      "real router, and has several limitations. The simulator is particularly useful for candidates "
      "preparing for any Cisco certification exams. Please read our full disclaimer before using the "
      "software.\r\n\r\n" +
      std::string(42, ' ') + "Press \"Return\" to start";
  return text;
}

const std::string& StartLine() {
  static const std::string text = "Press \"Return\" to start";
  return text;
}

const std::string& DefaultNetDescription() {
  static const std::string text =
      "The default lab consists of 3 routers R1, R2, and R3\r\n"
      "(2501) with console terminals attached.\r\n"
      "Router R1 has switch 2950 attached to Ethernet E0 interface.\r\n"
      "A work station is attached to the Swtich 2950.\r\n"
      "The physical configuration is as shown in the diagram.";
  return text;
}

}  // namespace console
