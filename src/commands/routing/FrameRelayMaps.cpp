#include "commands/routing/FrameRelayMaps.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/FrameRelayRows.h"

namespace commands::ModRoutSim {

using net::tables::FrameMap;

namespace {

// The map typed from word `first` on (the protocol): two to four words
// after it, the optional ones read from the keywords the interpreter
// matched. Nothing for any other shape or for an address or DLCI that is
// not one.
std::optional<FrameMap> ReadMap(const store::Session& s, std::size_t first) {
  auto words = common::Split(s.CmdLine, ' ');
  const auto& kw = s.cmd.CmdKeywords;
  std::size_t count = words.size();
  if (count < first + 3 || count > first + 5) return std::nullopt;
  FrameMap m;
  m.protocol = words[first];
  m.address = words[first + 1];
  if (!common::IsIpv4(m.address) || !common::ParseInt(words[first + 2], m.dlci)) return std::nullopt;
  std::size_t extra = first + 3;  // the word after the DLCI
  if (count == first + 4) {
    if (kw[extra] == "broadcast")
      m.broadcast = true;
    else
      m.frameType = kw[extra];
  } else if (count == first + 5) {
    m.broadcast = true;
    m.frameType = kw[extra + 1];
  }
  return m;
}

// The interface a map command works on, after the refusals the map
// commands share; 0 when the command is refused or does nothing here.
long long MapInterface(store::Session& s, bool& sub) {
  sub = s.Mode == store::ConsoleMode::SubInterface;
  if (!sub && s.Mode != store::ConsoleMode::Interface) return 0;
  if (sub && s.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterface;
    return 0;
  }
  long long index = FrameInterfaceIndex(s);
  if (index == 0) {
    RefuseUnknownFrameInterface(s, s.CurIntName);
  } else if (sub && !net::tables::SubInterfaceMapExists(s, index, s.CurSubIntNum)) {
    RefuseUnknownInterface(s, SubInterfaceName(s));
    index = 0;
  }
  return index;
}

}  // namespace

void SetFrameRelayMap(store::Session& s) {
  bool sub = false;
  long long index = MapInterface(s, sub);
  auto map = ReadMap(s, 2);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);

  if (sub) {
    // One map per sub-interface: the new one replaces it, whatever DLCI
    // another sub-interface carries.
    net::tables::SetSubInterfaceMap(s, index, s.CurSubIntNum, *map);
  } else {
    // A DLCI names one circuit of the interface, whether a main-interface
    // map or a sub-interface's map carries it.
    if (net::tables::DlciInUse(s, index, map->dlci)) {
      s.CmdResponse = kDlciTaken;
      return;
    }
    net::tables::AddMainInterfaceMap(s, index, *map);
  }
  unit.Commit();
}

void RemoveFrameRelayMap(store::Session& s) {
  bool sub = false;
  long long index = MapInterface(s, sub);
  auto map = ReadMap(s, 3);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);
  // The sub-interface stays with its address and DLCI; only its map
  // columns go back to what a new sub-interface has.
  if (sub)
    net::tables::ClearSubInterfaceMap(s, index, s.CurSubIntNum, *map);
  else
    net::tables::RemoveMainInterfaceMap(s, index, *map);
  unit.Commit();
}

void SetIntDlciNum(store::Session& s, long long dlci) {
  if (s.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s);
  if (index == 0) return RefuseUnknownFrameInterface(s, s.CurIntName);
  if (!net::tables::SubInterfaceMapExists(s, index, s.CurSubIntNum))
    return RefuseUnknownInterface(s, SubInterfaceName(s));
  net::tables::SetSubInterfaceDlci(s, index, s.CurSubIntNum, dlci);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
