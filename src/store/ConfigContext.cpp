/*
 * Copies the seven configuration fields between a console Position and a ConfigContext; Of and
 * RestoreTo mirror each other field for field, so restoring a context just taken leaves the
 * position unchanged.
 */
#include "store/ConfigContext.h"

namespace store {

ConfigContext ConfigContext::Of(const Position& at) {
  return {at.CurIntContext, at.CurIntName, at.CurSwitchPort, at.CurRouterProtocol,
          at.CurSubIntNum,  at.CurPortNum, at.LoopbackNum};
}

void ConfigContext::RestoreTo(Position& at) const {
  at.CurIntContext = intContext;
  at.CurIntName = intName;
  at.CurSwitchPort = switchPort;
  at.CurRouterProtocol = routerProtocol;
  at.CurSubIntNum = subIntNum;
  at.CurPortNum = portNum;
  at.LoopbackNum = loopbackNum;
}

}  // namespace store
