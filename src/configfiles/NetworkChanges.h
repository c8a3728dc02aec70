// Whether the network at the console has changed since it was last loaded
// or saved: what a window asks about before it closes and throws the
// network away. The network counts as changed when Save Config would now
// write something else than it would have written right after that load or
// save.
#pragma once

#include <optional>
#include <string>

#include "store/Session.h"

namespace configfiles {

class NetworkChanges {
 public:
  // The network as it stands counts as loaded.
  explicit NetworkChanges(store::Session& s);

  // Takes the network as it stands for the loaded one when a load came since
  // the last call. The window calls it before each key, so that what is
  // typed after a load counts as a change of the loaded network.
  void NoticeLoads();
  // The network as it stands has just been written to a file.
  void Saved();
  bool Changed();

 private:
  // The text Save Config would write; none when it would refuse to.
  std::optional<std::string> Snapshot() const;

  store::Session& s_;
  std::optional<std::string> saved_;
  long long loadsSeen_;
};

}  // namespace configfiles
