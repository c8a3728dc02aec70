// Remove Connection: the linked interfaces of the picked device, removed one
// link at a time; a frame-relay parent opens its sub-interface links.
#pragma once

#include <string>
#include <vector>

namespace designer {

class Designer;
class SubInterfaceLinks;

class ConnectionRemoval {
 public:
  explicit ConnectionRemoval(Designer& w);
  std::vector<std::string> lstRemInt;  // sorted
  int selected = -1;
  bool unloaded = false;

  void PickInterface(int index);
  void Remove();
  void Close() { unloaded = true; }

 private:
  void SubIntRemove(SubInterfaceLinks& view);
  void SubIntClose(SubInterfaceLinks& view);
  Designer& w_;
};

}  // namespace designer
