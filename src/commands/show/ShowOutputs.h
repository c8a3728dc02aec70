// The pieces of the show engine: the ways a show builds its output, the
// outputs with a layout of their own and the template expansions.
#pragma once

#include <ctime>
#include <functional>
#include <map>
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

// An output with a layout of its own, about `device`: the device the line
// was typed on, as the interpreter handed it to the step. It writes its
// lines to the scratch, or the whole output to PagedOutput.
using Layout = void (*)(store::Session&, const std::string& device, Scratch&);

// A frame relay circuit of the device: the interface it is on and its DLCI.
struct Pvc {
  std::string interface;
  long long dlci = 0;
  bool active = false;  // both ends of the circuit up
};

// What the template expansions are told beyond the block's name.
struct KeyOptions {
  std::string interface = {};   // the interface the blocks are about: the one the line names
  std::string lead = {};        // the output ahead of the blocks
  std::string portPrefix = {};  // switch-port blocks: every name is looked up under this prefix
  bool pvcBlock = false;        // the PVC block, once per circuit: int_num and dlci_num alone
  std::vector<Pvc> pvcs = {};
  std::map<std::string, std::string> values = {};  // names the show fills itself, looked up first
};
struct PerInterfaceOptions {
  bool frameRelayOnly = false;  // the frame relay interfaces alone
  bool firstOnly = false;       // the first interface alone
};

// The three ways a show builds its output, each from an empty PagedOutput
// and each handing it to the console (HandOff): by its own layout, by
// expanding the template blocks named `name` once, or once for each
// interface of the device, each block about that interface. A template
// file that cannot be read is said so. None of them moves the console.
void ShowLayout(store::Session& s, const std::string& device,
                const std::function<void(store::Session&, const std::string&, Scratch&)>& layout);
// The start of each of them, for a show that answers with a line of its own
// instead and so hands nothing over.
void StartShow(store::Session& s);
void ShowTemplate(store::Session& s, const std::string& device, const std::string& name,
                  const KeyOptions& options = {});
void ShowPerInterface(store::Session& s, const std::string& device, const std::string& name,
                      PerInterfaceOptions options = {});

// Appends the scratch lines that are not empty to PagedOutput, marks it
// ready and asks for paging when it is longer than a page.
void HandOff(store::Session& s, const Scratch& scratch);

// The console's clock, or the machine's when no console set one.
std::tm Now(const store::Session& s);

// The template blocks in force; nullopt when the template file cannot be read.
std::optional<std::vector<TemplateBlock>> Templates(const store::Session& s);

// --- template expansions
void KeyExpansion(store::Session& s, const std::string& device, const std::vector<TemplateBlock>& blocks,
                  const std::string& key, const KeyOptions& options, Scratch& out);
void PerInterfaceExpansion(store::Session& s, const std::string& device, const std::vector<TemplateBlock>& blocks,
                           const std::string& key, PerInterfaceOptions options, Scratch& out);

// --- the console's own
void ShowHistory(store::Session& s, const std::string& device, Scratch& out);
void ShowClock(store::Session& s, const std::string& device, Scratch& out);

// --- routing tables
void IpRoute(store::Session& s, const std::string& device, Scratch& out);
void IpOspf(store::Session& s, const std::string& device, Scratch& out);
void OspfDatabase(store::Session& s, const std::string& device, Scratch& out);
// show/OspfInterfaceShows.cpp: every interface OSPF runs on, the one
// `intName` names (or that OSPF does not run there), and the neighbours
// with their states.
void OspfInterfaces(store::Session& s, const std::string& device, Scratch& out);
void OspfInterface(store::Session& s, const std::string& device, const std::string& intName, Scratch& out);
void OspfNeighborStates(store::Session& s, const std::string& device, Scratch& out);
void NatTranslations(store::Session& s, const std::string& device, Scratch& out);

// --- interfaces and configuration
void IpInterfaceBrief(store::Session& s, const std::string& device, Scratch& out);
void Protocols(store::Session& s, const std::string& device, Scratch& out);
// A router's running configuration, `hostName` the name the console knows it by.
void RunningConfig(store::Session& s, const std::string& device, const std::string& hostName, Scratch& out);
// The names a workstation's IP configuration fills itself: its address,
// mask and gateway.
std::map<std::string, std::string> WorkstationValues(store::Session& s, const std::string& device);

// --- switches and frame relay
std::string TrunkPorts(store::Session& s, const std::string& device);
std::string VlanTable(store::Session& s, const std::string& device);
void VlanBrief(store::Session& s, const std::string& device, Scratch& out);
void FrameRelayMaps(store::Session& s, const std::string& device, Scratch& out);
// switching/SwitchShows.cpp: the switch's answer to "show ip interface brief".
void SwitchIpInterfaceBrief(store::Session& s, const std::string& device, Scratch& out);
// The names the switch's running configuration fills itself: its VLAN
// interfaces' sections.
std::map<std::string, std::string> SwitchConfigValues(store::Session& s, const std::string& device);
// "show interfaces vlan N": false when the switch has no interface of VLAN N.
bool ShowVlanInterface(store::Session& s, const std::string& device, int vlan);
// A switch port as it works, in the blocks of the port `port` ("0/3") and in
// the list of its ports: its mode, set or negotiated with the far end; and
// where its VLAN does not exist, its access VLAN and status inactive.
std::map<std::string, std::string> SwitchPortValues(store::Session& s, const std::string& device,
                                                    const std::string& port);
std::map<std::string, std::string> SwitchPortTableValues(store::Session& s, const std::string& device);
// The listing of the sub-interfaces of the device's interface `intName`;
// empty when it has none.
std::string SubInterfaceListing(store::Session& s, const std::string& device, const std::string& intName);
// The device's circuits, in table order: the one with `dlci`, or every one when `dlci` is 0.
std::vector<Pvc> Pvcs(store::Session& s, const std::string& device, long long dlci);

// --- neighbours and telnet sessions
void CdpNeighbors(store::Session& s, const std::string& device, Scratch& out);
void Sessions(store::Session& s, const std::string& device, Scratch& out);
// show/UsersShow.cpp: the lines in use on the device, of kind `kind`.
void Users(store::Session& s, const std::string& device, store::DeviceKind kind, Scratch& out);

}  // namespace commands::show
