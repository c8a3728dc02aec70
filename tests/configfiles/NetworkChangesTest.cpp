// Whether closing the console would lose something: the network changed
// since its last load or save, by lines typed at the console.
#include <memory>

#include "ConfigFixture.h"
#include "configfiles/NetworkChanges.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using namespace configfiles;

class NetworkChangesTest : public ConfigTest {
 protected:
  NetworkChangesTest() {
    con.Open();
    changes = std::make_unique<configfiles::NetworkChanges>(s);
  }
  // As the window does: loads are noticed before each key.
  void Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
      changes->NoticeLoads();
      testsupport::TypeLines(con, std::vector<std::string_view>{line});
    }
  }

  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
  std::unique_ptr<configfiles::NetworkChanges> changes;
};

TEST_F(NetworkChangesTest, OnlyWhatWasTypedSinceTheLastLoadOrSaveCounts) {
  Lines({"", "enable", "show clock", "configure terminal"});
  EXPECT_FALSE(changes->Changed()) << "shows and mode changes change no network";
  Lines({"hostname Typed"});
  EXPECT_TRUE(changes->Changed());

  Lines({"hostname Saved", "end"});
  auto file = dir / "saved.con";
  ASSERT_TRUE(SaveConfig(s, file));
  changes->Saved();
  EXPECT_FALSE(changes->Changed());

  // Loaded, whatever it holds, the network counts as saved...
  for (auto load : {+[](store::Session&s, const std::filesystem::path&f) { LoadConfig(s, f); },
                    +[](store::Session&s, const std::filesystem::path&) {
                      OpenExportedFile(s, ConfigTest::ShippedLab("ospf-area0.exp"));
                    }}) {
    Lines({"configure terminal", "hostname Unsaved", "end"});
    ASSERT_TRUE(changes->Changed());
    load(s, file);
    EXPECT_FALSE(changes->Changed());
    // ...and what is typed after the load is a change of the loaded network.
    Lines({"", "enable", "configure terminal", "interface serial 0", "ip address 10.9.9.1 255.255.255.0", "end"});
    EXPECT_TRUE(changes->Changed());
    changes->Saved();
  }
}

}  // namespace
}  // namespace configtest
