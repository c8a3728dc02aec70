/*
 * Compiles config_template.txt into config_template rows, one per variable with brace ranges
 * expanded, then gives each device of device_def a value for each template variable, taken from
 * default_values.txt or else from the template default. LoadConfigTemplate must run first, because
 * LoadDefaultVariables checks names against config_template and walks its rows in rowid order.
 */
#include "ConfigTemplateSource.h"

#include <map>
#include <set>

#include "SourceError.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/RouterVariables.h"

namespace dbbuild {

using common::Trim;

namespace {

// "FastEthernet0/{1-3}_vlan" -> FastEthernet0/1_vlan, FastEthernet0/2_vlan, FastEthernet0/3_vlan
std::vector<std::string> Expand(const std::string& name) {
  // Only the first brace pair is handled here, and the text after it is expanded recursively, so
  // "S{0-1}/{0-1}" gives S0/0, S0/1, S1/0 and S1/1; a bad later range leaves the whole result
  // empty.
  auto open = name.find('{');
  if (open == std::string::npos) return {name};
  auto close = name.find('}', open);
  auto dash = name.find('-', open);
  long long a = 0, b = 0;
  // A missing brace or dash, an unparsable bound or a reversed range such as {3-1} returns empty,
  // which the caller reports as a bad range.
  if (close == std::string::npos || dash == std::string::npos || dash > close ||
      !common::ParseInt(name.substr(open + 1, dash - open - 1), a) ||
      !common::ParseInt(name.substr(dash + 1, close - dash - 1), b) || a > b)
    return {};
  std::vector<std::string> out;
  for (long long i = a; i <= b; ++i)
    for (auto& rest : Expand(name.substr(close + 1))) out.push_back(name.substr(0, open) + std::to_string(i) + rest);
  return out;
}

bool Meaningful(const std::string& line) { return !line.empty() && line[0] != '#'; }

}  // namespace

void LoadConfigTemplate(common::Db& db, const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = Trim(lines[i]);
    if (!Meaningful(line)) continue;
    // The first " = " splits the name from the default, so a default may itself contain " = ".
    auto eq = line.find(" = ");
    if (eq == std::string::npos) throw SourceError(file, i + 1, "expected \"name = default\"");
    auto names = Expand(Trim(line.substr(0, eq)));
    if (names.empty()) throw SourceError(file, i + 1, "bad range");
    for (auto& n : names) {
      // Names are lower-cased here, so names that differ only in case, or ranges that overlap,
      // count as duplicates.
      if (!seen.insert(common::ToLower(n)).second) throw SourceError(file, i + 1, "variable listed twice: " + n);
      db.Exec("INSERT INTO config_template (Config_Variable, \"default\") VALUES (?, ?)",
              {n, Trim(line.substr(eq + 3))});
    }
  }
}

void LoadDefaultVariables(common::Db& db, const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  // (device, variable) -> value
  std::map<std::pair<std::string, std::string>, std::string> own;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = Trim(lines[i]);
    if (!Meaningful(line)) continue;
    auto colon = line.find(": ");
    auto eq = line.find(" = ");
    if (colon == std::string::npos || eq == std::string::npos || eq < colon)
      throw SourceError(file, i + 1, "expected \"device: name = value\"");
    std::string dev = Trim(line.substr(0, colon)), var = Trim(line.substr(colon + 2, eq - colon - 2));
    if (!db.Scalar("SELECT 1 FROM config_template WHERE Config_Variable = ?", {var}))
      throw SourceError(file, i + 1, "no such variable: " + var);
    if (!db.Scalar("SELECT 1 FROM device_def WHERE Device_Name = ?", {dev}))
      throw SourceError(file, i + 1, "no such device: " + dev);
    // A later line for the same device and variable replaces an earlier one.
    own[{common::ToLower(dev), common::ToLower(var)}] = Trim(line.substr(eq + 3));
  }
  store::RouterVariables vars(db, store::TableSet::Default);
  auto tmpl = db.Query("SELECT Config_Variable, \"default\" FROM config_template ORDER BY rowid");
  for (auto& r : tmpl.rows) vars.AddVariable(r[0].Text());
  auto devices = db.Query("SELECT Device_Name FROM device_def ORDER BY rowid");
  for (auto& d : devices.rows) {
    std::string dev = d[0].Text();
    vars.AddDevice(dev);
    for (auto& r : tmpl.rows) {
      auto it = own.find({common::ToLower(dev), common::ToLower(r[0].Text())});
      // With template default "Router" and no override for R1, R1 gets "Router"; value and
      // pristine both receive that text.
      std::string value = it == own.end() ? r[1].Text() : it->second;
      db.Exec(
          "UPDATE routervariables_def_values SET value = ?, pristine = ? WHERE Config_Variable = ? AND Device_Name = ?",
          {value, value, r[0].Text(), dev});
    }
  }
}

}  // namespace dbbuild
