#include "net/LineProtocol.h"

#include <algorithm>

#include "common/Ipv4.h"

namespace net {

namespace {

class Lines {
 public:
  Lines(Network& n, const tables::LineSettings& settings) : n_(n), settings_(settings) {}

  void Run() {
    for (Interface& f : n_.interfaces) f.up = OwnSetting(f);
    subs_.assign(n_.interfaces.size(), {});
    own_.assign(n_.interfaces.size(), nullptr);
    onCloud_.assign(n_.interfaces.size(), false);
    maps_.assign(n_.interfaces.size(), nullptr);
    for (const Interface& f : n_.interfaces) {
      const auto key = Key(f);
      auto settings = settings_.interfaces.find(key);
      if (settings != settings_.interfaces.end()) own_[static_cast<std::size_t>(f.id)] = &settings->second;
      auto maps = settings_.mainMaps.find(key);
      if (maps != settings_.mainMaps.end()) maps_[static_cast<std::size_t>(f.id)] = &maps->second;
      if (f.main) subs_[static_cast<std::size_t>(*f.main)].push_back(f.id);
    }
    for (const Interface& f : n_.interfaces)
      if (auto far = FarMainOnCloud(f))
        onCloud_[static_cast<std::size_t>(*f.main)] = onCloud_[static_cast<std::size_t>(*far)] = true;
    for (Interface& f : n_.interfaces) f.frameRelay = IsFrameRelay(f);
    // A main interface's line before its sub-interfaces'.
    for (Interface& f : n_.interfaces)
      if (!f.main) f.status = StatusOf(f);
    for (Interface& f : n_.interfaces)
      if (f.main) f.status = StatusOf(f);
    for (Interface& f : n_.interfaces) f.pvcActive = PvcActive(f);
    JoinCircuits();
    JoinCloudCircuits();
    for (Interface& f : n_.interfaces) f.protocolUp = f.status == LineStatus::Up && ProtocolOf(f);
  }

 private:
  Network& n_;
  const tables::LineSettings& settings_;
  std::vector<std::vector<IfaceId>> subs_;  // each main interface's sub-interfaces
  // Each interface's own settings and maps, looked up once.
  std::vector<const tables::InterfaceLineSettings*> own_;
  std::vector<const std::vector<tables::MainMap>*> maps_;
  // Main interfaces that reach a frame relay cloud rather than a cable.
  std::vector<bool> onCloud_;

  tables::InterfaceKey Key(const Interface& f) const {
    return tables::KeyOfInterface(n_.device(f.device).name, f.name);
  }
  const Interface& MainOf(const Interface& f) const { return f.main ? n_.iface(*f.main) : f; }

  // A frame relay link drawn between two serial interfaces joins their
  // sub-interfaces, not the interfaces: each main interface reaches the
  // cloud on its own access line, which has no far end of its own.
  // Removing a sub-interface takes no access line down: while the far end
  // still names the removed one, the circuit is kept and both main
  // interfaces stay on the cloud.
  std::optional<IfaceId> FarMainOnCloud(const Interface& sub) const {
    if (!sub.main) return std::nullopt;
    const std::optional<IfaceId> farMainId = sub.peer ? n_.iface(*sub.peer).main : sub.removedFarMain;
    if (!farMainId) return std::nullopt;
    const Interface &main = n_.iface(*sub.main), &farMain = n_.iface(*farMainId);
    if (main.peer || main.kind != InterfaceKind::Serial || farMain.peer || farMain.kind != InterfaceKind::Serial)
      return std::nullopt;
    return farMainId;
  }
  bool OnCloud(const Interface& sub) const { return sub.peer && FarMainOnCloud(sub); }
  bool Attached(const Interface& f) const { return onCloud_[static_cast<std::size_t>(f.id)]; }

  // A sub-interface's own setting is kept apart from the line its main
  // interface gives it.
  bool OwnSetting(const Interface& f) const {
    if (!f.main) return f.up;
    auto sub = settings_.subInterfaces.find(Key(f));
    return sub == settings_.subInterfaces.end() ? f.up : sub->second.adminUp;
  }

