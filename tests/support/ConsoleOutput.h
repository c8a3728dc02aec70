// The console over the shipped database, with what it printed for a line:
// for tests that type commands on the default network and read the output
// as the learner reads it.
#pragma once

#include <initializer_list>
#include <regex>
#include <string>

#include "commands/show/ShowOutputs.h"
#include "common/Text.h"
#include "support/TypedConsole.h"
#include "support/TypedTwice.h"

namespace testsupport {

class ConsoleWithOutput : public ConsoleOverShippedDb {
 protected:
  static inline const std::string CRLF = "\r\n";

  void SetUp() override {
    con.Open();
    Type("");
  }
  // A line typed while an output is being paged would only turn the page.
  void FinishPaging() {
    for (int page = 0; page < 10 && s.term.MorePaging; ++page) con.Type(console::Key::Char(" "));
  }
  void Type(const std::string& line) {
    FinishPaging();
    for (char c : line) con.Type(console::Key::Char(std::string(1, c)));
    con.Type(console::Key::Of(console::KeyCode::Enter));
    if (looks == Looks::AfterEveryLine) {
      // What `show ip ospf` reads on the device at hand, without moving the console.
      commands::show::Scratch shown;
      commands::show::IpOspf(s, s.pos.CurDeviceColumn, shown);
    }
  }
  // Whether the network is shown after every typed line (TypedTwice.h).
  Looks looks = Looks::Never;
  void Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Type(line);
  }
  // What the console printed for `line`: the text after the typed line up to
  // the prompt that follows it (the page and its --MORE-- when paged).
  std::string Show(const std::string& line) {
    FinishPaging();
    const std::string before = con.tctConsole().Text();
    Type(line);
    std::string printed = con.tctConsole().Text().substr(before.size() + line.size());
    if (printed.rfind(CRLF, 0) == 0) printed.erase(0, 2);
    auto dropEnd = [&](const std::string& end) {
      bool ends = printed.size() >= end.size() && printed.compare(printed.size() - end.size(), end.size(), end) == 0;
      if (ends) printed.erase(printed.size() - end.size());
      return ends;
    };
    while (dropEnd(CRLF)) {
    }
    dropEnd(s.pos.CurHostName + store::PromptOf(s.pos.Mode));
    while (dropEnd(CRLF)) {
    }
    return printed;
  }
  // Everything the console printed for `line`, every page of it.
  std::string AllPages(const std::string& line) {
    FinishPaging();
    const std::string before = con.tctConsole().Text();
    Type(line);
    FinishPaging();
    return con.tctConsole().Text().substr(before.size());
  }
  void MoveTo(const std::string& device) { MoveConsoleTo(s, con, device); }
  // "NAME VALUE;" for each "Interface: NAME" block of an output, VALUE the
  // number after the first `label` of the block ("Cost: ", "BW ").
  static std::string PerInterface(const std::string& text, const std::string& label) {
    return PerBlock(text, "Interface: (\\S+)", label);
  }
  // The same for each interface under a router's own heading ("Serial0 is
  // up, line protocol is up"), as show ip ospf interface lists them.
  static std::string PerHeadedInterface(const std::string& text, const std::string& label) {
    return PerBlock(text, "(\\S+) is [^\\r\\n]*line protocol is ", label);
  }
  static std::string PerBlock(const std::string& text, const std::string& head, const std::string& label) {
    const std::regex block(head + "[\\s\\S]*?" + label + "(\\d+)");
    std::string out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator(); ++it)
      out += (*it)[1].str() + " " + (*it)[2].str() + ";";
    return out;
  }
  // Lines of an output joined with "|", so a table of expectations reads easily.
  static std::string Joined(const std::string& text) {
    std::string out;
    for (const auto& line : common::Split(text, '\n')) {
      std::string l = line;
      if (!l.empty() && l.back() == '\r') l.pop_back();
      out += (out.empty() ? "" : "|") + l;
    }
    return out;
  }
};

}  // namespace testsupport
