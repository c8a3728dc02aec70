// What the show and save steps share about the console's device.
#pragma once

#include "store/Session.h"

namespace commands::actions {

// The device word of the show keys and of the saved configuration.
inline void SetKindModel(store::Session& s) {
  if (s.CurDeviceKind == store::DeviceKind::Router) s.CurDevModel = "Router";
  if (s.CurDeviceKind == store::DeviceKind::Switch) s.CurDevModel = "Switch";
}

}  // namespace commands::actions
