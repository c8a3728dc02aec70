// Every shipped lab configured as its page says, and then in the other
// ways a learner may take: the routers typed in reverse order; each
// router's routing lines typed before its addresses (the lab's addresses
// taken off and typed again after them); the finished lab saved and loaded
// back; each interface left by exit, end, Ctrl+Z or the next interface
// line; a frame relay lab typed on the main interfaces instead of
// sub-interfaces. Every ping and traceroute of the lab's walkthrough must
// answer the same each time, and so must its shows where the configuration
// is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Transcript.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Keys.h"
#include "console/Terminal.h"
#include "store/NetDiagram.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

// A line typed at one device.
struct Typed {
  std::string device, line;
};
using Script = std::vector<Typed>;

bool IsCheck(const std::string& line) { return line.starts_with("ping ") || line.starts_with("traceroute "); }
bool IsRead(const std::string& line) {
  return IsCheck(line) || line.starts_with("show ") || line.starts_with("telnet ");
}

// The configuration lines of a walkthrough, by device in the order the
// devices first appear; and its checks, each at its device.
struct Lab {
  std::string name, file;  // file: the lab's name in data/labs without extension
  std::vector<std::string> devices;
  std::map<std::string, std::vector<std::string>> config;
  Script checks;
  Script shows;  // the walkthrough's shows, each at its device
  Script page;   // the configuration lines in the page's own order
};

std::string ExpFileOf(const std::string& lab) {
  std::ifstream in(fs::path(testsupport::DataDir()) / "labs" / "load_labs.txt");
  static const std::regex key(R"(^\s*(labname|labfile)\s*=\s*(.*?)\s*\r?$)");
  std::smatch m;
  std::string name;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_match(line, m, key)) continue;
    if (m[1] == "labname") {
      name = m[2];
    } else if (name == lab) {
      std::string path = m[2];
      std::replace(path.begin(), path.end(), '\\', '/');
      return fs::path(path).stem().string();
    }
  }
  return "";
}

Lab ReadLab(const fs::path& transcript) {
  Transcript t = ParseTranscript(ReadFile(transcript));
  Lab lab;
  lab.name = t.lab;
  lab.file = ExpFileOf(t.lab);
  std::string device;
  for (const auto& step : t.steps) {
    if (!step.device.empty()) {
      device = step.device;
      if (std::find(lab.devices.begin(), lab.devices.end(), device) == lab.devices.end()) lab.devices.push_back(device);
      continue;
    }
    if (step.typed.empty() || device.empty()) continue;
    if (IsCheck(step.typed))
      lab.checks.push_back({device, step.typed});
    else if (step.typed.starts_with("show "))
      lab.shows.push_back({device, step.typed});
    else if (!IsRead(step.typed)) {
      lab.config[device].push_back(step.typed);
      lab.page.push_back({device, step.typed});
    }
  }
  return lab;
}

