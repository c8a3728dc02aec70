#include "designer/NetworkFile.h"

#include <cmath>
#include <sstream>
#include <unordered_set>

#include "common/Text.h"
#include "common/TextFile.h"
#include "configfiles/RecordWriter.h"
#include "designer/Catalogue.h"
#include "designer/DesignSession.h"
#include "designer/Designer.h"
#include "designer/ExportRules.h"
#include "net/tables/RecordRows.h"
#include "store/Markers.h"

namespace designer {

using common::Db;

namespace {

constexpr const char* kSubIntMarker = "<sub_int_inforamtion>";
constexpr const char* kCounterMarker = "<deviceindex>";
constexpr const char* kDescriptionMarker = "<description>";
constexpr const char* kLinkMarker = "<connectors>";

std::string Flag(bool v) { return v ? "True" : "False"; }

// Description text split at its CR LF line breaks.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t b = 0;
  for (;;) {
    auto e = text.find("\r\n", b);
    out.push_back(text.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) break;
    b = e + 2;
  }
  return out;
}

}  // namespace

std::string PrintedNumber(double v) {
  std::ostringstream s;
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    s << static_cast<long long>(std::fabs(v));
  else
    s << std::fabs(v);
  return (v < 0 ? "-" : " ") + s.str() + " ";
}

std::vector<std::string> NetworkFileLines(Db& db, const std::array<long long, 3>& counters,
                                          const std::string& description, const std::vector<LinkLine>& lines) {
  std::vector<std::string> out;
  auto rs = db.Query(
      "SELECT t.device, d.hostname, d.xpos, d.ypos, i.interfacetype, i.ipadd, i.maskadd, i.connected, i.todevice, "
      "i.tointerface, i.lineno, i.int_category, i.label_x, i.label_y, i.\"index\" "
      "FROM devicetemplate t JOIN devicenames d ON t.\"index\" = d.ref JOIN ip i ON d.hostname = i.hostname "
      "ORDER BY d.\"index\", i.rowid");
  std::string model, host;
  bool first = true;
  for (auto& r : rs.rows) {
    if (first || r[0].Text() != model) {
      model = r[0].Text();
      out.push_back("<" + model + ">");
      host.clear();
    }
    if (first || r[1].Text() != host) {
      host = r[1].Text();
      out.push_back("[" + host + "]");
      out.push_back(PrintedNumber(static_cast<double>(r[2].Int())));
      out.push_back(PrintedNumber(static_cast<double>(r[3].Int())));
    }
    first = false;
    bool connected = r[7].Flag();
    out.insert(out.end(),
               {r[4].Text(), r[5].Text(), r[6].Text(), Flag(connected), connected ? r[8].Text() : "",
                connected ? r[9].Text() : "", r[10].Text(), r[11].Text(), r[12].Text(), r[13].Text(), r[14].Text()});
  }
  out.push_back(kSubIntMarker);
  // The file holds no column names: its records keep the saved columns'
  // order, as the configuration files' do.
  const auto cols = net::tables::TableColumns::Of(db, "sub_int_det");
  for (auto& r : net::tables::RecordRowsInOrder(db, cols)) {
    auto owner = [&] {
      auto host = db.Scalar("SELECT hostname FROM ip WHERE \"index\" = ?", {r[cols.Index("ref")]});
      return host ? host->Text() : std::string("the drawing");
    };
    for (auto& line : configfiles::RecordLines(cols, r, std::nullopt, owner)) out.push_back(line);
    out.push_back("EOR");
  }
  out.push_back(kCounterMarker);
  for (long long c : counters) out.push_back(PrintedNumber(static_cast<double>(c)));
  out.push_back(kDescriptionMarker);
  for (auto& l : TextLines(description)) out.push_back(l);
  out.push_back(kLinkMarker);
  for (const LinkLine& l : lines) {
    for (double v : {l.x1, l.x2, l.y1, l.y2, static_cast<double>(l.color)}) out.push_back(PrintedNumber(v));
  }
  return out;
}

namespace {

class Reader {
 public:
  Reader(const std::filesystem::path& file, std::vector<std::string> lines, std::string& error)
      : file_(file), lines_(std::move(lines)), error_(error) {}

