// A "no" line typed with the delimited text of the line it takes back is
// taken as its bare form, whatever the text holds: its delimiter is the
// first character after the line's keywords, under "no" as without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/RouterVariables.h"
#include "support/ConsoleOutput.h"

namespace {

using NoDelimitedTextTest = testsupport::ConsoleWithOutput;

const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// The alphabet without `letter`, in words, as a banner is written.
std::string Without(char letter) {
  std::string text;
  for (char c : kAlphabet)
    if (c != letter) text += (text.size() % 6 == 5 ? std::string(" ") : std::string()) + c;
  return text;
}

struct Text {
  char delimiter;
  std::string text;
};

// Texts without each letter of the alphabet, each between that letter (a
// delimiter the text does not hold) and between "#"; texts with every letter,
// in both cases, between other delimiters.
std::vector<Text> Texts() {
  std::vector<Text> out;
  for (char letter : kAlphabet) {
    out.push_back({letter, Without(letter)});
    out.push_back({'#', Without(letter)});
  }
  for (char delimiter : {'^', '%', '$', '&', '*', '@', '!', '~'}) {
    out.push_back({delimiter, "Closed today: " + kAlphabet});
    out.push_back({delimiter, "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"});
  }
  out.push_back({'#', "Welcome"});
  out.push_back({'#', "Closed today"});
  return out;
}

std::string Between(const Text& t) { return std::string(1, t.delimiter) + t.text + t.delimiter; }

// The banner as the router saves it: its startup configuration shows it.
TEST_F(NoDelimitedTextTest, NoBannerMotdWithAnyTextTakesTheBannerAway) {
  Lines({"enable", "configure terminal"});
  auto saved = [&] {
    Type("end");
    Type("copy running-config startup-config");
    const std::string shown = AllPages("show startup-config");
    Type("configure terminal");
    return shown;
  };
  for (const Text& t : Texts()) {
    const std::string banner = Between(t);
    SCOPED_TRACE(banner);
    EXPECT_EQ(Show("banner motd " + banner), "");
    const std::string shown = saved();
    ASSERT_NE(shown.find("banner motd\r\n" + t.text + "\r\n"), std::string::npos) << shown;
    EXPECT_EQ(Show("no banner motd " + banner), "");
    const std::string gone = saved();
    EXPECT_EQ(gone.find(t.text), std::string::npos) << gone;
  }
}

// A description between "#" characters goes the same way on a router's
// interface and sub-interface and on a switch's port (a switch keeps one
// description for all its ports, and no show lists it).
TEST_F(NoDelimitedTextTest, NoDescriptionWithAnyTextTakesTheDescriptionAway) {
  struct Place {
    const char* device;
    std::vector<std::string> enter;
    const char* show;
  };
  const std::vector<Place> places = {
      {"R1", {"interface serial 0"}, "show interfaces serial 0"},
      {"R1",
       {"interface serial 1", "encapsulation frame-relay", "interface serial 1.1 point-to-point"},
       "show interfaces serial 1"},
      {"2950", {"interface fastethernet 0/3"}, nullptr},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.device + std::string(" ") + p.enter.back());
    SetUp();
    MoveTo(p.device);
    Lines({"enable", "configure terminal"});
    for (const auto& line : p.enter) Type(line);
    auto holds = [&](const std::string& text) {
      if (!p.show) return store::RouterVariables(db, s.tables).Get("description", p.device) == text;
      Type("end");
      const bool shown = AllPages(p.show).find(text) != std::string::npos;
      Type("configure terminal");
      Type(p.enter.back());
      return shown;
    };
    for (char letter : kAlphabet) {
      const std::string text = Without(letter).substr(0, 30);
      SCOPED_TRACE(text);
      EXPECT_EQ(Show("description #" + text + "#"), "");
      EXPECT_TRUE(holds(text));
      EXPECT_EQ(Show("no description #" + text + "#"), "");
      EXPECT_FALSE(holds(text));
    }
  }
}

}  // namespace
