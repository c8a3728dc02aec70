/*
 * Builds the read-only device dialogs from the design tables and hands them to the user interface.
 * ShowDevProp opens SwitchStats for a switch model and DeviceStats for any other. DeviceStats
 * keeps the database, session and UI, so that picking one of its interfaces can open a
 * SubInterfaceLinks view of that interface. In every dialog the list fields run in parallel: one
 * row index names the same interface, or sub-interface, in each list.
 */
#include "designer/DeviceProperties.h"

#include "designer/AddressAssignment.h"
#include "designer/DesignTables.h"
#include "designer/DesignerUi.h"

namespace designer {

// Rows come in sub-interface number order, with ties in insertion order. Each one shows as
// interface and number joined by a dot, and its peer is shown the same way: Serial0 with number 2
// gives "Serial0.2". Fill appends to the lists, so calling it twice lists every link twice.
bool SubInterfaceLinks::Fill(common::Db& db, const std::string& host, const std::string& iface) {
  auto rows = SubIntRows(db, "i.hostname = ? AND i.interfacetype = ?", {host, iface}, "s.sun_int_num, s.rowid");
  for (auto& r : rows) {
    lstSubInt.push_back(iface + "." + std::to_string(r.sun_int_num));
    lstConDev.push_back(r.todevice);
    lstConSubInt.push_back(r.tointerface + "." + std::to_string(r.to_sub_int_num));
  }
  return !rows.empty();
}

// The same index is erased from all three lists so they stay parallel. A row out of range changes
// nothing. The selection is cleared because the later rows have moved up by one.
void SubInterfaceLinks::RemoveRow(int row) {
  if (row < 0 || row >= static_cast<int>(lstSubInt.size())) return;
  lstSubInt.erase(lstSubInt.begin() + row);
  lstConDev.erase(lstConDev.begin() + row);
  lstConSubInt.erase(lstConSubInt.begin() + row);
  selected = -1;
}

DeviceStats::DeviceStats(common::Db& db, DesignSession& m, DesignerUi& ui) : db_(db), m_(m), ui_(ui) {
  for (auto& r : IpRows(db, "hostname = ?", {m.SelHostName})) {
    lstInterfaces.push_back(r.interfacetype);
    lstIpAddress.push_back(ShownAddress(r.ipadd, "unassigned"));
    lstMaskAddress.push_back(ShownAddress(r.maskadd, "unassigned"));
    // A frame relay parent is known by the sub-interface links it carries:
    // its own peer columns still hold whatever its last plain link left there.
    if (!r.connected)
      lstConnections.push_back("not connected");
    else if (db.Scalar("SELECT 1 FROM sub_int_det WHERE ref = ?", {r.index}))
      lstConnections.push_back("Please Click on the interface to view Subinterface details,");
    else
      lstConnections.push_back(r.todevice + "," + r.tointerface);
  }
  lblDeviceName = m.SelHostName + "(" + m.SelDeviceModel + ")" + " Interface Configuration Details ";
}

void DeviceStats::PickInterface(int index) {
  if (index < 0 || index >= static_cast<int>(lstInterfaces.size())) return;
  SubInterfaceLinks view;
  // An interface that carries no sub-interface links opens no view.
  if (!view.Fill(db_, m_.SelHostName, lstInterfaces[index])) return;
  view.lblFormPurpose = "Sub Interface Configuration Details";
  ui_.ShowModal(view);
}

SwitchStats::SwitchStats(common::Db& db, DesignSession& m) : m_(m) {
  // The management interface's address and mask go to the text boxes and are left out of the port
  // lists. An empty address or mask shows as "unassigned".
  std::string management = m.SelDeviceModel == "2950" ? "FastEthernet1" : "Ethernet0";
  for (auto& r : IpRows(db, "hostname = ?", {m.SelHostName})) {
    if (r.interfacetype == management) {
      txtIp = r.ipadd.empty() ? "unassigned" : r.ipadd;
      txtMask = r.maskadd.empty() ? "unassigned" : r.maskadd;
      continue;
    }
    lstPorts.push_back(r.interfacetype);
    lstConStat.push_back(r.connected ? "Connected" : "Not Connected");
    lstConhost.push_back(r.connected ? r.todevice + "," + r.tointerface : "");
  }
  lblDeviceName = m.SelHostName + "(" + m.SelDeviceModel + ")" + " Properties ";
}

void ShowDevProp(common::Db& db, DesignSession& m, DesignerUi& ui) {
  if (IsSwitchModel(m.SelDeviceModel)) {
    SwitchStats dialog(db, m);
    ui.ShowModal(dialog);
  } else {
    DeviceStats dialog(db, m, ui);
    ui.ShowModal(dialog);
  }
}

}  // namespace designer
