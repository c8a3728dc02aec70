// The escape of value lines that would read as something else: every line
// comes back as it was written, only such lines carry the escape, and the
// lines a file could hold before the escape existed read unchanged.
#include <gtest/gtest.h>

#include "configfiles/LineEscapes.h"

namespace {

using configfiles::EscapeLine;
using configfiles::UnescapeLine;
using configfiles::ValueLine;

struct Case {
  ValueLine where;
  const char* line;
  bool escaped;  // written behind the escape
};

constexpr Case kCases[] = {
    {ValueLine::VariableGoingOn, "Warning: authorized access only", true},
    {ValueLine::VariableGoingOn, "<<< Authorized access only >>>", true},
    {ValueLine::VariableGoingOn, "http://example.com/", true},
    {ValueLine::VariableGoingOn, "hostname:R9", true},
    {ValueLine::VariableGoingOn, "nat pool", true},
    {ValueLine::VariableGoingOn, "\\:)", true},
    {ValueLine::VariableGoingOn, "\\:\\:<x", true},
    {ValueLine::VariableGoingOn, " ip address 10.0.0.1 255.0.0.0", false},
    {ValueLine::VariableGoingOn, "Current configuration : 500 bytes", false},
    {ValueLine::VariableGoingOn, ":first", false},
    // A value whose only further lines are blank: the first of them is
    // marked, or it would read as a blank line that separates nothing.
    {ValueLine::VariableGoingOn, "", true},
    {ValueLine::InterfaceRecord, "<1>", true},
    {ValueLine::InterfaceRecord, "Access list", true},
    {ValueLine::InterfaceRecord, "\\:<1>", true},
    {ValueLine::InterfaceRecord, "\\:)", false},
    {ValueLine::InterfaceRecord, "EOR", false},
    {ValueLine::InterfaceRecord, "http://example.com/", false},
    {ValueLine::ClosedRecord, "EOR", true},
    {ValueLine::ClosedRecord, "EORx", true},
    {ValueLine::ClosedRecord, "\\:EOR", true},
    {ValueLine::ClosedRecord, "intdet", true},
    {ValueLine::ClosedRecord, "<<< to R2 >>>", false},
    {ValueLine::ClosedRecord, "\\:)", false},
    {ValueLine::Description, "<vlan information>", true},
    {ValueLine::Description, "\\:\\:nat pool", true},
    {ValueLine::Description, "<<< lab one >>>", false},
    {ValueLine::Description, "\\:x", false},
};

TEST(LineEscapes, EveryLineComesBackAndOnlyLinesThatNeedItAreEscaped) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const std::string written = EscapeLine(c.line, c.where);
    EXPECT_EQ(written != c.line, c.escaped) << written;
    if (c.escaped) {
      EXPECT_EQ(written, std::string("\\:") + c.line);
    }
    EXPECT_EQ(UnescapeLine(written, c.where), c.line);
    // A line that was written as it stands reads as it stands, as in the
    // files written before the escape.
    if (!c.escaped) {
      EXPECT_EQ(UnescapeLine(c.line, c.where), c.line);
    }
  }
}

}  // namespace
