// What the routers remember must not depend on whether the learner looked
// at the network while typing: the tests of roles and router ids type each
// scenario twice, once with a show after every line and once with none
// before the scenario's own checks. A scenario with several checkpoints is
// typed afresh up to each one, so that no check looks at the network before
// a later step is typed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

enum class Looks { AfterEveryLine, Never };

inline std::string LooksName(const ::testing::TestParamInfo<Looks>& info) {
  return info.param == Looks::AfterEveryLine ? "ShowAfterEveryLine" : "NoShowBetweenLines";
}

// One point of a scenario: what is typed since the one before, and what
// must hold then.
struct Checkpoint {
  std::string what;
  std::function<void()> typed;
  std::function<void()> check;
};

// Each checkpoint on a network started afresh by `restart` and typed up to it.
inline void EachCheckpoint(const std::function<void()>& restart, const std::vector<Checkpoint>& scenario) {
  for (std::size_t k = 0; k < scenario.size(); ++k) {
    SCOPED_TRACE("typed up to: " + scenario[k].what);
    restart();
    for (std::size_t i = 0; i <= k; ++i) scenario[i].typed();
    scenario[k].check();
  }
}

}  // namespace testsupport
