/*
 * Reads and writes a switch's VLAN interfaces. VLAN 1 comes from the management address and
 * FastEthernet1_shutdown, and every other VLAN comes from the `vlan_interfaces` text, which is
 * parsed into VlanInterface records and formatted back. Each writer reads the stored list again,
 * changes it and writes the whole text back. After any store or removal the entries are therefore
 * sorted by VLAN, one per VLAN.
 */
#include "store/VlanInterfaces.h"

#include <algorithm>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/ManagementAddress.h"

namespace store {

namespace {

constexpr char kOtherVlans[] = "vlan_interfaces";
constexpr char kShutdown[] = "shutdown";

std::vector<VlanInterface> Parse(const std::string& stored) {
  std::vector<VlanInterface> out;
  for (const auto& entry : common::Split(stored, ';')) {
    auto words = common::SplitWords(entry);
    long long vlan = 0;
    if (words.empty() || !common::ParseInt(words[0], vlan) || vlan <= 1) continue;
    VlanInterface f;
    f.vlan = static_cast<int>(vlan);
    std::size_t i = 1;
    // An address is taken only as a pair of dotted words. Otherwise the words after the number are
    // checked only for "shutdown", and any other word is ignored.
    if (words.size() >= 3 && common::IsIpv4(words[1]) && common::IsIpv4(words[2])) {
      f.address = words[1];
      f.mask = words[2];
      i = 3;
    }
    for (; i < words.size(); ++i)
      if (words[i] == kShutdown) f.shutdown = true;
    out.push_back(std::move(f));
  }
  return out;
}

std::string Format(const std::vector<VlanInterface>& list) {
  std::string out;
  for (const auto& f : list) {
    if (!out.empty()) out += ';';
    out += std::to_string(f.vlan);
    // The mask is written only together with an address, as the pair that Parse reads back.
    if (!f.address.empty()) out += ' ' + f.address + ' ' + f.mask;
    if (f.shutdown) out += std::string(" ") + kShutdown;
  }
  return out;
}

std::vector<VlanInterface> OtherVlans(RouterVariables& vars, const std::string& device) {
  auto list = Parse(vars.Get(kOtherVlans, device).value_or(""));
  // The stable sort keeps the stored order among entries with equal VLANs, so the loop below lets
  // the later one win: "5 ...;5 shutdown" keeps the second.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.vlan < b.vlan; });
  // One interface per VLAN: the last one stored stands.
  std::vector<VlanInterface> unique;
  for (auto& f : list) {
    if (!unique.empty() && unique.back().vlan == f.vlan)
      unique.back() = std::move(f);
    else
      unique.push_back(std::move(f));
  }
  return unique;
}

}  // namespace

std::vector<VlanInterface> VlanInterfaces(RouterVariables& vars, const std::string& device) {
  auto address = ManagementAddress(vars, device);
  // Without a management address the device has no VLAN interfaces, not even VLAN 1.
  if (!address) return {};
  VlanInterface first;
  auto mask = ManagementMask(vars, device).value_or("");
  // VLAN 1 carries an address only when both the address and the mask are dotted. Otherwise it is
  // listed without one.
  if (common::IsIpv4(*address) && common::IsIpv4(mask)) {
    first.address = *address;
    first.mask = mask;
  }
  first.shutdown = common::IEquals(vars.Get("FastEthernet1_shutdown", device).value_or(""), "down");
  std::vector<VlanInterface> out{first};
  for (auto& f : OtherVlans(vars, device)) out.push_back(std::move(f));
  return out;
}

std::optional<VlanInterface> FindVlanInterface(RouterVariables& vars, const std::string& device, int vlan) {
  for (auto& f : VlanInterfaces(vars, device))
    if (f.vlan == vlan) return f;
  return std::nullopt;
}

void StoreVlanInterface(RouterVariables& vars, const std::string& device, const VlanInterface& interface) {
  // VLANs of 1 or below are not stored here, because VLAN 1 lives in the management variables.
  if (interface.vlan <= 1) return;
  auto list = OtherVlans(vars, device);
  // `at` is the first entry at or above the new VLAN. An equal entry is replaced, and otherwise
  // inserting before `at` keeps the VLAN order.
  auto at = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f.vlan >= interface.vlan; });
  if (at != list.end() && at->vlan == interface.vlan)
    *at = interface;
  else
    list.insert(at, interface);
  vars.Set(kOtherVlans, device, Format(list));
}

void RemoveVlanInterface(RouterVariables& vars, const std::string& device, int vlan) {
  auto list = OtherVlans(vars, device);
  std::erase_if(list, [&](const auto& f) { return f.vlan == vlan; });
  // An emptied list writes back the variable's starting value, or empty text when it has none.
  vars.Set(kOtherVlans, device, list.empty() ? vars.StartingValue(kOtherVlans).value_or("") : Format(list));
}

std::vector<HeldVlanAddress> VlanInterfaceAddresses(RouterVariables& vars) {
  std::vector<HeldVlanAddress> out;
  // VLAN 1 comes from the management addresses. The other VLANs count only when they carry an
  // address, and Parse here keeps duplicate VLAN entries, unlike OtherVlans.
  for (auto& cell : ManagementAddresses(vars)) out.push_back({cell.device, 1, cell.pristine, cell.value});
  for (auto& cell : vars.Row(kOtherVlans))
    for (auto& f : Parse(cell.value))
      if (!f.address.empty()) out.push_back({cell.device, f.vlan, cell.pristine, f.address});
  return out;
}

}  // namespace store
