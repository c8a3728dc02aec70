// The answer window's logic: the key row of the question named in showans.
#pragma once

#include <optional>

#include "common/Db.h"
#include "exam/ExamState.h"
#include "exam/Question.h"

namespace exam {

struct NamedAnswer {
  // The key row of the exam `examMode` takes or reviews for the question
  // last named; nullopt
  // when none is named.
  static std::optional<Question> ShownAnswer(common::Db& db, Mode examMode);
};

}  // namespace exam
