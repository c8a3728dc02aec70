// The lines of a configuration, export or lab file, read once and shared by
// every section reader, and the error that refuses a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace configfiles {

// A file that cannot be loaded, with the place that stopped it. Line 0
// stands for the file as a whole (it cannot be read, or lacks something).
class LoadError : public std::runtime_error {
 public:
  LoadError(std::string file, int line, std::string reason);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  int line_;
  std::string reason_;
};

struct ConfigText {
  std::string file;                // the name that errors report
  std::vector<std::string> lines;  // without their line ends

  // Throws LoadError when the file cannot be read.
  static ConfigText Read(const std::filesystem::path& path);
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  // Index of the first line equal to `line` at or after `from`; npos when none.
  std::size_t Find(std::string_view line, std::size_t from = 0) const;
  bool Has(std::string_view line) const { return Find(line) != npos; }
  // The error for the line at `index` (reported counting from 1).
  LoadError Error(std::size_t index, std::string reason) const;
};

// The marker lines of the format, written and compared exactly.
namespace marker {
inline constexpr std::string_view kRouting = "<routing information>";
inline constexpr std::string_view kOspf = "<ospf information>";
inline constexpr std::string_view kEigrp = "<eigrp information>";
inline constexpr std::string_view kDescription = "<description>";
inline constexpr std::string_view kVlan = "<vlan information>";
inline constexpr std::string_view kMac = "<mac information>";
inline constexpr std::string_view kPortSecurity = "<port security>";
inline constexpr std::string_view kFrameMap = "framemap";
inline constexpr std::string_view kIntDevice = "intdevice";
inline constexpr std::string_view kIntDet = "intdet";
inline constexpr std::string_view kVirtualLink = "virtual link";
inline constexpr std::string_view kNatDevice = "nat device";
inline constexpr std::string_view kNatMapping = "nat mapping";
inline constexpr std::string_view kAccessList = "Access list";
inline constexpr std::string_view kNatPool = "nat pool";
inline constexpr std::string_view kSubInt = "<subint information>";
inline constexpr std::string_view kPicture = "netpath";
inline constexpr std::string_view kEndOfRecord = "EOR";

// Every line that opens a section, in the order a configuration file holds them.
inline constexpr std::string_view kSections[] = {
    kRouting,   kOspf,   kEigrp,       kDescription, kVlan,       kMac,        kPortSecurity, kFrameMap,
    kIntDevice, kIntDet, kVirtualLink, kNatDevice,   kNatMapping, kAccessList, kNatPool,      kSubInt};
bool IsSection(std::string_view line);
}  // namespace marker

// The one variable whose value goes on over the lines after its variable
// line: the startup configuration a device saved. Every other value of a
// device block is one line.
inline constexpr std::string_view kVariableOfSeveralLines = "startup-config";

// A line that stands between two marks: a model "<2501>", a device name
// "[R1]", a sub-interface record's host "<R1>". The text between them, or
// nullopt when either mark is missing; a line cut short loses its closing
// mark, and what stands before the cut is no name of the file.
std::optional<std::string> Enclosed(std::string_view line, char open, char close);
// Why such a line is refused: `what` names the line ("the model line").
std::string NotEnclosedReason(std::string_view what, std::string_view line, char open, char close);

// The two layouts: a configuration file (picture line and eleven record
// sections after the description) and an export or lab file (sub-interface
// records after it).
enum class Flavour { Config, Export };

}  // namespace configfiles
