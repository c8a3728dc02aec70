// What the designer window and its dialogs share while a device is placed,
// a link drawn or a connection removed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "designer/Geometry.h"

namespace designer {

struct DesignSession {
  std::string SelDeviceModel;  // "1912" and "2950" are the switches
  std::string SelHostName;
  std::string LinkSrcHost;
  std::string LinkDstHost;
  std::string LinkSrcInt;
  std::string LinkDstInt;
  bool LinkSecondEnd = false;
  bool IntPickCancelled = false;
  // False only for a further frame-relay link laid over the line that
  // already joins the same two interfaces.
  bool PlainLink = true;
  // The connector of the link being drawn, fixed when the link starts.
  std::string LinkConnector;
  std::string SlotSelModel;
  std::array<std::string, 3> SlotChoice;
  std::string SubIntParentIf;
  bool SubIntRemoveMode = false;

  // The link lines: element n - 1 draws link n (the tables number links from 1).
  std::vector<LinkLine> LinkLines;
  int LineCount() const { return static_cast<int>(LinkLines.size()); }
};

bool IsSwitchModel(const std::string& model);

}  // namespace designer