  const std::string& Encapsulation(const Interface& f) const {
    static const std::string none;
    const auto* settings = own_[static_cast<std::size_t>(MainOf(f).id)];
    return settings ? settings->encapsulation : none;
  }
  // Read once into each interface's frameRelay, which the rest reads.
  bool IsFrameRelay(const Interface& f) const {
    return MainOf(f).kind == InterfaceKind::Serial && Encapsulation(f) == "framerelay";
  }
  const std::vector<tables::MainMap>& MainMaps(const Interface& f) const {
    static const std::vector<tables::MainMap> none;
    const auto* maps = maps_[static_cast<std::size_t>(f.id)];
    return maps ? *maps : none;
  }

  // Not shut down, nor its main interface.
  bool Enabled(const Interface& f) const { return f.up && (!f.main || n_.iface(*f.main).up); }

  LineStatus StatusOf(const Interface& f) const {
    if (!f.up) return LineStatus::AdministrativelyDown;
    if (f.main) return n_.iface(*f.main).status == LineStatus::Up ? LineStatus::Up : LineStatus::Down;
    switch (f.kind) {
      case InterfaceKind::Serial:
        return f.peer || Attached(f) ? LineStatus::Up : LineStatus::Down;
      case InterfaceKind::Bri:
        return f.peer ? LineStatus::Up : LineStatus::Down;
      case InterfaceKind::Loopback:
      case InterfaceKind::Vlan:
        return LineStatus::Up;
      default:
        return f.peer && !Enabled(n_.iface(*f.peer)) ? LineStatus::Down : LineStatus::Up;
    }
  }

  // A frame-relay main interface is an access line: it hears the cloud by
  // LMI once its line is up with the encapsulation. A cable to another
  // serial main interface stands for the cloud, so what the far router does
  // with its end reaches this one only through the circuits' status.
  bool Signalling(const Interface& main) const {
    if (main.status != LineStatus::Up || !main.frameRelay) return false;
    if (!main.peer) return Attached(main);
    const Interface& far = n_.iface(*main.peer);
    return !far.main && far.kind == InterfaceKind::Serial;
  }

  // The access line at the far end of a circuit end's circuits: the far end
  // of the cable its main interface stands on, else the main interface a
  // drawn link joins it to across the cloud (kept while the far
  // sub-interface is removed).
  const Interface* FarAccess(const Interface& end) const {
    const Interface& main = MainOf(end);
    if (main.peer) return &n_.iface(*main.peer);
    auto far = FarMainOnCloud(end);
    return far ? &n_.iface(*far) : nullptr;
  }

  // What the cloud reports of a circuit end's circuits: active while both
  // access lines speak frame relay to it. The switch knows nothing of the
  // far router's sub-interfaces: one shut, without its DLCI or removed
  // leaves this end active, though nothing crosses to it.
  bool PvcActive(const Interface& f) const {
    if (!CircuitEnd(f) || !Signalling(MainOf(f))) return false;
    if (f.main && !OwnDlci(f)) return false;
    const Interface* far = FarAccess(f);
    return far && Signalling(*far);
  }

  bool IsdnReady(const Interface& f) const {
    const auto* settings = own_[static_cast<std::size_t>(f.id)];
    auto device = settings_.devices.find(Key(f).first);
    return settings && device != settings_.devices.end() && settings->encapsulation == "ppp" &&
           settings->dialerComplete && device->second.switchType && device->second.permitList;
  }

  // The DLCI a circuit end reaches `far` on: a main interface's map that
  // names the far address; a sub-interface's own DLCI.
  std::optional<long long> OwnDlci(const Interface& sub) const {
    auto settings = settings_.subInterfaces.find(Key(sub));
    if (settings == settings_.subInterfaces.end() || settings->second.dlcis.empty()) return std::nullopt;
    return settings->second.dlcis.front();
  }
  std::optional<long long> DlciTowards(const Interface& f, const Interface& far) const {
    if (f.main) return OwnDlci(f);
    if (!far.address) return std::nullopt;
    for (const auto& m : MainMaps(f))
      if (common::ParseIpv4(m.destination) == far.address) return m.dlci;
    return std::nullopt;
  }

  // A sub-interface, or a main interface that maps addresses itself.
  bool CircuitEnd(const Interface& f) const { return f.frameRelay && (f.main || !MainMaps(f).empty()); }

