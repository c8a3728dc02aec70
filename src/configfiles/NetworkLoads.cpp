/*
 * Loads a network file into the session. Each load reads the file and parses its header before
 * anything changes. It then empties and refills the live tables inside AsOneUnit, which commits
 * once at the end and puts the session's fields back on any exception. LoadConfig reads every
 * record section, while the export and lab loads share LoadExportFlavour and ExportSteps. Every
 * load ends with FixUpLoadedNetwork and reports through Counter. ReloadLastSource runs the
 * recorded kind of load again on the recorded file.
 */
#include "configfiles/NetworkLoads.h"

#include "common/Db.h"
#include "configfiles/ConfigReader.h"
#include "configfiles/LoadSteps.h"
#include "configfiles/SectionLoaders.h"
#include "net/Current.h"
#include "net/tables/FrameRelayOfSubInterfaces.h"
#include "net/tables/LoopbackSpelling.h"
#include "net/tables/StoredCoverage.h"
#include "net/tables/SubInterfaceSpelling.h"
#include "store/NetworkReset.h"

namespace configfiles {

namespace {

// Runs `steps` as one unit of work; on failure the console state goes back
// to what it was and the error goes on to the caller.
template <class Steps>
void AsOneUnit(store::Session& s, Steps steps) {
  // The copy restores the session's own fields. The rows change only inside the transaction, which
  // is committed only after every step has run.
  store::Session before = s;
  try {
    common::Transaction unit(*s.db);
    steps();
    unit.Commit();
  } catch (...) {
    s = before;
    throw;
  }
}

// Reports to an optional Progress, and an empty one is never called. The step is raised before the
// call, so the first report is 1 and the last equals steps when the Advance calls match the count.
struct Counter {
  const Progress& progress;
  int steps;
  int step = 0;
  void Advance() {
    if (progress) progress(++step, steps);
  }
};

// The fix-ups every load ends with: the routing statements the stored marks
// stand for, sub-interfaces and loopbacks named as routers name them, and
// the loaded routers started.
void FixUpLoadedNetwork(store::Session& s) {
  net::tables::TakeRoutingOfStoredMarks(s.Tables());
  net::tables::SpellSubInterfacesAfterTheirMains(s.Tables());
  net::tables::SpellLoopbacksAsRoutersDo(s.Tables());
  net::StartLoadedRouters(s);
}

// The steps of an export or lab file, from the description on.
void ExportSteps(store::Session& s, const ConfigText& text, const std::filesystem::path& file, Counter& c) {
  ReadExportDescription(s, text);
  c.Advance();
  LoadSubIntInfo(s, text);
  c.Advance();
  SetDiagramPicturePath(s, file);
  SelectFirstDevice(s, true);
  RaisePcInterfaces(s);
  c.Advance();
  DropSwitchAndPcInterfaceRows(s);
  c.Advance();
  // These calls carry no work of their own. They bring the export count to the 10 announced: one
  // before the unit, three in it and six here.
  c.Advance();
  c.Advance();
  ResetConsoleAfterLoad(s);
}

// The steps before the file is read: live names, the tables emptied.
void EmptyLiveNetwork(store::Session& s, bool withFrameMap) {
  SwitchToLiveTables(s);
  EmptyNetworkTables(s, withFrameMap);
  RebuildRouterVariables(s);
}

void LoadExportFlavour(store::Session& s, const std::filesystem::path& file, const Progress& progress,
                       store::Session::LoadKind kind) {
  ConfigText text = ConfigText::Read(file);
  // Reading and parsing come before AsOneUnit, so a file that cannot be read or whose header is
  // refused fails before any table or field changes.
  HeaderSections header = ParseHeader(text, *TemplateVariables(*s.db), Flavour::Export);
  Counter c{progress, 10};
  c.Advance();
  AsOneUnit(s, [&] {
    s.NetDescription = " ";
    s.LastConfigFile = file.string();
    s.LastLoadKind = kind;
    EmptyLiveNetwork(s, false);
    c.Advance();
    store::NetworkReset::EmptyLiveNetwork(s);
    c.Advance();
    ApplyHeader(s, text, header);
    // A picture line in the header is resolved against the file's folder by PictureLinePath.
    if (header.picture) s.NetDiagramPicture = PictureLinePath(*header.picture, file);
    c.Advance();
    ExportSteps(s, text, file, c);
    FixUpLoadedNetwork(s);
  });
}

}  // namespace

void LoadConfig(store::Session& s, const std::filesystem::path& file, const Progress& progress) {
  ConfigText text = ConfigText::Read(file);
  HeaderSections header = ParseHeader(text, *TemplateVariables(*s.db), Flavour::Config);
  // The 14 steps are one before the unit, five up to the description, four section loaders, the
  // row drop and three closing calls. The seven interface and NAT loaders below advance nothing.
  Counter c{progress, 14};
  c.Advance();
  AsOneUnit(s, [&] {
    s.NetDescription.clear();
    s.LastConfigFile = file.string();
    s.LastLoadKind = store::Session::LoadKind::ConfigFile;
    EmptyLiveNetwork(s, true);
    c.Advance();
    store::NetworkReset::EmptyLiveNetwork(s);
    c.Advance();
    ApplyHeader(s, text, header);
    if (header.picture) s.NetDiagramPicture = PictureLinePath(*header.picture, file);
    c.Advance();
    SelectFirstDevice(s, false);
    c.Advance();
    LoadNetDescription(s, text);
    c.Advance();
    for (auto loader : {LoadVlanInfo, LoadMacAddInfo, LoadPortInfo, LoadFrameMapInfo}) {
      loader(s, text);
      c.Advance();
    }
    DropSwitchAndPcInterfaceRows(s);
    c.Advance();
    for (auto loader : {LoadIntDevInfo, LoadIntDetInfo, LoadVLinkInfo, LoadNatDevInfo, LoadNatMapInfo, LoadAccLstInfo,
                        LoadNatPoolInfo})
      loader(s, text);
    net::tables::EncapsulateMainsOfFrameRelaySubInterfaces(s.Tables());
    FixUpLoadedNetwork(s);
    c.Advance();
    c.Advance();
    c.Advance();
    ResetConsoleAfterLoad(s);
  });
}

void OpenExportedFile(store::Session& s, const std::filesystem::path& file, const Progress& progress) {
  LoadExportFlavour(s, file, progress, store::Session::LoadKind::ExportFile);
}

void LoadLabFile(store::Session& s, const std::filesystem::path& file, const Progress& progress) {
  LoadExportFlavour(s, file, progress, store::Session::LoadKind::Lab);
}

void ReloadLastSource(store::Session& s) {
  using Kind = store::Session::LoadKind;
  const std::filesystem::path file = s.LastConfigFile;
  // An empty recorded file counts as no load, whatever kind was recorded, and brings the default
  // network back. A reload reports no progress.
  switch (s.LastConfigFile.empty() ? Kind::None : s.LastLoadKind) {
    case Kind::ConfigFile:
      return LoadConfig(s, file);
    case Kind::ExportFile:
      return OpenExportedFile(s, file);
    case Kind::Lab:
      return LoadLabFile(s, file);
    case Kind::None:
      s.tables = store::TableSet::Default;
      store::NetworkReset::PutDefaultNetwork(s);
      return;
  }
}

}  // namespace configfiles
