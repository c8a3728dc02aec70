// The tree and the registry agree: every action a tree line names has a
// handler, and every handler is named by some line (an unnamed one is dead
// code, a misspelt name in the tree a command that silently does nothing).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interpreter/ActionRegistry.h"
#include "interpreter/CommandTree.h"
#include "support/TestDb.h"

namespace {

TEST(ActionRegistry, TreeAndRegistryNameTheSameActions) {
  common::Db db = testsupport::ShippedDb();
  std::set<std::string> named;
  // One-word commands name theirs in the first-word table.
  for (auto& r : db.Query("SELECT DISTINCT action FROM tblsublabcmds WHERE action <> ''").rows)
    named.insert(r[0].Text());
  for (int n = 1; n <= interpreter::kWordTables; ++n)
    for (auto& r :
         db.Query("SELECT DISTINCT action FROM tblsublabcmds" + std::to_string(n) + " WHERE action <> ''").rows)
      named.insert(r[0].Text());
  for (const auto& name : named) EXPECT_NE(interpreter::FindAction(name), nullptr) << name << " has no handler";
  for (const auto& name : interpreter::ActionNames()) {
    EXPECT_TRUE(named.count(name)) << name << " is named by no tree line";
    const commands::Action* action = interpreter::FindAction(name);
    EXPECT_TRUE(action->read || action->apply || action->beforeWrite || action->afterWrite || action->lineOnly)
        << name << " has no step";
  }
  EXPECT_EQ(interpreter::FindAction("nat.nothing"), nullptr);
}

// The lines taken only whole are the ways out of a mode, and their actions
// decide where they go in a read step, which no replacement of what lines
// change can drop.
TEST(ActionRegistry, LinesTakenOnlyWholeLeaveTheirModeInAReadStep) {
  common::Db db = testsupport::ShippedDb();
  std::set<std::string> words;
  for (auto& r : db.Query("SELECT command, action FROM tblsublabcmds WHERE whole = 1").rows) {
    words.insert(r[0].Text());
    const commands::Action* action = interpreter::FindAction(r[1].Text());
    ASSERT_NE(action, nullptr) << r[1].Text();
    EXPECT_NE(action->read, nullptr) << r[1].Text();
    EXPECT_EQ(action->apply, nullptr) << r[1].Text();
  }
  EXPECT_EQ(words, (std::set<std::string>{"end", "exit", "logout"}));
}

}  // namespace
