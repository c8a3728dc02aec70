/*
 * Builds a test database from the shipped sources and turns a reader's thrown message into a
 * string.
 */
#include "BuildSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "CommandTreeSource.h"
#include "ConfigTemplateSource.h"
#include "LayoutCopies.h"
#include "common/TextFile.h"
#include "support/ScratchDir.h"

namespace buildtest {

namespace fs = std::filesystem;

common::Db SourcesWithoutTree() {
  common::Db db;
  fs::path src = KESTRINE_DB_SOURCES;
  std::vector<fs::path> sql;
  for (auto& e : fs::directory_iterator(src))
    if (e.path().extension() == ".sql") sql.push_back(e.path());
  // directory_iterator gives no order, so the scripts run sorted by name; each one's layout copies
  // run right after it.
  std::sort(sql.begin(), sql.end());
  for (auto& f : sql) {
    std::string text;
    EXPECT_TRUE(common::ReadTextFile(f, text)) << f;
    db.ExecScript(text);
    dbbuild::RunLayoutCopies(db, text);
  }
  dbbuild::LoadConfigTemplate(db, src / "config_template.txt");
  dbbuild::LoadPlaceholders(db, src / "placeholders.txt");
  return db;
}

std::string Complaint(const std::string& text, const std::function<void(const fs::path&)>& read) {
  const testsupport::ScratchDir dir("build-source");
  const fs::path file = dir / "source.txt";
  {
    std::ofstream out(file);
    out << text;
  }
  std::string error;
  // Only std::exception is caught; its message becomes the complaint, and "" means the file was
  // accepted.
  try {
    read(file);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return error;
}

}  // namespace buildtest
