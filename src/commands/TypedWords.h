// The typed line and the keyword string as the table commands read them: by
// word position, with a missing word read as empty text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Session.h"

namespace commands {

class TypedWords {
 public:
  explicit TypedWords(const store::Session& s) : words_(common::SplitWords(s.CmdLine)) {}
  std::size_t size() const { return words_.size(); }
  std::string operator[](std::size_t k) const { return k < words_.size() ? words_[k] : std::string(); }
  // Word k as a whole number; nullopt when it is none.
  std::optional<long long> Number(std::size_t k) const {
    long long v = 0;
    if (!common::ParseInt((*this)[k], v)) return std::nullopt;
    return v;
  }

 private:
  std::vector<std::string> words_;
};

// Field k of the keyword string ("" where word k was a placeholder or absent).
inline std::string KeywordAt(const std::string& keywordString, std::size_t k) {
  auto fields = common::Split(keywordString, ' ');
  return k < fields.size() ? fields[k] : std::string();
}

// Every value must be an address before anything is written; a value that is
// none leaves the command unrecognised, as the placeholder check would have.
inline bool AllAddresses(store::Session& s, std::initializer_list<std::string> values) {
  for (const auto& v : values)
    if (!common::IsIpv4(v)) {
      s.cmd.CmdFound = false;
      return false;
    }
  return true;
}

}  // namespace commands
