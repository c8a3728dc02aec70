// A network saved as Save Config does and loaded back as Load Config does,
// for typed-line tests that check a show gives the same answer afterwards.
// Tests that use it link the configfiles library.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "support/ScratchDir.h"
#include "support/TypedConsole.h"

namespace testsupport {

inline void SaveAndLoadBack(store::Session& s, console::Terminal& con) {
  const ScratchDir dir("saved-and-loaded");
  const std::filesystem::path file = dir / "saved.con";
  std::string why;
  ASSERT_TRUE(configfiles::SaveConfig(s, file, &why)) << why;
  configfiles::LoadConfig(s, file);
  TypeLines(con, {""});
}

}  // namespace testsupport
