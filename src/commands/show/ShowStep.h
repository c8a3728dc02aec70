// The action step of a show whose output has a layout of its own, for the
// areas that register their shows beside their commands.
#pragma once

#include "commands/ActionTable.h"
#include "commands/show/ShowOutputs.h"

namespace commands::show {

template <Layout layout>
void LayoutStep(Context& c) {
  ShowLayout(c.session, c.target.device, layout);
}

// The show action of `layout`: it changes nothing and refuses nothing.
template <Layout layout>
Action LayoutAction() {
  return {.apply = LayoutStep<layout>};
}

}  // namespace commands::show
