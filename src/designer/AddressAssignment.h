// The address dialog: an address and mask for one interface of a device.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "designer/DesignSession.h"

namespace designer {

class AddressAssignment {
 public:
  AddressAssignment(common::Db& db, DesignSession& m, common::Ui& ui) : db_(db), m_(m), ui_(ui) { ListInterfaces(); }

  std::string lblIFaceName = "x";
  std::string txtIp, txtMask;
  std::vector<std::string> lstIFace, lstIpaddr, lstMaskAddr;
  bool listsEnabled = true;
  int SelIfaceIdx = 0;
  bool focusOnIp = false;  // the address box should take the focus
  bool unloaded = false;

  void ListInterfaces();
  void PickInterface(int index);
  // True when the address was stored.
  bool AssignAddress();
  void Close();

 private:
  bool IsSwitch() const;
  // The interface that holds a switch's address.
  std::string ManagementInterface() const;
  common::Db& db_;
  DesignSession& m_;
  common::Ui& ui_;
};

// Dotted text of four parts, each beginning with a number 0 to 255.
bool DottedFourParts(const std::string& text);
// "Unassigned" for an address or mask that is "UA" or empty.
std::string ShownAddress(const std::string& value, const char* none = "Unassigned");

}  // namespace designer
