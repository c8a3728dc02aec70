// Values that the tables, the configuration and lab files and the console
// state hold in place of "nothing". Files already saved carry them, so they
// keep their text, and they are compared as text.
#pragma once

namespace store {

// No value: an unset password, domain name, gateway or telnet session of a
// device; an absent text in the lab tables; a line that prints nothing
// (CmdResponse); no interface or line in context (CurIntContext).
inline constexpr char kNillMarker[] = "nill";
// Unassigned: an address, mask, next hop, peer or router id that has none yet.
inline constexpr char kUnassignedMarker[] = "UA";
// Unassigned written out in full: what the designer's export stores for an
// address or mask it was given none for, and what a frame-relay listing shows.
inline constexpr char kUnassignedWordMarker[] = "Unassigned";
// Not applicable: a switch's management interface takes no link; a
// frame-relay map has no type given; a connected route has no next hop.
inline constexpr char kNotApplicableMarker[] = "NA";
// An interface setting (clock rate, bandwidth, ...) left at its default.
inline constexpr char kNotSetMarker[] = "Not Set";

}  // namespace store
