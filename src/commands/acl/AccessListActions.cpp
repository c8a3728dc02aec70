// Access lists and the access groups of interfaces.
#include "commands/ActionTable.h"
#include "commands/acl/AccessListCommands.h"

namespace commands {

namespace {

void AddEntry(Context& c) { ModRoutSim::AddAccessListEntry(c.session, c.args); }
void DeleteList(Context& c) { ModRoutSim::DeleteAccessList(c.session, c.args); }
void ApplyGroup(Context& c) { ModRoutSim::ApplyAccessGroup(c.session, c.args); }
void RemoveGroup(Context& c) { ModRoutSim::RemoveAccessGroup(c.session, c.args); }

}  // namespace

void AddAccessListActions(ActionTable& t) {
  t["acl.add"] = {.apply = AddEntry};
  t["acl.delete"] = {.apply = DeleteList};
  t["acl.apply-group"] = {.apply = ApplyGroup};
  t["acl.remove-group"] = {.apply = RemoveGroup};
  AddAccessListShows(t);
}

}  // namespace commands
