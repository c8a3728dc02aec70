// The steps that the three network loads (Load Config, Open Exported File,
// Load the Lab) share.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "configfiles/ConfigText.h"
#include "store/Session.h"

namespace configfiles {

void SwitchToLiveTables(store::Session& s);
// Empties the per-network tables that exist once; the frame-relay map table
// in force too when asked.
void EmptyNetworkTables(store::Session& s, bool withFrameMap);
// The live variable store with the template's variables and no device.
void RebuildRouterVariables(store::Session& s);
// The description of an export or lab file: the lines after "<description>"
// up to "<subint information>"; " " when the file has none.
void ReadExportDescription(store::Session& s, const ConfigText& text);
// The picture beside an export or lab file: its path with the last
// extension replaced by "jpg".
void SetDiagramPicturePath(store::Session& s, const std::filesystem::path& file);
std::string DiagramPicturePath(const std::string& file);
// The picture named by a configuration file's picture line: a relative path
// is taken in the file's own folder (and refused, left as written, when it
// would leave it); an absolute one, or one of another system's drives, stays.
std::string PictureLinePath(const std::string& value, const std::filesystem::path& file);
// The file's first device becomes the console's device. Without its
// `device` row the prompt is set only when `promptWhenMissing`.
void SelectFirstDevice(store::Session& s, bool promptWhenMissing);
// Every interface of every PC is up.
void RaisePcInterfaces(store::Session& s);
// Switches and PCs keep no interface-setting or frame-relay rows.
void DropSwitchAndPcInterfaceRows(store::Session& s);
// The console goes on after a load with no output held or paged; the load
// is counted, so that the console knows of it at its next key.
void ResetConsoleAfterLoad(store::Session& s);

}  // namespace configfiles
