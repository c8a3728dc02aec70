// Ping, traceroute and telnet typed at the console: which addresses the
// target stands for, one echo to each until one comes back, and the answer.
#include "interpreter/ReachabilityDriver.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"
#include "reach/Probe.h"
#include "reach/ProbeAnswers.h"

namespace interpreter {

using store::Session;

namespace {

constexpr const char* CRLF = "\r\n";

// The addresses a typed target stands for: itself when dotted; otherwise
// the addresses of the device whose host name it is, in interface order.
std::vector<net::Addr> Targets(Session& s, const net::Network& n, const std::string& typed, bool& dotted) {
  dotted = typed.find('.') != std::string::npos;
  if (dotted) {
    auto a = common::ParseIpv4(typed);
    return a ? std::vector<net::Addr>{*a} : std::vector<net::Addr>{};
  }
  std::vector<net::Addr> out;
  const net::Device* d = n.FindDevice(reach::GetDeviceByHostname(s, typed));
  if (!d) return out;
  for (net::IfaceId id : d->interfaces)
    if (const auto& a = n.iface(id).address) out.push_back(*a);
  return out;
}

// A trace from a switch or PC starts at its gateway: the host's own address
// is not a hop. A hop whose answer does not come back prints as a ping of it
// that fails; so does the target that does not answer, after the hops its
// probes passed.
std::string TraceText(const reach::Outcome& o, bool fromHost, net::Addr target) {
  std::string text;
  for (std::size_t i = fromHost ? 1 : 0; i < o.path.size(); ++i) {
    const std::string hop = common::FormatIpv4(o.path[i].address);
    text += (o.path[i].answers ? reach::EchoBlock(hop) : reach::UnansweredEchoBlock(hop)) + CRLF;
  }
  if (o.path.empty() || o.path.back().address != target) {
    const std::string shown = common::FormatIpv4(target);
    text += (o.reached ? reach::EchoBlock(shown) : reach::UnansweredEchoBlock(shown)) + CRLF;
  }
  return text;
}

// Whether a hop beyond the sender's own address answers: the sender's own
// answer tells nothing of the way.
bool AHopAnswers(const reach::Outcome& o) {
  return std::any_of(o.path.begin() + std::min<std::size_t>(1, o.path.size()), o.path.end(),
                     [](const reach::Hop& h) { return h.answers; });
}

}  // namespace

reach::Outcome RunReachabilityDriver(Session& s, reach::Probe probe, const std::string& typed) {
  // The tree marks the commands incomplete without a target.
  if (typed.empty()) return {};
  const net::Model& m = net::CurrentModel(s);
  const net::Device* from = m.network.FindDevice(s.pos.CurDeviceColumn);
  bool dotted = false;
  bool reached = false;
  net::Addr shown = 0;
  reach::Outcome outcome;
  // A trace none of whose targets answers tells how far it got to the first.
  std::optional<std::pair<net::Addr, reach::Outcome>> firstTried;
  if (from)
    for (net::Addr target : Targets(s, m.network, typed, dotted)) {
      shown = target;
      outcome = reach::SendEcho(m, from->id, target, probe);
      if (outcome.reached) {
        reached = true;
        break;
      }
      if (!firstTried) firstTried.emplace(target, outcome);
    }
  if (!reached && firstTried) std::tie(shown, outcome) = *firstTried;
  switch (probe) {
    case reach::Probe::Ping:
      s.CmdResponse = reached ? reach::EchoBlock(dotted ? typed : common::FormatIpv4(shown))
                              : "Trying " + typed + CRLF + "% Destination unreachable; gateway or host down";
      break;
    case reach::Probe::Traceroute:
      s.CmdResponse =
          reached || AHopAnswers(outcome)
              ? TraceText(outcome, from->kind != store::DeviceKind::Router, shown)
              : std::string(CRLF) + "Trying " + typed + CRLF + "% Destination unreachable; gateway or host down";
      break;
    case reach::Probe::Telnet:
      // The console stays where it was, in the mode it was in, when no
      // session opens.
      // The session opens on the device that answered: behind a static
      // translation, the inside device.
      if (!reached || !reach::OpenTelnetSession(s, typed, m.network.device(*outcome.target).name))
        s.CmdResponse = "% Unrecognized host or address, or protocol not running.";
      break;
  }
  return outcome;
}

}  // namespace interpreter
