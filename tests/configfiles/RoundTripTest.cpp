// Damaged and hand-edited files, as the fuzzer keeps them: a file that a
// load takes must come back the same once it is saved and that save is
// loaded into a console opened afresh and saved again; a file it cannot give
// back must be refused. Every file of the fuzz corpus of configuration files
// is tried as a configuration file and as an exported network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "store/Session.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Load = void (*)(store::Session&, const fs::path&, const configfiles::Progress&);

// A console opened afresh: its own copy of the shipped database, the
// default network in force.
struct FreshConsole {
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  FreshConsole() { store::NetworkReset::PutDefaultNetwork(s); }
};

class RoundTripTest : public ::testing::Test {
 protected:
  RoundTripTest() {
    dir = testsupport::NewScratchDir("roundtrip");
    common::SetUserDir(dir);
  }
  ~RoundTripTest() override { fs::remove_all(dir); }

  static Strings Lines(const fs::path& file) {
    Strings lines;
    common::ReadTextLines(file, lines);
    return lines;
  }

  // The first line where two saves differ, with a little of each.
  static std::string Difference(const Strings& a, const Strings& b) {
    auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    std::size_t at = static_cast<std::size_t>(ia - a.begin());
    std::string out = "line " + std::to_string(at + 1) + ": \"";
    out += ia == a.end() ? "<end>" : *ia;
    out += "\" then \"";
    out += ib == b.end() ? "<end>" : *ib;
    return out + "\"";
  }

  // Loads `file` with `load` in a fresh console; a refusal is no fault.
  // What it takes is saved, loaded afresh as a configuration file, saved
  // again: the two saves must be equal. Returns what went wrong, or "".
  // With ROUND_TRIP_KEEP naming a folder, the files of each difference are
  // copied there to be looked at.
  std::string RoundTrip(const fs::path& file, Load load, bool& taken,
                        const std::function<void(store::Session&)>& afterLoad = {}) {
    taken = false;
    FreshConsole first;
    try {
      load(first.s, file, {});
    } catch (const configfiles::LoadError&) {
      return {};
    }
    taken = true;
    if (afterLoad) afterLoad(first.s);
    const fs::path a = dir / "first.con", b = dir / "second.con";
    std::string why;
    if (!configfiles::SaveConfig(first.s, a, &why)) return "taken but not saved: " + why;
    FreshConsole second;
    try {
      configfiles::LoadConfig(second.s, a);
    } catch (const configfiles::LoadError& e) {
      return std::string("its save is refused: ") + e.what();
    }
    if (!configfiles::SaveConfig(second.s, b, &why)) return "its save loads but is not saved again: " + why;
    Strings la = Lines(a), lb = Lines(b);
    if (la != lb) {
      if (const char* keep = std::getenv("ROUND_TRIP_KEEP")) {
        static int n = 0;
        const std::string base = std::string(keep) + "/" + std::to_string(n++);
        fs::copy_file(file, base + ".in", fs::copy_options::overwrite_existing);
        fs::copy_file(a, base + ".a", fs::copy_options::overwrite_existing);
        fs::copy_file(b, base + ".b", fs::copy_options::overwrite_existing);
      }
      return "the two saves differ at " + Difference(la, lb);
    }
    return {};
  }

  void OverCorpus(Load load, const std::string& flavour) {
    const fs::path corpus = fs::path(KESTRINE_FUZZ_CORPUS_DIR) / "config-file";
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(corpus))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << corpus;
    int taken = 0;
    for (auto& f : files) {
      bool wasTaken = false;
      std::string fault = RoundTrip(f, load, wasTaken);
      taken += wasTaken;
      EXPECT_EQ(fault, "") << flavour << " " << f.filename().string();
    }
    // The corpus must still hold files that load, or the property says nothing.
    EXPECT_GE(taken, 10) << flavour;
  }

  fs::path dir;
};

