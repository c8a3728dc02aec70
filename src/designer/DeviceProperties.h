// The read-only views of a device: its interfaces (ports for a switch) with
// address, mask and link peer, and the sub-interface links of an interface.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/DesignSession.h"

namespace designer {

class DesignerUi;

// Sub Interface Configuration Details: a view, or the removal of
// sub-interface links when opened from Remove Connection.
class SubInterfaceLinks {
 public:
  std::string lblFormPurpose;
  std::vector<std::string> lstSubInt, lstConDev, lstConSubInt;
  int selected = -1;
  bool removeVisible = false;
  bool unloaded = false;
  // Appends the sub-interface links of (host, iface); false when it has none.
  bool Fill(common::Db& db, const std::string& host, const std::string& iface);
  void RemoveRow(int row);
  // In remove mode the opener handles Remove and the steps of Close.
  std::function<void(SubInterfaceLinks&)> onRemove, onClose;
  void Remove() {
    if (onRemove) onRemove(*this);
  }
  // The close box acts as Close.
  void Close() {
    if (onClose) onClose(*this);
    unloaded = true;
  }
};

class DeviceStats {
 public:
  DeviceStats(common::Db& db, DesignSession& m, DesignerUi& ui);
  std::string lblDeviceName;
  std::vector<std::string> lstInterfaces, lstIpAddress, lstMaskAddress, lstConnections;
  bool unloaded = false;
  void PickInterface(int index);
  void Close() { unloaded = true; }

 private:
  common::Db& db_;
  DesignSession& m_;
  DesignerUi& ui_;
};

class SwitchStats {
 public:
  SwitchStats(common::Db& db, DesignSession& m);
  std::string lblDeviceName, txtIp, txtMask;
  std::vector<std::string> lstPorts, lstConStat, lstConhost;
  bool unloaded = false;
  void Close() {
    m_.SelDeviceModel.clear();
    unloaded = true;
  }

 private:
  DesignSession& m_;
};

// Shows the view of the device SelHostName of model SelDeviceModel.
void ShowDevProp(common::Db& db, DesignSession& m, DesignerUi& ui);

}  // namespace designer
