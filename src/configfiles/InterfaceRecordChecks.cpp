/*
 * Checks the routing, OSPF and EIGRP interface records of a loaded header, and the text's
 * sub-interface section, and throws at the first value that breaks a rule. Checker first collects
 * every device block's name and every record's device number. It then walks the sections: each
 * record's device key and values are checked, and the section's interfaces are indexed by device
 * and interface name. Far ends are checked only after every section is indexed, so a link to a
 * record later in its section is found. Then each non-empty section is compared with the first,
 * and the sub-interface lines are read.
 */
#include "configfiles/InterfaceRecordChecks.h"

#include <map>
#include <string>
#include <vector>

#include "common/Text.h"
#include "net/tables/RoutingProtocolRows.h"
#include "net/tables/SavedColumnKinds.h"
#include "net/tables/SavedColumns.h"
#include "store/Markers.h"
#include "store/Tables.h"

namespace configfiles {

namespace {

using common::ToLower;
using net::tables::ColumnKind;
using net::tables::Kind;

// The reason given when a value does not fit: without an end-of-record mark, one line out of place
// shifts every later value of the record into the wrong column.
constexpr const char* kValuesMoved = "a line lost, doubled or broken in two may have moved the values after it";
// The reason given when the sections disagree on an interface or on a shared value.
constexpr const char* kWrittenAlike =
    "a save writes the routing, OSPF and EIGRP records of the same interfaces alike, so a line is lost, doubled or "
    "changed";

// One header section: its mark, the protocol whose saved columns name its values, and its records.
// The two vectors are held by reference, so a Section is valid only while the HeaderSections and
// the column table it was built from live; Checker holds them only for one Check call.
struct Section {
  std::string_view mark;
  net::Protocol protocol;
  const std::vector<InterfaceRecord>& records;
  const std::vector<std::string_view>& columns;
};

// A sub-interface's main interface: "Serial0" of "Serial0.1".
std::string MainInterface(const std::string& name) { return ToLower(name.substr(0, name.find('.'))); }

// "UA", or "NA" where a drawn switch's port has no address of its own.
bool Unassigned(const std::string& value) {
  // Either marker counts as "no value" in the pair, address and far-end checks below.
  return value == store::kUnassignedMarker || value == store::kNotApplicableMarker;
}

// Holds the state the checks share. devices_ and sections_ are set in the constructor; nameOf_ and
// numberOf_ fill as CheckKey meets records; interfaces_ fills as each section is indexed. Each
// Checker is built and used for a single Check call.
class Checker {
 public:
  // devices_ takes each device block's name in lower case and each record's device number from all
  // three sections, for Fits to test values against.
  Checker(const ConfigText& text, const HeaderSections& h) : text_(text) {
    for (const auto& d : h.devices) devices_.names.insert(ToLower(d.name));
    for (const auto* records : {&h.routing, &h.ospf, &h.eigrp})
      for (const auto& r : *records) devices_.numbers.insert(r.devNo);
    // The routing section is listed first, so when it has records it is the one the other sections
    // are compared against in CheckSectionsAgree.
    sections_.push_back({marker::kRouting, net::Protocol::Rip, h.routing, ColumnsOf(net::Protocol::Rip)});
    sections_.push_back({marker::kOspf, net::Protocol::Ospf, h.ospf, ColumnsOf(net::Protocol::Ospf)});
    sections_.push_back({marker::kEigrp, net::Protocol::Eigrp, h.eigrp, ColumnsOf(net::Protocol::Eigrp)});
  }

  // The order matters: a record's device key is checked before its values, and a section is
  // indexed only after all its records passed, so a doubled record is reported by IndexInterfaces
  // rather than as a value fault.
  void Check() {
    for (const auto& section : sections_) {
      for (const auto& r : section.records) {
        CheckKey(section, r);
        CheckValues(section, r);
      }
      IndexInterfaces(section);
    }
    // Far ends are checked in a second pass, once every section's interfaces are indexed.
    for (const auto& section : sections_)
      for (const auto& r : section.records) CheckFarEnd(section, r);
    CheckSectionsAgree();
    CheckSubInterfaceSection();
  }

