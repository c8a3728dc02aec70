#include "net/Current.h"

#include "net/NetworkBuild.h"

namespace net {

Model::Model(Network n) : network(std::move(n)), routing(network) {}

const Model& CurrentModel(store::Session& s) {
  const std::uint64_t writes = s.db->WriteCount();
  store::KeptNetwork& kept = s.network;
  if (!kept.model || kept.writes != writes || kept.tables != s.tables || kept.db != s.db) {
    kept.model = std::make_shared<const Model>(BuildNetwork(s));
    kept.writes = writes;
    kept.tables = s.tables;
    kept.db = s.db;
  }
  return *std::static_pointer_cast<const Model>(kept.model);
}

}  // namespace net
