// The show commands, write terminal and the startup configuration: "show
// ...", "copy running-config startup-config", "write memory", "erase
// startup-config", "write erase". A command typed on routers and switches
// alike picks its output by the kind of the device it was typed on.
#include "commands/ActionTable.h"
#include "commands/show/InterfaceShowSteps.h"
#include "commands/show/IsdnShowSteps.h"
#include "commands/show/LineStates.h"
#include "commands/show/Show.h"
#include "commands/show/ShowStep.h"
#include "commands/show/TemplateFields.h"
#include "common/Text.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace commands {

using store::DeviceKind;
using store::Session;

namespace {

using namespace show;

// The template block of the device's kind; a kind without one shows nothing.
std::string OfKind(DeviceKind kind, const char* router, const char* forSwitch) {
  // Pc and None fall through to an empty name, and ShowTemplate is then handed that empty name.
  switch (kind) {
    case DeviceKind::Router:
      return router;
    case DeviceKind::Switch:
      return forSwitch;
    case DeviceKind::Pc:
    case DeviceKind::None:
      break;
  }
  return {};
}

// Template names must have static storage to be template arguments, which is why the names below
// are namespace-scope constexpr arrays rather than string literals.
template <const char* router, const char* forSwitch>
void TemplateOfKind(Context& c) {
  ShowTemplate(c.session, c.target.device, OfKind(c.target.kind, router, forSwitch), {.interface = c.Interface()});
}

template <const char* name>
void TemplateStep(Context& c) {
  ShowTemplate(c.session, c.target.device, name, {.interface = c.Interface()});
}

template <const char* name>
void PerInterfaceStep(Context& c) {
  ShowPerInterface(c.session, c.target.device, name);
}

// Template block names in the show template file, passed as template arguments to the steps in
// AddShowActions.
constexpr char kRouterVersion[] = "show Router version", kSwitchVersion[] = "show Switch version";
constexpr char kRouterTerminal[] = "show Router terminal", kSwitchTerminal[] = "show Switch terminal";
constexpr char kRouterCdpDetail[] = "show Router cdp neighbors detail",
               kSwitchCdpDetail[] = "show Switch cdp neighbors detail";
constexpr char kRouterCdpEntry[] = "show Router cdp entry", kSwitchCdpEntry[] = "show Switch cdp entry";
constexpr char kRouterStartup[] = "show Router startup-config", kSwitchStartup[] = "show Switch startup-config";
constexpr char kFlash[] = "show Router flash";
constexpr char kVtpStatus[] = "show Switch vtp status";
constexpr char kWriteTerminal[] = "write terminal";

// The interface the line names: a sub-interface ("serial 0/0.301") by its
// main interface's name, a point and its number.
std::string NamedInterface(const Context& c) {
  // Only the first typed value that names an interface and has a dot followed by an integer
  // counts. With "serial 0/0.301", the result is the main interface's name plus ".301". A value
  // without a dot leaves the main name.
  for (const auto& typed : c.args.Values()) {
    const auto dot = typed.text.find('.');
    long long number = 0;
    if (typed.namesInterface && dot != std::string::npos && common::ParseInt(typed.text.substr(dot + 1), number))
      return c.Interface() + "." + std::to_string(number);
  }
  return c.Interface();
}

// Every interface OSPF runs on, or the one the line names; a loopback or a
// sub-interface the router does not have is no interface it knows.
void OspfInterfaceOfLine(Context& c) {
  Session& s = c.session;
  // With no arguments typed, every OSPF interface is shown.
  if (c.args.Values().empty()) return ShowLayout(s, c.target.device, OspfInterfaces);
  const std::string named = NamedInterface(c);
  // When the model lacks the named interface, the line is refused and nothing is shown.
  if (!ModelInterface(s, c.target.device, named)) return c.Refuse();
  ShowLayout(s, c.target.device, [&](Session& session, const std::string& device, Scratch& out) {
    OspfInterface(session, device, named, out);
  });
}

// A router without OSPF prints nothing.
void VirtualLinks(Context& c) {
  const net::Device* d = net::CurrentModel(c.session).network.FindDevice(c.target.device);
  // StartShow only clears the output, so a device that is unknown or has no OSPF process shows an
  // empty page.
  if (!d || !d->ospfProcess) return StartShow(c.session);
  // firstOnly restricts the per-interface expansion to a single block.
  ShowPerInterface(c.session, c.target.device, kOspfVirtualLinks, {.firstOnly = true});
}
// The controller of the serial interface the line names, by that
// interface's number: "1" for Serial1, "0/0" for Serial0/0.
void ControllersSerial(Context& c) {
  const net::Interface* f = ModelInterface(c.session, c.target.device, c.Interface());
  const std::string name = f ? f->name : c.Interface();
  // The model's spelling of the name is used when the interface exists, otherwise the typed one. A
  // name with no digit is passed whole.
  const auto digit = name.find_first_of("0123456789");
  ShowTemplate(c.session, c.target.device, kControllersSerial,
               {.interface = c.Interface(),
                .values = {{kControllerField, digit == std::string::npos ? name : name.substr(digit)}}});
}
void FrameRelayLmi(Context& c) {
  // frameRelayOnly limits the output to interfaces running frame relay.
  ShowPerInterface(c.session, c.target.device, kFrameRelayLmi, {.frameRelayOnly = true});
}

void IpInterfaceBriefOfKind(Context& c) {
  Session& s = c.session;
  // PCs and devices of no kind both get the workstation IP configuration template, filled with the
  // workstation's values.
  if (c.target.kind == DeviceKind::Router)
    ShowLayout(s, c.target.device, IpInterfaceBrief);
  else if (c.target.kind == DeviceKind::Switch)
    ShowLayout(s, c.target.device, SwitchIpInterfaceBrief);
  else
    ShowTemplate(s, c.target.device, kPcIpConfiguration,
                 {.interface = c.Interface(), .values = WorkstationValues(s, c.target.device)});
}

void RunningConfigOfKind(Context& c) {
  // Kinds other than router and switch reach neither branch, so the paged output is left as it
  // was.
  Session& s = c.session;
  if (c.target.kind == DeviceKind::Router)
    ShowLayout(s, c.target.device, [&](Session& session, const std::string& device, Scratch& out) {
      RunningConfig(session, device, c.target.hostName, out);
    });
  else if (c.target.kind == DeviceKind::Switch)
    ShowTemplate(s, c.target.device, SwitchRunningConfigOf(store::ReadDeviceModel(*s.db, c.target.device).value_or("")),
                 {.interface = c.Interface(), .values = SwitchConfigValues(s, c.target.device)});
}

// A router's vty lines are numbered after its auxiliary line.
void UsersOfKind(Context& c) {
  // The kind is passed on because vty numbering differs between routers and switches.
  ShowLayout(c.session, c.target.device, [&](Session& session, const std::string& device, Scratch& out) {
    Users(session, device, c.target.kind, out);
  });
}

// A router lists every interface; a switch shows its own block.
void InterfacesOfKind(Context& c) {
  Session& s = c.session;
  // Devices other than routers and switches get a template with an empty name.
  if (c.target.kind == DeviceKind::Router)
    ShowPerInterface(s, c.target.device, kRouterInterfaces);
  else if (c.target.kind == DeviceKind::Switch)
    ShowTemplate(s, c.target.device, SwitchInterfacesOf(store::ReadDeviceModel(*s.db, c.target.device).value_or("")),
                 {.interface = c.Interface(), .values = SwitchPortTableValues(s, c.target.device)});
  else
    ShowTemplate(s, c.target.device, {}, {.interface = c.Interface()});
}

// Trunks and Vlans write the paged output directly and leave the scratch empty.
void Trunks(Session& s, const std::string& device, Scratch&) { s.term.PagedOutput = TrunkPorts(s, device); }
void Vlans(Session& s, const std::string& device, Scratch&) { s.term.PagedOutput = VlanTable(s, device); }

void SaveConfig(Context& c) { show::SaveStartupConfig(c.session, c.target.device, c.target.kind); }

void EraseConfig(Context& c) {
  Session& s = c.session;
  // Erasing stores the not-present message as the startup-config value, rather than removing it.
  store::RouterVariables(*s.db, s.tables)
      .Set("startup-config", c.target.device, "%% Non-volatile configuration memory is not present");
}

}  // namespace

