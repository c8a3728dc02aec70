// A switch's trunk ports and VLANs, and a router's frame-relay maps,
// sub-interfaces and PVCs.
#include "commands/show/ShowOutputs.h"
#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::show {

using store::Session;
using store::Tbl;

namespace {

constexpr int kSwitchPorts = 12;

std::string Port(int n) { return "fa0/" + std::to_string(n); }

// The ports whose value of `variable` passes `test`, joined by commas.
template <typename Test>
std::string PortsWhere(store::RouterVariables& vars, const std::string& device, const char* variable, Test test) {
  std::vector<std::string> ports;
  for (int n = 1; n <= kSwitchPorts; ++n) {
    auto value = vars.Get("FastEthernet0/" + std::to_string(n) + "_" + variable, device);
    if (value && test(*value)) ports.push_back(Port(n));
  }
  return common::Join(ports, ",");
}

// The frame-relay maps and sub-interface rows of the device: frame_device,
// frame_ip and frame_map joined, with `where` (fixed text) added.
common::Recordset FrameRows(Session& s, const std::string& columns, const std::string& where,
                            common::Params params = {}) {
  params.insert(params.begin(), s.CurDeviceColumn);
  return s.db->Query("SELECT " + columns + " FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
                         " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
                         " m ON i.\"index\" = m.ref WHERE d.dev_name = ?" + where + " ORDER BY m.rowid",
                     params);
}

}  // namespace

std::string TrunkPorts(Session& s) {
  std::string modes = "Port   Mode   Enacpsulation   Status    Native vlan";
  std::string allowed = "Port   vlans allowed on trunk";
  std::string active = "Port   vlans allowed and active in management domain ";
  std::string forwarding = "Port   vlans in spanning tree forwarding state and not pruned";
  store::RouterVariables vars(*s.db, s.tables);
  for (int n = 1; n <= kSwitchPorts; ++n) {
    auto mode = vars.Get("FastEthernet0/" + std::to_string(n) + "_trunk_opmode", s.CurDeviceColumn);
    if (!mode || *mode != "trunk") continue;
    modes += CRLF + Port(n) + "  on          802.1q           trunking      1";
    allowed += CRLF + Port(n) + "  1-4094";
    active += CRLF + Port(n) + "  1";
    forwarding += CRLF + Port(n) + "  1";
  }
  return modes + CRLF + CRLF + allowed + CRLF + CRLF + active + CRLF + CRLF + forwarding + CRLF;
}

std::string VlanTable(Session& s) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = s.CurDeviceColumn;
  std::string text =
      "VLAN   NAME" + std::string(27, ' ') + "Status" + std::string(25, ' ') + "Ports" + CRLF + std::string(68, '-');
  std::string defaults = PortsWhere(vars, dev, "vlan", [](const std::string& v) {
    long long n = 0;
    return common::ParseInt(common::Trim(v), n) && n == 1;
  });
  text += CRLF + std::string("1       default") + std::string(30, ' ') + "active" + std::string(24, ' ') + defaults +
          CRLF + CRLF;
  for (const auto& row : s.db->Query("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid").rows) {
    const std::string number = row[0].Text();
    std::string ports = PortsWhere(vars, dev, "vlan", [&](const std::string& v) { return v == number; });
    text += CRLF + number + std::string(7, ' ') + row[1].Text() + std::string(24, ' ') + "active" +
            std::string(25, ' ') + ports + CRLF;
  }
  return text + CRLF;
}

