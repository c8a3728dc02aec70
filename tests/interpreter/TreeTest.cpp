// The shipped command tree itself: what the interpreter, the help layouts and
// the executors rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "commands/DeviceVariables.h"
#include "common/Text.h"
#include "store/ConsoleMode.h"
#include "store/DeviceKind.h"
#include "support/TestDb.h"

namespace {

class TreeTest : public ::testing::Test {
 protected:
  common::Db db = testsupport::ShippedDb();

  static std::string Table(int n) { return n == 0 ? "tblsublabcmds" : "tblsublabcmds" + std::to_string(n); }

  std::set<std::string> Lower(const common::Recordset& rs, int col) {
    std::set<std::string> out;
    for (auto& r : rs.rows) out.insert(common::ToLower(r[col].Text()));
    return out;
  }
  std::set<std::string> Columns(const std::string& table) {
    return Lower(db.Query("SELECT name FROM pragma_table_info(?)", {table}), 0);
  }

  // (kind, mode) of every row, found through its first word.
  struct Where {
    long long kind;
    std::string mode;
  };
  std::map<long long, Where> WhereOf(int table) {
    std::map<long long, Where> first, cur;
    for (auto& r : db.Query("SELECT \"index\", ref, commandprompt FROM tblsublabcmds").rows)
      first[r[0].Int()] = {r[1].Int(), r[2].Text()};
    cur = first;
    for (int n = 1; n <= table; ++n) {
      std::map<long long, Where> next;
      for (auto& r : db.Query("SELECT \"index\", ref FROM " + Table(n)).rows) next[r[0].Int()] = cur.at(r[1].Int());
      cur = next;
    }
    return cur;
  }
};

TEST_F(TreeTest, EveryRowHangsUnderAParentAndEveryPlaceholderIsKnown) {
  auto known = db.Query("SELECT placeholder FROM tblevalsyntax");
  std::set<std::string> placeholders;
  for (auto& r : known.rows) placeholders.insert(r[0].Text());
  for (int n = 1; n <= 9; ++n) {
    auto orphans =
        db.Query("SELECT path FROM " + Table(n) + " WHERE ref NOT IN (SELECT \"index\" FROM " + Table(n - 1) + ")");
    EXPECT_TRUE(orphans.Empty()) << Table(n);
    for (auto& r : db.Query("SELECT command, path FROM " + Table(n) + " WHERE command LIKE '<%'").rows)
      EXPECT_TRUE(placeholders.count(r[0].Text())) << r[1].Text();
  }
}

// The console holds kinds and modes as types and reads the tree by their
// stored text: a row the types cannot name would never be found.
TEST_F(TreeTest, EveryFirstWordIsOfAKindAndModesTheConsoleKnows) {
  for (auto& r : db.Query("SELECT ref, commandprompt, newprompt, path FROM tblsublabcmds").rows) {
    auto kind = store::DeviceKindFromNumber(r[0].Int());
    EXPECT_NE(kind, store::DeviceKind::None) << r[3].Text();
    EXPECT_EQ(store::DeviceKindNumber(kind), r[0].Int()) << r[3].Text();
    for (int col : {1, 2}) {
      auto mode = store::ModeOfPrompt(r[col].Text());
      EXPECT_NE(mode, store::ConsoleMode::None) << r[3].Text() << ": " << r[col].Text();
      EXPECT_EQ(store::PromptOf(mode), r[col].Text()) << r[3].Text();
    }
  }
}

TEST_F(TreeTest, KeywordsFitTheHelpLayoutAndEveryWordHasHelp) {
  for (int n = 0; n <= 9; ++n) {
    std::string help = n == 0 ? "helptext" : "commanddesc";
    auto rs = db.Query("SELECT command, " + help + ", path FROM " + Table(n) + " WHERE command <> 'end_cmd'");
    for (auto& r : rs.rows) {
      EXPECT_LE(r[0].Text().size(), 40u) << r[2].Text();
      EXPECT_FALSE(common::Trim(r[1].Text()).empty()) << r[2].Text();
    }
  }
}

TEST_F(TreeTest, RowsThatExpectMoreWordsHaveThem) {
  for (int n = 0; n < 9; ++n) {
    auto rs = db.Query("SELECT path FROM " + Table(n) + " WHERE morewords = 1 AND \"index\" NOT IN (SELECT ref FROM " +
                       Table(n + 1) + ")");
    EXPECT_TRUE(rs.Empty()) << Table(n) << ": " << (rs.Empty() ? "" : rs.At(0, 0).Text());
  }
  EXPECT_TRUE(db.Query("SELECT 1 FROM tblsublabcmds9 WHERE morewords = 1").Empty());
}

// Where a typed "dial", "ip" or "dialer" begins several first words of a mode,
// the word itself is one of them.
TEST_F(TreeTest, ExactFirstWordsExistWhereAShortWordBeginsSeveral) {
  auto modes = db.Query("SELECT DISTINCT ref, commandprompt FROM tblsublabcmds");
  for (auto& m : modes.rows)
    for (const char* w : {"dial", "ip", "dialer"}) {
      auto n = db.Scalar("SELECT count(*) FROM tblsublabcmds WHERE ref = ? AND commandprompt = ? AND command LIKE ?",
                         {m[0], m[1], std::string(w) + "%"});
      if (n->Int() < 2) continue;
      EXPECT_TRUE(
          db.Scalar("SELECT 1 FROM tblsublabcmds WHERE ref = ? AND commandprompt = ? AND command = ?", {m[0], m[1], w}))
          << w << " in " << m[1].Text() << " of kind " << m[0].Text();
    }
}

// Every variable a row lists is one the executors write: a configuration
// variable (completed with the interface or line the mode works on), a
// column of int_det for a router interface, of frame_map for a sub-interface.
TEST_F(TreeTest, VariablesAreOnesTheExecutorsWrite) {
  auto config = Lower(db.Query("SELECT Config_Variable FROM config_template"), 0);
  auto intDet = Columns("int_det"), frameMap = Columns("frame_map");
  auto known = [&](long long kind, const std::string& mode, std::string var) {
    const bool routerInterface = mode == "(config-subif)#" || (mode == "(config-if)#" && kind != 2);
    // The device's own variable, as it stands; a router's interface row has none.
    if (auto own = commands::DeviceVariable(var)) return !routerInterface && config.count(common::ToLower(*own)) > 0;
    var = common::ToLower(var);
    if (mode == "(config-subif)#") return frameMap.count(var) > 0;
    if (mode == "(config-if)#" && kind != 2) return intDet.count(var) > 0;
    if (mode == "(config-line)#")
      return config.count("lineconsole_" + var) && config.count("linevty_" + var) && config.count("lineaux_" + var);
    if (mode == "(config-if)#")  // a switch port, or the VLAN 1 interface that shares the management keys
      return config.count("fastethernet0/1_" + var) || config.count("fastethernet1_" + var);
    if (kind == 3) return config.count(var) || config.count("ethernet0_" + var);
    return config.count(var) > 0;
  };
  int checked = 0;
  for (int n = 0; n <= 9; ++n) {
    auto where = WhereOf(n);
    auto rs = db.Query("SELECT \"index\", path, varname1, varname2, varname3, varname4, varcount FROM " + Table(n) +
                       " WHERE hasvars = 1");
    for (auto& r : rs.rows) {
      const Where& w = where.at(r[0].Int());
      ASSERT_GE(r[6].Int(), 1) << r[1].Text();
      for (int k = 0; k < r[6].Int(); ++k) {
        EXPECT_TRUE(known(w.kind, w.mode, r[2 + k].Text())) << r[1].Text() << ": " << r[2 + k].Text();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 50);
}

// The dispatch and the executors compare these keywords at these positions.
TEST_F(TreeTest, KeywordsTheDispatchComparesAreWhereItLooks) {
  auto has = [&](const std::string& path) {
    for (int n = 0; n <= 9; ++n)
      if (db.Scalar("SELECT 1 FROM " + Table(n) + " WHERE path = ? COLLATE BINARY", {path})) return true;
    return false;
  };
  for (const char* p :
       {"vtp server", "vtp client", "vtp transparent", "ip nat pool <WORD> <A.B.C.D> <A.B.C.D> netmask <A.B.C.D>",
        "ip nat inside source list <ANUM> pool <WORD>", "interface serial <PORT_NUMBER>.<SUBINT_NUM> point-to-point",
        "no frame-relay map", "switchport port-security mac-address sticky <MAC_ADDR>",
        "show interfaces FastEthernet <PNUM> switchport", "banner motd <BANNER>", "interface loopback <LOOPBACK_NUM>"})
    EXPECT_TRUE(has(p)) << p;
}

}  // namespace
