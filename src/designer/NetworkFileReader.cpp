// Reads a network file back, one section after the other, and checks the
// whole file before the drawing changes: a file the designer could neither
// draw, save again nor export is refused with its line and reason.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "common/Text.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/FileLayout.h"
#include "designer/Catalogue.h"
#include "designer/Designer.h"
#include "designer/ExportRules.h"
#include "designer/NetworkFile.h"
#include "net/tables/RecordRows.h"
#include "store/Markers.h"

namespace designer {

namespace {

using common::Db;

// Thrown once the reader has written its error: the file is refused.
struct Refused {};

class NetworkFileReader {
 public:
  NetworkFileReader(Db& db, const std::filesystem::path& file, std::vector<std::string> lines, std::string& error)
      : db_(db),
        file_(file),
        lines_(std::move(lines)),
        error_(error),
        subCols_(net::tables::TableColumns::Of(db, "sub_int_det")) {}

  NetworkFileData Read() {
    CheckMarked();
    ReadDevices();
    // The sections after the devices follow one another in the writer's
    // order, each where the one before it ends.
    std::size_t at = ReadSubInterfaces();
    at = ReadCounters(at);
    ReadDescriptionAndLinks(at);
    CheckLinkNumbers();
    CheckFarEnds();
    return std::move(data_);
  }

 private:
  [[noreturn]] void Fail(std::size_t line, const std::string& reason) {
    error_ = file_.string() + ", line " + std::to_string(line + 1) + ": " + reason;
    throw Refused{};
  }
  long long Whole(std::size_t i) {
    if (i >= lines_.size()) Fail(i, "the file ends where a whole number belongs");
    long long out = 0;
    if (!common::ParseInt(common::Trim(lines_[i]), out))
      Fail(i, "\"" + common::Excerpt(lines_[i]) + "\" is not a whole number");
    return out;
  }
  double Real(std::size_t i) {
    if (i >= lines_.size()) Fail(i, "the file ends inside a link");
    std::string t = common::Trim(lines_[i]);
    char* end = nullptr;
    double out = std::strtod(t.c_str(), &end);
    if (t.empty() || *end) Fail(i, "\"" + common::Excerpt(lines_[i]) + "\" is not a number");
    return out;
  }
  // The first line equal to `marker` at or after `from`; size() when none.
  std::size_t Find(const std::string& marker, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines_.size(); ++i)
      if (lines_[i] == marker) return i;
    return lines_.size();
  }
  std::size_t Column(const char* name) const { return static_cast<std::size_t>(subCols_.Index(name)); }

  // Without any of its section markers the file is no network file, and
  // loading it would only empty the drawing.
  void CheckMarked() {
    for (const char* marker :
         {kNetworkSubIntMarker, kNetworkCounterMarker, kNetworkDescriptionMarker, kNetworkLinkMarker})
      if (Find(marker) < lines_.size()) return;
    Fail(0, "this is not a network file: it has none of the sections " + std::string(kNetworkSubIntMarker) + ", " +
                kNetworkCounterMarker + ", " + kNetworkDescriptionMarker + ", " + kNetworkLinkMarker);
  }

  // The device section: model lines, host lines each followed by the
  // device's position, and the devices' interface records, up to the
  // sub-interface marker.
  void ReadDevices() {
    for (auto& r : db_.Query("SELECT \"index\", device FROM devicetemplate ORDER BY rowid").rows)
      models_.emplace_back(r[1].Text(), r[0].Int());
    std::size_t i = 0;
    while (i < lines_.size() && lines_[i] != kNetworkSubIntMarker) {
      const std::string& l = lines_[i];
      if (!l.empty() && l[0] == '<')
        i = ReadModelLine(i);
      else if (!l.empty() && l[0] == '[')
        i = ReadHostLine(i);
      else
        i = ReadInterface(i);
    }
    EndDevice();
  }

