// Remove Connection: the linked interfaces of the picked device, removed one
// link at a time; a frame-relay parent opens its sub-interface links.
#pragma once

#include <string>
#include <vector>

namespace designer {

class frmdesmain;
class frmSubintProp;

class frmRemcon {
 public:
  explicit frmRemcon(frmdesmain& w);
  std::vector<std::string> lstRemInt;  // sorted
  int selected = -1;
  bool unloaded = false;

  void lstRemInt_Click(int index);
  void cmdRemove_Click();
  void cmdClose_Click() { unloaded = true; }

 private:
  void SubIntRemove(frmSubintProp& view);
  void SubIntClose(frmSubintProp& view);
  frmdesmain& w_;
};

}  // namespace designer
