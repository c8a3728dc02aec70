// A variable name on a tree line that the console would store nowhere stops
// the build, naming the line; the names the console completes with the
// interface or line it is in, the device's own marked as such, and a
// router's interface columns, pass. So does an action no handler serves, on
// a one-word command as on a longer one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BuildSources.h"
#include "CommandTreeSource.h"
#include "common/Text.h"

namespace {

// The build's complaint about `tree`, or "" when it compiles.
std::string Compile(const std::string& tree) {
  common::Db db = buildtest::SourcesWithoutTree();
  return buildtest::Complaint(tree, [&](const std::filesystem::path& file) {
    dbbuild::LoadCommandTree(db, file, {"modes.exit", "interface.enter", "variables.write", "accepted"});
  });
}

TEST(CommandTreeBuild, RefusesVariablesStoredNowhere) {
  const buildtest::LineCase cases[] = {
      {"[router (config)#]", "hostname <WORD> {hostname} | name", nullptr},
      {"[router (config)#]", "hostname <WORD> {hostnme} | name", "hostnme"},
      {"[router (config)#]", "hostname <WORD> {HostName} | name", nullptr},  // names compare without case
      // Completed with the line: "pass" is linevty_pass, but only there.
      {"[router (config-line)#]", "password <WORD> {pass} | word", nullptr},
      {"[router (config)#]", "password <WORD> {pass} | word", "pass"},
      {"[router (config-line)#]", "password <WORD> {passwd} | word", "passwd"},
      // A router's interface modes write their row's columns.
      {"[router (config-if)#]", "bandwidth <BANDWIDTH> {bandwidth} | speed", nullptr},
      {"[router (config-if)#]", "bandwidth <BANDWIDTH> {bandwith} | speed", "bandwith"},
      {"[router (config-if)#]", "bandwidth <BANDWIDTH> {ref} | speed", "ref"},  // ties the row, no setting
      {"[router (config-subif)#]", "description <LINE> {description} | text", nullptr},
      {"[router (config-subif)#]", "bandwidth <BANDWIDTH> {bandwidth} | speed", "bandwidth"},
      // A switch's interfaces keep configuration variables.
      {"[switch (config-if)#]", "duplex <DUPLEX_TYPE> {duplex} | duplex", nullptr},
      {"[switch (config-if)#]", "duplex <DUPLEX_TYPE> {dupplex} | duplex", "dupplex"},
      // A name marked as the device's own is a variable as it stands, never
      // the end of one that the port completes; a router's interface row
      // has none.
      {"[switch (config-if)#]", "description <LINE> {@description} | text", nullptr},
      {"[switch (config-if)#]", "description <LINE> {@descripton} | text", "@descripton"},
      {"[switch (config-if)#]", "duplex <DUPLEX_TYPE> {@duplex} | duplex", "@duplex"},
      {"[router (config-if)#]", "description <LINE> {@description} | text", "@description"},
      // Every name of a line counts, not only the first.
      {"[router (config)#]", "ip route <A.B.C.D> <A.B.C.D> <A.B.C.D> {ip_route ip_route_mask ip_route_nexthop} | hop",
       "ip_route_nexthop"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    // Every shorter path needs its own line; the fixture gives them.
    std::string tree = std::string(c.heading) + "\n";
    std::string path;
    for (const auto& w : common::SplitWords(line.substr(0, line.find(" {")))) {
      if (!path.empty()) tree += path + " ... | help\n";
      path += (path.empty() ? "" : " ") + w;
    }
    // Each complete line names its action; these only write their variables.
    line.insert(line.find(" | "), " => variables.write");
    tree += line + "\n";
    std::string error = Compile(tree);
    if (!c.refused) {
      EXPECT_EQ(error, "") << c.heading << " " << c.line;
    } else {
      EXPECT_NE(error.find(":" + std::to_string(std::count(tree.begin(), tree.end(), '\n')) + ": "), std::string::npos)
          << c.line << " -> " << error;
      EXPECT_NE(error.find(std::string(" named ") + c.refused), std::string::npos) << c.line << " -> " << error;
    }
  }
}

TEST(CommandTreeBuild, RefusesActionsNoHandlerServes) {
  struct Case {
    const char* tree;
    int line;             // the line refused
    const char* refused;  // what the complaint names, or nullptr
  };
  const Case cases[] = {
      {"[router #]\nexit => modes.exit | leave\n", 0, nullptr},
      {"[router #]\nexit => modes.exits | leave\n", 2, "modes.exits"},
      {"[router (config)#]\ninterface ... | if\ninterface loopback => interface.enter | lo\n", 0, nullptr},
      {"[router (config)#]\ninterface ... | if\ninterface loopback => interface.entre | lo\n", 3, "interface.entre"},
      // A one-word command that also takes further words ends at its marker,
      // which carries the action.
      {"[router #]\nexit => modes.exit | leave\nexit now => accepted | at once\n", 0, nullptr},
      {"[router #]\nexit => modes.quit | leave\nexit now => accepted | at once\n", 2, "modes.quit"},
      // A word that cannot end a command names the refusal of what goes on from it.
      {"[router #]\nexit ... => modes.exit | leave\nexit now => accepted | at once\n", 0, nullptr},
      {"[router #]\nexit ... => modes.quit | leave\nexit now => accepted | at once\n", 2, "modes.quit"},
      // Every complete command names its action, if only that its line says all.
      {"[router #]\nexit | leave\n", 2, "names its action"},
      {"[router #]\nexit => modes.exit | leave\nexit now | at once\n", 3, "names its action"},
  };
  for (const auto& c : cases) {
    std::string error = Compile(c.tree);
    if (!c.refused) {
      EXPECT_EQ(error, "") << c.tree;
      continue;
    }
    EXPECT_NE(error.find(":" + std::to_string(c.line) + ": "), std::string::npos) << c.tree << " -> " << error;
    EXPECT_NE(error.find(c.refused), std::string::npos) << c.tree << " -> " << error;
  }
}

// A line taken only whole is a complete one-word command whose action alone
// says what it does: nothing may continue it, and it enters no mode, writes
// no variable and prints no text of its own.
TEST(CommandTreeBuild, OnlyACompleteOneWordCommandIsTakenWhole) {
  struct Case {
    const char* tree;
    int line;  // the line refused, 0 when the tree compiles
  };
  const Case cases[] = {
      {"[router #]\nexit whole => modes.exit | leave\n", 0},
      {"[router #]\nexit whole | leave\n", 2},  // still names its action
      {"[router #]\nexit whole ... => modes.exit | leave\nexit now => accepted | at once\n", 2},
      {"[router #]\nexit whole => modes.exit | leave\nexit now => accepted | at once\n", 2},
      {"[router #]\nexit => modes.exit | leave\nexit now whole => accepted | at once\n", 3},
      {"[router #]\nexit whole -> > => modes.exit | leave\n", 2},
      {"[router #]\nexit whole say \"bye\" => modes.exit | leave\n", 2},
      {"[router #]\nexit whole disabled => modes.exit | leave\n", 2},
      {"[router (config)#]\nhostname whole {hostname} => variables.write | name\n", 2},
  };
  for (const auto& c : cases) {
    std::string error = Compile(c.tree);
    if (c.line == 0) {
      EXPECT_EQ(error, "") << c.tree;
      continue;
    }
    EXPECT_NE(error.find(":" + std::to_string(c.line) + ": "), std::string::npos) << c.tree << " -> " << error;
  }
}

// A router mode section may keep its lines to some routing processes
// (tests/console/RouterModeHelpTest.cpp types them); a word offered where
// nothing may follow it, or processes anywhere but in the router mode, stop
// the build.
TEST(CommandTreeBuild, RouterModeLinesKeptToProcesses) {
  const std::string tree =
      "[router (config-router)#]\nnetwork ... | net\n"
      "[router (config-router)# rip eigrp]\nnetwork <A.B.C.D> => accepted | address\n"
      "[router (config-router)# ospf]\nnetwork <A.B.C.D> <A.B.C.D> => accepted | wildcard\n";
  EXPECT_EQ(Compile(tree), "");

  struct Case {
    std::string tree;
    int line;  // the line refused
    const char* refused;
  } cases[] = {
      {"[router (config-router)#]\narea ... | area\n[router (config-router)# ospf]\narea <AREA_ID> => accepted | id\n",
       2, "under rip eigrp"},
      {"[router (config)# ospf]\nhostname => accepted | name\n", 1, "routing processes"},
      {"[router (config-router)# (config)# ospf]\nexit => accepted | leave\n", 1, "routing processes"},
      {"[router (config-router)# isis]\nexit => accepted | leave\n", 1, "isis"},
  };
  for (const auto& c : cases) {
    std::string error = Compile(c.tree);
    EXPECT_NE(error.find(":" + std::to_string(c.line) + ": "), std::string::npos) << c.tree << " -> " << error;
    EXPECT_NE(error.find(c.refused), std::string::npos) << c.tree << " -> " << error;
  }
}

// A switch's section may keep its lines to some switch models (a 1912's
// Ethernet ports; tests/designer/DesignedSwitchPortsTest.cpp types them);
// models named for any other kind stop the build.
TEST(CommandTreeBuild, SwitchLinesKeptToModels) {
  const std::string tree =
      "[switch (config)#]\ninterface ... | int\n"
      "[switch (config)# 1912]\ninterface Ethernet ... | et\ninterface Ethernet <PNUM> => accepted | port\n"
      "[switch (config)# 2950]\ninterface FastEthernet ... | fa\ninterface FastEthernet <PNUM> => accepted | port\n";
  EXPECT_EQ(Compile(tree), "");
  struct Case {
    std::string tree;
    int line;
    const char* refused;
  } cases[] = {
      {"[router (config)# 1912]\nhostname => accepted | name\n", 1, "switch models"},
      {"[router switch (config)# 2950]\nhostname => accepted | name\n", 1, "switch models"},
      {"[switch (config)# 2960]\nhostname => accepted | name\n", 1, "2960"},
  };
  for (const auto& c : cases) {
    std::string error = Compile(c.tree);
    EXPECT_NE(error.find(":" + std::to_string(c.line) + ": "), std::string::npos) << c.tree << " -> " << error;
    EXPECT_NE(error.find(c.refused), std::string::npos) << c.tree << " -> " << error;
  }
}

// A "no" line is also taken with the values of the lines it takes back:
// the build gives it their further words, with its own variables and
// action, where they write what it takes back. A line that writes another
// setting, a path the source gives its own line and a "no" line marked bare
// keep theirs; bare is for complete "no" lines alone.
TEST(CommandTreeBuild, ANoLineTakesTheValuesOfTheLinesItTakesBack) {
  const std::string tree =
      "[router (config)#]\n"
      "enable ... | en\n"
      "enable password ... | pw\n"
      "enable password <WORD> {enable_password} => variables.write | the password\n"
      "enable secret ... | sc\n"
      "enable secret <WORD> {secret_password} => variables.write | the secret\n"
      "hostname ... | hn\n"
      "hostname <WORD> {hostname} => variables.write | the name\n"
      "banner ... | bn\n"
      "banner motd ... | motd\n"
      "banner motd <BANNER> {banner_motd} => variables.write | the banner\n"
      "no ... | negate\n"
      "no enable {enable_password} => variables.write | no password\n"
      "no hostname {hostname} bare => variables.write | no name\n"
      "no banner ... | no banner\n"
      "no banner motd {banner_motd} = unassigned => variables.write | no banner\n"
      "no banner motd <BANNER> => accepted | its own\n";
  common::Db db = buildtest::SourcesWithoutTree();
  ASSERT_EQ(buildtest::Complaint(tree,
                                 [&](const std::filesystem::path& file) {
                                   dbbuild::LoadCommandTree(db, file, {"variables.write", "accepted"});
                                 }),
            "");
  // The action and variables of the command that ends at `path`, and the
  // help of its last word; "" where none ends there.
  auto ending = [&](const std::string& path) {
    const auto depth = common::SplitWords(path).size() - 1;
    for (std::size_t table : {depth, depth + 1}) {
      const std::string name = "tblsublabcmds" + std::to_string(table);
      for (auto& r :
           db.Query("SELECT command, action, varname1, implied, morewords, path FROM " + name + " WHERE path = ?",
                    {path})
               .rows) {
        const bool end = r[0].Text() == "end_cmd" || (r[4].Int() == 0 && !r[1].Text().empty());
        if (end) return r[1].Text() + " {" + r[2].Text() + "}" + (r[3].Text().empty() ? "" : " = " + r[3].Text());
      }
    }
    return std::string();
  };
  EXPECT_EQ(ending("no enable password <WORD>"), "variables.write {enable_password}");
  EXPECT_EQ(ending("no enable secret <WORD>"), "") << "writes another setting than \"no enable\" takes back";
  EXPECT_EQ(ending("no hostname <WORD>"), "") << "its \"no\" line is bare";
  EXPECT_EQ(ending("no banner motd <BANNER>"), "accepted {}") << "the source's own line holds";
  EXPECT_EQ(ending("no enable"), "variables.write {enable_password}");

  const struct {
    const char* tree;
    int line;  // the line refused
  } refused[] = {
      {"[router (config)#]\nhostname ... | hn\nhostname <WORD> {hostname} bare => variables.write | name\n", 3},
      {"[router (config)#]\nno ... bare | negate\nno hostname {hostname} => variables.write | name\n", 2},
  };
  for (const auto& c : refused) {
    const std::string error = Compile(c.tree);
    EXPECT_NE(error.find(":" + std::to_string(c.line) + ": "), std::string::npos) << c.tree << " -> " << error;
    EXPECT_NE(error.find("bare"), std::string::npos) << c.tree << " -> " << error;
  }
}

}  // namespace
