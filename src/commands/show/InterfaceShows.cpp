// A router's interface summary, protocol states and running configuration,
// read from its interface settings.
#include "commands/show/LineStates.h"
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands::show {

using store::Session;

namespace {

// One interface as the summaries list it, with its line from the model; one
// the model does not know carries nothing and is down.
struct Listed {
  std::string name, address;
  ShownLine line;
};

// The device's interfaces, each main interface followed by its sub-interfaces.
std::vector<Listed> ListedInterfaces(Session& s, const std::string& device) {
  std::vector<Listed> out;
  for (const auto& i : net::tables::DeviceInterfaceSettings(s.Tables(), device)) {
    auto line = LineOf(s, device, i.name).value_or(ShownLine{"down", "down"});
    out.push_back({i.name, ShownOrUnassigned(i.address), line});
    for (const net::Interface* sub : SubInterfacesOf(s, device, i.name))
      out.push_back({sub->name,
                     sub->address ? common::FormatIpv4(*sub->address) : "unassigned",
                     {StatusWord(sub->status), sub->protocolUp ? "up" : "down"}});
  }
  return out;
}

}  // namespace

void IpInterfaceBrief(Session& s, const std::string& device, Scratch& out) {
  out.push_back("Interface                   IP-Address     OK?   Method     Status    Protocol");
  for (const Listed& i : ListedInterfaces(s, device))
    out.push_back(i.name + "    " + i.address + "      YES  Manual   " + i.line.status + "   " + i.line.protocol);
}

void Protocols(Session& s, const std::string& device, Scratch& out) {
  // "no ip routing" turns the router into a host: it says so.
  const net::Device* d = net::CurrentModel(s).network.FindDevice(device);
  const bool routing = !d || d->routing;
  out.push_back(std::string("Global values:") + CRLF + "Internet Protocol routing is " +
                (routing ? "enabled" : "disabled"));
  for (const Listed& i : ListedInterfaces(s, device))
    out.push_back(i.name + " is" + CRLF + i.line.status + CRLF + "line protocol is " + CRLF + i.line.protocol);
}

void RunningConfig(Session& s, const std::string& device, const std::string& hostName, Scratch& out) {
  out.push_back(std::string("Building configuration...") + CRLF + "Current configuration:" + CRLF + "!" + CRLF +
                " Version 12.0" + CRLF + "service timestamps debug uptime" + CRLF + "service timestamps log uptime" +
                CRLF + "no service password-encryption" + CRLF + "!");
  out.push_back("hostname" + std::string(CRLF) + hostName);
  out.push_back(std::string("!") + CRLF + "ip subnet - zero" + CRLF + "!" + CRLF + "!");
  for (const auto& i : net::tables::DeviceInterfaceSettings(s.Tables(), device)) {
    out.push_back("interface " + i.name + CRLF + "ip address" + CRLF + ShownOrUnassigned(i.address) + CRLF +
                  "mask address" + CRLF + ShownOrUnassigned(i.mask) + CRLF + "description" + CRLF +
                  ShownOrUnassigned(i.description));
    out.push_back(std::string("no ip directed-broadcast") + CRLF + "no fair - queue" + CRLF + "!" + CRLF + "!");
  }
  out.push_back(std::string("ip classless") + CRLF + "no ip http server" + CRLF + "no scheduler allocate" + CRLF +
                "End");
}

}  // namespace commands::show
