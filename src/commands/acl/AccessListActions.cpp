// Access lists and the access groups of interfaces. The steps read the
// keyword string (s.interp.KeywordString), where placeholders leave their place empty.
#include "commands/ActionTable.h"
#include "commands/acl/AccessListCommands.h"

namespace commands {

namespace {

void AddEntry(Context& c) { ModRoutSim::AddAccessListEntry(c.session, c.session.interp.KeywordString); }
void DeleteList(Context& c) { ModRoutSim::DeleteAccessList(c.session); }
void ApplyGroup(Context& c) { ModRoutSim::ApplyAccessGroup(c.session, c.session.interp.KeywordString); }
void RemoveGroup(Context& c) { ModRoutSim::RemoveAccessGroup(c.session, c.session.interp.KeywordString); }

}  // namespace

void AddAccessListActions(ActionTable& t) {
  t["acl.add"] = {.apply = AddEntry};
  t["acl.delete"] = {.apply = DeleteList};
  t["acl.apply-group"] = {.apply = ApplyGroup};
  t["acl.remove-group"] = {.apply = RemoveGroup};
}

}  // namespace commands
