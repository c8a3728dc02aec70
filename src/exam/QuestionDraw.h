// The random draw of an exam's questions.
#pragma once

#include <cstdint>
#include <optional>

#include "common/Db.h"
#include "common/Ui.h"

namespace exam::QuestionDraw {

// Empties tblRandom and draws `count` distinct questions of exam `exam`
// (1 to 3) into it (sl_no the draw order). With fewer questions than
// `count` it says so and draws nothing; false then. The generator is seeded
// from the clock unless a seed is given.
bool PickRandomQuestions(common::Db& db, int exam, int count, common::Ui& ui,
                         std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace exam::QuestionDraw
