// Where the simulator answers on the session bus: the simulator serves
// these names, the practice-exam program calls them to create it.
#pragma once

namespace common {

inline constexpr const char* kSimulatorBusService = "org.kestrine.Kestrine";
inline constexpr const char* kSimulatorBusPath = "/clsMain";
// The start class's interface; its Q_CLASSINFO spells the same name, which
// moc needs as a literal.
inline constexpr const char* kSimulatorBusInterface = "org.kestrine.Pellomar.clsMain";

}  // namespace common