// One line per VLAN with its access ports: the default VLAN, the VLANs typed
// on the switch, then the four reserved ones, which hold no port.
void VlanBrief(Session& s, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = s.CurDeviceColumn;
  auto line = [&](const std::string& number, const std::string& name, const std::string& ports) {
    std::string text = PadTo(number, 5) + PadTo(name, 33) + PadTo("active", 10) + ports;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(text);
  };
  out.push_back("VLAN Name                             Status    Ports");
  out.push_back("---- -------------------------------- --------- -------------------------------");
  line("1", "default", PortsWhere(vars, dev, "vlan", [](const std::string& v) {
         long long n = 0;
         return common::ParseInt(common::Trim(v), n) && n == 1;
       }));
  for (const auto& row : s.db->Query("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid").rows) {
    const std::string number = row[0].Text();
    line(number, row[1].Text(), PortsWhere(vars, dev, "vlan", [&](const std::string& v) { return v == number; }));
  }
  for (const char* reserved :
       {"1002 fddi-default", "1003 token-ring-default", "1004 fddinet-default", "1005 trnet-default"}) {
    std::string r = reserved;
    line(r.substr(0, 4), r.substr(5), "");
  }
}

void FrameRelayMaps(Session& s, Scratch& out) {
  auto maps = FrameRows(s, "i.int_name, m.dest_ipadd, m.dlci_num, m.broadcast, m.frame_type, m.subint_num", "");
  for (const auto& map : maps.rows) {
    s.CurIntName = map[0].Text();
    auto line = s.db->Scalar(
        "SELECT i.line FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
        "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
        {s.CurDeviceColumn, s.CurIntName});
    if (map[5].Int() != -1) continue;
    std::string text = s.CurIntName + " (" + (line ? line->Text() : std::string()) + ") : ip " + map[1].Text() +
                       " dlci " + map[2].Text() + " ,Dynamic,";
    if (map[3].Flag()) text += " Broadcast, ";
    if (map[4].Text() != store::kNotApplicableMarker) text += map[4].Text();
    out.push_back(text + ", status defined, active");
  }
}

std::string SubInterfaceListing(Session& s) {
  auto rows =
      FrameRows(s, "m.subint_num, m.subint_ip, m.subint_mask, m.dlci_num, m.shutdown, m.description, m.intDlciNum",
                " AND i.int_name = ? AND m.subint_num <> -1", {s.CurIntName});
  if (rows.Empty()) return {};
  auto shown = [](const std::string& v) { return v == store::kUnassignedMarker ? std::string("Unassigned") : v; };
  const std::string& name = s.CurIntName;
  // An interface is up or shut as its routing rows say: those are what a
  // ping follows. A sub-interface is down while its main interface is shut,
  // and a new one stays down until "no shutdown".
  auto up = [&](const std::string& subName) {
    auto status = s.db->Scalar("SELECT i.int_status FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                                   " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND "
                                   "i.int_name = ? ORDER BY i.rowid",
                               {s.CurDeviceColumn, subName});
    return status && status->Int() == 1;
  };
  std::string text = "interface " + name + CRLF + "no ip address" + CRLF + "encapsulation frame-relay" + CRLF +
                     (up(name) ? "no shut" : "shutdown") + CRLF + "!";
  for (const auto& r : rows.rows) {
    // The DLCI that frame-relay interface-dlci gave the sub-interface, else the one of its map.
    long long dlci = r[6].Int() != 0 ? r[6].Int() : r[3].Int();
    text += std::string(CRLF) + "interface " + name + "." + r[0].Text() + " Point-to-Point" + CRLF + "description " +
            shown(r[5].Text()) + CRLF + "ip address " + shown(r[1].Text()) + " " + shown(r[2].Text()) + CRLF +
            " frame-relay interface-dlci " + (dlci == 0 ? std::string("Unassigned") : std::to_string(dlci)) + CRLF +
            (up(name + "." + r[0].Text()) ? "no shut" : "shutdown") + CRLF + "!";
  }
  return text + CRLF;
}

std::vector<Pvc> Pvcs(Session& s, long long dlci) {
  std::vector<Pvc> out;
  for (const auto& r : FrameRows(s, "i.int_name, m.dlci_num, m.intDlciNum", "").rows) {
    // A sub-interface's circuit is the DLCI frame-relay interface-dlci gave it,
    // else the one of its map; a map row without either is no circuit.
    long long number = r[2].Int() != 0 ? r[2].Int() : r[1].Int();
    if (number == 0 || (dlci != 0 && number != dlci)) continue;
    out.push_back({r[0].Text(), number});
  }
  return out;
}

}  // namespace commands::show