// Hand edits and damage the corpus may lack, made afresh from whole files
// (the corpus's named files and the shipped labs): two lines swapped, a line
// dropped, doubled, emptied or given another number, a blank line slipped
// in. The same mutations on every run.
TEST_F(RoundTripTest, MutatedFilesTakenComeBackTheSame) {
  std::vector<fs::path> seeds;
  for (auto& entry : fs::directory_iterator(fs::path(KESTRINE_FUZZ_CORPUS_DIR) / "config-file"))
    if (entry.path().has_extension()) seeds.push_back(entry.path());
  for (auto& entry : fs::directory_iterator(fs::path(testsupport::DataDir()) / "labs"))
    if (entry.path().extension() == ".exp") seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  ASSERT_GT(seeds.size(), 10u);
  std::mt19937 random(31);  // fixed: the same files on every run
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const char* numbers[] = {"-1", "0", "9", "1", "", "True"};
  int taken = 0, tried = 0;
  for (auto& seed : seeds) {
    const Strings lines = Lines(seed);
    if (lines.size() < 4) continue;
    const bool config = seed.extension() == ".con";
    for (int m = 0; m < 12; ++m) {
      Strings mutated = lines;
      std::size_t i = pick(lines.size()), j = pick(lines.size());
      std::string what;
      switch (m % 6) {
        case 0:
          std::swap(mutated[i], mutated[j]);
          what = "lines " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " swapped";
          break;
        case 1:
          mutated.erase(mutated.begin() + static_cast<long>(i));
          what = "line " + std::to_string(i + 1) + " dropped";
          break;
        case 2:
          mutated.insert(mutated.begin() + static_cast<long>(i), lines[i]);
          what = "line " + std::to_string(i + 1) + " doubled";
          break;
        case 3:
          mutated.insert(mutated.begin() + static_cast<long>(i), "");
          what = "a blank line before line " + std::to_string(i + 1);
          break;
        case 4:
          mutated[i] = numbers[pick(std::size(numbers))];
          what = "line " + std::to_string(i + 1) + " made \"" + mutated[i] + "\"";
          break;
        case 5: {
          // Two value lines that hold numbers traded, as a slip of the hand does.
          std::vector<std::size_t> numeric;
          for (std::size_t k = 0; k < lines.size(); ++k)
            if (!lines[k].empty() && lines[k].find_first_not_of("-0123456789") == std::string::npos)
              numeric.push_back(k);
          if (numeric.size() < 2) continue;
          i = numeric[pick(numeric.size())];
          j = numeric[pick(numeric.size())];
          std::swap(mutated[i], mutated[j]);
          what = "numbers of lines " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " swapped";
          break;
        }
      }
      const fs::path file = dir / (std::string("mutated") + seed.extension().string());
      common::WriteTextLines(file, mutated);
      bool wasTaken = false;
      std::string fault = RoundTrip(file, config ? configfiles::LoadConfig : configfiles::OpenExportedFile, wasTaken);
      taken += wasTaken;
      ++tried;
      EXPECT_EQ(fault, "") << seed.filename().string() << ", " << what;
    }
  }
  // Enough are taken for the property to say something. (Most mutations
  // of a routing record are refused: its values are read by their kinds
  // and against the other sections.)
  EXPECT_GT(taken, tried / 10);
}

