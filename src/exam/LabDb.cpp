/*
 * Finds the lab database file under the data folder and opens a connection to the file that a
 * registered data source names.
 */
#include "exam/LabDb.h"

#include "common/Paths.h"
#include "store/DataSource.h"

namespace exam {

std::filesystem::path LabDatabaseFile() { return common::DataDir() / "vantry" / kLabDbFile; }

common::Db OpenLabConnection(const std::string& dsnName) {
  std::string path = store::DataSourcePath(dsnName);
  if (path.empty()) throw common::DbError("the data source " + dsnName + " is not registered");
  return common::Db::OpenCopy(path);
}

}  // namespace exam
