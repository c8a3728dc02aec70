// Data source registration and the program's one database connection.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/Db.h"
#include "common/Settings.h"
#include "store/Session.h"

namespace store {

// The simulator's data source name and database file name.
inline constexpr const char* kSimulatorDsn = "hwqate36";
inline constexpr const char* kSimulatorDbFile = "commandsbackup.db";

// The settings file that keeps the data sources (per-user folder).
std::filesystem::path DataSourceSettingsFile();

// Records the data source `name` pointing at `databasePath` in the settings
// store, overwriting what it held. No password is kept.
void RegisterUserDsn(const std::string& name, const std::string& databasePath);

// The database file a data source points at; empty when it is not registered.
std::string DataSourcePath(const std::string& name);

// The core of the main window: Open registers the data source and opens
// the connection, Close closes it.
class DataSource {
 public:
  // Throws common::DbError naming the database file when it cannot be opened.
  void Open();
  void Close();
  bool Loaded() const { return db_ != nullptr; }
  common::Db& DbConnection() { return *db_; }
  Session& session() { return *session_; }

 private:
  std::unique_ptr<common::Db> db_;
  std::unique_ptr<Session> session_;
};

}  // namespace store
