#include "net/Current.h"

#include "net/NetworkBuild.h"

namespace net {

Model::Model(Network n) : network(std::move(n)), routing(network) {}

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
  std::vector<std::string> read;
  {
    common::Db::ReadLog log(*t.db);
    model = std::make_shared<Model>(BuildNetwork(t));
    read = log.Columns();
  }
  model->read = t.db->Watch(read);
  model->stamp = t.db->StampOf(model->read);
  kept.model = model;
  kept.writes = writes;
  kept.tables = t.set;
  kept.db = t.db;
  return *model;
}

}  // namespace net
