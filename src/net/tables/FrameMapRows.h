// Frame-relay interfaces in frame_ip and their sub-interfaces and maps in
// frame_map, of the table set in force.
#pragma once

#include <optional>
#include <string>

#include "net/tables/FrameRelayRows.h"
#include "store/Session.h"

namespace net::tables {

// True when a sub-interface of any device holds `address`.
bool SubInterfaceHoldsAddress(store::Session& s, const std::string& address);

// True when frame_map has a row (a map or a sub-interface) under the interface.
bool InterfaceHasFrameMap(store::Session& s, const std::string& device, const std::string& intName);

// True when the sub-interface has its own row under the frame_ip index.
bool HasSubInterfaceRow(store::Session& s, long long frameIndex, long long subNum);

// The sub-interface's encapsulation; nullopt when it has no row.
std::optional<std::string> SubInterfaceEncapsulation(store::Session& s, const std::string& device,
                                                     const std::string& intName, long long subNum);

// Writes the setting `name`, a tree variable checked against the columns
// of frame_map, of the sub-interface.
void WriteSubInterfaceSetting(store::Session& s, long long frameIndex, long long subNum, const std::string& name,
                              const std::string& value);

// The sub-interface's own up/down setting, apart from its line.
void WriteSubInterfaceEnabled(store::Session& s, long long frameIndex, long long subNum, bool up);

}  // namespace net::tables
