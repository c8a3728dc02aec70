/*
 * Keeps the address dialog's state for the host named in the shared session. ListInterfaces fills
 * three parallel lists (interface, address, mask) from that host's ip rows, PickInterface records
 * the line a click chose, and AssignAddress checks the typed address and mask, stores them on one
 * interface and updates its shown line. A router lists every interface; a switch lists only its
 * management interface, with choosing turned off. The constructor runs ListInterfaces, so the
 * lists exist before any pick or assignment, and Close clears the session's selected model.
 */
#include "designer/AddressAssignment.h"

#include <cctype>

#include "common/Text.h"
#include "designer/DesignTables.h"
#include "store/Markers.h"

namespace designer {

bool DottedFourParts(const std::string& text) {
  auto parts = common::Split(text, '.');
  if (parts.size() != 4) return false;
  for (auto& p : parts) {
    // A part counts by the number it begins with, as the original check read it.
    long long v = 0;
    std::size_t i = 0;
    while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])) && v <= 255) v = v * 10 + (p[i++] - '0');
    if (v > 255) return false;
  }
  return true;
}

std::string ShownAddress(const std::string& value, const char* none) {
  return value.empty() || value == store::kUnassignedMarker ? none : value;
}

bool AddressAssignment::IsSwitch() const { return IsSwitchModel(m_.SelDeviceModel); }

// The lists are cleared first, so calling this again rebuilds them rather than appending. The
// label names the host's first interface before any pick and is left unchanged when the host has
// no rows.
void AddressAssignment::ListInterfaces() {
  lstIFace.clear();
  lstIpaddr.clear();
  lstMaskAddr.clear();
  auto rows = IpRows(db_, "hostname = ?", {m_.SelHostName});
  if (!rows.empty()) lblIFaceName = rows.front().interfacetype;
  // Each row adds one entry to all three lists, so index i means the same interface in each of
  // them.
  if (!IsSwitch()) {
    for (auto& r : rows) {
      lstIFace.push_back(r.interfacetype);
      lstIpaddr.push_back(ShownAddress(r.ipadd));
      lstMaskAddr.push_back(ShownAddress(r.maskadd));
    }
  } else {
    // A switch has one address, on its management interface: the lists show
    // that line, and nothing in them can be chosen.
    listsEnabled = false;
    lblIFaceName = m_.SelHostName + " IP Configuration";
    for (auto& r : rows)
      if (common::IEquals(r.interfacetype, ManagementInterface())) {
        lstIFace.push_back(r.interfacetype);
        lstIpaddr.push_back(ShownAddress(r.ipadd));
        lstMaskAddr.push_back(ShownAddress(r.maskadd));
      }
  }
}

// A 2950 holds its address on FastEthernet1 and every other model on Ethernet0, the same name
// SwitchInterfaceNames puts last for a switch.
std::string AddressAssignment::ManagementInterface() const {
  return m_.SelDeviceModel == "2950" ? "FastEthernet1" : "Ethernet0";
}

// An index outside the list is ignored and the previous choice stays. SelIfaceIdx is the line that
// AssignAddress later rewrites.
void AddressAssignment::PickInterface(int index) {
  if (index < 0 || index >= static_cast<int>(lstIFace.size())) return;
  lblIFaceName = lstIFace[index];
  SelIfaceIdx = index;
}

// The checks run in order: both fields filled, no sub-interfaces (routers only), then dotted
// format, then uniqueness. Only when all pass is the row written. focusOnIp is set again only when
// the address is already taken.
bool AddressAssignment::AssignAddress() {
  focusOnIp = false;
  if (txtIp.empty() || txtMask.empty()) {
    ui_.Tell("Please fill in the IP and MASK address fields", "");
    return false;
  }
  std::string iface;
  if (!IsSwitch()) {
    iface = lblIFaceName;
    // Refuses when any sub_int_det row refers to the ip row of this host and interface.
    if (!db_.Query("SELECT 1 FROM sub_int_det s JOIN ip i ON i.\"index\" = s.ref WHERE i.hostname = ? AND "
                   "i.interfacetype = ?",
                   {m_.SelHostName, iface})
             .Empty()) {
      ui_.Tell("Please remove the subinterfaces to assign I.P address", "");
      return false;
    }
  } else {
    iface = ManagementInterface();
  }
  if (!DottedFourParts(txtIp) || !DottedFourParts(txtMask)) {
    ui_.Tell("wrong IP address format", "");
    return false;
  }
  // Addresses compare as typed text, letter for letter.
  bool taken = false;
  // Every ip row is scanned; the row being addressed is excluded, so giving an interface the
  // address it already has passes.
  for (auto& r : db_.Query("SELECT hostname, interfacetype, ipadd FROM ip").rows)
    if (r[2].Text() == txtIp && !(r[0].Text() == m_.SelHostName && common::IEquals(r[1].Text(), iface))) taken = true;
  if (taken) {
    ui_.Tell("this IP address is already assigned", "");
    // Both fields are emptied and the focus sent back to the address box, so the user retypes from
    // the start.
    txtIp.clear();
    txtMask.clear();
    focusOnIp = true;
    return false;
  }
  // The row is matched by host and interface name, so only that one interface's address and mask
  // change.
  db_.Exec("UPDATE ip SET ipadd = ?, maskadd = ? WHERE hostname = ? AND interfacetype = ?",
           {txtIp, txtMask, m_.SelHostName, iface});
  // The line of the interface addressed shows its new address: the one a
  // router's click chose, or a switch's only line.
  int line = IsSwitch() ? 0 : SelIfaceIdx;
  // The guard covers lists shorter than the line, such as a switch with no management row, where
  // the lists are empty.
  if (line < static_cast<int>(lstIpaddr.size())) {
    lstIpaddr[line] = txtIp;
    lstMaskAddr[line] = txtMask;
  }
  txtIp.clear();
  txtMask.clear();
  return true;
}

// Clears the model in the session shared with the designer and marks the dialog as done.
void AddressAssignment::Close() {
  m_.SelDeviceModel.clear();
  unloaded = true;
}

}  // namespace designer