  bool Fail(std::size_t line, const std::string& reason) {
    error_ = file_.string() + ", line " + std::to_string(line + 1) + ": " + reason;
    return false;
  }
  bool Whole(std::size_t i, long long& out) {
    if (i >= lines_.size()) return Fail(i, "the file ends where a whole number belongs");
    if (!common::ParseInt(common::Trim(lines_[i]), out))
      return Fail(i, "\"" + common::Excerpt(lines_[i]) + "\" is not a whole number");
    return true;
  }
  bool Real(std::size_t i, double& out) {
    if (i >= lines_.size()) return Fail(i, "the file ends inside a link");
    std::string t = common::Trim(lines_[i]);
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    if (t.empty() || *end) return Fail(i, "\"" + common::Excerpt(lines_[i]) + "\" is not a number");
    return true;
  }
  // The first line equal to `marker` at or after `from`; size() when none.
  std::size_t Find(const std::string& marker, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines_.size(); ++i)
      if (lines_[i] == marker) return i;
    return lines_.size();
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
  std::string& error_;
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
  Reader in(file, lines, error);
  // Without any of its section markers the file is no network file, and
  // loading it would only empty the drawing.
  bool marked = false;
  for (const char* marker : {kSubIntMarker, kCounterMarker, kDescriptionMarker, kLinkMarker})
    marked = marked || in.Find(marker) < lines.size();
  if (!marked) {
    in.Fail(0, "this is not a network file: it has none of the sections " + std::string(kSubIntMarker) + ", " +
                   kCounterMarker + ", " + kDescriptionMarker + ", " + kLinkMarker);
    return std::nullopt;
  }
  NetworkFileData data;
  // Where each interface record and sub-interface record begins, for the
  // checks that need the whole file.
  std::vector<std::size_t> interfaceAt, subIntAt;
  std::unordered_set<long long> numbers;  // of the interfaces read so far
  std::vector<std::pair<std::string, long long>> models;
  for (auto& r : db.Query("SELECT \"index\", device FROM devicetemplate ORDER BY rowid").rows)
    models.emplace_back(r[1].Text(), r[0].Int());

  // Device section.
  long long ref = 0;
  std::string host, model;
  ModelInterfaces modelInterfaces;  // what a device of `model` has
  bool ownModelLine = false;        // a model line since the last device
  // The device being read: where its host line stands, whether it took the
  // model of the device before it, and its interfaces so far.
  bool deviceOpen = false;
  std::size_t hostAt = 0;
  bool modelOfTheOneBefore = false;
  std::vector<std::string> hostInterfaces;
  // A device whose model line is missing takes the model of the device
  // before it: its interfaces then tell that it is not of that model.
  auto modelFault = [&](std::size_t at, const std::optional<std::string>& fault) {
    if (!fault) return false;
    in.Fail(at, *fault + (modelOfTheOneBefore ? " (" + common::Excerpt(host) +
                                                    " has no model line of its own and takes the model of the "
                                                    "device before it)"
                                              : std::string()));
    return true;
  };
  // True when the device that ends here lacks an interface of its model.
  auto deviceEnds = [&] {
    if (!deviceOpen) return false;
    deviceOpen = false;
    return modelFault(hostAt, MissingInterfaceFault(modelInterfaces, host, hostInterfaces));
  };
  std::size_t i = 0;
  for (; i < lines.size() && lines[i] != kSubIntMarker;) {
    const std::string& l = lines[i];
    if (!l.empty() && l[0] == '<') {
      std::string name = l.size() >= 2 ? l.substr(1, l.size() - 2) : "";
      bool known = false;
      for (auto& [device, number] : models)
        if (device == name) {
          ref = number;
          model = name;
          known = true;
          break;
        }
      // Devices of an unknown model could be neither drawn nor saved again.
      if (!known) {
        in.Fail(i, "the model " + common::Excerpt(name) + " is not one of the designer's models");
        return std::nullopt;
      }
      if (deviceEnds()) return std::nullopt;
      modelInterfaces = ModelInterfaces::Of(db, model);
      ownModelLine = true;
      ++i;
    } else if (!l.empty() && l[0] == '[') {
      if (deviceEnds()) return std::nullopt;
      NetworkFileData::Device d;
      d.host = host = l.size() >= 2 ? l.substr(1, l.size() - 2) : "";
      d.ref = ref;
      // A device the export would refuse (no model line before it, a name
      // the console's reader refuses) would open only to be kept there.
      if (auto fault = DeviceExportFault(db, d.host, d.ref)) {
        in.Fail(i, *fault);
        return std::nullopt;
      }
      for (auto& other : data.devices)
        if (common::IEquals(other.host, d.host)) {
          in.Fail(i, "the host name " + common::Excerpt(d.host) + " is used twice");
          return std::nullopt;
        }
      if (!in.Whole(i + 1, d.x) || !in.Whole(i + 2, d.y)) return std::nullopt;
      data.devices.push_back(d);
      deviceOpen = true;
      hostAt = i;
      modelOfTheOneBefore = !ownModelLine;
      ownModelLine = false;
      hostInterfaces.clear();
      i += 3;
    } else {
      if (host.empty() && data.devices.empty()) {
        in.Fail(i, "an interface comes before any device");
        return std::nullopt;
      }
      if (i + 11 > lines.size()) {
        in.Fail(lines.size(), "the file ends inside an interface");
        return std::nullopt;
      }
      IpRow r;
      r.interfacetype = lines[i];
      if (modelFault(i, InterfaceModelFault(modelInterfaces, host, r.interfacetype))) return std::nullopt;
      hostInterfaces.push_back(r.interfacetype);
      r.ipadd = lines[i + 1];
      r.maskadd = lines[i + 2];
      r.hostname = host;
      if (lines[i + 3] != "True" && lines[i + 3] != "False") {
        in.Fail(i + 3, "\"" + common::Excerpt(lines[i + 3]) + "\" is neither True nor False");
        return std::nullopt;
      }
      r.connected = lines[i + 3] == "True";
      r.todevice = lines[i + 4];
      r.tointerface = lines[i + 5];
      // The lines the export writes on lines of their own: 5 and 6 only
      // for a linked interface.
      for (std::size_t k : {0u, 1u, 2u, 4u, 5u}) {
        if (k >= 4 && !(lines[i + 3] == "True" && !r.todevice.empty())) continue;
        if (auto fault = RecordValueExportFault(lines[i + k])) {
          in.Fail(i + k, *fault);
          return std::nullopt;
        }
      }
      r.int_category = lines[i + 7];
      if (!in.Whole(i + 6, r.lineno) || !in.Whole(i + 8, r.label_x) || !in.Whole(i + 9, r.label_y) ||
          !in.Whole(i + 10, r.index))
        return std::nullopt;
      // Sub-interface links find their parent by this number.
      if (!numbers.insert(r.index).second) {
        in.Fail(i + 10, "two interfaces have the number " + std::to_string(r.index));
        return std::nullopt;
      }
      interfaceAt.push_back(i);
      // A switch's management interface takes no link: the file keeps no
      // marker for an unlinked interface, so it comes back here.
      const auto ports = SwitchInterfaceNames(model);
      if (!r.connected && r.todevice.empty() && !ports.empty() && r.interfacetype == ports.back())
        r.todevice = r.tointerface = store::kNotApplicableMarker;
      data.interfaces.push_back(r);
      i += 11;
    }
  }
  if (deviceEnds()) return std::nullopt;

