// A console over an exported network opened in a session of its own, as a
// learner meets a drawing once it is exported: lines typed device by device.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "console/Clock.h"
#include "console/Terminal.h"
#include "store/Session.h"
#include "support/TypedConsole.h"

namespace designertest {

struct OpenedConsole {
  explicit OpenedConsole(common::Db& db) : s(db) { con.Open(); }
  store::Session s;
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};

  // What the console printed for `lines` typed on `device`.
  std::string On(const std::string& device, const std::vector<std::string>& lines) {
    testsupport::MoveConsoleTo(s, con, device);
    const std::size_t at = con.tctConsole().Text().size();
    testsupport::TypeLines(con, lines);
    return con.tctConsole().Text().substr(at);
  }
};

}  // namespace designertest
