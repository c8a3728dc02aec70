// Configuration variables of every device. The legacy table had one column
// per device; here it is stored long (variables, devices in column order,
// values), and this API keeps the legacy meaning: devices in column order,
// a pristine value beside each default value, devices added and dropped.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Db.h"
#include "store/TableSet.h"

namespace store {

class RouterVariables {
 public:
  RouterVariables(common::Db& db, TableSet set);

  // One cell of a variable's row, in the legacy column order: on the default
  // set each device's pristine cell comes before its device cell.
  struct Cell {
    std::string device;  // the device the cell belongs to
    bool pristine = false;
    std::string value;  // unset reads as empty text
  };

  std::vector<std::string> Devices();
  std::vector<std::string> Variables();
  bool HasDevice(const std::string& device);
  // nullopt when the variable has no row or the device no column.
  std::optional<std::string> Get(const std::string& variable, const std::string& device);
  // False (and nothing written) when the variable has no row or the device no column.
  bool Set(const std::string& variable, const std::string& device, const std::string& value);
  using Values = std::vector<std::pair<std::string, std::string>>;
  // Every variable's value for one device, in table order; empty when the
  // device has no column.
  Values DeviceValues(const std::string& device);
  // The cells of a variable's row after Config_Variable; empty when it has no row.
  std::vector<Cell> Row(const std::string& variable);
  // Every value at once, for a reader of the whole table: out[d][v] is the
  // value of `variables[v]` for `devices[d]` (names compared without case),
  // empty text where the device has no value of it. One read, whatever the
  // size of the network.
  std::vector<std::vector<std::string>> AllValues(const std::vector<std::string>& devices,
                                                  const std::vector<std::string>& variables);
  // The value every device of a loaded network starts with (the
  // configuration template's); nullopt for a variable the template lacks.
  std::optional<std::string> StartingValue(const std::string& variable);
  // The first device whose value of `variable` equals `value` exactly.
  std::string FindDevice(const std::string& variable, const std::string& value);
  // Every device whose value of `variable` equals `value` (not empty)
  // exactly, in no set order.
  std::vector<std::string> DevicesWith(const std::string& variable, const std::string& value);

  void AddVariable(const std::string& variable);
  // Every variable of the configuration template, in its order, as
  // AddVariable adds them one by one; in two statements, as every load does it.
  void AddTemplateVariables();
  // A new device column at the end; its values start unset.
  void AddDevice(const std::string& device);
  // New device columns at the end, in the order given, with their values
  // (variables compared without case, the last of a name wins); the others
  // take `unlisted` (unset when not given). Written in few statements, as a
  // file load adds many devices.
  void AddDevices(const std::vector<std::pair<std::string, Values>>& devices,
                  const std::optional<std::string>& unlisted = std::nullopt);
  void DropAllDevices();
  void DropAllVariables();
  // Every device value takes its pristine twin's value (default set only).
  void ResetToPristine();

  const std::string& table() const { return rows_; }

 private:
  common::Db& db_;
  TableSet set_;
  std::string rows_, devices_, values_;
};

}  // namespace store
