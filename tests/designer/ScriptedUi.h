// Scripted answers for the designer's questions and dialogs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "designer/DesignerUi.h"
#include "designer/DeviceProperties.h"
#include "designer/frmIpassign.h"
#include "designer/frmRemcon.h"
#include "designer/frmSlotSel.h"
#include "designer/frminterfaces.h"

namespace designertest {

using designer::PopupCommand;

class ScriptedUi : public designer::DesignerUi {
 public:
  std::vector<std::string> told;  // every message, in order
  std::vector<Icon> icons;        // the icon of each message
  std::deque<Answer> answers;     // for Yes/No questions; Yes when empty
  std::deque<std::string> names;  // host names typed; the proposal when empty
  std::deque<std::string> files;
  std::deque<bool> okCancel;
  std::deque<PopupCommand> popups;
  std::deque<std::string> picks;  // interface picker: the name chosen, "" for Cancel
  std::function<void(designer::frmSlotSel&)> slotPicker = [](designer::frmSlotSel& d) { d.cmdClose_Click(); };
  std::function<void(designer::frmIpassign&)> address = [](designer::frmIpassign& d) { d.cmdClose_Click(); };
  std::function<void(designer::frmRemcon&)> remcon = [](designer::frmRemcon& d) { d.cmdClose_Click(); };
  std::function<void(designer::frmSubintProp&)> subint = [](designer::frmSubintProp& d) { d.cmdClose_Click(); };
  std::vector<std::vector<std::string>> shownProps;

  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon icon) override {
    told.push_back(text);
    icons.push_back(icon);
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
  void ShowModal(designer::frmSlotSel& d) override { slotPicker(d); }
  void ShowModal(designer::frminterfaces& d) override {
    std::string pick = picks.empty() ? std::string() : picks.front();
    if (!picks.empty()) picks.pop_front();
    if (pick.empty()) return d.cmdClose_Click();
    for (std::size_t i = 0; i < d.lstFreeInterfaces.size(); ++i)
      if (d.lstFreeInterfaces[i] == pick) d.selected = static_cast<int>(i);
    d.cmdSelect_Click();
  }
  void ShowModal(designer::frmIpassign& d) override { address(d); }
  void ShowModal(designer::frmdevicestats& d) override {
    shownProps.push_back(d.lstConnections);
    d.cmdClose_Click();
  }
  void ShowModal(designer::frmSwdevicestats& d) override {
    shownProps.push_back(d.lstConStat);
    d.cmdClose_Click();
  }
  void ShowModal(designer::frmSubintProp& d) override { subint(d); }
  void ShowModal(designer::frmRemcon& d) override { remcon(d); }
};

}  // namespace designertest
