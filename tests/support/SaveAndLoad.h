// A network saved as Save Config does and loaded back as Load Config does,
// for typed-line tests that check a show gives the same answer afterwards.
// Tests that use it link the configfiles library.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "support/TypedConsole.h"

namespace testsupport {

inline void SaveAndLoadBack(store::Session& s, console::Terminal& con) {
  std::string folder = (std::filesystem::temp_directory_path() / "saved-and-loaded-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(folder) / "saved.con";
  std::string why;
  const bool saved = configfiles::SaveConfig(s, file, &why);
  if (saved) configfiles::LoadConfig(s, file);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(saved) << why;
  TypeLines(con, {""});
}

}  // namespace testsupport