 private:
  // The column names in their saved order. Position k of this list names position k of each
  // record's values.
  static const std::vector<std::string_view>& ColumnsOf(net::Protocol p) {
    return *net::tables::SavedColumnsOf(store::TableName(store::TableSet::Live, net::tables::InterfaceTable(p)));
  }

  // The label every error message starts with, naming the section, the device number and the
  // device name.
  static std::string Record(const Section& section, const InterfaceRecord& r) {
    return "the record of " + common::QuotedExcerpt(section.mark) + " for device " + std::to_string(r.devNo) + " (" +
           common::Excerpt(r.devName) + ")";
  }

  // The value of `column` in `r`, with its line; null where the record
  // stops before it (an older file's record, refused by its width).
  static const std::pair<std::size_t, std::string>* Value(const Section& section, const InterfaceRecord& r,
                                                          std::string_view column) {
    // Looks the column up by name and stops at the shorter of the column list and the record. For
    // example, a record with one value searched for the second column gives null, and callers skip
    // a rule whose column is null.
    for (std::size_t k = 0; k < section.columns.size() && k < r.values.size(); ++k)
      if (section.columns[k] == column) return &r.values[k];
    return nullptr;
  }

  // The record's device: a device block of the file, under one number in
  // every record.
  void CheckKey(const Section& section, const InterfaceRecord& r) {
    // Names are compared in lower case, so "R1" and "r1" are the same device.
    const std::string name = ToLower(r.devName);
    if (!devices_.names.count(name))
      throw text_.Error(r.line + 1, Record(section, r) + " names " + common::Excerpt(r.devName) +
                                        ", which no device block of the file names: the record would belong to "
                                        "no device");
    auto [byNumber, newNumber] = nameOf_.emplace(r.devNo, std::pair(name, r.line));
    if (!newNumber && byNumber->second.first != name)
      throw text_.Error(r.line, Record(section, r) + " gives device number " + std::to_string(r.devNo) + " to " +
                                    common::Excerpt(r.devName) + ", which the record at line " +
                                    std::to_string(byNumber->second.second + 1) + " gives to another device");
    // The reverse map keeps one number per name, so a device renumbered in a later record throws,
    // citing the first record's line.
    auto [byName, newName] = numberOf_.emplace(name, std::pair(r.devNo, r.line));
    if (!newName && byName->second.first != r.devNo)
      throw text_.Error(r.line, Record(section, r) + " numbers " + common::Excerpt(r.devName) + " " +
                                    std::to_string(r.devNo) + ", where the record at line " +
                                    std::to_string(byName->second.second + 1) + " numbers it " +
                                    std::to_string(byName->second.first));
  }

