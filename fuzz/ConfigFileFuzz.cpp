// Bytes read as a configuration file, an export file and a lab file, one
// after the other into an open console's store, as its buttons and the lab
// browser load them. A file is loaded or refused with LoadError; any other
// way out of a load is a find. A refused file leaves the network as it was:
// every table, the table set in force and the console. A file taken as a
// configuration or an exported network must come back the same: saved,
// loaded into a console opened afresh and saved again, the two saves are
// equal.
#include "FuzzSupport.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveChecks.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "store/NetworkReset.h"

namespace {

// Everything a load may change: the schema and every row of every table,
// the table set in force, where the console stands and what it shows.
std::string NetworkAndConsole(store::Session& s, console::Terminal& con) {
  std::string out;
  for (auto& t : s.db->Query("SELECT name, sql FROM sqlite_master ORDER BY name").rows) {
    out += t[0].Text() + "\n" + t[1].Text() + "\n";
    if (t[1].Text().rfind("CREATE TABLE", 0) != 0) continue;
    std::string quoted = "\"";
    for (char c : t[0].Text()) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    for (auto& r : s.db->Query("SELECT * FROM " + quoted + "\" ORDER BY rowid").rows) {
      for (auto& v : r) out += (v.IsNull() ? std::string("<null>") : v.Text()) + "|";
      out += "\n";
    }
  }
  const store::Position& p = s.pos;
  for (const std::string& v :
       {std::to_string(static_cast<int>(s.tables)), p.CurHostName, p.CurDeviceColumn, p.HomeDeviceColumn, p.Prompt,
        std::to_string(static_cast<int>(p.CurDeviceKind)), std::to_string(static_cast<int>(p.Mode)), p.CurIntContext,
        p.CurIntName, s.NetDescription, s.NetDiagramPicture, s.LastConfigFile,
        std::to_string(static_cast<int>(s.LastLoadKind)), std::to_string(s.NetworkLoadCount), s.Caption,
        con.tctConsole().Text()})
    out += v + "\n";
  return out;
}

void CheckRoundTrip(store::Session& s) {
  static const std::filesystem::path saved = fuzz::ScratchFile("-saved.con");
  std::vector<std::string> first;
  try {
    first = configfiles::ConfigFileLines(s);
  } catch (const configfiles::SaveRefused& e) {
    fuzz::Fail(std::string("a file taken cannot be saved: ") + e.what());
  }
  common::WriteTextLines(saved, first);
  common::Db db = fuzz::ShippedDb();
  store::Session fresh(db);
  store::NetworkReset::PutDefaultNetwork(fresh);
  try {
    configfiles::LoadConfig(fresh, saved, {});
  } catch (const configfiles::LoadError& e) {
    fuzz::Fail(std::string("the save of a file taken is refused: ") + e.what());
  }
  if (configfiles::ConfigFileLines(fresh) != first) fuzz::Fail("a file taken does not come back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".con");
  fuzz::WriteBytes(file, data, size);
  common::Db db = fuzz::ShippedDb();
  store::Session s(db);
  fuzz::RotatingUi ui;
  s.ui = &ui;
  console::FixedClock clock(10, 0);
  console::Terminal con(s, nullptr, nullptr, &clock);
  con.Open();
  using Load = void (*)(store::Session&, const std::filesystem::path&, const configfiles::Progress&);
  for (Load load :
       {Load{configfiles::LoadConfig}, Load{configfiles::OpenExportedFile}, Load{configfiles::LoadLabFile}}) {
    const std::string before = NetworkAndConsole(s, con);
    try {
      load(s, file, {});
    } catch (const configfiles::LoadError&) {
      if (NetworkAndConsole(s, con) != before) fuzz::Fail("a refused file changed the network or the console");
      continue;
    }
    if (load != Load{configfiles::LoadLabFile}) CheckRoundTrip(s);
  }
  return 0;
}
