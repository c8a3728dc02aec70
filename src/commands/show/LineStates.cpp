#include "commands/show/LineStates.h"

#include "common/Text.h"
#include "store/RouterVariables.h"

namespace commands::show {

namespace {

// The switch keeps its management interface's settings under this name.
constexpr char kManagementSettings[] = "FastEthernet1";

bool Up(const net::Network& n, const net::Interface& f) { return n.Usable(f); }

// The cloud reports the circuit active and this end is up to use it; the
// far router's sub-interface has no say.
bool Active(const net::Network& n, const net::Interface& f) { return Up(n, f) && f.pvcActive; }

}  // namespace

std::string StatusWord(net::LineStatus status) {
  switch (status) {
    case net::LineStatus::Up:
      return "up";
    case net::LineStatus::AdministrativelyDown:
      return "administratively down";
    case net::LineStatus::Down:
      break;
  }
  return "down";
}

const net::Interface* ModelInterface(store::Session& s, const std::string& device, const std::string& intName) {
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* d = n.FindDevice(device);
  if (!d) return nullptr;
  if (const net::Interface* f = n.FindInterface(d->id, intName)) return f;
  if (d->kind == store::DeviceKind::Switch && common::IEquals(intName, kManagementSettings))
    for (net::IfaceId id : d->interfaces)
      if (n.iface(id).kind == net::InterfaceKind::Vlan) return &n.iface(id);
  return nullptr;
}

std::optional<ShownLine> LineOf(store::Session& s, const std::string& device, const std::string& intName) {
  if (const net::Interface* f = ModelInterface(s, device, intName))
    return ShownLine{StatusWord(f->status), f->protocolUp ? "up" : "down"};
  // A switch port without a cable has no place in the model: nothing at the
  // far end takes it down, so it is up unless it is shut, as a bare
  // Ethernet port is.
  const net::Device* d = net::CurrentModel(s).network.FindDevice(device);
  if (!d || d->kind != store::DeviceKind::Switch) return std::nullopt;
  auto shutdown = store::RouterVariables(*s.db, s.tables).Get(intName + "_shutdown", device);
  if (!shutdown) return std::nullopt;
  if (common::IEquals(*shutdown, "down")) return ShownLine{StatusWord(net::LineStatus::AdministrativelyDown), "down"};
  return ShownLine{"up", "up"};
}

std::vector<const net::Interface*> SubInterfacesOf(store::Session& s, const std::string& device,
                                                   const std::string& intName) {
  std::vector<const net::Interface*> out;
  const net::Interface* main = ModelInterface(s, device, intName);
  if (!main) return out;
  const net::Network& n = net::CurrentModel(s).network;
  for (net::IfaceId id : n.device(main->device).interfaces)
    if (n.iface(id).main == main->id) out.push_back(&n.iface(id));
  return out;
}

bool CircuitEndActive(store::Session& s, const std::string& device, const std::string& intName) {
  const net::Interface* f = ModelInterface(s, device, intName);
  return f && Active(net::CurrentModel(s).network, *f);
}

}  // namespace commands::show