  std::vector<IfaceId> CircuitEnds(const Interface& main) const {
    std::vector<IfaceId> out;
    if (CircuitEnd(main)) out.push_back(main.id);
    for (IfaceId sub : subs_[static_cast<std::size_t>(main.id)])
      if (CircuitEnd(n_.iface(sub))) out.push_back(sub);
    return out;
  }

  // Each cable between two frame-relay main interfaces, once: its ends'
  // circuits matched by DLCI. A sub-interface has one circuit.
  void JoinCircuits() {
    for (Interface& m : n_.interfaces) {
      if (m.main || !m.peer || *m.peer < m.id || !m.frameRelay) continue;
      const Interface& c = n_.iface(*m.peer);
      if (c.peer != m.id || !c.frameRelay) continue;
      const auto near = CircuitEnds(m), far = CircuitEnds(c);
      // Sub-interfaces on one DLCI pair before those that share a subnet.
      for (bool bySubnet : {false, true})
        for (IfaceId a : near)
          for (IfaceId b : far)
            Join(n_.interfaces[static_cast<std::size_t>(a)], n_.interfaces[static_cast<std::size_t>(b)], bySubnet);
    }
  }

  // The cloud between the two cables' ends is not configured, so it carries
  // any DLCI to any DLCI: two ends form a circuit when each has a DLCI and
  // they belong together, a main interface's map naming the far address,
  // two sub-interfaces sharing their DLCI or their subnet.
  void Join(Interface& a, Interface& b, bool bySubnet) {
    if ((a.main && !a.circuits.empty()) || (b.main && !b.circuits.empty())) return;
    for (const Circuit& c : a.circuits)
      if (c.far == b.id) return;
    auto ours = DlciTowards(a, b), theirs = DlciTowards(b, a);
    if (!ours || !theirs) return;
    if (a.main && b.main) {
      auto x = a.subnet(), y = b.subnet();
      if (bySubnet ? !x || x != y : *ours != *theirs) return;
    } else if (bySubnet) {
      return;  // a main interface's map decided already
    }
    a.circuits.push_back({*ours, b.id});
    b.circuits.push_back({*theirs, a.id});
  }

  // Each sub-interface joined by a drawn link to one at the far end of the
  // cloud: the drawing names both ends of the circuit, so the cloud carries
  // any DLCI at one end to any at the other, once both ends have theirs.
  void JoinCloudCircuits() {
    for (Interface& a : n_.interfaces) {
      if (!OnCloud(a) || *a.peer < a.id) continue;
      Interface& b = n_.interfaces[static_cast<std::size_t>(*a.peer)];
      if (b.peer != a.id || !CircuitEnd(a) || !CircuitEnd(b)) continue;
      auto ours = DlciTowards(a, b), theirs = DlciTowards(b, a);
      if (!ours || !theirs || !a.circuits.empty() || !b.circuits.empty()) continue;
      a.circuits.push_back({*ours, b.id});
      b.circuits.push_back({*theirs, a.id});
    }
  }

  bool ProtocolOf(const Interface& f) const {
    const Interface& main = MainOf(f);
    if (main.kind == InterfaceKind::Serial && f.frameRelay) {
      if (!Signalling(main)) return false;
      // An interface that carries only its sub-interfaces is up with its
      // signalling; one with an address and no map reaches no one. A main
      // interface with maps is an access line too, up whatever its
      // circuits report; a sub-interface follows its circuit's status.
      if (!CircuitEnd(f)) return !f.main && !f.address;
      return !f.main || f.pvcActive;
    }
    if (f.main) return false;  // a sub-interface rides frame relay alone
    const Interface* far = f.peer ? &n_.iface(*f.peer) : nullptr;
    switch (f.kind) {
      case InterfaceKind::Serial:
        if (!far || !Enabled(*far)) return false;
        if (far->kind != InterfaceKind::Serial) return true;
        return !far->frameRelay && Encapsulation(*far) == Encapsulation(f);
      case InterfaceKind::Bri:
        return far && Enabled(*far) && IsdnReady(f) && IsdnReady(*far);
      default:
        return true;
    }
  }
};

}  // namespace

void WorkOutLines(Network& n, const tables::LineSettings& settings) { Lines(n, settings).Run(); }

}  // namespace net
