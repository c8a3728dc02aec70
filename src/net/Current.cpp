#include "net/Current.h"

#include "net/NetworkBuild.h"

namespace net {

Model::Model(Network n) : network(std::move(n)), routing(network) {}

const Model& CurrentModel(store::Session& s) {
  const store::Tables t = s.Tables();
  const std::uint64_t writes = t.db->WriteCount();
  store::KeptNetwork& kept = s.network;
  if (!kept.model || kept.writes != writes || kept.tables != t.set || kept.db != t.db) {
    kept.model = std::make_shared<const Model>(BuildNetwork(t));
    kept.writes = writes;
    kept.tables = t.set;
    kept.db = t.db;
  }
  return *std::static_pointer_cast<const Model>(kept.model);
}

}  // namespace net
