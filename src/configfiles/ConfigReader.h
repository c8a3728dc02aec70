// The reader of the first parts of a configuration, export or lab file: the
// device blocks, the picture line and the routing, OSPF and EIGRP records.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "configfiles/ConfigText.h"
#include "store/Session.h"

namespace configfiles {

struct DeviceBlock {
  std::size_t line = 0;                              // index of the model line
  store::DeviceKind kind = store::DeviceKind::None;  // None before any known model
  std::string model;
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;  // variable, value
};

struct InterfaceRecord {
  std::size_t line = 0;  // index of the device-number line
  long long devNo = 0;
  std::string devName;
  std::vector<std::pair<std::size_t, std::string>> values;  // line index and value, one per saved column in order
};

struct HeaderSections {
  std::vector<DeviceBlock> devices;
  std::optional<std::string> picture;  // the picture line's path
  std::vector<InterfaceRecord> routing, ospf, eigrp;
};

// The configuration variables of the template, looked up in their own
// letter case and in any other.
struct TemplateVariableSet {
  explicit TemplateVariableSet(const std::vector<std::string>& names);
  bool Has(const std::string& key) const;
  // The variable whose name stands right before a colon of `text`, as the
  // text writes it: the longest one before the first colon that has one.
  // A variable line run into the line before it leaves its "name:" there.
  std::optional<std::string> NameBeforeColon(std::string_view text) const;

 private:
  std::unordered_set<std::string> exact_, lower_;
  std::size_t longest_ = 0;
};

// Parses the header parts and checks the layout of the whole file without
// touching the store; throws LoadError naming the line. `variables` are the
// configuration variables a device can carry (the startup configuration's
// value, which holds line breaks, continues over the lines that follow its
// variable line). A record that holds more or fewer values than its table's
// saved columns is refused.
HeaderSections ParseHeader(const ConfigText& text, const TemplateVariableSet& variables, Flavour flavour);

// Read once: every load reads the template and nothing writes it.
std::shared_ptr<const TemplateVariableSet> TemplateVariables(common::Db& db);

// Writes parsed header parts into the tables in force (emptied by the
// caller): devices, their variables, the routing, OSPF and EIGRP rows and
// the frame-relay and interface-setting rows. A variable that a device block
// does not list is "nill".
// Throws LoadError for a value its column cannot take; the caller's unit of
// work then leaves the store as it was.
void ApplyHeader(store::Session& s, const ConfigText& text, const HeaderSections& header);

}  // namespace configfiles
