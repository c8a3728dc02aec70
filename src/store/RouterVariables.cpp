#include "store/RouterVariables.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "common/Text.h"

namespace store {

using common::Params;

RouterVariables::RouterVariables(common::Db& db, TableSet set)
    : db_(db),
      set_(set),
      rows_(TableName(set, Tbl::RouterVariables)),
      devices_(rows_ + "_devices"),
      values_(rows_ + "_values") {}

std::vector<std::string> RouterVariables::Devices() {
  std::vector<std::string> out;
  db_.Each("SELECT Device_Name FROM " + devices_ + " ORDER BY pos, rowid", {},
           [&](const common::Row& r) { out.push_back(r.Text(0)); });
  return out;
}

std::vector<std::string> RouterVariables::Variables() {
  std::vector<std::string> out;
  db_.Each("SELECT Config_Variable FROM " + rows_ + " ORDER BY rowid", {},
           [&](const common::Row& r) { out.push_back(r.Text(0)); });
  return out;
}

bool RouterVariables::HasDevice(const std::string& device) {
  return db_.Scalar("SELECT 1 FROM " + devices_ + " WHERE Device_Name = ?", {device}).has_value();
}

// A variable's rows are read and written under its name, so that what was
// built from some variables stays standing while others are written.
std::optional<std::string> RouterVariables::Get(const std::string& variable, const std::string& device) {
  common::Db::KeyScope key(db_, variable);
  auto v =
      db_.Scalar("SELECT value FROM " + values_ + " WHERE Config_Variable = ? AND Device_Name = ?", {variable, device});
  if (!v) return std::nullopt;
  return v->Text();
}

bool RouterVariables::Set(const std::string& variable, const std::string& device, const std::string& value) {
  common::Db::KeyScope key(db_, variable);
  return db_.Exec("UPDATE " + values_ + " SET value = ? WHERE Config_Variable = ? AND Device_Name = ?",
                  {value, variable, device}) > 0;
}

RouterVariables::Values RouterVariables::DeviceValues(const std::string& device) {
  Values out;
  for (auto& r : db_.Query("SELECT r.Config_Variable, v.value FROM " + rows_ + " r JOIN " + values_ +
                               " v ON v.Config_Variable = r.Config_Variable WHERE v.Device_Name = ? ORDER BY r.rowid",
                           {device})
                     .rows)
    out.emplace_back(r[0].Text(), r[1].Text());
  return out;
}

std::vector<RouterVariables::Cell> RouterVariables::Row(const std::string& variable) {
  common::Db::KeyScope key(db_, variable);
  std::vector<Cell> out;
  auto rs = db_.Query("SELECT d.Device_Name, v.value, v.pristine FROM " + devices_ + " d JOIN " + values_ +
                          " v ON v.Device_Name = d.Device_Name WHERE v.Config_Variable = ? ORDER BY d.pos, d.rowid",
                      {variable});
  for (auto& r : rs.rows) {
    if (set_ == TableSet::Default) out.push_back({r[0].Text(), true, r[2].Text()});
    out.push_back({r[0].Text(), false, r[1].Text()});
  }
  return out;
}

std::vector<std::vector<std::string>> RouterVariables::AllValues(const std::vector<std::string>& devices,
                                                                 const std::vector<std::string>& variables) {
  // A name may stand at several places: each of them takes its value.
  auto places = [](const std::vector<std::string>& names) {
    std::unordered_map<std::string, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < names.size(); ++i) at[common::ToLower(names[i])].push_back(i);
    return at;
  };
  const auto deviceAt = places(devices), variableAt = places(variables);
  std::vector<std::vector<std::string>> out(devices.size(), std::vector<std::string>(variables.size()));
  // A save reads every cell of the network: each is read in place, looked
  // up through one buffer and copied once.
  std::string key;
  auto lowered = [&key](const common::Row& r, int i) -> const std::string& {
    if (auto v = r.View(i))
      key.assign(*v);
    else
      key = r.Get(i).Text();
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
  };
  db_.Each("SELECT Config_Variable, Device_Name, value FROM " + values_, {}, [&](const common::Row& r) {
    auto d = deviceAt.find(lowered(r, 1));
    if (d == deviceAt.end()) return;
    auto v = variableAt.find(lowered(r, 0));
    if (v == variableAt.end()) return;
    const auto text = r.View(2);
    for (std::size_t di : d->second)
      for (std::size_t vi : v->second) {
        if (text)
          out[di][vi].assign(*text);
        else
          out[di][vi] = r.Get(2).Text();
      }
  });
  return out;
}

