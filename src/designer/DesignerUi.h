// What the designer asks of the user beyond message boxes: host names, file
// names, its modal dialogs and the device popup menu. The program answers with
// Qt dialogs, tests with scripted answers.
#pragma once

#include <string>

#include "common/Ui.h"

namespace designer {

class SlotPicker;
class InterfacePicker;
class AddressAssignment;
class DeviceStats;
class SwitchStats;
class SubInterfaceLinks;
class ConnectionRemoval;

enum class FileDialog { SaveNetwork, OpenNetwork, Export };
enum class PopupCommand { None, ConfigureDevice, DeviceProperties, RemoveConnection, RemoveDevice };

class DesignerUi : public common::Ui {
 public:
  // The answer typed, empty text for Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title, const std::string& proposed) = 0;
  // The chosen path, empty when the user cancelled. Save dialogs ask before
  // replacing a file; the open dialog offers only existing files.
  virtual std::string ChooseFile(FileDialog kind) = 0;
  // Modal dialogs: each runs until the dialog's own handlers close it.
  virtual void ShowModal(SlotPicker& dialog) = 0;
  virtual void ShowModal(InterfacePicker& dialog) = 0;
  virtual void ShowModal(AddressAssignment& dialog) = 0;
  virtual void ShowModal(DeviceStats& dialog) = 0;
  virtual void ShowModal(SwitchStats& dialog) = 0;
  virtual void ShowModal(SubInterfaceLinks& dialog) = 0;
  virtual void ShowModal(ConnectionRemoval& dialog) = 0;
  // A message box with OK and Cancel; true for OK.
  virtual bool OkCancel(const std::string& text, const std::string& title) = 0;
  // The device popup menu at the mouse; the command chosen, if any.
  virtual PopupCommand Popup() = 0;
};

}  // namespace designer
