/*
 * Keeps the agreement flag as a one-line file in the user folder and reads it back as a number.
 */
#include "common/LicenceAgreement.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace common {

std::filesystem::path AgreementFlagFile() { return common::UserDir() / "licencseviewcheck.agr"; }

bool AgreementAccepted() {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(AgreementFlagFile(), lines) || lines.empty()) return false;
  std::string first = common::Trim(lines.front());
  if (first.empty()) return false;
  char* end = nullptr;
  double value = std::strtod(first.c_str(), &end);
  // strtod must use up the whole trimmed line, so "1x" is refused, while "2" or "1.0" count as
  // accepted.
  if (end != first.c_str() + first.size()) return false;
  return value != 0;
}

bool RecordAgreement() { return common::WriteTextLines(AgreementFlagFile(), {"1"}); }

}  // namespace common
