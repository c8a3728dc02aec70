// What an interface is. The device catalogue names the hardware of each
// model (Ethernet, Serial, IsdnBri); the kinds no catalogue slot holds are
// a switch's Fast Ethernet ports, the loopback and a switch's VLAN
// interface. A sub-interface is of its main interface's kind.
#pragma once

namespace net {

enum class InterfaceKind { Unknown, Ethernet, FastEthernet, Serial, Bri, Loopback, Vlan };

// A LAN port of either speed: it may sit on a switched segment.
inline bool IsEthernet(InterfaceKind k) { return k == InterfaceKind::Ethernet || k == InterfaceKind::FastEthernet; }

}  // namespace net