std::optional<std::string> RouterVariables::StartingValue(const std::string& variable) {
  auto v = db_.Scalar("SELECT \"default\" FROM config_template WHERE Config_Variable = ?", {variable});
  if (!v) return std::nullopt;
  return v->Text();
}

std::string RouterVariables::FindDevice(const std::string& variable, const std::string& value) {
  // An empty value also matches a cell never written (NULL), as Row reads it.
  if (value.empty()) {
    for (auto& c : Row(variable))
      if (!c.pristine && c.value.empty()) return c.device;
    return {};
  }
  // The path search asks this for every target: one indexed read of the
  // matching cell, not the variable's whole row. Values compare exactly.
  common::Db::KeyScope key(db_, variable);
  auto device = db_.Scalar("SELECT d.Device_Name FROM " + devices_ + " d JOIN " + values_ +
                               " v ON v.Device_Name = d.Device_Name WHERE v.Config_Variable = ? AND v.value = ? "
                               "COLLATE BINARY ORDER BY d.pos, d.rowid LIMIT 1",
                           {variable, value});
  return device ? device->Text() : std::string();
}

std::vector<std::string> RouterVariables::DevicesWith(const std::string& variable, const std::string& value) {
  // A model build asks this for a setting few devices change: the variable's
  // cells by their index, neither joined to the devices nor sorted.
  common::Db::KeyScope key(db_, variable);
  auto rs = db_.Query("SELECT Device_Name FROM " + values_ + " WHERE Config_Variable = ? AND value = ? COLLATE BINARY",
                      {variable, value});
  std::vector<std::string> out;
  for (auto& r : rs.rows) out.push_back(r[0].Text());
  return out;
}

void RouterVariables::AddVariable(const std::string& variable) {
  db_.Exec("INSERT INTO " + rows_ + " (Config_Variable) VALUES (?)", {variable});
  db_.Exec(
      "INSERT OR IGNORE INTO " + values_ + " (Config_Variable, Device_Name) SELECT ?, Device_Name FROM " + devices_,
      {variable});
}

void RouterVariables::AddDevice(const std::string& device) {
  db_.Exec("INSERT INTO " + devices_ + " (pos, Device_Name) SELECT coalesce(max(pos), 0) + 1, ? FROM " + devices_,
           {device});
  db_.Exec(
      "INSERT OR IGNORE INTO " + values_ + " (Config_Variable, Device_Name) SELECT Config_Variable, ? FROM " + rows_,
      {device});
}

void RouterVariables::AddTemplateVariables() {
  db_.Exec("INSERT INTO " + rows_ +
           " (Config_Variable) SELECT coalesce(Config_Variable, '') FROM config_template ORDER BY rowid");
  db_.Exec("INSERT OR IGNORE INTO " + values_ +
           " (Config_Variable, Device_Name) SELECT t.Config_Variable, d.Device_Name "
           "FROM config_template t CROSS JOIN " +
           devices_ + " d");
}