  std::size_t ReadModelLine(std::size_t i) {
    // A model line cut short names no model of the catalogue: say what is wrong with it.
    auto name = configfiles::Enclosed(lines_[i], '<', '>');
    if (!name) Fail(i, configfiles::NotEnclosedReason("the model line", lines_[i], '<', '>'));
    bool known = false;
    for (auto& [device, number] : models_)
      if (device == *name) {
        ref_ = number;
        model_ = *name;
        known = true;
        break;
      }
    // Devices of an unknown model could be neither drawn nor saved again.
    if (!known) Fail(i, "the model " + common::Excerpt(*name) + " is not one of the designer's models");
    // The writer puts a model line before a host line only: anything else
    // after it is damage (a host line lost, or a marker that would end the
    // device section here and take the devices after it for links).
    if (i + 1 >= lines_.size() || lines_[i + 1].empty() || lines_[i + 1][0] != '[')
      Fail(i + 1, "the model line <" + common::Excerpt(*name) + "> is followed by " +
                      (i + 1 < lines_.size() ? "\"" + common::Excerpt(lines_[i + 1]) + "\"" : "the end of the file") +
                      ", not by a host line");
    EndDevice();
    modelInterfaces_ = ModelInterfaces::Of(db_, model_);
    ownModelLine_ = true;
    return i + 1;
  }

  std::size_t ReadHostLine(std::size_t i) {
    EndDevice();
    // A host line cut short would give the device what stands before the
    // cut, half a character included.
    auto name = configfiles::Enclosed(lines_[i], '[', ']');
    if (!name) Fail(i, configfiles::NotEnclosedReason("the host line", lines_[i], '[', ']'));
    NetworkFileData::Device d;
    d.host = host_ = *name;
    d.ref = ref_;
    // A device the export would refuse (no model line before it, a name
    // the console's reader refuses) would open only to be kept there.
    if (auto fault = DeviceExportFault(db_, d.host, d.ref)) Fail(i, *fault);
    for (auto& other : data_.devices)
      if (common::IEquals(other.host, d.host)) Fail(i, "the host name " + common::Excerpt(d.host) + " is used twice");
    d.x = Whole(i + 1);
    d.y = Whole(i + 2);
    data_.devices.push_back(d);
    deviceOpen_ = true;
    hostAt_ = i;
    modelOfTheOneBefore_ = !ownModelLine_;
    ownModelLine_ = false;
    hostInterfaces_.clear();
    return i + 3;
  }

  std::size_t ReadInterface(std::size_t i) {
    const auto& lines = lines_;
    if (data_.devices.empty()) Fail(i, "an interface comes before any device");
    if (i + 11 > lines.size()) Fail(lines.size(), "the file ends inside an interface");
    IpRow r;
    r.interfacetype = lines[i];
    ModelFault(i, InterfaceModelFault(modelInterfaces_, host_, r.interfacetype));
    hostInterfaces_.push_back(r.interfacetype);
    r.ipadd = lines[i + 1];
    r.maskadd = lines[i + 2];
    r.hostname = host_;
    if (lines[i + 3] != "True" && lines[i + 3] != "False")
      Fail(i + 3, "\"" + common::Excerpt(lines[i + 3]) + "\" is neither True nor False");
    r.connected = lines[i + 3] == "True";
    r.todevice = lines[i + 4];
    r.tointerface = lines[i + 5];
    // The lines the export writes on lines of their own: 5 and 6 only
    // for a linked interface.
    for (std::size_t k : {0u, 1u, 2u, 4u, 5u}) {
      if (k >= 4 && !(lines[i + 3] == "True" && !r.todevice.empty())) continue;
      if (auto fault = RecordValueExportFault(lines[i + k])) Fail(i + k, *fault);
    }
    if (auto fault = AddressExportFault(r.ipadd, r.maskadd))
      Fail(i + 1,
           "the interface " + common::Excerpt(r.interfacetype) + " of " + common::Excerpt(host_) + ": " + *fault);
    r.int_category = lines[i + 7];
    r.lineno = Whole(i + 6);
    r.label_x = Whole(i + 8);
    r.label_y = Whole(i + 9);
    r.index = Whole(i + 10);
    // Sub-interface links find their parent by this number.
    if (!numbers_.insert(r.index).second) Fail(i + 10, "two interfaces have the number " + std::to_string(r.index));
    interfaceAt_.push_back(i);
    // A switch's management interface takes no link: the file keeps no
    // marker for an unlinked interface, so it comes back here.
    const auto ports = SwitchInterfaceNames(model_);
    if (!r.connected && r.todevice.empty() && !ports.empty() && r.interfacetype == ports.back())
      r.todevice = r.tointerface = store::kNotApplicableMarker;
    data_.interfaces.push_back(r);
    return i + 11;
  }

