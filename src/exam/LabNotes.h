// The words the lab console uses for a setting in its notes: the setting
// named as a device's configuration shows it, with its place, and its value.
#pragma once

#include <string>
#include <vector>

#include "exam/DeviceFacts.h"
#include "exam/LabNetwork.h"

namespace exam {

inline constexpr const char* kNotAsked = "Taken, but this lab does not ask for ";

// A setting as the line a device takes that leaves `value`, with its place:
// "ip address 10.1.1.1 255.255.255.0 on Serial0", "shutdown on Vlan1",
// "exec-timeout 5 0 under line console 0", "network 10.0.0.0 under router
// rip", "vlan 30", "hostname Branch1"; an unset value as its no line. A
// value the learner writes freely (a description, a banner, a password)
// is left out without `texts`.
std::string SettingLine(const FactKey& key, const Fact& value, bool texts);

// The setting as a note names the value held: its line, with its place.
std::string Says(const FactKey& key, const Fact& value);

// The value an instruction asks for, said beside the value held: unset as
// none, and where it takes effect where the one held does nothing ("10 on
// an access port" beside "10 on a trunk").
std::string Asked(const Fact& goal, const Fact& now);

// A setting a line left that the lab does not ask for, as its line with
// its place ("no cdp enable on Serial0", "cdp run", "description on
// Serial0", "network 192.168.2.0 under router eigrp 1"). A device's own
// setting typed on a port (a switch keeps one description for all of them)
// is named with the port it was typed on (`typedOn`, the console's place
// then; empty outside the configuration sub-modes).
std::string NotAskedNote(const FactKey& key, const Fact& now, const std::string& typedOn);

// What an instruction that asks for a save lacks while the configuration
// differs from what the save left, or nothing was saved.
std::string SaveLacks(const Fact& now);
// The lines that save again from where the console stands, `save` being the
// instruction's own save line, typed at `at`.
std::vector<std::string> SaveLines(const ConsolePlace& here, const ConsolePlace& at, const std::string& save);
inline constexpr const char* kSaveAgain = "To save it again, type";

}  // namespace exam