  // Sub-interface section: a record's lines hold the saved columns of
  // sub_int_det in their order, as the writer wrote them.
  const auto subCols = net::tables::TableColumns::Of(db, "sub_int_det");
  auto column = [&](const char* name) { return static_cast<std::size_t>(subCols.Index(name)); };
  std::size_t s = in.Find(kSubIntMarker);
  std::size_t end = in.Find(kCounterMarker, s);
  std::vector<std::string> record;
  std::size_t recordAt = s + 1;
  auto closeRecord = [&](std::size_t at) {
    record.resize(subCols.size());
    std::vector<std::optional<common::Value>> cells;
    for (auto& v : record) cells.emplace_back(v);
    // The columns the designer reads as numbers; an empty line is 0.
    SubIntRow r;
    const std::pair<const char*, long long*> numbers[] = {
        {"ref", &r.ref},         {"sun_int_num", &r.sun_int_num}, {"lineno", &r.lineno},
        {"label_x", &r.label_x}, {"label_y", &r.label_y},         {"to_sub_int_num", &r.to_sub_int_num}};
    for (auto [name, number] : numbers) {
      const std::string& v = record[column(name)];
      if (!v.empty() && !common::ParseInt(common::Trim(v), *number))
        return in.Fail(recordAt + column(name), "\"" + common::Excerpt(v) + "\" is not a whole number");
      cells[column(name)] = common::Value(*number);
    }
    r.todevice = record[column("todevice")];
    r.tointerface = record[column("tointerface")];
    for (const char* name : {"todevice", "tointerface"})
      if (auto fault = RecordValueExportFault(record[column(name)])) return in.Fail(recordAt + column(name), *fault);
    data.subInts.push_back(r);
    data.subIntCells.push_back(std::move(cells));
    subIntAt.push_back(recordAt);
    record.clear();
    recordAt = at + 1;
    return true;
  };
  for (std::size_t k = s + 1; k < end && k < lines.size(); ++k) {
    if (lines[k].rfind("EOR", 0) == 0) {
      if (!closeRecord(k)) return std::nullopt;
    } else if (record.size() < subCols.size()) {
      record.push_back(lines[k]);
    }
  }

