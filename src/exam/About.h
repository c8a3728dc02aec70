// The About box's logic: its texts and the system-information program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace exam {

struct About {
  static std::string Caption();
  static std::string Description();
  static std::string Disclaimer();
  // The system-information program, only ever from a fixed path, and only
  // when an executable file is there; nullopt when there is none.
  static std::optional<std::filesystem::path> SystemInfoProgram();
};

inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

}  // namespace exam
