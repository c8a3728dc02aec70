// A router's interface summary, protocol states and running configuration,
// read from its interface settings.
#include "commands/show/ShowOutputs.h"
#include "store/RouterVariables.h"

namespace commands::show {

using store::Session;

namespace {

// Calls `each` with every interface row of the device, CurIntName set to it.
template <typename Each>
void ForEachInterface(Session& s, Each each) {
  auto rows = DeviceInterfaces(s);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    s.CurIntName = rows.At(r, "int_name").Text();
    each([&](const char* column) { return rows.At(r, column).Text(); });
  }
}

}  // namespace

void IpInterfaceBrief(Session& s, Scratch& out) {
  out.push_back("Interface                   IP-Address     OK?   Method     Status    Protocol");
  ForEachInterface(s, [&](auto col) {
    out.push_back(col("int_name") + "    " + Shown(col("ip_address")) + "      YES  Manual   " + col("line") + "   " +
                  col("prot"));
  });
}

void Protocols(Session& s, Scratch& out) {
  out.push_back(std::string("Global values:") + CRLF + "Internet Protocol routing is enabled");
  ForEachInterface(s, [&](auto col) {
    out.push_back(col("int_name") + " is" + CRLF + col("line") + CRLF + "line protocol is " + CRLF + col("prot"));
  });
}

void RunningConfig(Session& s, Scratch& out) {
  out.push_back(std::string("Building configuration...") + CRLF + "Current configuration:" + CRLF + "!" + CRLF +
                " Version 12.0" + CRLF + "service timestamps debug uptime" + CRLF + "service timestamps log uptime" +
                CRLF + "no service password-encryption" + CRLF + "!");
  out.push_back("hostname" + std::string(CRLF) + s.CurHostName);
  out.push_back(std::string("!") + CRLF + "ip subnet - zero" + CRLF + "!" + CRLF + "!");
  ForEachInterface(s, [&](auto col) {
    out.push_back("interface " + col("int_name") + CRLF + "ip address" + CRLF + Shown(col("ip_address")) + CRLF +
                  "mask address" + CRLF + Shown(col("mask_address")) + CRLF + "description" + CRLF +
                  Shown(col("description")));
    out.push_back(std::string("no ip directed-broadcast") + CRLF + "no fair - queue" + CRLF + "!" + CRLF + "!");
  });
  out.push_back(std::string("ip classless") + CRLF + "no ip http server" + CRLF + "no scheduler allocate" + CRLF +
                "End");
}

bool LoopbackDisabled(Session& s) {
  auto value = store::RouterVariables(*s.db, s.tables).Get("loopback_int", s.CurDeviceColumn);
  return value && *value == "disable";
}

}  // namespace commands::show
