// The network file's reader and the export ask the same questions: a network
// file that opens is a drawing that exports, and the console loads what it
// exports. Held over a saved drawing with each line in turn left out or
// replaced by a value that reads as something else.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DesignFixture.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "support/ScratchDir.h"

using namespace designer;
using namespace designertest;
namespace fs = std::filesystem;

namespace {

class OpenAndExportAgreeTest : public DesignFixture {
 protected:
  const testsupport::ScratchDir dir{"open-export"};
};

TEST_F(OpenAndExportAgreeTest, AFileThatOpensExportsAndTheConsoleLoadsIt) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Place("PC", 100, 300);
  Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
  Link("Frame Relay", 100, 100, "Serial1", 300, 100, "Serial1");
  Link("Ethernet", 100, 300, "Ethernet0", 100, 100, "Ethernet0");
  db.Exec(
      "UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE hostname = 'R1' AND interfacetype = 'Serial0'");
  w->BeginDescription();
  w->txtNetDes = "Two routers\r\nand a PC";
  const fs::path saved = dir / "base.dgm", mutated = dir / "mutated.dgm", exported = dir / "mutated.exp";
  ASSERT_TRUE(w->SaveNetwork(saved.string()));
  std::vector<std::string> base;
  ASSERT_TRUE(common::ReadTextLines(saved, base));
  // A device's further interfaces repeat the first one's lines: the lines
  // taken are each device's header lines and first interface, and every
  // line of the sections after the devices.
  std::vector<std::size_t> taken;
  const auto sections =
      static_cast<std::size_t>(std::find(base.begin(), base.end(), "<sub_int_inforamtion>") - base.begin());
  for (std::size_t i = 0, sinceHost = base.size(); i < base.size(); ++i, ++sinceHost) {
    if (base[i].starts_with("[")) sinceHost = 0;
    if (i >= sections || base[i].starts_with("<") || sinceHost < 14) taken.push_back(i);
  }

  const std::optional<std::string> replacements[] = {std::nullopt, "", "<x>", "<ospf information>", "a\rb", "EOR"};
  int opened = 0, refused = 0;
  for (std::size_t i : taken)
    for (const auto& r : replacements) {
      auto lines = base;
      if (r)
        lines[i] = *r;
      else
        lines.erase(lines.begin() + static_cast<long>(i));
      SCOPED_TRACE("line " + std::to_string(i + 1) + (r ? " as \"" + *r + "\"" : " left out"));
      {
        std::ofstream out(mutated, std::ios::binary | std::ios::trunc);
        for (auto& l : lines) out << l << "\r\n";
      }
      w = std::make_unique<Designer>(db, ui);
      ui.told.clear();
      ui.files = {mutated.string()};
      w->OpenFromFile();
      if (!ui.told.empty()) {
        ++refused;
        continue;
      }
      ++opened;
      ui.files = {exported.string()};
      w->ExportConfig({});
      // An empty drawing has nothing to export: no fault of the file.
      if (!ui.told.empty() && ui.told.back() == "No Network has been designed to export") continue;
      ASSERT_TRUE(ui.told.empty()) << ui.told.back();
      store::Session s{db};
      try {
        configfiles::OpenExportedFile(s, exported);
      } catch (const configfiles::LoadError& e) {
        ADD_FAILURE() << "the console refuses the export: " << e.what();
      }
    }
  // Both ways are taken, or the property says nothing.
  EXPECT_GT(opened, 50);
  EXPECT_GT(refused, 50);
}

}  // namespace
