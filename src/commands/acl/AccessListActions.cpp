// Access lists and the access groups of interfaces. The steps read the
// keyword string (s.interp.KeywordString), where placeholders leave their place empty.
#include "commands/ActionTable.h"
#include "commands/acl/AccessListCommands.h"

namespace commands {

using store::Session;

namespace {

void AddEntry(Session& s) { ModRoutSim::AddAccessListEntry(s, s.interp.KeywordString); }
void DeleteList(Session& s) { ModRoutSim::DeleteAccessList(s); }
void ApplyGroup(Session& s) { ModRoutSim::ApplyAccessGroup(s, s.interp.KeywordString); }
void RemoveGroup(Session& s) { ModRoutSim::RemoveAccessGroup(s, s.interp.KeywordString); }

}  // namespace

void AddAccessListActions(ActionTable& t) {
  t["acl.add"] = {.apply = AddEntry};
  t["acl.delete"] = {.apply = DeleteList};
  t["acl.apply-group"] = {.apply = ApplyGroup};
  t["acl.remove-group"] = {.apply = RemoveGroup};
}

}  // namespace commands
