#include "net/InterfaceProcesses.h"

namespace net {

bool Covers(const Interface& f, Protocol p) { return f.covered[Index(p)] && (p != Protocol::Ospf || f.area); }

// Coverage is marked only on addressed interfaces that are not switch ports.
bool RunsOn(const Network& n, const Interface& f, Protocol p) { return Covers(f, p) && f.address && n.Usable(f); }

}  // namespace net