  // A device whose model line is missing takes the model of the device
  // before it: its interfaces then tell that it is not of that model.
  void ModelFault(std::size_t at, const std::optional<std::string>& fault) {
    if (!fault) return;
    Fail(at, *fault + (modelOfTheOneBefore_ ? " (" + common::Excerpt(host_) +
                                                  " has no model line of its own and takes the model of the "
                                                  "device before it)"
                                            : std::string()));
  }
  // The device that ends here must have every interface of its model.
  void EndDevice() {
    if (!deviceOpen_) return;
    deviceOpen_ = false;
    ModelFault(hostAt_, MissingInterfaceFault(modelInterfaces_, host_, hostInterfaces_));
  }

  // The sub-interface section: a record's lines hold the saved columns of
  // sub_int_det in their order, as the writer wrote them, and "EOR" closes
  // it. The section ends where the counters begin, or at the next section
  // where a file lacks them; a record still open there has lost its end.
  std::size_t ReadSubInterfaces() {
    const std::size_t s = Find(kNetworkSubIntMarker);
    if (s == lines_.size()) return s;
    std::size_t end = s + 1;
    while (end < lines_.size() && !IsLaterMarker(lines_[end])) ++end;
    // A second marker: the lines between the two, devices among them,
    // would be taken for links.
    if (std::size_t again = Find(kNetworkSubIntMarker, s + 1); again < end)
      Fail(again, "the line " + std::string(kNetworkSubIntMarker) + " stands a second time (first at line " +
                      std::to_string(s + 1) + ")");
    std::vector<std::string> record;
    std::size_t recordAt = s + 1;
    for (std::size_t k = s + 1; k < end; ++k) {
      if (lines_[k].rfind("EOR", 0) == 0) {
        CloseSubInterface(record, recordAt);
        record.clear();
        recordAt = k + 1;
        continue;
      }
      // Two records run together: the second one's lines would be dropped
      // as lines beyond the columns.
      if (record.size() == subCols_.size())
        Fail(recordAt, "the sub-interface record that begins here is not closed by \"EOR\" within its " +
                           std::to_string(subCols_.size()) + " lines");
      record.push_back(lines_[k]);
      if (k + 1 == end)
        Fail(recordAt, std::string("the sub-interface record that begins here is not closed by \"EOR\" before ") +
                           (end < lines_.size() ? lines_[end] : std::string("the end of the file")));
    }
    return end;
  }
  static bool IsLaterMarker(const std::string& line) {
    return line == kNetworkCounterMarker || line == kNetworkDescriptionMarker || line == kNetworkLinkMarker;
  }

  void CloseSubInterface(std::vector<std::string> record, std::size_t at) {
    // A value with a line break in it could never be saved again.
    for (std::size_t k = 0; k < record.size(); ++k)
      if (record[k].find('\r') != std::string::npos) Fail(at + k, configfiles::kCarriageReturnInRecord);
    record.resize(subCols_.size());
    std::vector<std::optional<common::Value>> cells;
    for (auto& v : record) cells.emplace_back(v);
    // The columns the designer reads as numbers; an empty line is 0.
    SubIntRow r;
    const std::pair<const char*, long long*> numbers[] = {
        {"ref", &r.ref},         {"sun_int_num", &r.sun_int_num}, {"lineno", &r.lineno},
        {"label_x", &r.label_x}, {"label_y", &r.label_y},         {"to_sub_int_num", &r.to_sub_int_num}};
    for (auto [name, number] : numbers) {
      const std::string& v = record[Column(name)];
      if (!v.empty() && !common::ParseInt(common::Trim(v), *number))
        Fail(at + Column(name), "\"" + common::Excerpt(v) + "\" is not a whole number");
      cells[Column(name)] = common::Value(*number);
    }
    r.todevice = record[Column("todevice")];
    r.tointerface = record[Column("tointerface")];
    for (const char* name : {"todevice", "tointerface"})
      if (auto fault = RecordValueExportFault(record[Column(name)])) Fail(at + Column(name), *fault);
    data_.subInts.push_back(r);
    data_.subIntCells.push_back(std::move(cells));
    subIntAt_.push_back(at);
  }

  // The three device counters, at `at`; a file without them leaves the window's.
  std::size_t ReadCounters(std::size_t at) {
    if (at == lines_.size() || lines_[at] != kNetworkCounterMarker) return at;
    std::array<long long, 3> counters{};
    for (std::size_t k = 0; k < 3; ++k) counters[k] = Whole(at + 1 + k);
    data_.counters = counters;
    return at + 4;
  }

