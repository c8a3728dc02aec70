// The readers of the parts after the routing records: the description, the
// eleven record sections of a configuration file and the sub-interface
// section of an export or lab file. Each finds its section by its marker
// line anywhere in the file and reads to its stop line; a missing section
// changes nothing.
#pragma once

#include "configfiles/ConfigText.h"
#include "shell/Session.h"

namespace configfiles::frmRoutSim {

void LoadNetDescription(shell::Session& s, const ConfigText& text);
void LoadVlanInfo(shell::Session& s, const ConfigText& text);
void LoadMacAddInfo(shell::Session& s, const ConfigText& text);
void LoadPortInfo(shell::Session& s, const ConfigText& text);
void LoadFrameMapInfo(shell::Session& s, const ConfigText& text);
void LoadIntDevInfo(shell::Session& s, const ConfigText& text);
// Empties int_det first: the section is the whole of it.
void LoadIntDetInfo(shell::Session& s, const ConfigText& text);
void LoadVLinkInfo(shell::Session& s, const ConfigText& text);
void LoadNatDevInfo(shell::Session& s, const ConfigText& text);
void LoadNatMapInfo(shell::Session& s, const ConfigText& text);
void LoadAccLstInfo(shell::Session& s, const ConfigText& text);
void LoadNatPoolInfo(shell::Session& s, const ConfigText& text);
void LoadSubIntInfo(shell::Session& s, const ConfigText& text);

}  // namespace configfiles::frmRoutSim