// The addressed interfaces of each device of a lab source, as
// "interface DEVICE NAME ADDRESS MASK" lines give them.
std::map<std::string, std::vector<std::vector<std::string>>> LabAddresses(const std::string& file) {
  std::map<std::string, std::vector<std::vector<std::string>>> out;
  std::ifstream in(fs::path(LAB_SOURCE_DIR) / (file + ".lab"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    if (w.size() == 5 && w[0] == "interface") out[w[1]].push_back({w[2], w[3], w[4]});
  }
  return out;
}

// "FastEthernet0/0" as a learner types it: "interface fastethernet 0/0".
std::string InterfaceLine(const std::string& name) {
  std::size_t digit = name.find_first_of("0123456789");
  std::string kind = name.substr(0, digit);
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
  return "interface " + kind + " " + name.substr(digit);
}

bool RoutingLine(const std::string& line) { return line.starts_with("network ") || line.starts_with("area "); }

// The device's lines with its routing lines first: the lab's addresses
// taken off, every "router" line with the network and area lines under
// it, the rest in its order, then the addresses typed again.
std::vector<std::string> RoutingFirst(const std::vector<std::string>& lines,
                                      const std::vector<std::vector<std::string>>& addresses) {
  std::vector<std::string> routing, rest;
  bool inRouter = false;
  for (const auto& line : lines) {
    if (line.starts_with("router ")) {
      inRouter = true;
      routing.push_back(line);
    } else if (inRouter && RoutingLine(line)) {
      routing.push_back(line);
    } else {
      inRouter = false;
      rest.push_back(line);
    }
  }
  std::vector<std::string> out{"enable", "configure terminal"};
  for (const auto& a : addresses) out.insert(out.end(), {InterfaceLine(a[0]), "no ip address", "exit"});
  out.insert(out.end(), routing.begin(), routing.end());
  out.push_back("end");
  out.insert(out.end(), rest.begin(), rest.end());
  out.insert(out.end(), {"end", "configure terminal"});
  for (const auto& a : addresses)
    out.insert(out.end(), {InterfaceLine(a[0]), "ip address " + a[1] + " " + a[2], "exit"});
  out.push_back("end");
  return out;
}

// One console over a fresh copy of the shipped database, the lab loaded.
class LabConsole {
 public:
  explicit LabConsole(const Lab& lab) {
    con_.Open();
    configfiles::LoadLabFile(s_, fs::path(testsupport::DataDir()) / "labs" / (lab.file + ".exp"));
    Type("");
  }
  void Run(const Script& script) {
    for (const auto& t : script) {
      At(t.device);
      Type(t.line);
    }
  }
  // What each check prints, typed at its device's privileged prompt.
  std::vector<std::string> Results(const Script& checks) {
    std::vector<std::string> out;
    for (const auto& c : checks) {
      At(c.device);
      Type("end");
      Type("enable");
      const std::string before = con_.tctConsole().Text();
      Type(c.line);
      out.push_back(c.device + "> " + c.line + "\n" + con_.tctConsole().Text().substr(before.size()));
    }
    return out;
  }
  void SaveAndLoadBack(const fs::path& file) {
    std::string why;
    ASSERT_TRUE(configfiles::SaveConfig(s_, file, &why)) << why;
    configfiles::LoadConfig(s_, file);
    current_.clear();  // the load puts the console on the first device
    Type("");
  }

 private:
  void At(const std::string& device) {
    if (device == current_) return;
    ASSERT_TRUE(store::NetDiagram::SelectDevice(s_, device)) << device;
    con_.DeviceSelected();
    current_ = device;
  }
  void Type(const std::string& line) {
    for (int page = 0; page < 50 && s_.term.MorePaging; ++page) con_.Type(console::Key::Char(" "));
    if (auto key = console::NamedKey(line)) {
      con_.Type(*key);
      return;
    }
    for (char c : line) con_.Type(console::Key::Char(std::string(1, c)));
    con_.Type(console::Key::Of(console::KeyCode::Enter));
    for (int page = 0; page < 50 && s_.term.MorePaging; ++page) con_.Type(console::Key::Char(" "));
  }

  common::Db db_ = testsupport::ShippedDb();
  store::Session s_{db_};
  console::FixedClock clock_{10, 0};
  console::Terminal con_{s_, nullptr, nullptr, &clock_};
  std::string current_;
};

// The ways out of an interface mode other than "exit".
enum class Leave { End, CtrlZ, NextInterface };

bool EntersInterface(const std::string& line) { return line.starts_with("interface "); }

// The page with every "exit" that leaves an interface or sub-interface
// replaced by another way out. "end" and Ctrl+Z are followed by
// "configure terminal" to go on; the next interface line leaves the
// interface by itself, where one follows.
Script LeftAnotherWay(const Script& page, Leave leave) {
  Script out;
  bool inInterface = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const Typed& t = page[i];
    if (t.line == "exit" && inInterface) {
      inInterface = false;
      const bool nextInterface =
          i + 1 < page.size() && page[i + 1].device == t.device && EntersInterface(page[i + 1].line);
      if (leave == Leave::NextInterface) {
        if (!nextInterface) out.push_back(t);
        continue;
      }
      out.push_back({t.device, leave == Leave::End ? "end" : "{CTRL+Z}"});
      out.push_back({t.device, "configure terminal"});
      continue;
    }
    if (EntersInterface(t.line))
      inInterface = true;
    else if (t.line == "end" || t.line.starts_with("router "))
      inInterface = false;
    out.push_back(t);
  }
  return out;
}

// "interface serial 0/0.100 point-to-point" on its main interface.
std::string MainInterfaceLine(const std::string& line) {
  std::string main = line.substr(0, line.find(" point-to-point"));
  return main.substr(0, main.rfind('.'));
}

// A page whose point-to-point sub-interfaces are typed on their main
// interfaces instead: the sub-interface's address on the main interface,
// and its DLCI as a map to the address at the far end of that DLCI.
Script OnMainInterfaces(const Script& page) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byDlci;  // DLCI -> device, address
  std::string device, address;
  for (const Typed& t : page) {
    if (t.line.starts_with("interface ")) address.clear();
    if (t.line.starts_with("ip address ")) address = t.line.substr(11, t.line.find(' ', 11) - 11);
    if (t.line.starts_with("frame-relay interface-dlci ")) byDlci[t.line.substr(27)].push_back({t.device, address});
  }
  Script out;
  for (const Typed& t : page) {
    if (t.line.ends_with(" point-to-point")) {
      out.push_back({t.device, MainInterfaceLine(t.line)});
    } else if (t.line.starts_with("frame-relay interface-dlci ")) {
      const std::string dlci = t.line.substr(27);
      for (const auto& [other, far] : byDlci[dlci])
        if (other != t.device) out.push_back({t.device, "frame-relay map ip " + far + " " + dlci + " broadcast"});
    } else {
      out.push_back(t);
    }
  }
  return out;
}

