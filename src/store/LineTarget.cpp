/*
 * Takes a snapshot of the console's position as a LineTarget and writes a line's move back into
 * the session's position field by field.
 */
#include "store/LineTarget.h"

#include "store/Session.h"

namespace store {

LineTarget LineTarget::Of(const Position& at) {
  // The ConfigContext base is initialised first, then device, hostName, kind and mode in their
  // declared order.
  return {ConfigContext::Of(at), at.CurDeviceColumn, at.CurHostName, at.CurDeviceKind, at.Mode};
}

void MoveConsole(Session& s, const LineTarget& from, const LineTarget& to) {
  Position& at = s.pos;
  // Each field is compared between from and to, never with the live position: if from and to both
  // name device "R1" while the position already shows "R2", it stays "R2".
  if (to.device != from.device) at.CurDeviceColumn = to.device;
  if (to.hostName != from.hostName) at.CurHostName = to.hostName;
  if (to.kind != from.kind) at.CurDeviceKind = to.kind;
  if (to.mode != from.mode) at.Mode = to.mode;
  if (to.intContext != from.intContext) at.CurIntContext = to.intContext;
  if (to.intName != from.intName) at.CurIntName = to.intName;
  if (to.switchPort != from.switchPort) at.CurSwitchPort = to.switchPort;
  if (to.routerProtocol != from.routerProtocol) at.CurRouterProtocol = to.routerProtocol;
  if (to.subIntNum != from.subIntNum) at.CurSubIntNum = to.subIntNum;
  if (to.portNum != from.portNum) at.CurPortNum = to.portNum;
  if (to.loopbackNum != from.loopbackNum) at.LoopbackNum = to.loopbackNum;
}

}  // namespace store