  // The description, and the links after the last link marker: a
  // description line that reads like the marker then stays in the
  // description. Nothing else may stand after the counters.
  void ReadDescriptionAndLinks(std::size_t at) {
    std::size_t links = lines_.size();
    for (std::size_t k = lines_.size(); k-- > at;)
      if (lines_[k] == kNetworkLinkMarker) {
        links = k;
        break;
      }
    if (at < lines_.size() && lines_[at] == kNetworkDescriptionMarker)
      ReadDescription(at, links);
    else if (at < links)
      Fail(at, "\"" + common::Excerpt(lines_[at]) + "\" stands where " +
                   (data_.counters ? std::string(kNetworkDescriptionMarker) : std::string(kNetworkCounterMarker)) +
                   " belongs");
    if (links < lines_.size()) ReadLinks(links);
  }

  void ReadDescription(std::size_t d, std::size_t links) {
    std::vector<std::string> text(lines_.begin() + static_cast<long>(d + 1),
                                  lines_.begin() + static_cast<long>(std::max(links, d + 1)));
    data_.description = common::Join(text, "\r\n");
    // Opened, a description of the user's own is exported with the network.
    if (!data_.description.empty() && data_.description != kDescriptionPlaceholder)
      for (std::size_t k = d + 1; k < links; ++k)
        if (auto fault = DescriptionExportFault(lines_[k])) Fail(k, *fault);
  }

  void ReadLinks(std::size_t links) {
    if ((lines_.size() - links - 1) % 5 != 0) Fail(lines_.size(), "the file ends inside a link");
    for (std::size_t k = links + 1; k < lines_.size(); k += 5) {
      LinkLine l;
      l.x1 = Real(k);
      l.x2 = Real(k + 1);
      l.y1 = Real(k + 2);
      l.y2 = Real(k + 3);
      double color = Real(k + 4);
      if (color < INT32_MIN || color > INT32_MAX || color != std::floor(color))
        Fail(k + 4, "\"" + common::Excerpt(lines_[k + 4]) + "\" is not a colour");
      l.color = static_cast<std::int32_t>(color);
      data_.lines.push_back(l);
    }
  }

  // Links: every number names one of the file's lines, and a linked
  // interface needs the lines to be drawn at all.
  void CheckLinkNumbers() {
    const auto linkCount = static_cast<long long>(data_.lines.size());
    const bool linkSection = Find(kNetworkLinkMarker) < lines_.size();
    for (std::size_t k = 0; k < data_.interfaces.size(); ++k) {
      const IpRow& r = data_.interfaces[k];
      if (r.connected && !linkSection)
        Fail(interfaceAt_[k] + 3, "the interface " + common::Excerpt(r.interfacetype) + " of " +
                                      common::Excerpt(r.hostname) + " is connected, but the file has no " +
                                      kNetworkLinkMarker + " section");
      if (r.lineno > linkCount)
        Fail(interfaceAt_[k] + 6, "link " + std::to_string(r.lineno) + " of " + common::Excerpt(r.hostname) + " " +
                                      common::Excerpt(r.interfacetype) + " is not among the file's " +
                                      std::to_string(linkCount) + " links");
    }
    for (std::size_t k = 0; k < data_.subInts.size(); ++k) {
      const SubIntRow& r = data_.subInts[k];
      if (!numbers_.count(r.ref))
        Fail(subIntAt_[k], "the sub-interface link names interface number " + std::to_string(r.ref) +
                               ", which the file does not hold");
      if (r.lineno > linkCount)
        Fail(subIntAt_[k] + Column("lineno"), "link " + std::to_string(r.lineno) +
                                                  " of a sub-interface is not among the file's " +
                                                  std::to_string(linkCount) + " links");
    }
  }

