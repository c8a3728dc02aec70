/*
 * Keeps a command line's keywords and typed values and hands them back by kind and count: AddValue
 * parses each value once by its placeholder's kind, and every typed lookup goes through Nth.
 */
#include "commands/Args.h"

#include <algorithm>

#include "common/Ipv4.h"
#include "common/Text.h"

namespace commands {

void Args::AddValue(std::string placeholder, PlaceholderKind kind, std::string text) {
  Arg arg;
  arg.kind = kind.reads;
  arg.namesInterface = kind.namesInterface;
  if (arg.kind == ArgKind::Address) arg.address = common::ParseIpv4(text);
  long long number = 0;
  // A number that fails to parse leaves number empty, so Number() reports none for it, as for one
  // never typed.
  if (arg.kind == ArgKind::Number && common::ParseInt(text, number)) arg.number = number;
  arg.placeholder = std::move(placeholder);
  arg.text = std::move(text);
  values_.push_back(std::move(arg));
}

bool Args::Has(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

bool Args::NamesInterface() const {
  return std::any_of(values_.begin(), values_.end(), [](const Arg& a) { return a.namesInterface; });
}

const Arg* Args::Nth(ArgKind kind, std::size_t i) const {
  // Only values of the asked kind count i down: for i = 1 the first match sees 1, the second
  // returns.
  for (const auto& a : values_)
    if (a.kind == kind && i-- == 0) return &a;
  return nullptr;
}

std::optional<std::uint32_t> Args::Address(std::size_t i) const {
  const Arg* a = Nth(ArgKind::Address, i);
  return a ? a->address : std::nullopt;
}

std::optional<long long> Args::Number(std::size_t i) const {
  const Arg* a = Nth(ArgKind::Number, i);
  return a ? a->number : std::nullopt;
}

std::optional<std::string> Args::Word(std::size_t i) const {
  const Arg* a = Nth(ArgKind::Word, i);
  return a ? std::optional(a->text) : std::nullopt;
}

std::string Args::AddressText(std::size_t i) const {
  const Arg* a = Nth(ArgKind::Address, i);
  return a ? a->text : "";
}

}  // namespace commands