// Keys are the command names the parser resolves to. Each key maps to an action that builds one
// show's output.
void AddShowActions(ActionTable& t) {
  // Every device
  t["show.clock"] = LayoutAction<ShowClock>();
  t["show.history"] = LayoutAction<ShowHistory>();
  t["show.ip-interface-brief"] = {.apply = IpInterfaceBriefOfKind};
  // Routers and switches
  t["show.version"] = {.apply = TemplateOfKind<kRouterVersion, kSwitchVersion>};
  t["show.users"] = {.apply = UsersOfKind};
  t["show.terminal"] = {.apply = TemplateOfKind<kRouterTerminal, kSwitchTerminal>};
  t["show.sessions"] = LayoutAction<Sessions>();
  t["show.cdp-neighbors"] = LayoutAction<CdpNeighbors>();
  t["show.cdp-neighbors-detail"] = {.apply = TemplateOfKind<kRouterCdpDetail, kSwitchCdpDetail>};
  t["show.cdp-entry"] = {.apply = TemplateOfKind<kRouterCdpEntry, kSwitchCdpEntry>};
  t["show.running-config"] = {.apply = RunningConfigOfKind};
  t["show.startup-config"] = {.apply = TemplateOfKind<kRouterStartup, kSwitchStartup>};
  t["show.interfaces"] = {.apply = InterfacesOfKind};
  t["show.write-terminal"] = {.apply = TemplateStep<kWriteTerminal>};
  // Routers
  t["show.cdp-interface"] = {.apply = PerInterfaceStep<kCdpInterface>};
  t["show.ip-route"] = LayoutAction<IpRoute>();
  t["show.ip-interface"] = {.apply = PerInterfaceStep<kIpInterface>};
  t["show.ip-ospf"] = LayoutAction<IpOspf>();
  t["show.ip-ospf-neighbor"] = LayoutAction<OspfNeighborStates>();
  t["show.ip-ospf-database"] = LayoutAction<OspfDatabase>();
  t["show.ip-ospf-interface"] = {.apply = OspfInterfaceOfLine};
  t["show.ip-ospf-virtual-links"] = {.apply = VirtualLinks};
  t["show.ip-nat-translations"] = LayoutAction<NatTranslations>();
  t["show.protocols"] = LayoutAction<Protocols>();
  t["show.controllers-serial"] = {.apply = ControllersSerial};
  t["show.frame-relay-map"] = LayoutAction<FrameRelayMaps>();
  t["show.frame-relay-lmi"] = {.apply = FrameRelayLmi};
  t["show.flash"] = {.apply = TemplateStep<kFlash>};
  // Interface and ISDN shows are registered by their own helpers into the same table.
  AddInterfaceShowSteps(t);
  AddIsdnShowSteps(t);
  // Switches
  t["show.vlan"] = LayoutAction<Vlans>();
  t["show.vlan-brief"] = LayoutAction<VlanBrief>();
  t["show.vtp-status"] = {.apply = TemplateStep<kVtpStatus>};
  t["show.interfaces-trunk"] = LayoutAction<Trunks>();

  // Saving and erasing are registered here with the shows because they act on the same
  // startup-config value.
  t["config.save"] = {.apply = SaveConfig};
  t["config.erase"] = {.apply = EraseConfig};
}

}  // namespace commands