  // Each value is tested against its column's kind. On the first misfit the reason is chosen, then
  // the error is thrown at that value's line.
  void CheckValues(const Section& section, const InterfaceRecord& r) {
    for (std::size_t k = 0; k < r.values.size() && k < section.columns.size(); ++k) {
      const auto& [line, value] = r.values[k];
      const ColumnKind& kind = net::tables::InterfaceRecordKindOf(section.columns[k]);
      if (net::tables::Fits(kind, value, devices_)) continue;
      std::string why = kValuesMoved;
      long long n = 0;
      // A non-negative number in a device column is reported as an unknown device. An unknown name
      // in a device-name column is reported as a link to nowhere. Anything else, such as "-1" or
      // text in a device column, gets the shifted-values reason.
      if (kind.kind == Kind::Device && common::ParseInt(value, n) && n >= 0)
        why = "the file has no device " + value + ", and the record would belong to none";
      else if (kind.kind == Kind::DeviceName)
        why = "the file has no device " + common::Excerpt(value) + ": the link would lead nowhere";
      throw text_.Error(line, Record(section, r) + " holds " + common::QuotedExcerpt(value) + " where its " +
                                  std::string(section.columns[k]) + " (" + net::tables::Describe(kind) +
                                  ") stands: " + why);
    }
    // Values that a save writes in pairs: both, or "UA" for both.
    const std::pair<const char*, const char*> pairs[] = {
        {"ip", "mask"}, {"next_hopip", "next_hopmask"}, {"next_hop_devname", "next_hop_intname"}};
    for (auto [first, second] : pairs) {
      const auto* a = Value(section, r, first);
      const auto* b = Value(section, r, second);
      if (!a || !b || Unassigned(a->second) == Unassigned(b->second)) continue;
      const auto& set = Unassigned(a->second) ? *b : *a;
      throw text_.Error(set.first, Record(section, r) + " gives its " + first + " " + common::QuotedExcerpt(a->second) +
                                       " and its " + second + " " + common::QuotedExcerpt(b->second) +
                                       ": a save writes both or neither, so " + kValuesMoved);
    }
    // The area rules run only after every value has passed its kind and the pairs are whole.
    CheckAreas(section, r);
    // An interface's address names one host.
    for (const char* column : {"ip", "next_hopip"}) {
      const auto* a = Value(section, r, column);
      if (a && !Unassigned(a->second) && !net::tables::IsHostAddress(a->second))
        throw text_.Error(a->first, Record(section, r) + " gives its " + column + " " +
                                        common::QuotedExcerpt(a->second) +
                                        ", which names no single host as an interface's address does: " + kValuesMoved);
    }
  }

  // OSPF's areas of an interface and of its far end: none is -1, of type N,
  // not joined to the backbone (False). An interface OSPF does not cover
  // ("o") is in no area. (Files of an earlier build's marks give an area
  // any number, its far end's as they were marked.)
  void CheckAreas(const Section& section, const InterfaceRecord& r) {
    // The protocol letter applies only to the record's own end; the far end has no letter column.
    const auto* letter = Value(section, r, "nw_protocol");
    // The two ends use "int_" and "nxt_int_" for area columns, but "con_to_backbone" and
    // "nxt_con_to_backbone" for the backbone flag, hence the separate name built on the next
    // lines.
    for (const char* end : {"int_", "nxt_int_"}) {
      const std::string prefix = end;
      const auto* number = Value(section, r, prefix + "area_num");
      const auto* type = Value(section, r, prefix + "area_type");
      const auto* joined = Value(section, r, (prefix == "int_" ? "" : "nxt_") + std::string("con_to_backbone"));
      // A record too short to hold all three columns of this end is not checked for it.
      if (!number || !type || !joined) continue;
      const bool none = number->second == "-1";
      // Any letter other than "o" marks an interface that must be in no area. When the record has
      // no letter column, this rule is not applied.
      const bool uncovered = prefix == "int_" && letter && letter->second != "o";
      // fault throws, so it never returns: the second rule runs only if the first passed.
      auto fault = [&](const std::pair<std::size_t, std::string>& at, const std::string& why) {
        throw text_.Error(at.first, Record(section, r) + " gives its " + prefix + "area_num " +
                                        common::QuotedExcerpt(number->second) + ", area_type " +
                                        common::QuotedExcerpt(type->second) + " and con_to_backbone " +
                                        common::QuotedExcerpt(joined->second) + ": " + why + ", so " + kValuesMoved);
      };
      if (uncovered && !none)
        fault(*number, "an interface that OSPF does not cover (" + letter->second + ") is in no area");
      // Area -1 needs type "N" and a backbone flag of "False" or "0". For example, -1, "N", "0"
      // passes, while -1, "T", "0" throws at the type's line.
      if (none && (type->second != "N" || (joined->second != "False" && joined->second != "0")))
        fault(*type, "no area (-1) is of type N and not joined to the backbone");
    }
  }

