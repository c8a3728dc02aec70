// Access lists and the access groups of interfaces.
#include "commands/ActionTable.h"
#include "commands/acl/AccessListCommands.h"

namespace commands {

namespace {

// Each apply step hands the line's device, or its whole place for groups, with its arguments to
// the acl commands, which answer through the session.
void AddEntry(Context& c) { acl::AddAccessListEntry(c.session, c.target.device, c.args); }
void DeleteList(Context& c) { acl::DeleteAccessList(c.session, c.target.device, c.args); }
void ApplyGroup(Context& c) { acl::ApplyAccessGroup(c.session, c.target, c.args); }
void RemoveGroup(Context& c) { acl::RemoveAccessGroup(c.session, c.target, c.args); }

}  // namespace

// Registers the four access-list actions under their tree names, then the access-list show, so
// this one call wires both.
void AddAccessListActions(ActionTable& t) {
  t["acl.add"] = {.apply = AddEntry};
  t["acl.delete"] = {.apply = DeleteList};
  t["acl.apply-group"] = {.apply = ApplyGroup};
  t["acl.remove-group"] = {.apply = RemoveGroup};
  AddAccessListShows(t);
}

}  // namespace commands
