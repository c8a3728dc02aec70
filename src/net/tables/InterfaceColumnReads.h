// What the network reads each column of a router interface's row for,
// beside the address, state, encapsulation and applied lists, which have
// rows and readers of their own. A column the model comes to read is added
// here with its reader, so that whoever asks what a setting does (the
// guided labs, judging what a learner left) asks one list.
#pragma once

#include <string_view>

namespace net::tables {

enum class ColumnRead {
  NotRead,       // kept and shown, never acted on (a description, a clock rate)
  Carries,       // changes what a link carries or whether it comes up (the dialer's settings)
  WeighsRoutes,  // only weighs one route against another: costs and metrics (bandwidth)
};

ColumnRead InterfaceColumnRead(std::string_view column);

}  // namespace net::tables