  // Each device's interfaces in the section, by lower-case name; an
  // interface given twice is a record doubled.
  void IndexInterfaces(const Section& section) {
    // operator[] makes an entry even for a section with no records, which CheckSectionsAgree
    // relies on when it looks the section up.
    auto& interfaces = interfaces_[section.mark];
    for (const auto& r : section.records) {
      const auto* name = Value(section, r, "int_name");
      if (!name) continue;
      // Keyed by lower-case device, then lower-case interface. The stored pointer points into
      // section.records, so it is valid only while the header lives.
      auto [at, added] = interfaces[ToLower(r.devName)].emplace(ToLower(name->second), &r);
      // The same interface of the same device seen twice in one section throws, citing the first
      // record's line.
      if (!added)
        throw text_.Error(r.line, Record(section, r) + " gives its interface " + common::Excerpt(name->second) +
                                      " a second time (first at line " + std::to_string(at->second->line + 1) +
                                      "): a record is doubled");
    }
  }

  // Case-insensitive; false for an unindexed section or an unknown device.
  bool HasInterface(std::string_view mark, const std::string& device, const std::string& name) const {
    const auto section = interfaces_.find(mark);
    if (section == interfaces_.end()) return false;
    const auto of = section->second.find(ToLower(device));
    return of != section->second.end() && of->second.count(ToLower(name)) > 0;
  }

  // A link's far interface is one of the far device's. A sub-interface may
  // name one its far device has removed (the circuit waits for it to be
  // made again): its main interface stays.
  void CheckFarEnd(const Section& section, const InterfaceRecord& r) {
    // The far end is looked up only in the same section's records.
    const auto* device = Value(section, r, "next_hop_devname");
    const auto* name = Value(section, r, "next_hop_intname");
    // Nothing to check when either column is absent or the far device is unassigned; the pair rule
    // in CheckValues already tied the interface name to the device.
    if (!device || !name || Unassigned(device->second)) return;
    // The exact name is tried first, then its main interface. For example, "Serial0.1" passes when
    // the far device gives "serial0" but no "serial0.1".
    if (HasInterface(section.mark, device->second, name->second) ||
        HasInterface(section.mark, device->second, MainInterface(name->second)))
      return;
    throw text_.Error(name->first, Record(section, r) + " links to " + common::Excerpt(name->second) + " of " +
                                       common::Excerpt(device->second) + ", which " + common::Excerpt(device->second) +
                                       "'s records in " + common::QuotedExcerpt(section.mark) +
                                       " do not give: the link would end at no interface");
  }

  // The three sections hold the same interfaces of each device, with the
  // same values in the columns they share (all but the protocol's own).
  void CheckSectionsAgree() {
    // first is the first section with records. A section with no records is neither compared nor
    // compared against, so routing and EIGRP can agree while OSPF is empty.
    const Section* first = nullptr;
    for (const auto& section : sections_) {
      if (section.records.empty()) continue;  // a file that holds one protocol's records only
      if (!first) {
        first = &section;
        continue;
      }
      // Both lookups find entries made by IndexInterfaces.
      const auto& ours = interfaces_[section.mark];
      const auto& theirs = interfaces_[first->mark];
      // Throws at the first interface in `in` that `of` lacks, at the record of the section that
      // has it.
      auto lacking = [&](const auto& in, const auto& of, const Section& has, const Section& lacks) {
        for (const auto& [device, names] : in)
          for (const auto& [name, r] : names) {
            const auto other = of.find(device);
            if (other != of.end() && other->second.count(name)) continue;
            throw text_.Error(r->line, Record(has, *r) + " gives its interface " + common::Excerpt(name) + ", which " +
                                           common::QuotedExcerpt(lacks.mark) + " gives no record of: " + kWrittenAlike);
          }
      };
      // Both directions run, so a record missing from either side is found.
      lacking(theirs, ours, *first, section);
      lacking(ours, theirs, section, *first);
      // Once both directions passed the two sides hold the same interfaces, so at() finds each
      // one.
      for (const auto& [device, names] : ours)
        for (const auto& [name, r] : names) CompareShared(*first, *theirs.at(device).at(name), section, *r);
    }
  }

