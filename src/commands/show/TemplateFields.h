// The template blocks that the show engine fills in a way of their own, and
// where it looks up the "$" fields of each block. The database build checks
// every field of the shipped template file against the sources of its
// block, so a misspelt field stops the build instead of showing nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace commands::show {

// Filled once for each interface of the router, that one the current.
inline constexpr char kCdpInterface[] = "show Router cdp interface";
inline constexpr char kIpInterface[] = "show Router ip interface";
inline constexpr char kOspfVirtualLinks[] = "show Router ip ospf virtual-links";
inline constexpr char kFrameRelayLmi[] = "show Router frame-relay lmi";
inline constexpr char kRouterInterfaces[] = "show Router interfaces";
// One router interface of the kind the command names.
inline constexpr char kSerialInterface[] = "show Router interfaces serial";
inline constexpr char kFrameRelayInterface[] = "show Router interfaces serial framerelay";
inline constexpr char kEthernetInterface[] = "show Router interfaces ethernet";
inline constexpr char kFastEthernetInterface[] = "show Router interfaces fastethernet";
inline constexpr char kBriInterface[] = "show Router interfaces IsdnBri";
inline constexpr char kLoopbackInterface[] = "show Router interfaces loopback";
// A serial interface's controller, named by the interface's number.
inline constexpr char kControllersSerial[] = "show Router controllers serial";
inline constexpr char kControllerField[] = "controller_num";
// A switch port's: every field is one of the port typed (PortPrefix).
inline constexpr char kSwitchPort[] = "show Switch interfaces FastEthernet port_num";
inline constexpr char kSwitchPortMode[] = "show Switch interfaces FastEthernet port_num switchport";
// Once for each circuit shown.
inline constexpr char kPvc[] = "show Router frame-relay pvc pvc_num";
// The running configurations that the save copies into the startup
// configuration; there a line "$name" is the device's variable name.
inline constexpr char kRouterRunningConfig[] = "show Router running-config";
inline constexpr char kSwitchRunningConfig[] = "show Switch running-config";
inline constexpr char kSwitch1912RunningConfig[] = "show Switch 1912 running-config";
// The router's BRI line and its dialled link, as the model works them out.
inline constexpr char kIsdnStatus[] = "show Router isdn status";
inline constexpr char kDialer[] = "show Router dialer";
// A switch's ports and its VLAN 1 interface, one line each.
inline constexpr char kSwitchInterfaces[] = "show Switch interfaces";
inline constexpr char kSwitch1912Interfaces[] = "show Switch 1912 interfaces";
// The block of the two above that lists the ports of a switch of `model`:
// a 1912's own, or a 2950's.
const char* SwitchRunningConfigOf(const std::string& model);
const char* SwitchInterfacesOf(const std::string& model);
// A switch's VLAN interface, filled from the interface the line names.
inline constexpr char kSwitchVlanInterface[] = "show Switch interfaces vlan";
// A workstation's address, mask and gateway, as the network model holds them.
inline constexpr char kPcIpConfiguration[] = "show PC ip interface brief";
inline constexpr char kPcAddressField[] = "pc_address";
inline constexpr char kPcMaskField[] = "pc_mask";
inline constexpr char kPcGatewayField[] = "pc_gateway";

// A router interface's figures as the model works them out from its kind
// and a typed `bandwidth`: "BW 1544 Kbit, DLY 20000 usec,".
inline constexpr char kBandwidthField[] = "bw_and_delay";
// An interface's encapsulation: a LAN port's is ARPA and a loopback's
// LOOPBACK, whatever its row holds.
inline constexpr char kEncapsulationField[] = "encap_short";
// An interface's MTU as its kind gives it, as the interface lists show it
// ("MTU 1514 bytes,") and the IP settings do ("MTU is 1514 bytes").
inline constexpr char kMtuField[] = "mtu_bytes";
inline constexpr char kIpMtuField[] = "ip_mtu";

// What a switch port's fields are looked up under: "FastEthernet0/3" for
// the port "0/3".
std::string PortPrefix(const std::string& port);

// Where the fields of one block are looked up, in this order; a name found
// in none shows nothing.
struct FieldSources {
  std::vector<std::string> own = {};  // names the expansion itself gives (uptime, device_id, ...)
  bool interfaceSettings = true;      // the current interface's settings
  bool deviceVariables = true;        // the device's configuration variables
  bool portPrefixed = false;          // the names are a switch port's, under PortPrefix
};
FieldSources SourcesOf(std::string_view key);

}  // namespace commands::show
