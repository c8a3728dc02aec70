// The interface picker: the interface at each end of a link being drawn.
// At the second end it writes the link into the drawing tables.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "designer/DesignSession.h"

namespace designer {

class InterfacePicker {
 public:
  InterfacePicker(common::Db& db, DesignSession& m, common::Ui& ui) : db_(db), m_(m), ui_(ui) {}

  std::vector<std::string> lstFreeInterfaces;
  int selected = -1;
  bool unloaded = false;

  // Fills the list with the interfaces of `host` that the link's connector
  // can use; false when there is none.
  bool Fill(const std::string& host);
  void Select();
  void Close();

 private:
  bool FrameRelay() const { return m_.LinkConnector == "Frame Relay"; }
  // An interface that carries frame-relay sub-interfaces has no address of its own.
  bool HasAddress(const std::string& host, const std::string& iface);
  void WarnAddress(const std::string& host, const std::string& iface);
  void RemoveAddress(const std::string& host, const std::string& iface);
  void WriteFrameRelayLink();
  common::Db& db_;
  DesignSession& m_;
  common::Ui& ui_;
};

// The link category of a connector: "Frame Relay" links serial interfaces.
std::string LinkCategoryOf(const std::string& connector);

}  // namespace designer
