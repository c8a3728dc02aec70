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

}  // namespace
