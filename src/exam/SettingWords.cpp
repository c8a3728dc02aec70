#include "exam/SettingWords.h"

#include "common/Text.h"
#include "interpreter/CommandTree.h"

namespace exam {

namespace {

// The command's path up to its first placeholder.
std::string UpToValue(const std::string& path) {
  const auto value = path.find('<');
  return common::Trim(value == std::string::npos ? path : path.substr(0, value));
}

const std::string& TreeQuery() {
  static const std::string sql = [] {
    const std::string columns = "SELECT varname1, path, varname2, varname3, varname4 FROM tblsublabcmds";
    std::string out = columns + " WHERE varname1 <> ''";
    for (int t = 1; t <= interpreter::kWordTables; ++t)
      out += " UNION ALL " + columns + std::to_string(t) + " WHERE varname1 <> ''";
    return out;
  }();
  return sql;
}

// A name as the tree gives it: "@" marks a device's own variable written by
// a port's command.
std::string Stored(const common::Value& v, bool& own) {
  std::string name = common::ToLower(v.Text());
  own = name.starts_with("@");
  if (own) name.erase(0, 1);
  return name;
}

}  // namespace

std::shared_ptr<const SettingWords> SettingWords::Of(common::Db& db) {
  return db.KeptValue<SettingWords>("tblsublabcmds", TreeQuery(), {}, [](const common::Recordset& rows) {
    SettingWords out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      bool own = false;
      const std::string name = Stored(rows.At(r, 0), own);
      const std::string path = rows.At(r, 1).Text();
      // The command that sets it, not the one that takes it back; of
      // several (a keyword's choices), the words they share.
      if (path.starts_with("no ")) continue;
      const std::string shown = UpToValue(path);
      auto [at, fresh] = out.byName_.try_emplace(name, shown);
      if (!fresh && !shown.empty() && shown.size() < at->second.size()) at->second = shown;
      if (own) out.ownOnPorts_.insert(common::ToLower(shown));
      for (int v = 2; v <= 4; ++v) {
        bool ownPart = false;
        const std::string part = Stored(rows.At(r, static_cast<std::size_t>(v)), ownPart);
        if (!part.empty() && part != name) out.parts_.try_emplace(part, CommandPart{name, v});
      }
    }
    // A name some command writes first is a setting of its own.
    for (const auto& [name, words] : out.byName_) out.parts_.erase(name);
    return out;
  });
}

std::string SettingWords::Words(const std::string& stored) const {
  auto found = byName_.find(common::ToLower(stored));
  return found == byName_.end() ? std::string() : found->second;
}

std::optional<CommandPart> SettingWords::PartOfCommand(const std::string& stored) const {
  auto found = parts_.find(common::ToLower(stored));
  if (found == parts_.end()) return std::nullopt;
  return found->second;
}

bool SettingWords::TypedOnAPort(const std::string& words) const {
  return ownOnPorts_.count(common::ToLower(words)) > 0;
}

}  // namespace exam
