// Builds the shipped database from the text sources in data/db/:
//   kestrine-dbbuild SOURCE_DIR OUTPUT_FILE [SHOW_TEMPLATES]
// The SQL files run in name order (each followed by its layout copies),
// then the readable sources are compiled. The show template file, when
// given, is checked against the database built.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "CommandTreeSource.h"
#include "ConfigTemplateSource.h"
#include "LayoutCopies.h"
#include "ShowTemplateSource.h"
#include "common/TextFile.h"
#include "interpreter/ActionRegistry.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: kestrine-dbbuild SOURCE_DIR OUTPUT_FILE [SHOW_TEMPLATES]\n";
    return 2;
  }
  fs::path src = argv[1], out = argv[2];
  try {
    common::Db db;
    std::vector<fs::path> sql;
    for (auto& e : fs::directory_iterator(src))
      if (e.path().extension() == ".sql") sql.push_back(e.path());
    std::sort(sql.begin(), sql.end());
    db.Begin();
    for (auto& f : sql) {
      std::string text;
      if (!common::ReadTextFile(f, text)) throw std::runtime_error("cannot read " + f.string());
      try {
        db.ExecScript(text);
        dbbuild::RunLayoutCopies(db, text);
      } catch (const std::exception& e) {
        throw std::runtime_error(f.string() + ": " + e.what());
      }
    }
    dbbuild::LoadConfigTemplate(db, src / "config_template.txt");
    dbbuild::LoadDefaultVariables(db, src / "default_values.txt");
    dbbuild::LoadPlaceholders(db, src / "placeholders.txt");
    auto names = interpreter::ActionNames();
    dbbuild::LoadCommandTree(db, src / "commandtree.txt", std::set<std::string>(names.begin(), names.end()));
    if (argc == 4) dbbuild::CheckShowTemplates(db, argv[3]);
    db.Commit();
    db.SaveTo(out.string());
  } catch (const std::exception& e) {
    std::cerr << "kestrine-dbbuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
