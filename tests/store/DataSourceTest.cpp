/*
 * Tests registering user data sources and opening the shipped command database through
 * store::DataSource. Each test gets a fresh scratch directory as the user directory, so the
 * data-source settings file starts empty and is deleted afterwards. Teardown also resets the data
 * directory to the shipped one, because one test points it at a folder with no database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Paths.h"
#include "common/Settings.h"
#include "store/DataSource.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;

class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    user_ = testsupport::NewScratchDir("kestrine-dsn");
    common::SetUserDir(user_);
  }
  void TearDown() override {
    common::SetDataDir(testsupport::DataDir());
    fs::remove_all(user_);
  }
  fs::path user_;
};

// Registering a name a second time replaces its earlier path, and the settings file never holds a
// password entry.
TEST_F(DataSourceTest, RegisteringTwiceRewritesTheSameValuesAndKeepsNoPassword) {
  store::RegisterUserDsn("hwqate36", "/other/file.db");
  store::RegisterUserDsn("hwqate36", "/opt/my apps/commandsbackup.db");
  store::RegisterUserDsn("tolv5", "/opt/my apps/commandsbackup_vantry.db");
  EXPECT_EQ(store::DataSourcePath("hwqate36"), "/opt/my apps/commandsbackup.db");
  EXPECT_EQ(store::DataSourcePath("tolv5"), "/opt/my apps/commandsbackup_vantry.db");
  std::ifstream in(store::DataSourceSettingsFile());
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find("PWD"), std::string::npos);
  EXPECT_EQ(all.find("Pavok"), std::string::npos);
}

TEST_F(DataSourceTest, MainWindowLoadOpensTheShippedDatabase) {
  common::SetDataDir(testsupport::DataDir());
  store::DataSource main;
  main.Open();
  ASSERT_TRUE(main.Loaded());
  EXPECT_GT(main.DbConnection().Scalar("SELECT count(*) FROM device_def")->Int(), 0);
  EXPECT_FALSE(main.session().RouterOnlyMode || main.session().SwitchOnlyMode);
  main.Close();
  EXPECT_FALSE(main.Loaded());
}

// When the data directory has no database, Open throws a DbError whose message names
// commandsbackup.db, and the source stays unloaded.
TEST_F(DataSourceTest, AMissingDatabaseIsReportedByName) {
  common::SetDataDir(user_ / "nowhere");
  store::DataSource main;
  try {
    main.Open();
    FAIL() << "the load should fail";
  } catch (const common::DbError& e) {
    EXPECT_NE(std::string(e.what()).find("commandsbackup.db"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(main.Loaded());
}
