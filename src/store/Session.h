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

namespace net {
// The network model of the tables in force and what its routers remember
// between lines (src/net/Current.h). The session holds it without knowing
// it: only the network's own code reads or makes one.
struct NetworkState;
}  // namespace net

namespace store {

// What the devices remember that no table holds, forgotten where they would
// lose it, at a reset or a load of the network.
struct DeviceMemory {
  // Each device's clock as `clock set` left it: seconds ahead of the
  // console's clock (behind when negative), by device column. A device not
  // listed keeps the console's time.
  std::map<std::string, long long> clockAhead;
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
  // The network as it stands after the last line: kept from one command to
  // the next, a new one made whenever it changes (a value, so that a line
  // undone puts the old one back).
  std::shared_ptr<const net::NetworkState> network;
  DeviceMemory remembered;
};

}  // namespace store
