#include "exam/LabDb.h"

#include "common/Paths.h"
#include "shell/DataSource.h"

namespace exam {

std::filesystem::path LabDatabaseFile() { return common::DataDir() / "vantry" / kLabDbFile; }

common::Db OpenLabConnection(const std::string& dsnName) {
  std::string path = shell::DataSourcePath(dsnName);
  if (path.empty()) throw common::DbError("the data source " + dsnName + " is not registered");
  return common::Db::OpenCopy(path);
}

}  // namespace exam
