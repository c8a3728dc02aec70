// The pieces of the show engine: the outputs with a layout of their own, the
// template expansions and the hand-over of an output to the console.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "commands/show/ShowTemplates.h"
#include "store/Session.h"

namespace commands::show {

inline constexpr const char* CRLF = "\r\n";

// What an output writes before the hand-over: texts that may hold line
// breaks; each piece between breaks becomes one output line.
using Scratch = std::vector<std::string>;

// A stored value as the device shows it: the store's markers never reach
// the screen ("UA" is "unassigned", "nill" and -1 are "not set").
std::string Shown(const std::string& stored);
// A value the network tables leave unassigned reads "unassigned".
std::string ShownOrUnassigned(const std::optional<std::string>& value);

// `text` padded with blanks to `width`, so the next column starts under its
// heading; a longer text keeps one blank before the next column.
std::string PadTo(std::string text, std::size_t width);

// Appends the scratch lines that are not empty to PagedOutput, marks it
// ready and asks for paging when it is longer than a page.
void HandOff(store::Session& s, const Scratch& scratch);

// The console's clock, or the machine's when no console set one.
std::tm Now(const store::Session& s);

// The template blocks in force; nullopt when the template file cannot be read.
std::optional<std::vector<TemplateBlock>> Templates(const store::Session& s);

// A frame relay circuit of the device: the interface it is on and its DLCI.
struct Pvc {
  std::string interface;
  long long dlci = 0;
};

// --- template expansions
struct KeyOptions {
  std::string portPrefix;  // switch-port blocks: every name is looked up under this prefix
  bool pvcBlock = false;   // the PVC block, once per circuit: int_num and dlci_num alone
  std::vector<Pvc> pvcs;
};
void KeyExpansion(store::Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key,
                  const KeyOptions& options, Scratch& out);
void PerInterfaceExpansion(store::Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key,
                           Scratch& out);
bool IsPerInterfaceKey(const std::string& key);

// --- routing tables
void IpRoute(store::Session& s, Scratch& out);
void IpOspf(store::Session& s, Scratch& out);
void OspfNeighbors(store::Session& s, Scratch& out);
void OspfDatabase(store::Session& s, Scratch& out);
void NatTranslations(store::Session& s, Scratch& out);

// --- interfaces and configuration
void IpInterfaceBrief(store::Session& s, Scratch& out);
void Protocols(store::Session& s, Scratch& out);
void RunningConfig(store::Session& s, Scratch& out);
// "disable" in the device's loopback_int.
bool LoopbackDisabled(store::Session& s);

// --- switches and frame relay
std::string TrunkPorts(store::Session& s);
std::string VlanTable(store::Session& s);
void VlanBrief(store::Session& s, Scratch& out);
void FrameRelayMaps(store::Session& s, Scratch& out);
// The listing of CurIntName's sub-interfaces; empty when it has none.
std::string SubInterfaceListing(store::Session& s);
// The device's circuits, in table order: the one with `dlci`, or every one when `dlci` is 0.
std::vector<Pvc> Pvcs(store::Session& s, long long dlci);

// --- outputs that list what the tables hold, each beside the commands that
// fill its tables: access lists (acl), NAT (nat), the switch's tables
// (switching), the routing processes (routing), neighbours and sessions.
void AccessLists(store::Session& s, Scratch& out);
void NatStatistics(store::Session& s, Scratch& out);
void MacAddressTable(store::Session& s, Scratch& out);
void PortSecurity(store::Session& s, Scratch& out);
void SwitchIpInterfaceBrief(store::Session& s, Scratch& out);
void IpProtocols(store::Session& s, Scratch& out);
void RipDatabase(store::Session& s, Scratch& out);
void EigrpNeighbors(store::Session& s, Scratch& out);
void EigrpTopology(store::Session& s, Scratch& out);
void EigrpInterfaces(store::Session& s, Scratch& out);
void CdpNeighbors(store::Session& s, Scratch& out);
void Sessions(store::Session& s, Scratch& out);

}  // namespace commands::show
