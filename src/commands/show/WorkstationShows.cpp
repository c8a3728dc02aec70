// A workstation's IP configuration: the address it answers pings on, as the
// network model holds it, whatever its device variables say.
#include "commands/show/ShowOutputs.h"
#include "commands/show/TemplateFields.h"
#include "common/Ipv4.h"
#include "net/Current.h"

namespace commands::show {

std::map<std::string, std::string> WorkstationValues(store::Session& s, const std::string& device) {
  std::map<std::string, std::string> values{
      {kPcAddressField, "unassigned"}, {kPcMaskField, "unassigned"}, {kPcGatewayField, "not set"}};
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* d = n.FindDevice(device);
  if (!d) return values;
  for (net::IfaceId id : d->interfaces)
    if (const net::Interface& f = n.iface(id); f.address) {
      values[kPcAddressField] = common::FormatIpv4(*f.address);
      values[kPcMaskField] = common::FormatIpv4(f.mask);
      break;
    }
  if (d->gateway) values[kPcGatewayField] = common::FormatIpv4(*d->gateway);
  return values;
}

}  // namespace commands::show
