/*
 * Registers show isdn status and show dialer, which both read the router's BRI from the network
 * model through BriOf and turn its line and link into template values. Every value follows those
 * two flags only.
 */
#include "commands/show/IsdnShowSteps.h"

#include "commands/show/LineStates.h"
#include "commands/show/ShowStep.h"
#include "commands/show/TemplateFields.h"

namespace commands {

using store::Session;

namespace {

using namespace show;

// The router's BRI: its line is layer 1, and its line protocol is the
// dialled link, which needs the ISDN settings at both ends.
struct BriState {
  bool line = false, link = false;
};

BriState BriOf(Session& s, const std::string& device) {
  const net::Network& n = net::CurrentModel(s).network;
  if (const net::Device* d = n.FindDevice(device))
    for (net::IfaceId id : d->interfaces) {
      const net::Interface& f = n.iface(id);
      // Only a main BRI counts, not one of its sub-interfaces, and the first one found wins. Its
      // line is up only for LineStatus::Up, so an administratively down BRI reads as DEACTIVATED.
      if (f.kind == net::InterfaceKind::Bri && !f.main) return {f.status == net::LineStatus::Up, f.protocolUp};
    }
  // No device or no BRI leaves both flags false: layer 1 DEACTIVATED, layer 2 not activated, no
  // calls, and the dialer idle.
  return {};
}

void IsdnStatus(Context& c) {
  const BriState bri = BriOf(c.session, c.target.device);
  ShowTemplate(c.session, c.target.device, kIsdnStatus,
               {.values = {{"isdn_layer1", bri.line ? "ACTIVE" : "DEACTIVATED"},
                           {"isdn_layer2", bri.link ? "TEI = 64, Ces = 1, SAPI = 0, State = MULTIPLE_FRAME_ESTABLISHED"
                                                    : "Layer 2 NOT Activated"},
                           {"isdn_calls", std::string(bri.link ? "1" : "0") + " Active Layer 3 Call(s)"}}});
}

void Dialer(Context& c) {
  ShowTemplate(c.session, c.target.device, kDialer,
               {.values = {{"dialer_state", BriOf(c.session, c.target.device).link ? "data link layer up" : "idle"}}});
}

}  // namespace

void AddIsdnShowSteps(ActionTable& t) {
  t["show.isdn-status"] = {.apply = IsdnStatus};
  t["show.dialer"] = {.apply = Dialer};
}

}  // namespace commands