// Damage met in hand-edited files, each made from the default network as
// saved: taken and given back the same, or refused at its line.
TEST_F(RoundTripTest, DamagedFilesComeBackTheSameOrAreRefused) {
  const fs::path saved = dir / "default.con";
  {
    FreshConsole console;
    ASSERT_TRUE(configfiles::SaveConfig(console.s, saved));
  }
  const Strings base = Lines(saved);
  auto at = [&](const std::string& line, std::size_t from = 0) {
    auto it = std::find(base.begin() + static_cast<long>(from), base.end(), line);
    EXPECT_NE(it, base.end()) << line;
    return static_cast<std::size_t>(it - base.begin());
  };
  const std::size_t routing = at("<routing information>"), ospf = at("<ospf information>");
  // Each record: its device number and name, then its columns from "index" on.
  const std::size_t firstOspfIndex = ospf + 3, switchOspfIndex = at("<2950>", ospf) + 1;
  const std::size_t pcOspfRef = at("<PC1>", ospf) + 1 + 18;  // ospf_ip's ref is its 19th column
  ASSERT_EQ(base[pcOspfRef], base[at("<PC1>", ospf) - 1].substr(1, 1));
  auto replaced = [&](std::size_t i, Strings with) {
    Strings lines = base;
    lines.erase(lines.begin() + static_cast<long>(i));
    lines.insert(lines.begin() + static_cast<long>(i), with.begin(), with.end());
    return lines;
  };
  // The three sections give each interface the same index: swapped in all three.
  Strings swapped = base;
  std::swap(swapped[firstOspfIndex], swapped[switchOspfIndex]);
  for (const char* mark : {"<routing information>", "<eigrp information>"}) {
    const std::size_t section = at(mark);
    std::swap(swapped[section + 3], swapped[at("<2950>", section) + 1]);
  }
  Strings blankLines = replaced(at("hostname:R1"), {"hostname:R1", ""});
  blankLines.insert(blankLines.begin() + static_cast<long>(at("[R2]") - 1), 2, "");

  using Variables = store::RouterVariables;
  auto value = [](store::Session& s, const char* variable, const char* device) {
    return Variables(*s.db, s.tables).Get(variable, device).value_or("<none>");
  };
  struct Case {
    std::string what;
    Strings lines;
    std::function<void(store::Session&)> check;  // after the first load
    int refusedAt = 0;                           // the line a refusal names; 0: taken
    std::string reason;
  };
  const Case cases[] = {
      {"the switch's OSPF record moved before the first router's by its index", swapped, {}, 0, {}},
      {"an OSPF record whose ref names another device",
       replaced(pcOspfRef, {"11"}),
       {},
       static_cast<int>(pcOspfRef) + 1,
       "the file has no device 11"},
      {"a carriage return inside a routing record's line",
       replaced(routing + 6, {"10.1.1.1\r2"}),
       {},
       static_cast<int>(routing) + 7,
       "carriage return"},
      {"a carriage return inside an OSPF record's device name",
       replaced(firstOspfIndex - 1, {"<R1>\r>"}),
       {},
       static_cast<int>(firstOspfIndex),
       "carriage return"},
      {"a device named as a section",
       replaced(at("[R2]"), {"[ospf information]"}),
       {},
       static_cast<int>(at("[R2]")) + 1,
       "begins a section"},
      {"an access-list record cut short",
       replaced(at("Access list"), {"Access list", "5", "EOR"}),
       {},
       static_cast<int>(at("Access list")) + 2,
       "holds 1 value line where a record holds 5: a line is missing"},
      {"blank lines after a variable and between device blocks",
       blankLines,
       [&](store::Session& s) {
         EXPECT_EQ(value(s, "hostname", "R1"), "R1");
         EXPECT_EQ(s.pos.Prompt, "R1>");
       },
       0,
       {}},
      {"a startup configuration with its blank lines, as every save writes it",
       replaced(at("startup-config:nill"),
                {"startup-config:Current Configuration: 500 bytes", "", "hostname R1", "!", ""}),
       [&](store::Session& s) {
         EXPECT_EQ(value(s, "startup-config", "R1"), "Current Configuration: 500 bytes\r\n\r\nhostname R1\r\n!\r\n");
         EXPECT_EQ(value(s, "ip_routing", "R1"), "enable");
       },
       0,
       {}},
      {"a value whose only further line is blank, marked",
       replaced(at("startup-config:nill"), {"startup-config:x", "\\:"}),
       [&](store::Session& s) { EXPECT_EQ(value(s, "startup-config", "R1"), "x\r\n"); },
       0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir / "damaged.con";
    common::WriteTextLines(file, c.lines);
    if (c.refusedAt > 0) {
      FreshConsole console;
      try {
        configfiles::LoadConfig(console.s, file);
        ADD_FAILURE() << "loaded";
      } catch (const configfiles::LoadError& e) {
        EXPECT_EQ(e.line(), c.refusedAt) << e.what();
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      }
      continue;
    }
    bool taken = false;
    EXPECT_EQ(RoundTrip(file, configfiles::LoadConfig, taken, c.check), "");
    EXPECT_TRUE(taken);
  }
  // The device rows a load makes in the order of the records are saved by
  // device number, so the device-keyed sections read the same however the
  // records were ordered.
  bool taken = false;
  common::WriteTextLines(dir / "swapped.con", swapped);
  ASSERT_EQ(RoundTrip(dir / "swapped.con", configfiles::LoadConfig, taken), "");
  const Strings again = Lines(dir / "first.con");
  auto ospfSaved = std::find(again.begin(), again.end(), "<ospf information>");
  ASSERT_NE(ospfSaved, again.end());
  EXPECT_EQ(*(ospfSaved + 2), "<2950>");  // saved by index: the second load meets the switch first
  for (const char* section : {"intdevice", "virtual link", "nat device"}) {
    SCOPED_TRACE(section);
    auto it = std::find(again.begin(), again.end(), section);
    ASSERT_NE(it, again.end());
    EXPECT_EQ(*(it + 1), "1");
    EXPECT_EQ(*(it + 2), "R1");
  }
}

// A device name beyond ASCII is the name a file gives back, whole: saved,
// loaded afresh and saved again, R2é stays R2é in the store and in
// both saves. (Cut before its "]", the same line is refused: ConfigFileTest.)
TEST_F(RoundTripTest, ADeviceNamedBeyondAsciiComesBackByItsName) {
  const fs::path saved = dir / "default.con";
  {
    FreshConsole console;
    ASSERT_TRUE(configfiles::SaveConfig(console.s, saved));
  }
  const std::string name = "R2\xC3\xA9";
  Strings renamed = Lines(saved);
  int lines = 0;
  for (auto& line : renamed)
    if (line == "[R2]" || line == "<R2>") {
      line = line.front() + name + line.back();
      ++lines;
    } else if (line == "R2") {
      line = name;  // the far end of a link, a device-keyed record
    }
  ASSERT_GT(lines, 1);
  common::WriteTextLines(dir / "renamed.con", renamed);
  bool taken = false;
  auto devices = [](store::Session& s) { return store::RouterVariables(*s.db, s.tables).Devices(); };
  EXPECT_EQ(RoundTrip(dir / "renamed.con", configfiles::LoadConfig, taken,
                      [&](store::Session& s) { EXPECT_EQ(devices(s).at(1), name); }),
            "");
  ASSERT_TRUE(taken);
  const Strings again = Lines(dir / "second.con");
  EXPECT_EQ(std::count(again.begin(), again.end(), "[" + name + "]"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "<" + name + ">"),
            std::count(renamed.begin(), renamed.end(), "<" + name + ">"));
  FreshConsole console;
  configfiles::LoadConfig(console.s, dir / "second.con");
  EXPECT_EQ(devices(console.s).at(1), name);
}

// Sub-interfaces drawn in the designer come with only their number: the
// rest of their rows is what an empty line of a saved file gives.
TEST_F(RoundTripTest, ADrawnSubInterfaceComesBackTheSame) {
  const fs::path drawn = fs::path(KESTRINE_FUZZ_CORPUS_DIR) / "config-file" / "frame-relay.exp";
  bool taken = false;
  EXPECT_EQ(RoundTrip(drawn, configfiles::OpenExportedFile, taken,
                      [](store::Session& s) {
                        EXPECT_EQ(s.db->Scalar("SELECT count(*) FROM frame_map WHERE protocol_name IS NULL OR "
                                               "dest_ipadd IS NULL")
                                      ->Int(),
                                  0);
                      }),
            "");
  EXPECT_TRUE(taken);
}

TEST_F(RoundTripTest, EveryCorpusFileTakenAsAConfigurationComesBackTheSame) {
  OverCorpus(configfiles::LoadConfig, "as .con:");
}

TEST_F(RoundTripTest, EveryCorpusFileTakenAsAnExportedNetworkComesBackTheSame) {
  OverCorpus(configfiles::OpenExportedFile, "as .exp:");
}

}  // namespace
