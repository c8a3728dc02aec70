#include "commands/Args.h"

#include <algorithm>
#include <array>

#include "common/Ipv4.h"
#include "common/Text.h"

namespace commands {

namespace {

// The placeholders whose every accepted word is a whole number. <SPEED>
// ("auto") and <DEST_PHONE> (a dialled string of digits) are words.
constexpr std::array<std::string_view, 21> kNumbers = {
    "<NUMBER>",     "<SECONDS>",   "<MINUTES>",     "<ANUM>",       "<AGROUP>",    "<D_LIST_NUM>", "<D_GROUP_NUM>",
    "<AGNUM>",      "<TELNET_ID>", "<Dist_Metric>", "<VLAN_NUM>",   "<DAY>",       "<MONTH>",      "<YEAR>",
    "<MAX_MACADD>", "<AREA_ID>",   "<PROC_ID>",     "<CLOCK_RATE>", "<BANDWIDTH>", "<DLCI_NUM>",   "<LOOPBACK_NUM>",
};

// The placeholders whose word names an interface of the device.
constexpr std::array<std::string_view, 6> kInterfaces = {
    "<PORT_NUMBER>",
    "<PORT_NUMBER>.<SUBINT_NUM>",
    "<SLOT_NUMBER>/<PORT_NUMBER>",
    "<SLOT_NUMBER>/<PORT_NUMBER>.<SUBINT_NUM>",
    "<LOOPBACK_NUM>",
    "<PNUM>",
};

}  // namespace

ArgKind KindOfPlaceholder(std::string_view placeholder) {
  if (placeholder == "<A.B.C.D>") return ArgKind::Address;
  if (std::find(kNumbers.begin(), kNumbers.end(), placeholder) != kNumbers.end()) return ArgKind::Number;
  return ArgKind::Word;
}

void Args::AddValue(std::string placeholder, std::string text) {
  Arg arg;
  arg.kind = KindOfPlaceholder(placeholder);
  if (arg.kind == ArgKind::Address) arg.address = common::ParseIpv4(text);
  long long number = 0;
  if (arg.kind == ArgKind::Number && common::ParseInt(text, number)) arg.number = number;
  arg.placeholder = std::move(placeholder);
  arg.text = std::move(text);
  values_.push_back(std::move(arg));
}

bool Args::Has(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

bool Args::NamesInterface() const {
  return std::any_of(values_.begin(), values_.end(), [](const Arg& a) {
    return std::find(kInterfaces.begin(), kInterfaces.end(), a.placeholder) != kInterfaces.end();
  });
}

const Arg* Args::Nth(ArgKind kind, std::size_t i) const {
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
