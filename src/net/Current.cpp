#include "net/Current.h"

#include <algorithm>
#include <set>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/NetworkBuild.h"
#include "net/RoutingStatements.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/LoadedRouterIds.h"

namespace net {

namespace {

std::shared_ptr<const OspfMemory> Remembered(const store::Session& s) {
  return std::static_pointer_cast<const OspfMemory>(s.remembered.ospf);
}

}  // namespace

Model::Model(Network n, OspfMemory& memory)
    : network(std::move(n)), routing(network), ospf(memory.Elect(network, routing)) {}

const Model& CurrentModel(store::Session& s) {
  const store::Tables t = s.Tables();
  const std::uint64_t writes = t.db->WriteCount();
  store::KeptNetwork& kept = s.network;
  if (kept.model && kept.tables == t.set && kept.db == t.db) {
    const auto& model = *std::static_pointer_cast<const Model>(kept.model);
    if (kept.writes == writes) return model;
    if (t.db->StampOf(model.read) == model.stamp) {
      kept.writes = writes;
      return model;
    }
  }
  std::shared_ptr<Model> model;
  std::shared_ptr<OspfMemory> memory;
  std::vector<std::string> read;
  {
    common::Db::ReadLog log(*t.db);
    Network n = BuildNetwork(t);
    const auto before = Remembered(s);
    memory = before ? std::make_shared<OspfMemory>(*before) : std::make_shared<OspfMemory>();
    memory->KeepRouterIds(n);
    model = std::make_shared<Model>(std::move(n), *memory);
    read = log.Columns();
  }
  model->read = t.db->Watch(read);
  model->stamp = t.db->StampOf(model->read);
  kept.model = model;
  kept.writes = writes;
  kept.tables = t.set;
  kept.db = t.db;
  s.remembered.ospf = memory;
  return *model;
}

void NoteTypedLine(store::Session& s) {
  const std::uint64_t writes = s.db->WriteCount();
  if (writes == s.remembered.writesSeen) return;
  s.remembered.writesSeen = writes;
  const auto memory = Remembered(s);
  const std::string& device = s.pos.CurDeviceColumn;
  if (!memory || !memory->Knows(device)) return;
  const store::Tables t = s.Tables();
  const RoutingStatements st = KeptRoutingStatements(t, device);
  const auto number = tables::RoutingDeviceNumber(t, device);
  if (st.ospf.empty() || !number) {
    auto next = std::make_shared<OspfMemory>(*memory);
    next->Forget(device);
    s.remembered.ospf = next;
    return;
  }
  // What still puts each of its interfaces where it was: its own setting,
  // its address and mask, and the area and stub flag its statements give.
  const auto places = memory->PlacesOf(device);
  if (places.empty()) return;
  const auto links = tables::InterfaceLinksOf(t, *number);
  const auto subnets = tables::InterfaceSubnets(t, *number);
  std::vector<std::string> left;
  for (const OspfMemory::Place& p : places) {
    auto link = std::find_if(links.begin(), links.end(),
                             [&](const tables::InterfaceLink& r) { return common::IEquals(r.intName, p.interface); });
    auto subnet = std::find_if(subnets.begin(), subnets.end(),
                               [&](const tables::InterfaceSubnet& r) { return common::IEquals(r.name, p.interface); });
    auto type = st.areaTypes.find(p.area);
    const bool stub = type != st.areaTypes.end() && type->second != AreaType::Normal;
    const bool stays = link != links.end() && link->up && subnet != subnets.end() && subnet->address == p.address &&
                       subnet->mask == p.mask && OspfAreaOf(st, p.address) == p.area && stub == p.stub;
    if (!stays) left.push_back(p.interface);
  }
  if (left.empty()) return;
  auto next = std::make_shared<OspfMemory>(*memory);
  for (const std::string& interface : left) next->Leave(device, interface);
  s.remembered.ospf = next;
}

void RememberLoadedRouterIds(store::Session& s) {
  const store::Tables t = s.Tables();
  std::map<std::string, Addr> ids;
  switch (s.LastLoadKind) {
    case store::Session::LoadKind::ConfigFile:
      ids = tables::LoadedRouterIds(t);
      break;
    case store::Session::LoadKind::ExportFile:
      for (const auto& r : tables::RoutingRecords(t))
        if (r.address) {
          auto [it, added] = ids.emplace(common::ToLower(r.device), *r.address);
          if (!added) it->second = std::max(it->second, *r.address);
        }
      break;
    case store::Session::LoadKind::Lab:
    case store::Session::LoadKind::None:
      break;
  }
  const std::set<std::string> running = DevicesRunningOspf(t);
  std::erase_if(ids, [&](const auto& id) { return !running.count(id.first); });
  s.remembered.ospf = std::make_shared<OspfMemory>(std::move(ids));
}

void ResetRouter(store::Session& s, const std::string& device) {
  const auto memory = Remembered(s);
  if (!memory || !memory->Knows(device)) return;
  auto next = std::make_shared<OspfMemory>(*memory);
  next->Forget(device);
  s.remembered.ospf = next;
  // Nothing the model reads has changed, but its router ids and roles have.
  s.network.model.reset();
}

}  // namespace net
