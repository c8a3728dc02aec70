// Addressing questions worked out from random addresses, so that each exam
// can be filled to its size with questions whose answers are computed, not
// typed.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "QuestionBank.h"

namespace vantrydb {

// The kinds of computed question; they are made in turn, so `count` up to
// this many gives each kind at most once.
inline constexpr int kAddressQuestionKinds = 8;

// `count` questions for category `category` whose texts are not yet in
// `used` (which receives them) and that `unwanted` does not turn down (an
// exam must not ask again, in numbers, what its written questions already
// ask); the same seed, `used` and `unwanted` give the same questions.
std::vector<BankQuestion> AddressQuestions(int count, int category, std::uint32_t seed, std::set<std::string>& used,
                                           const std::function<bool(const BankQuestion&)>& unwanted = {});

}  // namespace vantrydb
