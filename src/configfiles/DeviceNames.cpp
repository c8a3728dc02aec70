/*
 * Tests a candidate device name against three faults in turn and returns the reason for the first
 * one it finds, or nullopt when none applies.
 */
#include "configfiles/DeviceNames.h"

#include "common/Text.h"
#include "configfiles/ConfigText.h"

namespace configfiles {

std::optional<std::string> DeviceNameFault(const std::string& name) {
  if (name.empty()) return "the device has no name";
  if (name.find_first_of("\r\n") != std::string::npos)
    return "the device name " + common::Excerpt(name) + " holds a line break";
  // The name ospf information becomes <ospf information>, a section marker, so it is refused.
  if (marker::IsSection("<" + name + ">"))
    return "the device name " + name + " is no name a file can hold: in its records it reads as the line <" + name +
           ">, which begins a section";
  return std::nullopt;
}

}  // namespace configfiles
