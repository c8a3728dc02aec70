// The command interpreter as the console calls it.
//
// Contract with the console (src/console):
//
//  * Entered lines. The console sets s.CmdLine to the typed line (host name and
//    mode suffix removed, blank runs collapsed with TrimExtraSpaces, trimmed)
//    and s.CmdResponse to "", then calls ExecuteConsoleLine(s). On return it reads
//    s.cmd (CmdFound, CmdEnabled, CmdIncomplete, CmdAmbiguous, in that order) and prints s.CmdResponse unless it is
//    "nill"; the interpreter has already moved s.pos.Mode, s.pos.CurIntContext, s.pos.CurIntName and the rest of the
//    console state as the command asks. s.cmd is replaced by a fresh CommandResult at the start of every line.
//    ExecuteCommand never throws for anything typed; a database fault raises common::DbError. s.CmdLine is left as the
//    console gave it (no "%" is appended).
//
//  * "?" help. Both help routines return what "?" adds after the console
//    text as it stands (the "?" not in it), so that help costs what it prints,
//    however long the console's text. They also set the flag that tells the
//    console how to write the line again once the box has taken the "?":
//      - ShowContextHelp: s.interp.HelpRetypePending, and the help state
//        s.interp.HelpWords, s.interp.HelpWordIndex, s.interp.HelpTrailingBlank
//        (store::InterpreterState). Precondition: s.CmdLine holds the text after
//        the prompt exactly as typed (not trimmed, blanks not collapsed), not
//        empty. Help evaluates placeholders but changes no console state
//        (current interface, port, loopback number, s.cmd stay as they were).
//      - ShowSupportedCommands: s.term.RepromptPending, and the paging state
//        s.term.MorePaging, s.term.MoreLines, s.term.PagedOutput (emptied again).
//        Its text starts with the list; the console puts it on a line of its
//        own when the text does not end with a line break.
//    The console appends ConsoleAddition::text to the box.
//
//  * Actions. A complete command hands its variables to the configuration
//    executors, then runs the action its tree line names (ActionRegistry.h).
//    A caller that passes its own Changes (Changes.h) replaces what both change
//    for that line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/Changes.h"
#include "store/Session.h"

namespace interpreter {

// What "?" adds to the console text box, after the text it holds.
struct ConsoleAddition {
  std::string text;  // lines joined by CR LF, ending with the new prompt
};

// Resolves the entered line s.CmdLine (one word here, several
// words through ProcessCommandTree) and dispatches a complete command, with
// `changes` in place of what the command would change.
void ExecuteCommand(store::Session& s, const Changes& changes = {});

// A line typed at the console: ExecuteCommand, and a line that a
// configuration sub-mode does not know but global configuration does runs
// there and leaves the console there, as if the sub-mode had been left with
// exit. Any other line keeps the sub-mode and its refusal. The network then
// takes in what the line changed (net::SettleAfterLine), before the next
// line. The guided labs read a line through the same steps,
// with `changes` that change nothing.
void ExecuteConsoleLine(store::Session& s, const Changes& changes = {});

// The walk of a line of two or more words, then the dispatch.
// Called by ExecuteCommand; public for tests.
void ProcessCommandTree(store::Session& s, const Changes& changes = {});

// Runs of blanks become one blank, trailing blanks go, a leading
// run of blanks keeps one blank (the console trims it afterwards).
std::string TrimExtraSpaces(std::string_view text);

// "?" after text: the list of the words that may follow or complete it.
ConsoleAddition ShowContextHelp(store::Session& s);

// "?" on an empty line: the supported-command list, paged by 20 lines.
ConsoleAddition ShowSupportedCommands(store::Session& s);

}  // namespace interpreter