  // Every link leads to a host of the drawing and one of its interfaces, and
  // every sub-interface link is named back by the sub-interface at its far
  // end, as the designer draws both ends of a link at once. Otherwise the
  // drawing would show a cable that ends nowhere and export a circuit with
  // one end.
  void CheckFarEnds() {
    auto interfaceOf = [&](const std::string& host, const std::string& iface) -> const IpRow* {
      for (const auto& r : data_.interfaces)
        if (common::IEquals(r.hostname, host) && common::IEquals(r.interfacetype, iface)) return &r;
      return nullptr;
    };
    auto hostOf = [&](const std::string& host) {
      return std::any_of(data_.devices.begin(), data_.devices.end(),
                         [&](const auto& d) { return common::IEquals(d.host, host); });
    };
    auto farEnd = [&](const std::string& from, std::size_t at, const std::string& host,
                      const std::string& iface) -> const IpRow* {
      if (!hostOf(host))
        Fail(at, from + " is linked to " + common::Excerpt(host) + ", which is no device of the drawing");
      const IpRow* far = interfaceOf(host, iface);
      if (!far)
        Fail(at + 1, from + " is linked to " + common::Excerpt(iface) + " of " + common::Excerpt(host) +
                         ", which is no interface of " + common::Excerpt(host));
      return far;
    };
    for (std::size_t k = 0; k < data_.interfaces.size(); ++k) {
      const IpRow& r = data_.interfaces[k];
      if (!r.connected || r.todevice.empty() || r.todevice == store::kUnassignedMarker ||
          r.todevice == store::kNotApplicableMarker)
        continue;
      farEnd("the interface " + common::Excerpt(r.interfacetype) + " of " + common::Excerpt(r.hostname),
             interfaceAt_[k] + 4, r.todevice, r.tointerface);
    }
    auto parentOf = [&](long long ref) -> const IpRow* {
      for (const auto& r : data_.interfaces)
        if (r.index == ref) return &r;
      return nullptr;
    };
    for (std::size_t k = 0; k < data_.subInts.size(); ++k) {
      const SubIntRow& s = data_.subInts[k];
      const IpRow* parent = parentOf(s.ref);  // CheckLinkNumbers has found it
      const std::string name = parent->interfacetype + "." + std::to_string(s.sun_int_num);
      const std::string from =
          "the sub-interface " + common::Excerpt(name) + " of " + common::Excerpt(parent->hostname);
      const IpRow* far = farEnd(from, subIntAt_[k] + Column("todevice"), s.todevice, s.tointerface);
      const std::string farName = far->interfacetype + "." + std::to_string(s.to_sub_int_num);
      const bool namedBack = std::any_of(data_.subInts.begin(), data_.subInts.end(), [&](const SubIntRow& f) {
        return f.ref == far->index && f.sun_int_num == s.to_sub_int_num && f.to_sub_int_num == s.sun_int_num &&
               common::IEquals(f.todevice, parent->hostname) && common::IEquals(f.tointerface, parent->interfacetype);
      });
      if (!namedBack)
        Fail(subIntAt_[k], from + " is linked to " + common::Excerpt(farName) + " of " +
                               common::Excerpt(far->hostname) +
                               ", which the drawing does not link back to it: " + "the circuit would have one end");
    }
  }

  Db& db_;
  std::filesystem::path file_;
  std::vector<std::string> lines_;
  std::string& error_;
  const net::tables::TableColumns subCols_;
  NetworkFileData data_;

  // The catalogue's models and their numbers.
  std::vector<std::pair<std::string, long long>> models_;
  // The model in force: the last model line's.
  long long ref_ = 0;
  std::string model_;
  ModelInterfaces modelInterfaces_;  // what a device of `model_` has
  bool ownModelLine_ = false;        // a model line since the last device
  // The device being read: its host, where its host line stands, whether
  // it took the model of the device before it, and its interfaces so far.
  std::string host_;
  bool deviceOpen_ = false;
  std::size_t hostAt_ = 0;
  bool modelOfTheOneBefore_ = false;
  std::vector<std::string> hostInterfaces_;

  // Where each interface record and sub-interface record begins, for the
  // checks that need the whole file, and the interfaces' numbers.
  std::vector<std::size_t> interfaceAt_, subIntAt_;
  std::unordered_set<long long> numbers_;
};

}  // namespace

std::optional<NetworkFileData> ReadNetworkFile(Db& db, const std::filesystem::path& file, std::string& error) {
  std::vector<std::string> lines;
  if (std::string why; !common::ReadTextLines(file, lines, &why)) {
    error = file.string() + ": the file cannot be read: " + why;
    return std::nullopt;
  }
  // The file ends with the links' numbers: blank lines after them are no part of it.
  common::DropTrailingBlankLines(lines);
  try {
    return NetworkFileReader(db, file, std::move(lines), error).Read();
  } catch (const Refused&) {
    return std::nullopt;
  }
}

}  // namespace designer
