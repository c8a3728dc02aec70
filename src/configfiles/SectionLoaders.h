// The readers of the parts after the routing records: the description, the
// eleven record sections of a configuration file and the sub-interface
// section of an export or lab file. Each finds its section by its marker
// line anywhere in the file and reads to its stop line; a missing section
// changes nothing.
#pragma once

#include "configfiles/ConfigText.h"
#include "store/Session.h"

namespace configfiles {

void LoadNetDescription(store::Session& s, const ConfigText& text);
void LoadVlanInfo(store::Session& s, const ConfigText& text);
void LoadMacAddInfo(store::Session& s, const ConfigText& text);
void LoadPortInfo(store::Session& s, const ConfigText& text);
void LoadFrameMapInfo(store::Session& s, const ConfigText& text);
void LoadIntDevInfo(store::Session& s, const ConfigText& text);
// Empties int_det first: the section is the whole of it.
void LoadIntDetInfo(store::Session& s, const ConfigText& text);
void LoadVLinkInfo(store::Session& s, const ConfigText& text);
void LoadNatDevInfo(store::Session& s, const ConfigText& text);
void LoadNatMapInfo(store::Session& s, const ConfigText& text);
void LoadAccLstInfo(store::Session& s, const ConfigText& text);
void LoadNatPoolInfo(store::Session& s, const ConfigText& text);
void LoadSubIntInfo(store::Session& s, const ConfigText& text);

}  // namespace configfiles
