/*
 * Gives each interface kind its name; a Bri port is named IsdnBri, as the device catalogue names
 * that hardware.
 */
#include "net/InterfaceKind.h"

namespace net {

std::string_view KindName(InterfaceKind k) {
  switch (k) {
    case InterfaceKind::Ethernet:
      return "Ethernet";
    case InterfaceKind::FastEthernet:
      return "FastEthernet";
    case InterfaceKind::Serial:
      return "Serial";
    case InterfaceKind::Bri:
      return "IsdnBri";
    case InterfaceKind::Loopback:
      return "Loopback";
    case InterfaceKind::Vlan:
      return "Vlan";
    case InterfaceKind::Unknown:
      break;
  }
  // Unknown, and any value outside the enum, ends here with an empty name.
  return "";
}

}  // namespace net
