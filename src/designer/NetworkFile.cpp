/*
 * Turns the drawing tables and the window's state into the network file's lines, and loads a read
 * file's rows back into the tables. NetworkFileLines writes the device section from one join, then
 * sub_int_det records each closed by "EOR", the counters, the description and the link lines, each
 * section after its marker, in the order the reader expects. LoadNetworkTables empties the drawing
 * tables before inserting.
 */
#include "designer/NetworkFile.h"

#include <cmath>
#include <sstream>

#include "common/Text.h"
#include "configfiles/RecordWriter.h"
#include "designer/DesignSession.h"
#include "designer/Designer.h"
#include "net/tables/RecordRows.h"

namespace designer {

using common::Db;

namespace {

std::string Flag(bool v) { return v ? "True" : "False"; }

// Description text split at its CR LF line breaks.
std::vector<std::string> TextLines(const std::string& text) {
  // Splitting "a\r\nb" gives "a" and "b"; empty text still gives one empty line.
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
  // Whole values below 1e15 print as the digits of their magnitude, others in the stream's default
  // form: -5 gives "-5 ", 12 gives " 12 ", 2.5 gives " 2.5 ".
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
    // A model line is written only when the model changes, so consecutive devices of one model
    // share it; clearing host forces a host line right after each model line.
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
    // Eleven lines per interface, in the order the reader takes them; the far device and interface
    // are blank for an unlinked interface.
    out.insert(out.end(),
               {r[4].Text(), r[5].Text(), r[6].Text(), Flag(connected), connected ? r[8].Text() : "",
                connected ? r[9].Text() : "", r[10].Text(), r[11].Text(), r[12].Text(), r[13].Text(), r[14].Text()});
  }
  out.push_back(kNetworkSubIntMarker);
  // The file holds no column names: its records keep the saved columns'
  // order, as the configuration files' do.
  const auto cols = net::tables::TableColumns::Of(db, "sub_int_det");
  for (auto& r : net::tables::RecordRowsInOrder(db, cols)) {
    // Names the record's parent host, or "the drawing" when ref matches no interface; being a
    // lambda, its query runs only if RecordLines calls it.
    auto owner = [&] {
      auto host = db.Scalar("SELECT hostname FROM ip WHERE \"index\" = ?", {r[cols.Index("ref")]});
      return host ? host->Text() : std::string("the drawing");
    };
    for (auto& line : configfiles::RecordLines(cols, r, std::nullopt, owner)) out.push_back(line);
    out.push_back("EOR");
  }
  out.push_back(kNetworkCounterMarker);
  for (long long c : counters) out.push_back(PrintedNumber(static_cast<double>(c)));
  out.push_back(kNetworkDescriptionMarker);
  for (auto& l : TextLines(description)) out.push_back(l);
  out.push_back(kNetworkLinkMarker);
  for (const LinkLine& l : lines) {
    // Five numbers per link, x1, x2, y1, y2, then colour; a system colour such as kColorButtonText
    // prints negative, within the int32 range the reader accepts.
    for (double v : {l.x1, l.x2, l.y1, l.y2, static_cast<double>(l.color)}) out.push_back(PrintedNumber(v));
  }
  return out;
}

void LoadNetworkTables(Db& db, const NetworkFileData& data) {
  DelDesTblesEntries(db);
  for (auto& d : data.devices)
    db.Exec("INSERT INTO devicenames (hostname, xpos, ypos, ref) VALUES (?, ?, ?, ?)", {d.host, d.x, d.y, d.ref});
  // Interfaces keep the file's "index", since sub-interface records find their parent through ref.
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
