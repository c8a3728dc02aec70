// Pages and pictures that the simulator's windows show, all in the shipped
// data folder.
#pragma once

#include <filesystem>

#include "common/Paths.h"

namespace windows {

// The logo that every window of the simulator shows.
inline std::filesystem::path LogoPicturePath() { return common::DataDir() / "simulator-logo.gif"; }
inline std::filesystem::path DisclaimerPage() { return common::DataDir() / "help" / "html" / "disclaimer.html"; }
inline std::filesystem::path SupportedCommandsPage() {
  return common::DataDir() / "help" / "html" / "supportdcommands.html";
}
// The help's default page.
inline std::filesystem::path HelpContentsPage() { return common::DataDir() / "help" / "marbeckhelp1" / "index.html"; }
// The picture of the default network.
inline std::filesystem::path DefaultDiagramPicture() { return common::DataDir() / "marbeck-fig.gif"; }

}  // namespace windows
