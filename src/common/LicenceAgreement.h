// The end-user agreement flag: a file in the per-user folder whose first
// line is a number; anything but a non-zero number means "not accepted".
#pragma once

#include <filesystem>

namespace common {

std::filesystem::path AgreementFlagFile();

// False for a missing, empty or unreadable flag, or a first line that is
// not a number or is 0.
bool AgreementAccepted();

// Records the acceptance; false when the flag cannot be written.
bool RecordAgreement();

}  // namespace common
