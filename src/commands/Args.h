// What a complete command gives its action: the keywords the walk matched,
// spelled out, and the value of each placeholder it accepted, typed by the
// placeholder's kind. A step asks for "the first address" or "the second
// number" and whether a keyword was typed, never for the word at a position,
// so a line abbreviated, or with an interface name joined to its number,
// reads the same as the line typed in full.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commands {

enum class ArgKind {
  Address,  // <A.B.C.D>: an address, mask or wildcard
  Number,   // a placeholder that takes a whole number (<VLAN_NUM>, <AREA_ID> ...)
  Word,     // anything else: names, interface numbers, modes, banner text
};

// What the value of a placeholder of the command tree is to a step: how it
// reads, and whether it names an interface of the device (a port, a slot and
// port, a sub-interface, a loopback or a switch port). The interpreter's
// placeholder rules give each placeholder its kind beside its rule.
struct PlaceholderKind {
  ArgKind reads = ArgKind::Word;
  bool namesInterface = false;
};

struct Arg {
  std::string placeholder;  // as the tree spells it: "<A.B.C.D>", "<PNUM>" ...
  ArgKind kind = ArgKind::Word;
  bool namesInterface = false;
  std::string text;                      // the typed word; a banner or a "#" text: the text it encloses
  std::optional<std::uint32_t> address;  // ArgKind::Address, when the text is one
  std::optional<long long> number;       // ArgKind::Number, when the text is one
};

class Args {
 public:
  void AddKeyword(std::string keyword) { keywords_.push_back(std::move(keyword)); }
  // A value the walk accepted for `placeholder`, of the placeholder's kind.
  // The walk accepts only values that read as their kind; one that does not
  // (a caller of a handler's own) keeps its kind and its text, reads as no
  // address or no number, and so is refused by the handler as the walk
  // would have.
  void AddValue(std::string placeholder, PlaceholderKind kind, std::string text);

  // The keyword typed, as the tree spells it ("inside", "virtual-link").
  bool Has(std::string_view keyword) const;
  // A value of the line names an interface of the device.
  bool NamesInterface() const;
  // The keywords of the line, first to last.
  const std::vector<std::string>& Keywords() const { return keywords_; }
  // Every accepted value, in typed order.
  const std::vector<Arg>& Values() const { return values_; }

  // The i-th value of a kind, counted from 0; none when fewer were typed
  // (or, for an address or a number, when it is none).
  std::optional<std::uint32_t> Address(std::size_t i) const;
  std::optional<long long> Number(std::size_t i) const;
  std::optional<std::string> Word(std::size_t i) const;
  // Address i as typed ("" when fewer were typed): what the stored tables hold.
  std::string AddressText(std::size_t i) const;

 private:
  const Arg* Nth(ArgKind kind, std::size_t i) const;
  std::vector<std::string> keywords_;
  std::vector<Arg> values_;
};

}  // namespace commands
