#include "commands/show/InterfaceShowSteps.h"

#include "commands/show/LineStates.h"
#include "commands/show/ShowOutputs.h"
#include "commands/show/TemplateFields.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands {

using store::Session;

namespace {

using namespace show;

// Its sub-interfaces first, then the main interface's own settings, as a
// frame relay interface where the network carries frame relay on it.
void Serial(Context& c) {
  Session& s = c.session;
  std::string listing = SubInterfaceListing(s, c.target.device, c.Interface());
  const net::Interface* f = ModelInterface(s, c.target.device, c.Interface());
  const bool frameRelay =
      f ? f->frameRelay
        : net::tables::InterfaceSetting(s.Tables(), c.target.device, c.Interface(), "encap_short") == "framerelay";
  ShowTemplate(s, c.target.device, frameRelay ? kFrameRelayInterface : kSerialInterface,
               {.interface = c.Interface(), .lead = std::move(listing)});
}

void Ethernet(Context& c) {
  ShowTemplate(c.session, c.target.device, kEthernetInterface, {.interface = c.Interface()});
}
void Bri(Context& c) { ShowTemplate(c.session, c.target.device, kBriInterface, {.interface = c.Interface()}); }
// The interface of the VLAN typed; one the switch does not have is no
// interface it knows.
void Vlan(Context& c) {
  auto vlan = c.args.Number(0);
  if (!vlan || !ShowVlanInterface(c.session, c.target.device, static_cast<int>(*vlan))) c.Refuse();
}

// A loopback the router does not have (it has one at most) is said so.
void Loopback(Context& c) {
  Session& s = c.session;
  if (!ModelInterface(s, c.target.device, c.Interface())) {
    StartShow(s);
    s.term.PagedOutput = std::string("Loopback Interface") + CRLF;
    return;
  }
  ShowTemplate(s, c.target.device, kLoopbackInterface, {.interface = c.Interface()});
}

// A switch port's blocks name the port's variables without the port: the
// port the command names completes them (FastEthernet0/3_vlan).
void SwitchPort(Context& c, const char* block) {
  const std::string port = c.Interface();
  ShowTemplate(c.session, c.target.device, block,
               {.interface = port, .portPrefix = port, .values = SwitchPortValues(c.session, c.target.device, port)});
}

// A router's FastEthernet interface in a slot, or a switch's port.
void FastEthernet(Context& c) {
  if (c.target.kind == store::DeviceKind::Switch)
    SwitchPort(c, kSwitchPort);
  else
    ShowTemplate(c.session, c.target.device, kFastEthernetInterface, {.interface = c.Interface()});
}

void Switchport(Context& c) { SwitchPort(c, kSwitchPortMode); }

// Every circuit of the device, or the one with the DLCI typed; without
// one (no frame relay, no such DLCI) nothing.
void FrameRelayPvc(Context& c) {
  Session& s = c.session;
  auto pvcs = Pvcs(s, c.target.device, c.args.Number(0).value_or(0));
  if (pvcs.empty()) return StartShow(s);
  ShowTemplate(s, c.target.device, kPvc, {.interface = c.Interface(), .pvcBlock = true, .pvcs = std::move(pvcs)});
}

}  // namespace

void AddInterfaceShowSteps(ActionTable& t) {
  t["show.interfaces-serial"] = {.apply = Serial};
  t["show.interfaces-ethernet"] = {.apply = Ethernet};
  t["show.interfaces-fastethernet"] = {.apply = FastEthernet};
  t["show.interfaces-switchport"] = {.apply = Switchport};
  t["show.interfaces-bri"] = {.apply = Bri};
  t["show.interfaces-loopback"] = {.apply = Loopback};
  t["show.interfaces-vlan"] = {.apply = Vlan};
  t["show.frame-relay-pvc"] = {.apply = FrameRelayPvc};
}

}  // namespace commands
