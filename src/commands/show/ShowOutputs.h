// The pieces of the show engine: the outputs with a layout of their own, the
// template expansions and the hand-over of an output to the console.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "commands/show/ShowTemplates.h"
#include "shell/Session.h"

namespace commands::show {

inline constexpr const char* CRLF = "\r\n";

// What an output writes before the hand-over: texts that may hold line
// breaks; each piece between breaks becomes one output line.
using Scratch = std::vector<std::string>;

// A stored value as the device shows it: the store's markers never reach
// the screen ("UA" is "unassigned", "nill" and -1 are "not set").
std::string Shown(const std::string& stored);

// `text` padded with blanks to `width`, so the next column starts under its
// heading; a longer text keeps one blank before the next column.
std::string PadTo(std::string text, std::size_t width);

// Appends the scratch lines that are not empty to PagedOutput, marks it
// ready and asks for paging when it is longer than a page.
void HandOff(shell::Session& s, const Scratch& scratch);

// The console's clock, or the machine's when no console set one.
std::tm Now(const shell::Session& s);

// The template blocks in force; nullopt when the template file cannot be read.
std::optional<std::vector<TemplateBlock>> Templates(const shell::Session& s);

// The interface rows (int_device joined with int_det) of the current device, in table order.
common::Recordset DeviceInterfaces(shell::Session& s);

// A frame relay circuit of the device: the interface it is on and its DLCI.
struct Pvc {
  std::string interface;
  long long dlci = 0;
};

// --- template expansions
struct KeyOptions {
  std::string portPrefix;         // switch-port blocks: every name is looked up under this prefix
  bool pvcBlock = false;          // the PVC block, once per circuit: int_num and dlci_num alone
  std::vector<Pvc> pvcs;
};
void KeyExpansion(shell::Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key,
                  const KeyOptions& options, Scratch& out);
void PerInterfaceExpansion(shell::Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key,
                           Scratch& out);
bool IsPerInterfaceKey(const std::string& key);

// --- routing tables
void IpRoute(shell::Session& s, Scratch& out);
void IpOspf(shell::Session& s, Scratch& out);
void OspfNeighbors(shell::Session& s, Scratch& out);
void OspfDatabase(shell::Session& s, Scratch& out);
void NatTranslations(shell::Session& s, Scratch& out);

// --- interfaces and configuration
void IpInterfaceBrief(shell::Session& s, Scratch& out);
void Protocols(shell::Session& s, Scratch& out);
void RunningConfig(shell::Session& s, Scratch& out);
// "disable" in the device's loopback_int.
bool LoopbackDisabled(shell::Session& s);

// --- switches and frame relay
std::string TrunkPorts(shell::Session& s);
std::string VlanTable(shell::Session& s);
void VlanBrief(shell::Session& s, Scratch& out);
void FrameRelayMaps(shell::Session& s, Scratch& out);
// The listing of CurIntName's sub-interfaces; empty when it has none.
std::string SubInterfaceListing(shell::Session& s);
// The device's circuits, in table order: the one with `dlci`, or every one when `dlci` is 0.
std::vector<Pvc> Pvcs(shell::Session& s, long long dlci);

// --- outputs that list what the tables hold, each beside the commands that
// fill its tables: access lists (acl), NAT (nat), the switch's tables
// (switching), the routing processes (routing), neighbours and sessions.
void AccessLists(shell::Session& s, Scratch& out);
void NatStatistics(shell::Session& s, Scratch& out);
void MacAddressTable(shell::Session& s, Scratch& out);
void PortSecurity(shell::Session& s, Scratch& out);
void SwitchIpInterfaceBrief(shell::Session& s, Scratch& out);
void IpProtocols(shell::Session& s, Scratch& out);
void RipDatabase(shell::Session& s, Scratch& out);
void EigrpNeighbors(shell::Session& s, Scratch& out);
void EigrpTopology(shell::Session& s, Scratch& out);
void EigrpInterfaces(shell::Session& s, Scratch& out);
void CdpNeighbors(shell::Session& s, Scratch& out);
void Sessions(shell::Session& s, Scratch& out);

}  // namespace commands::show