void RouterVariables::AddDevices(const std::vector<std::pair<std::string, Values>>& devices,
                                 const std::optional<std::string>& unlisted) {
  for (auto& d : devices)
    db_.Exec("INSERT INTO " + devices_ + " (pos, Device_Name) SELECT coalesce(max(pos), 0) + 1, ? FROM " + devices_,
             {d.first});
  // The values a device lists go in first, in the order of the (variable,
  // device) index, which keeps the inserts cheap, in statements of up to a
  // few hundred rows; the variables it does not list then take `unlisted` in
  // one statement per device. A file lists a few of the template's variables.
  auto variables = Variables();
  std::vector<std::string> lower;
  lower.reserve(variables.size());
  for (auto& v : variables) lower.push_back(common::ToLower(v));
  // By lower-case name, table order among equal names.
  std::vector<std::size_t> order(variables.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lower[a] < lower[b]; });
  // A listed name finds the variable of its own letter case, else the first
  // of its name in any case. A device lists few of the many variables: a
  // search for each costs less than a lookup table built for each load.
  auto positionOf = [&](const std::string& variable) -> std::optional<std::size_t> {
    const std::string low = common::ToLower(variable);
    auto first = std::lower_bound(order.begin(), order.end(), low,
                                  [&](std::size_t i, const std::string& name) { return lower[i] < name; });
    std::optional<std::size_t> found;
    for (auto it = first; it != order.end() && lower[*it] == low; ++it) {
      if (variables[*it] == variable) return *it;
      if (!found) found = *it;
    }
    return found;
  };
  std::vector<std::pair<std::string, std::vector<const std::string*>>> columns;
  for (auto& [device, values] : devices) {
    columns.emplace_back(common::ToLower(device), std::vector<const std::string*>(variables.size(), nullptr));
    for (auto& [variable, value] : values)
      if (auto at = positionOf(variable)) columns.back().second[*at] = &value;
  }
  std::vector<std::size_t> deviceOrder(devices.size());
  for (std::size_t i = 0; i < deviceOrder.size(); ++i) deviceOrder[i] = i;
  std::sort(deviceOrder.begin(), deviceOrder.end(),
            [&](std::size_t a, std::size_t b) { return columns[a].first < columns[b].first; });
  struct Cell {
    std::size_t variable, device;
  };
  std::vector<Cell> cells;
  for (std::size_t v : order)
    for (std::size_t d : deviceOrder)
      if (columns[d].second[v]) cells.push_back({v, d});
  // In statements of 256 rows, the rest in statements of the powers of two
  // that make it up: a few statement texts, each prepared once for the
  // program, where one of every length filled the cache of statements.
  std::size_t next = 0;
  for (std::size_t size = 256; size > 0 && next < cells.size();) {
    if (cells.size() - next < size) {
      size /= 2;
      continue;
    }
    std::string sql = "INSERT OR IGNORE INTO " + values_ + " (Config_Variable, Device_Name, value) VALUES (?,?,?)";
    Params params;
    params.reserve(size * 3);
    for (std::size_t k = 0; k < size; ++k, ++next) {
      if (k) sql += ",(?,?,?)";
      const Cell& c = cells[next];
      params.push_back(variables[c.variable]);
      params.push_back(devices[c.device].first);
      params.push_back(*columns[c.device].second[c.variable]);
    }
    db_.Exec(sql, params);
  }
  for (auto& d : devices)
    db_.Exec("INSERT OR IGNORE INTO " + values_ +
                 " (Config_Variable, Device_Name, value) SELECT Config_Variable, ?, ? FROM " + rows_,
             {d.first, unlisted ? common::Value(*unlisted) : common::Value()});
}

void RouterVariables::DropAllDevices() {
  db_.Exec("DELETE FROM " + values_);
  db_.Exec("DELETE FROM " + devices_);
}

void RouterVariables::DropAllVariables() {
  db_.Exec("DELETE FROM " + values_);
  db_.Exec("DELETE FROM " + rows_);
}

void RouterVariables::ResetToPristine() {
  if (set_ == TableSet::Default) db_.Exec("UPDATE " + values_ + " SET value = pristine");
}

}  // namespace store
