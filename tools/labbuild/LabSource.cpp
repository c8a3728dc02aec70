/*
 * Parses a lab source line by line into a Lab. Each statement is checked for its word count and
 * for the earlier declarations it refers to, then appended to the matching list. Statements must
 * come in order: an interface needs its device above it, and a link, subinterface or set needs the
 * interface or device declared earlier. Faults throw std::runtime_error with the file and the
 * 1-based line; a file with no device is rejected at the end, without a line.
 */
#include "LabSource.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "common/Text.h"
#include "common/TextFile.h"

namespace labbuild {

namespace {

const std::vector<std::string> kModels = {"2501", "2503", "2610", "2620", "1912", "2950", "PC"};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

Lab ReadLab(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw std::runtime_error(file.string() + ": cannot be read");
  Lab lab;
  // n is incremented before each line is handled, so fail names the line being read.
  std::size_t n = 0;
  auto fail = [&](const std::string& why) {
    return std::runtime_error(file.string() + ":" + std::to_string(n) + ": " + why);
  };
  auto device = [&](const std::string& name) {
    auto it = std::find_if(lab.devices.begin(), lab.devices.end(), [&](const Device& d) { return d.name == name; });
    if (it == lab.devices.end()) throw fail("no device " + name);
  };
  // Returns a reference into lab.interfaces; the link branch takes two such references and adds no
  // interface before using them.
  auto iface = [&](const std::string& dev, const std::string& name) -> Interface& {
    for (auto& i : lab.interfaces)
      if (i.device == dev && i.name == name) return i;
    throw fail("no interface " + name + " on " + dev);
  };
  for (const auto& raw : lines) {
    ++n;
    std::string line = common::Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto w = Words(line);
    // A trimmed, non-empty line holds at least one word, so w[0] exists.
    const std::string& what = w[0];
    if (what == "description") {
      lab.description.push_back(common::Trim(line.substr(what.size())));
    } else if (what == "device") {
      long long x = 0, y = 0;
      if (w.size() != 6 || w[3] != "at" || !common::ParseInt(w[4], x) || !common::ParseInt(w[5], y))
        throw fail("device NAME MODEL at X Y");
      if (std::find(kModels.begin(), kModels.end(), w[2]) == kModels.end()) throw fail("no model " + w[2]);
      lab.devices.push_back({w[1], w[2], static_cast<int>(x), static_cast<int>(y)});
    } else if (what == "interface") {
      if (w.size() != 3 && w.size() != 5) throw fail("interface DEVICE NAME [ADDRESS MASK]");
      device(w[1]);
      Interface i{w[1], w[2]};
      if (w.size() == 5) {
        i.ip = w[3];
        i.mask = w[4];
      }
      lab.interfaces.push_back(i);
    } else if (what == "link") {
      if (w.size() != 5) throw fail("link DEVICE IFACE DEVICE IFACE");
      Interface& a = iface(w[1], w[2]);
      Interface& b = iface(w[3], w[4]);
      if (a.peerDevice != "UA" || b.peerDevice != "UA") throw fail("an interface takes one cable");
      a.peerDevice = b.device;
      a.peerInterface = b.name;
      b.peerDevice = a.device;
      b.peerInterface = a.name;
    } else if (what == "subinterface") {
      if (w.size() != 4) throw fail("subinterface DEVICE IFACE NUMBER");
      iface(w[1], w[2]);
      lab.subInterfaces.push_back({w[1], w[2], w[3]});
    } else if (what == "set") {
      if (w.size() < 4) throw fail("set DEVICE VARIABLE VALUE");
      device(w[1]);
      // The value starts after the variable word found past the device name, so inner spacing is
      // kept: "set R1 banner Hello  there" stores "Hello  there".
      auto at = line.find(w[2], line.find(w[1]) + w[1].size()) + w[2].size();
      lab.settings.push_back({w[1], w[2], common::Trim(line.substr(at))});
    } else {
      throw fail("unknown statement " + what);
    }
  }
  if (lab.devices.empty()) throw std::runtime_error(file.string() + ": no device");
  return lab;
}

}  // namespace labbuild
