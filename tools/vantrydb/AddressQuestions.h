// Addressing questions worked out from random addresses, so that each exam
// can be filled to its size with questions whose answers are computed, not
// typed.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "QuestionBank.h"

namespace vantrydb {

// `count` questions for category `category` whose texts are not yet in
// `used` (which receives them); the same seed and `used` give the same
// questions.
std::vector<BankQuestion> AddressQuestions(int count, int category, std::uint32_t seed, std::set<std::string>& used);

}  // namespace vantrydb
