/*
 * Keeps the text Save Config would write as a baseline and compares it with the text now. The
 * session's load counter tells when a load has replaced the network, so the baseline is taken
 * again at the next NoticeLoads or Changed, not by the load itself.
 */
#include "configfiles/NetworkChanges.h"

#include <exception>

#include "configfiles/SaveConfig.h"

namespace configfiles {

// s_ is declared before saved_, so it is already bound when Snapshot runs here.
NetworkChanges::NetworkChanges(store::Session& s) : s_(s), saved_(Snapshot()), loadsSeen_(s.NetworkLoadCount) {}

void NetworkChanges::NoticeLoads() {
  if (s_.NetworkLoadCount == loadsSeen_) return;
  loadsSeen_ = s_.NetworkLoadCount;
  saved_ = Snapshot();
}

void NetworkChanges::Saved() {
  loadsSeen_ = s_.NetworkLoadCount;
  saved_ = Snapshot();
}

bool NetworkChanges::Changed() {
  NoticeLoads();
  auto now = Snapshot();
  // A network that cannot be written cannot be compared either: asking is
  // the safe side.
  return !now || !saved_ || *now != *saved_;
}

std::optional<std::string> NetworkChanges::Snapshot() const {
  std::string text;
  try {
    for (auto& line : ConfigFileLines(s_)) {
      text += line;
      text += '\n';
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return text;
}

}  // namespace configfiles
