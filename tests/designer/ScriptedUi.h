// Scripted answers for the designer's questions and dialogs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "designer/AddressAssignment.h"
#include "designer/ConnectionRemoval.h"
#include "designer/DesignerUi.h"
#include "designer/DeviceProperties.h"
#include "designer/InterfacePicker.h"
#include "designer/SlotPicker.h"

namespace designertest {

using designer::PopupCommand;

// Stands in for the designer's questions and dialogs by answering each call from queues the test
// fills beforehand: each call takes the front of its queue and falls back to a fixed answer once
// the queue is empty. Ask and OkCancel record every message and its icon, so a test can compare
// the exact sequence shown. Modal dialogs run through replaceable functions that close them by
// default. The interface picker instead chooses a row by name from picks, and the properties
// dialogs have their connection lists recorded before closing.
class ScriptedUi : public designer::DesignerUi {
 public:
  // told and icons grow together, one entry per Ask or OkCancel, so the same index pairs a message
  // with its icon.
  std::vector<std::string> told;  // every message, in order
  std::vector<Icon> icons;        // the icon of each message
  std::deque<Answer> answers;     // for Yes/No questions; Yes when empty
  std::deque<std::string> names;  // host names typed; the proposal when empty
  std::deque<std::string> files;
  // OkCancel answers false (Cancel) once this runs out.
  std::deque<bool> okCancel;
  std::deque<PopupCommand> popups;
  std::deque<std::string> picks;  // interface picker: the name chosen, "" for Cancel
  // Each defaults to closing the dialog untouched; a test replaces one to fill in the dialog, or
  // to hand it to a real dialog window.
  std::function<void(designer::SlotPicker&)> slotPicker = [](designer::SlotPicker& d) { d.Close(); };
  std::function<void(designer::AddressAssignment&)> address = [](designer::AddressAssignment& d) { d.Close(); };
  std::function<void(designer::ConnectionRemoval&)> remcon = [](designer::ConnectionRemoval& d) { d.Close(); };
  std::function<void(designer::SubInterfaceLinks&)> subint = [](designer::SubInterfaceLinks& d) { d.Close(); };
  std::vector<std::vector<std::string>> shownProps;

  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon icon) override {
    told.push_back(text);
    icons.push_back(icon);
    // An Ok-only message takes nothing from answers, so answers queued for later questions are not
    // used up by plain notices.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string& proposed) override {
    if (names.empty()) return proposed;
    std::string n = names.front();
    names.pop_front();
    return n;
  }
  std::string ChooseFile(designer::FileDialog) override {
    if (files.empty()) return {};
    std::string f = files.front();
    files.pop_front();
    return f;
  }
  bool OkCancel(const std::string& text, const std::string&) override {
    told.push_back(text);
    icons.push_back(Icon::None);
    if (okCancel.empty()) return false;
    bool b = okCancel.front();
    okCancel.pop_front();
    return b;
  }
  PopupCommand Popup() override {
    if (popups.empty()) return PopupCommand::None;
    auto c = popups.front();
    popups.pop_front();
    return c;
  }
  void ShowModal(designer::SlotPicker& d) override { slotPicker(d); }
  // A missing or empty pick closes the picker as Cancel; a name not offered leaves selected as it
  // was before Select. Example: picks {"Serial0", "Serial1"} answers a link's first end with
  // Serial0 and its second with Serial1.
  void ShowModal(designer::InterfacePicker& d) override {
    std::string pick = picks.empty() ? std::string() : picks.front();
    if (!picks.empty()) picks.pop_front();
    if (pick.empty()) return d.Close();
    for (std::size_t i = 0; i < d.lstFreeInterfaces.size(); ++i)
      if (d.lstFreeInterfaces[i] == pick) d.selected = static_cast<int>(i);
    d.Select();
  }
  void ShowModal(designer::AddressAssignment& d) override { address(d); }
  void ShowModal(designer::DeviceStats& d) override {
    shownProps.push_back(d.lstConnections);
    d.Close();
  }
  void ShowModal(designer::SwitchStats& d) override {
    shownProps.push_back(d.lstConStat);
    d.Close();
  }
  void ShowModal(designer::SubInterfaceLinks& d) override { subint(d); }
  void ShowModal(designer::ConnectionRemoval& d) override { remcon(d); }
};

}  // namespace designertest