  // Compares values position by position: a column counts as shared only when both lists name it
  // at the same position, and values compare case-insensitively.
  void CompareShared(const Section& first, const InterfaceRecord& a, const Section& section, const InterfaceRecord& b) {
    for (std::size_t k = 0; k < section.columns.size() && k < first.columns.size(); ++k) {
      const std::string_view column = section.columns[k];
      // The protocol letter is skipped, so sections may differ there; a column found at a
      // different position in the two lists is not compared.
      if (column != first.columns[k] || column == "nw_protocol") continue;
      // A record that stops before position k is not compared there.
      if (k >= a.values.size() || k >= b.values.size()) continue;
      const auto& [line, value] = b.values[k];
      if (common::IEquals(value, a.values[k].second)) continue;
      throw text_.Error(line, Record(section, b) + " holds " + common::QuotedExcerpt(value) + " where its " +
                                  std::string(column) + " stands, and " + common::QuotedExcerpt(first.mark) +
                                  " holds " + common::QuotedExcerpt(a.values[k].second) + " there (line " +
                                  std::to_string(a.values[k].first + 1) + "): " + kWrittenAlike);
    }
  }

  // An export's sub-interfaces: each of a device of the file, on one of its
  // interfaces, numbered. (Its routing records need not give the
  // sub-interface: the record alone makes it.)
  void CheckSubInterfaceSection() {
    // Without the sub-interface marker there is nothing to check.
    const std::size_t at = text_.Find(marker::kSubInt);
    if (at == ConfigText::npos) return;
    const auto& lines = text_.lines;
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
      // A record starts at a line beginning with '<'; other lines before the next record are
      // passed over.
      if (lines[i].empty() || lines[i][0] != '<') continue;
      // The layout check has refused a record without its three lines.
      if (i + 2 >= lines.size()) return;
      const std::string host = Enclosed(lines[i], '<', '>').value_or(std::string());
      const std::string& iface = lines[i + 1];
      const std::string& number = lines[i + 2];
      const std::string record = "the sub-interface record of " + common::Excerpt(host);
      if (!devices_.names.count(ToLower(host)))
        throw text_.Error(i, record +
                                 " names a device that no device block of the file names: the sub-interface "
                                 "would belong to no device");
      // The interface must be one the routing section gives for that device; the OSPF and EIGRP
      // sections are not consulted.
      if (!HasInterface(marker::kRouting, host, iface))
        throw text_.Error(i + 1, record + " holds " + common::QuotedExcerpt(iface) + " where its interface stands, " +
                                     "which " + common::Excerpt(host) + "'s records in " +
                                     common::QuotedExcerpt(marker::kRouting) + " do not give: " + kValuesMoved);
      long long n = 0;
      // The number must be a whole number of 1 or more, written without a sign. For example, "3"
      // passes, while "0", "+2" and "" throw at the number's line.
      if (number.empty() || number[0] == '+' || !common::ParseInt(number, n) || n < 1)
        throw text_.Error(i + 2, record + " holds " + common::QuotedExcerpt(number) +
                                     " where its sub-interface number (a whole number from 1) stands: " + kValuesMoved);
      // Steps past the interface and number lines, so they are never read as the start of a
      // record.
      i += 2;
    }
  }

  const ConfigText& text_;
  net::tables::FileDevices devices_;
  std::vector<Section> sections_;
  std::map<long long, std::pair<std::string, std::size_t>> nameOf_;    // device number: name, line
  std::map<std::string, std::pair<long long, std::size_t>> numberOf_;  // device name: number, line
  // Each section's devices' interfaces: section, device, interface, in lower case.
  std::map<std::string_view, std::map<std::string, std::map<std::string, const InterfaceRecord*>>> interfaces_;
};

}  // namespace

// One Checker per call; its references to the text and header live only for the call.
void CheckInterfaceRecords(const ConfigText& text, const HeaderSections& header) { Checker(text, header).Check(); }

}  // namespace configfiles
