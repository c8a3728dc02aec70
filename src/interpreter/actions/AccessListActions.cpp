// Access lists and the access groups of interfaces. The handlers read the
// keyword string (s.interp.KeywordString), where placeholders leave their place empty.
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"

namespace interpreter::actions {

using store::Session;

namespace {

void AddEntry(Session& s) { ExecutorsOf(s).AddAccessListEntry(s, s.interp.KeywordString); }
void DeleteList(Session& s) { ExecutorsOf(s).DeleteAccessList(s); }
void ApplyGroup(Session& s) { ExecutorsOf(s).ApplyAccessGroup(s, s.interp.KeywordString); }
void RemoveGroup(Session& s) { ExecutorsOf(s).RemoveAccessGroup(s, s.interp.KeywordString); }

}  // namespace

void AddAccessListActions(ActionTable& t) {
  t["acl.add"] = AddEntry;
  t["acl.delete"] = DeleteList;
  t["acl.apply-group"] = ApplyGroup;
  t["acl.remove-group"] = RemoveGroup;
}

}  // namespace interpreter::actions