  // Counters.
  if (std::size_t c = in.Find(kCounterMarker); c < lines.size()) {
    std::array<long long, 3> counters{};
    for (int k = 0; k < 3; ++k)
      if (!in.Whole(c + 1 + k, counters[k])) return std::nullopt;
    data.counters = counters;
  }

  // Description, and the links after the last link marker: a description
  // line that reads like the marker then stays in the description.
  std::size_t d = in.Find(kDescriptionMarker);
  std::size_t links = lines.size();
  for (std::size_t k = lines.size(); k-- > 0;)
    if (lines[k] == kLinkMarker) {
      links = k;
      break;
    }
  if (d < lines.size()) {
    std::vector<std::string> text(lines.begin() + d + 1, lines.begin() + std::max(links, d + 1));
    data.description = common::Join(text, "\r\n");
    // Opened, a description of the user's own is exported with the network.
    if (!data.description.empty() && data.description != kDescriptionPlaceholder)
      for (std::size_t k = d + 1; k < links; ++k)
        if (auto fault = DescriptionExportFault(lines[k])) {
          in.Fail(k, *fault);
          return std::nullopt;
        }
  }
  if (links < lines.size()) {
    if ((lines.size() - links - 1) % 5 != 0) {
      in.Fail(lines.size(), "the file ends inside a link");
      return std::nullopt;
    }
    for (std::size_t k = links + 1; k < lines.size(); k += 5) {
      LinkLine l;
      double color = 0;
      if (!in.Real(k, l.x1) || !in.Real(k + 1, l.x2) || !in.Real(k + 2, l.y1) || !in.Real(k + 3, l.y2) ||
          !in.Real(k + 4, color))
        return std::nullopt;
      if (color < INT32_MIN || color > INT32_MAX || color != std::floor(color)) {
        in.Fail(k + 4, "\"" + common::Excerpt(lines[k + 4]) + "\" is not a colour");
        return std::nullopt;
      }
      l.color = static_cast<std::int32_t>(color);
      data.lines.push_back(l);
    }
  }

  // Links: every number names one of the file's lines, and a linked
  // interface needs the lines to be drawn at all.
  const auto linkCount = static_cast<long long>(data.lines.size());
  for (std::size_t k = 0; k < data.interfaces.size(); ++k) {
    const IpRow& r = data.interfaces[k];
    if (r.connected && in.Find(kLinkMarker) == lines.size()) {
      in.Fail(interfaceAt[k] + 3, "the interface " + common::Excerpt(r.interfacetype) + " of " +
                                      common::Excerpt(r.hostname) + " is connected, but the file has no " +
                                      kLinkMarker + " section");
      return std::nullopt;
    }
    if (r.lineno > linkCount) {
      in.Fail(interfaceAt[k] + 6, "link " + std::to_string(r.lineno) + " of " + common::Excerpt(r.hostname) + " " +
                                      common::Excerpt(r.interfacetype) + " is not among the file's " +
                                      std::to_string(linkCount) + " links");
      return std::nullopt;
    }
  }
  for (std::size_t k = 0; k < data.subInts.size(); ++k) {
    const SubIntRow& r = data.subInts[k];
    if (!numbers.count(r.ref)) {
      in.Fail(subIntAt[k], "the sub-interface link names interface number " + std::to_string(r.ref) +
                               ", which the file does not hold");
      return std::nullopt;
    }
    if (r.lineno > linkCount) {
      in.Fail(subIntAt[k] + column("lineno"), "link " + std::to_string(r.lineno) +
                                                  " of a sub-interface is not among the file's " +
                                                  std::to_string(linkCount) + " links");
      return std::nullopt;
    }
  }
  return data;
}

void LoadNetworkTables(Db& db, const NetworkFileData& data) {
  DelDesTblesEntries(db);
  for (auto& d : data.devices)
    db.Exec("INSERT INTO devicenames (hostname, xpos, ypos, ref) VALUES (?, ?, ?, ?)", {d.host, d.x, d.y, d.ref});
  for (auto& r : data.interfaces)
    db.Exec(
        "INSERT INTO ip (interfacetype, ipadd, maskadd, hostname, connected, todevice, tointerface, lineno, "
        "int_category, label_x, label_y, \"index\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {r.interfacetype, r.ipadd, r.maskadd, r.hostname, r.connected, r.todevice, r.tointerface, r.lineno,
         r.int_category, r.label_x, r.label_y, r.index});
  const auto subCols = net::tables::TableColumns::Of(db, "sub_int_det");
  for (auto& cells : data.subIntCells) net::tables::InsertRecordRow(db, subCols, cells);
}

}  // namespace designer
