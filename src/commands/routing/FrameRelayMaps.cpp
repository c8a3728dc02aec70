#include "commands/routing/FrameRelayMaps.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

struct MapWords {
  std::string protocol, address;
  long long dlci = 0;
  int broadcast = 0;
  std::string frameType = store::kNotApplicableMarker;
};

// The map the line names: the protocol, the address and the DLCI, then
// "broadcast" and the encapsulation when typed. Nothing when the address or
// the DLCI is not one.
std::optional<MapWords> ReadMap(const Args& args) {
  auto protocol = args.Word(0);
  auto dlci = args.Number(0);
  if (!protocol || !args.Address(0) || !dlci) return std::nullopt;
  MapWords m;
  m.protocol = *protocol;
  m.address = args.AddressText(0);
  m.dlci = *dlci;
  m.broadcast = args.Has("broadcast") ? 1 : 0;
  for (const char* type : {"cisco", "ietf"})
    if (args.Has(type)) m.frameType = type;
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
  } else if (sub && !SubInterfaceRowExists(s, index, s.CurSubIntNum)) {
    RefuseUnknownInterface(s, SubInterfaceName(s));
    index = 0;
  }
  return index;
}

}  // namespace

void SetFrameRelayMap(store::Session& s, const Args& args) {
  bool sub = false;
  long long index = MapInterface(s, sub);
  auto map = ReadMap(args);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);

  if (sub) {
    // One map per sub-interface: the new one replaces it, whatever DLCI
    // another sub-interface carries.
    s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) +
                   " SET protocol_name = ?, dest_ipadd = ?, dlci_num = ?, broadcast = ?, "
                   "frame_type = ? WHERE ref = ? AND subint_num = ?",
               {map->protocol, map->address, map->dlci, map->broadcast, map->frameType, index, s.CurSubIntNum});
  } else {
    // A DLCI names one circuit of the interface, whether a main-interface
    // map or a sub-interface's map carries it.
    if (s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE ref = ? AND dlci_num = ?", {index, map->dlci})) {
      s.CmdResponse = kDlciTaken;
      return;
    }
    s.db->Exec("INSERT INTO " + s.T(Tbl::FrameMap) +
                   " (subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, "
                   "dlci_num, broadcast, frame_type, ref) VALUES (-1, ?, ?, ?, ?, ?, ?, ?, ?)",
               {store::kNotApplicableMarker, store::kNotApplicableMarker, map->protocol, map->address, map->dlci,
                map->broadcast, map->frameType, index});
  }
  unit.Commit();
}

void RemoveFrameRelayMap(store::Session& s, const Args& args) {
  bool sub = false;
  long long index = MapInterface(s, sub);
  auto map = ReadMap(args);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);
  const common::Params match{map->protocol, map->address, map->dlci, map->broadcast, map->frameType, index};
  const std::string sameMap =
      " WHERE protocol_name = ? AND dest_ipadd = ? AND dlci_num = ? AND broadcast = ? AND frame_type = ? AND ref = ?";

  if (sub) {
    // The sub-interface stays with its address and DLCI; only its map
    // columns go back to what a new sub-interface has.
    common::Params params{store::kNotApplicableMarker};
    params.insert(params.end(), match.begin(), match.end());
    params.push_back(s.CurSubIntNum);
    s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) +
                   " SET protocol_name = NULL, dest_ipadd = NULL, dlci_num = 0, "
                   "broadcast = 0, frame_type = ?" +
                   sameMap + " AND subint_num = ?",
               params);
  } else {
    auto params = match;
    params.insert(params.end(), {store::kNotApplicableMarker, store::kNotApplicableMarker});
    s.db->Exec("DELETE FROM " + s.T(Tbl::FrameMap) + sameMap +
                   " AND subint_num = -1 AND subint_ip = ? AND "
                   "subint_mask = ?",
               params);
  }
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
  if (!SubInterfaceRowExists(s, index, s.CurSubIntNum)) return RefuseUnknownInterface(s, SubInterfaceName(s));
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) + " SET intDlciNum = ? WHERE ref = ? AND subint_num = ?",
             {dlci, index, s.CurSubIntNum});
  unit.Commit();
}

}  // namespace commands::ModRoutSim
