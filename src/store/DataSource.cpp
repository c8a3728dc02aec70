#include "store/DataSource.h"

#include "common/Paths.h"

namespace store {

std::filesystem::path DataSourceSettingsFile() { return common::UserDir() / "datasources.ini"; }

void RegisterUserDsn(const std::string& name, const std::string& databasePath) {
  common::Settings settings(DataSourceSettingsFile());
  settings.Set(name, "DBQ", databasePath);
  settings.Set(name, "Description", "<Desired Description>");
  settings.Set("ODBC Data Sources", name, "SQLite 3 database");
  // An unwritable settings file is passed over, as the registry calls were:
  // the connection is then opened from the path at hand.
  settings.Save();
}

std::string DataSourcePath(const std::string& name) {
  return common::Settings(DataSourceSettingsFile()).Get(name, "DBQ");
}

void DataSource::Open() {
  std::string path = common::SimulatorDatabase().string();
  RegisterUserDsn(kSimulatorDsn, path);
  std::string registered = DataSourcePath(kSimulatorDsn);
  auto db = std::make_unique<common::Db>(common::Db::OpenCopy(registered.empty() ? path : registered));
  session_ = std::make_unique<Session>(*db);
  db_ = std::move(db);
  session_->SwitchOnlyMode = false;
  session_->RouterOnlyMode = false;
}

void DataSource::Close() {
  session_.reset();
  db_.reset();
}

}  // namespace store
