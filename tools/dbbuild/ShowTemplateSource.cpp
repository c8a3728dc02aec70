/*
 * Checks every "$" field of the show templates against the names the show engine can resolve: the
 * block's own names, the columns of int_det and the configuration variables in config_template.
 * All of these are compared in lower case except the block's own names. The first empty or
 * unresolved field throws SourceError with the file and line.
 */
#include "ShowTemplateSource.h"

#include <algorithm>
#include <set>
#include <string>

#include "SourceError.h"
#include "commands/show/ShowTemplates.h"
#include "commands/show/TemplateFields.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace dbbuild {

namespace {

using Names = std::set<std::string>;  // lower case: the engine finds fields without regard to case

Names ColumnsOf(common::Db& db, std::initializer_list<const char*> tables) {
  Names names;
  for (const char* table : tables)
    for (auto& r : db.Query("SELECT name FROM pragma_table_info(?)", {std::string(table)}).rows)
      names.insert(common::ToLower(r[0].Text()));
  return names;
}

class FieldCheck {
 public:
  // Both sets are read once, at construction, so config_template must already be filled.
  explicit FieldCheck(common::Db& db) : interfaceSettings_(ColumnsOf(db, {"int_det"})) {
    for (auto& r : db.Query("SELECT Config_Variable FROM config_template").rows)
      deviceVariables_.insert(common::ToLower(r[0].Text()));
  }

  // Whether the engine finds `name` in a block whose fields it looks up in `sources`.
  bool Found(const commands::show::FieldSources& sources, const std::string& name) const {
    // The block's own names are compared exactly, without lowering case.
    if (std::find(sources.own.begin(), sources.own.end(), name) != sources.own.end()) return true;
    // Any port of the switch: every port has the same variables.
    std::string looked = common::ToLower(sources.portPrefixed ? commands::show::PortPrefix("0/1") + name : name);
    return (sources.interfaceSettings && interfaceSettings_.count(looked)) ||
           (sources.deviceVariables && deviceVariables_.count(looked));
  }

 private:
  Names interfaceSettings_, deviceVariables_;
};

}  // namespace

void CheckShowTemplates(common::Db& db, const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  FieldCheck check(db);
  for (const auto& block : commands::show::ParseTemplates(lines)) {
    const auto sources = commands::show::SourcesOf(block.key);
    for (std::size_t i = 0; i < block.body.size(); ++i)
      for (const auto& name : commands::show::FieldNames(block.body[i])) {
        // Body line i is reported i + 1 lines after block.line.
        const std::size_t line = block.line + 1 + i;
        if (name.empty()) throw SourceError(file, line, "a \"$\" names no field");
        if (!check.Found(sources, name))
          throw SourceError(file, line, "\"" + block.key + "\" shows nothing for $" + name + ": no such field");
      }
  }
}

}  // namespace dbbuild
