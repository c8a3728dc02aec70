// Addressing questions worked out from random addresses, so that each exam
// can be filled to its size with questions whose answers are computed, not
// typed.
#pragma once

#include <cstdint>
#include <vector>

#include "QuestionBank.h"

namespace vantrydb {

// `count` distinct questions for category `category`; the same seed gives
// the same questions.
std::vector<BankQuestion> AddressQuestions(int count, int category, std::uint32_t seed);

}  // namespace vantrydb
