// The console state that every step receives by reference: the database and
// table set in force, the line typed and what it answered, and, as members of
// their own types, where the command line stands (pos), the console's own
// terminal (term) and what other parts keep here because it outlives one
// step (interp, show, labBrowser, the kept network). A ping, traceroute or
// telnet keeps its path search apart, for the one command.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "store/CommandResult.h"
#include "store/ConsoleMode.h"
#include "store/DeviceKind.h"
#include "store/InterpreterState.h"
#include "store/LabBrowserFlags.h"
#include "store/Markers.h"
#include "store/Position.h"
#include "store/Protocol.h"
#include "store/ShowContext.h"
#include "store/TableSet.h"
#include "store/Tables.h"
#include "store/TelnetSessions.h"
#include "store/TerminalState.h"

namespace store {

// The network model (built in src/net) of the tables in force, kept from
// one command to the next while nothing is written.
struct KeptNetwork {
  std::shared_ptr<const void> model;
  std::uint64_t writes = 0;
  TableSet tables = TableSet::Default;
  const common::Db* db = nullptr;
};

// What the routers remember between changes (src/net/OspfMemory.h), which
// no table holds: kept across rebuilds of the network model, and forgotten
// where the routers would lose it, at a reset or a load of the network.
struct RouterMemory {
  std::shared_ptr<const void> ospf;
  // Each device's clock as `clock set` left it: seconds ahead of the
  // console's clock (behind when negative), by device column. A device not
  // listed keeps the console's time.
  std::map<std::string, long long> clockAhead;
  // The database's writes when the last typed line was looked at.
  std::uint64_t writesSeen = 0;
};

struct Session {
  explicit Session(common::Db& database) : db(&database) {}

  common::Db* db;
  common::Ui* ui = nullptr;

  // Table set in force and the name of a twinned table under it.
  TableSet tables = TableSet::Default;
  const std::string& T(Tbl t) const { return TableName(tables, t); }
  store::Tables Tables() const { return {db, tables}; }
  bool LiveTablesInForce() const { return tables == TableSet::Live; }

  // How the console was opened.
  bool RouterOnlyMode = false;
  bool SwitchOnlyMode = false;
  bool LabsFromConsole = false;

  // What the reset decides for the console window.
  std::string Caption;
  bool FileButtonsEnabled = false;  // file, diagram and lab buttons (network mode)

  std::string NetDescription;
  std::string NetDiagramPicture;
  int StartHour = 0;
  int StartMinute = 0;

  // Where the command line stands.
  Position pos;

  // The line and what it printed.
  std::string CmdLine;
  std::string CmdResponse = kNillMarker;
  // The console's own terminal.
  TerminalState term;

  std::string TelnetSessionCount = "0";
  // The telnet sessions open from this console.
  TelnetSessions telnet;

  // The record of the line being handled.
  CommandResult cmd;

  // --- interpreter state ---
  InterpreterState interp;

  // --- console state ---
  // The file of the last network load and the kind of load that read it: a
  // reload answered No while the live tables are in force runs that load again.
  std::string LastConfigFile;
  enum class LoadKind { None, ConfigFile, ExportFile, Lab };
  LoadKind LastLoadKind = LoadKind::None;
  // Loads that have replaced the network so far: the console tells by it
  // that a load came between two keys.
  long long NetworkLoadCount = 0;

  // --- held for other parts ---
  // What the show commands take from the program around them.
  ShowContext show;
  // The lab browser's and the lab list editor's flags.
  LabBrowserFlags labBrowser;
  KeptNetwork network;
  RouterMemory remembered;
};

}  // namespace store
