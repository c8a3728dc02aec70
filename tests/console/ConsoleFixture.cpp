#include "ConsoleFixture.h"

#include "ScriptParser.h"
#include "common/Text.h"
#include "store/RouterVariables.h"

namespace consoletest {

// The result is reset first, so flags from the previous line never carry over to this one.
void FakeInterpreter::ExecuteCommand(store::Session& s) {
  s.cmd = store::CommandResult{};
  auto& c = s.cmd;
  if (s.CmdLine.starts_with("mode ")) {
    c.CmdFound = c.CmdEnabled = true;
    s.pos.Mode = store::ModeOfPrompt(s.CmdLine.substr(5));
    s.CmdResponse = "nill";
    return;
  }
  // Applies only when everything after "show " is digits. For example, "show 25" appends line1 to
  // line25 and sets MorePaging, since 25 > 20.
  if (s.CmdLine.starts_with("show ") && s.CmdLine.find_first_not_of("0123456789", 5) == std::string::npos) {
    int n = std::stoi(s.CmdLine.substr(5));
    c.CmdFound = c.CmdEnabled = true;
    s.CmdResponse = "nill";
    for (int i = 1; i <= n; ++i) s.term.PagedOutput += "line" + std::to_string(i) + "\r\n";
    s.term.PagedOutputReady = true;
    s.term.MorePaging = n > 20;
    return;
  }
  // A line that is not in the map leaves the freshly reset result as it is.
  auto it = lines.find(s.CmdLine);
  if (it == lines.end()) return;
  const Scripted& l = it->second;
  c.CmdFound = l.found;
  c.CmdEnabled = l.enabled;
  c.CmdAmbiguous = l.ambiguous;
  c.CmdIncomplete = l.incomplete;
  // CmdKeywords is filled by index, so a script must not give more keywords than it holds.
  for (std::size_t i = 0; i < l.keywords.size(); ++i) c.CmdKeywords[i] = l.keywords[i];
  if (!l.mode.empty()) s.pos.Mode = store::ModeOfPrompt(l.mode);
  s.CmdResponse = l.response;
  c.Request = l.request;
  c.WholeWordLine = l.wholeWordLine;
  // The action runs last, so it sees, and can change, everything set above.
  if (l.action) l.action(s);
}

// For example, "sh ip" gives two help words with index 1, the last word. The reply ends with the
// prompt again.
interpreter::ConsoleAddition FakeInterpreter::ShowContextHelp(store::Session& s) {
  s.interp.HelpWords = common::Split(s.CmdLine, ' ');
  s.interp.HelpWordIndex = static_cast<int>(s.interp.HelpWords.size()) - 1;
  s.interp.HelpRetypePending = true;
  return {"\r\nhelp for " + s.CmdLine + "\r\n" + s.pos.CurHostName + store::PromptOf(s.pos.Mode)};
}

interpreter::ConsoleAddition FakeInterpreter::ShowSupportedCommands(store::Session& s) {
  s.term.RepromptPending = true;
  return {"list of supported Commands in this mode:\r\n" + s.pos.CurHostName + store::PromptOf(s.pos.Mode)};
}

// An Ok-only box is recorded as told and answered Ok; any other box is recorded as asked and takes
// the next queued answer, or Cancel once the queue is empty.
common::Ui::Answer RecordingUi::Ask(const std::string& text, const std::string&, Buttons buttons, Icon) {
  if (buttons == Buttons::Ok) {
    told.push_back(text);
    return Answer::Ok;
  }
  asked.push_back(text);
  if (answers.empty()) return Answer::Cancel;
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

// Members are built in declaration order, and con comes last, so the session, fake, services and
// clock already exist when the Terminal takes them.
ConsoleTest::ConsoleTest() : db(testsupport::ShippedDb()), s(db), con(s, &fake, &services, &clock) { s.ui = &ui; }

void ConsoleTest::Open() { con.Open(); }

void ConsoleTest::Type(const std::string& text) {
  auto parsed = script::ParseScript(text);
  ASSERT_EQ(parsed.error, "");
  for (const auto& step : parsed.steps) {
    const auto* key = std::get_if<console::Key>(&step);
    // A script step that is not a key fails here, ending the typing at that step.
    ASSERT_NE(key, nullptr) << "a device line needs the harness";
    con.Type(*key);
  }
}

std::string ConsoleTest::Screen() const {
  std::string out;
  for (char c : con.tctConsole().Text())
    if (c != '\r') out += c;
  return out;
}

std::string ConsoleTest::CaretLine() const {
  auto lines = console::SplitLines(con.tctConsole().Text());
  // The at call throws if the caret line lies past the split lines.
  return lines.at(con.tctConsole().CaretLine());
}

bool ConsoleTest::CaretAtEndOfLastLine() const {
  const auto& box = con.tctConsole();
  auto lines = console::SplitLines(box.Text());
  std::size_t line = box.CaretLine();
  for (std::size_t i = line + 1; i < lines.size(); ++i)
    if (!lines[i].empty()) return false;
  // The caret is at the end of its line when the next CRLF at or after it is at its own position.
  // For example, in "R1>\r\n" with SelStart 3 the search returns 3, giving true.
  std::size_t end = box.Text().find("\r\n", box.SelStart());
  return (end == std::string::npos ? box.Text().size() : end) == box.SelStart();
}

void ConsoleTest::SetPassword(const std::string& variable, const std::string& value, const std::string& device) {
  store::RouterVariables vars(db, s.tables);
  // Writes the variable into the session's tables for that device, and fails the test if the write
  // is refused.
  ASSERT_TRUE(vars.Set(variable, device, value));
}

}  // namespace consoletest
