#include "net/Current.h"

#include <map>
#include <set>

#include "net/NetworkBuild.h"
#include "net/RoutingStatements.h"
#include "net/tables/LoadedRouterIds.h"

namespace net {

namespace {

// Nothing the model was read from has been written since it was built.
bool Fresh(const NetworkState& state, store::Tables t) {
  return state.model && state.tables == t.set && state.db == t.db &&
         t.db->StampOf(state.model->read) == state.model->stamp;
}

// The network read from the tables in force, its routers taking in what
// changed since `memory` was last reconciled with it.
std::shared_ptr<const NetworkState> Settled(store::Tables t, OspfMemory memory) {
  std::shared_ptr<Model> model;
  std::vector<std::string> read;
  {
    common::Db::ReadLog log(*t.db);
    Network n = BuildNetwork(t);
    memory.KeepRouterIds(n);
    model = std::make_shared<Model>(std::move(n), memory);
    read = log.Columns();
  }
  model->read = t.db->Watch(read);
  model->stamp = t.db->StampOf(model->read);
  auto state = std::make_shared<NetworkState>();
  state->model = std::move(model);
  state->tables = t.set;
  state->db = t.db;
  state->ospf = std::move(memory);
  return state;
}

OspfMemory MemoryOf(const store::Session& s) { return s.network ? s.network->ospf : OspfMemory{}; }

}  // namespace

Model::Model(Network n, OspfMemory& memory)
    : network(std::move(n)), routing(network, &memory), ospf(routing.OspfViews()) {}

const Model& CurrentModel(store::Session& s) {
  const store::Tables t = s.Tables();
  if (!s.network || !Fresh(*s.network, t)) s.network = Settled(t, MemoryOf(s));
  return *s.network->model;
}

void SettleAfterLine(store::Session& s, OspfProcessLine line) {
  const store::Tables t = s.Tables();
  const std::string& device = s.pos.CurDeviceColumn;
  const bool started = s.network && s.network->ospf.Knows(device);
  if (line == OspfProcessLine::Removed && started) {
    OspfMemory memory = s.network->ospf;
    memory.Forget(device);
    s.network = Settled(t, std::move(memory));
    return;
  }
  if (line == OspfProcessLine::Entered && !started) {
    // The id is the router's as the network stands when the process starts,
    // whatever comes later: a loopback added, the interface that gave it shut.
    const Model& m = CurrentModel(s);
    const Device* d = m.network.FindDevice(device);
    auto next = std::make_shared<NetworkState>(*s.network);
    next->ospf.Start(device, d ? d->routerId : std::nullopt);
    s.network = std::move(next);
    return;
  }
  if (s.network && Fresh(*s.network, t)) return;
  // With no process started anywhere there is nothing to take in, unless the
  // line lets a kept process run again (`ip routing`).
  if ((!s.network || s.network->ospf.Empty()) && KeptRoutingStatements(t, device).ospf.empty()) return;
  CurrentModel(s);
}

void ResetRouter(store::Session& s, const std::string& device) {
  if (!s.network || !s.network->ospf.Knows(device)) return;
  OspfMemory memory = s.network->ospf;
  memory.Forget(device);
  s.network = Settled(s.Tables(), std::move(memory));
}

void StartLoadedRouters(store::Session& s) {
  const store::Tables t = s.Tables();
  s.network.reset();
  const std::set<std::string> running = DevicesRunningOspf(t);
  if (running.empty()) return;
  std::map<std::string, Addr> ids;
  if (s.LastLoadKind == store::Session::LoadKind::ConfigFile) ids = tables::LoadedRouterIds(t);
  std::erase_if(ids, [&](const auto& id) { return !running.count(id.first); });
  s.network = Settled(t, OspfMemory(ids));
}

void DropModel(store::Session& s) {
  if (!s.network) return;
  auto next = std::make_shared<NetworkState>(*s.network);
  next->model.reset();
  s.network = std::move(next);
}

}  // namespace net
