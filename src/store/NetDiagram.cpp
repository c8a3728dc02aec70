/*
 * Builds the text that the network diagram shows and lets a click there pick the console's device.
 * HostNames lists the host names, and DetailLines gives one device's caption lines: a switch's
 * management address and mask, or each router interface's address and mask under a short label.
 * SelectDevice moves the console to the chosen device and clears the terminal state left by the
 * device before it.
 */
#include "store/NetDiagram.h"

#include "store/ManagementAddress.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace store::NetDiagram {

namespace {

constexpr const char* kUnassigned = "Unassigned";

// "FastEthernet" gives "Ft"; text shorter than two characters comes back whole.
std::string FirstAndLast(const std::string& s) { return s.size() >= 2 ? std::string{s.front(), s.back()} : s; }

// Only empty or "UA" becomes "Unassigned" here; "NA" passes through unchanged.
std::string Shown(const std::string& address) {
  return address.empty() || address == kUnassignedMarker ? kUnassigned : address;
}

}  // namespace

std::vector<std::string> HostNames(Session& s) {
  std::vector<std::string> out;
  for (auto& cell : RouterVariables(*s.db, s.tables).Row("hostname"))
    if (!cell.pristine) out.push_back(cell.value);
  return out;
}

// "FastEthernet0/1" splits into "FastEthernet0" and "1", giving "F0/1"; in "Serial0/0/1" the part
// after the first slash is cut to "0", giving "Sl/0"; "Loopback0" has no slash and gives "L0".
std::string ShortInterfaceLabel(const std::string& name) {
  auto slash = name.find('/');
  if (slash == std::string::npos) return FirstAndLast(name);
  std::string before = name.substr(0, slash);
  std::string after = name.substr(slash + 1);
  after = after.substr(0, after.find('/'));
  std::string prefix = before.empty() ? std::string() : std::string{before.front(), before.back()};
  std::string rest = FirstAndLast(after);
  return prefix.empty() ? rest : prefix + "/" + rest;
}

std::vector<std::string> DetailLines(Session& s, const std::string& hostName, bool naAsUnassigned) {
  std::vector<std::string> lines{hostName};
  std::string device = GetDeviceByHostname(s, hostName);
  // A host name that maps to no device yields only the name line.
  if (device.empty()) return lines;
  DeviceKind kind = DeviceKind::None;
  std::string model;
  // A switch gets exactly two lines; a missing column reads as empty text, and "NA" becomes
  // "Unassigned" only when naAsUnassigned is set.
  if (ReadDeviceKind(s, device, kind, model) && kind == DeviceKind::Switch) {
    RouterVariables vars(*s.db, s.tables);
    auto cell = [&](const std::optional<std::string>& stored) {
      std::string v = stored.value_or("");
      return naAsUnassigned && v == kNotApplicableMarker ? std::string(kUnassigned) : v;
    };
    lines.push_back("IpAddress:" + cell(ManagementAddress(vars, device)));
    lines.push_back("Subnetmask:" + cell(ManagementMask(vars, device)));
    return lines;
  }
  const std::string& dev = s.T(Tbl::RoutDev);
  const std::string& ip = s.T(Tbl::RouteIp);
  // The table names come from the session and the device is bound as a parameter; ordering by
  // rowid keeps the interfaces in stored order.
  auto rs = s.db->Query("SELECT i.int_name, i.ip, i.mask FROM " + dev + " d JOIN " + ip +
                            " i ON d.dev_no = i.ref WHERE d.dev_name = ? ORDER BY i.rowid",
                        {device});
  for (auto& row : rs.rows) {
    std::string name = row[0].Text();
    if (name.find('.') != std::string::npos) continue;  // sub-interfaces get no lines
    std::string label = ShortInterfaceLabel(name);
    lines.push_back(label + "_ipaddress:" + Shown(row[1].Text()));
    lines.push_back(label + "_Subnetmask:" + Shown(row[2].Text()));
  }
  return lines;
}

bool SelectDevice(Session& s, const std::string& hostName) {
  HomeRule home = s.LiveTablesInForce() ? HomeRule::SetToNew : HomeRule::Untouched;
  if (!SelectConsoleDevice(s, DeviceBy::HostName, hostName, home, PromptRule::KindPrompt)) return false;
  // Only after a successful move are pending paging, both password prompts and the "more" pager
  // cleared and the response set to the nothing marker, so the new device's output does not carry
  // the old one's state.
  s.term.NewLinePending = true;
  s.term.PagedOutput.clear();
  s.term.EnablePwdEntry = false;
  s.term.ConsolePwdEntry = false;
  s.term.MorePaging = false;
  s.CmdResponse = kNillMarker;
  s.term.AwaitingReturn = false;
  return true;
}

}  // namespace store::NetDiagram