// The devices' lines, device by device in the order given.
Script ByDevice(const Lab& lab, std::vector<std::string> order,
                const std::map<std::string, std::vector<std::string>>& lines) {
  Script out;
  for (const auto& d : order) {
    auto it = lines.find(d);
    if (it == lines.end()) continue;
    for (const auto& l : it->second) out.push_back({d, l});
  }
  (void)lab;
  return out;
}

std::vector<fs::path> TranscriptFiles() { return walkthrough::TranscriptFiles(WALKTHROUGH_DIR); }

class LabProperties : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    lab = ReadLab(GetParam());
    ASSERT_FALSE(lab.file.empty()) << lab.name;
    if (lab.checks.empty()) GTEST_SKIP() << "the walkthrough pings nothing";
    LabConsole page(lab);
    page.Run(lab.page);
    expected = page.Results(lab.checks);
  }
  void ExpectSameResults(const std::vector<std::string>& got, const std::string& way) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << way;
  }
  Lab lab;
  std::vector<std::string> expected;  // after the page's own order
};

TEST_P(LabProperties, RoutersTypedInReverseOrderAnswerTheSame) {
  std::vector<std::string> reversed(lab.devices.rbegin(), lab.devices.rend());
  LabConsole c(lab);
  c.Run(ByDevice(lab, reversed, lab.config));
  ExpectSameResults(c.Results(lab.checks), "routers in reverse order");
}

TEST_P(LabProperties, RoutingLinesBeforeTheAddressesAnswerTheSame) {
  auto addresses = LabAddresses(lab.file);
  auto lines = lab.config;
  for (auto& [device, typed] : lines) {
    bool routes =
        std::any_of(typed.begin(), typed.end(), [](const std::string& l) { return l.starts_with("router "); });
    if (routes) typed = RoutingFirst(typed, addresses[device]);
  }
  std::vector<std::string> reversed(lab.devices.rbegin(), lab.devices.rend());
  LabConsole c(lab);
  c.Run(ByDevice(lab, reversed, lines));
  ExpectSameResults(c.Results(lab.checks), "routing lines before the addresses, routers in reverse order");
}

// However each interface is left, the lab's network is the same: its
// pings, traceroutes and shows answer as after the page.
TEST_P(LabProperties, EveryWayOutOfAnInterfaceAnswersTheSame) {
  LabConsole page(lab);
  page.Run(lab.page);
  const auto shown = page.Results(lab.shows);
  for (auto [leave, way] : {std::pair{Leave::End, "end"}, std::pair{Leave::CtrlZ, "Ctrl+Z"},
                            std::pair{Leave::NextInterface, "the next interface line"}}) {
    SCOPED_TRACE(way);
    LabConsole c(lab);
    c.Run(LeftAnotherWay(lab.page, leave));
    ExpectSameResults(c.Results(lab.checks), way);
    EXPECT_EQ(c.Results(lab.shows), shown) << way;
  }
}

// Frame relay carries the same traffic whether the circuits end on
// point-to-point sub-interfaces or on the main interfaces with maps.
TEST_P(LabProperties, FrameRelayOnTheMainInterfacesAnswersAsOnSubInterfaces) {
  const bool subInterfaces =
      std::any_of(lab.page.begin(), lab.page.end(), [](const Typed& t) { return t.line.ends_with(" point-to-point"); });
  if (!subInterfaces) GTEST_SKIP() << "the lab makes no sub-interface";
  LabConsole c(lab);
  c.Run(OnMainInterfaces(lab.page));
  ExpectSameResults(c.Results(lab.checks), "frame relay on the main interfaces");
}

TEST_P(LabProperties, TheFinishedLabSavedAndLoadedBackAnswersTheSame) {
  const testsupport::ScratchDir dir("lab-properties");
  LabConsole c(lab);
  c.Run(lab.page);
  c.SaveAndLoadBack(dir / (lab.file + ".con"));
  ExpectSameResults(c.Results(lab.checks), "saved and loaded back");
}

INSTANTIATE_TEST_SUITE_P(Labs, LabProperties, ::testing::ValuesIn(TranscriptFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return TestNameOf(info.param); });

}  // namespace
