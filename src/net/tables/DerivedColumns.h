// The columns a file's records carry that follow from the rest of the
// network: each OSPF router's id (ospf_dev.device_id), what each end of a
// cable sees of the other (next_hopip and next_hopmask of the routing
// tables) and whether a router translates addresses (nat_dev.nat_status).
// Nothing stores them: a file takes them from the network model when it is
// written, so that files keep the lines they always had and every producer
// of files gives them the same values. Readers of a file pass them by.
// The routing marks of files saved before the statements were kept
// (StoredCoverage.h) are none of these: a load turns them into statements
// and puts them back at their defaults, so that they are saved as such.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Db.h"
#include "net/Network.h"

namespace net::tables {

class DerivedColumns {
 public:
  explicit DerivedColumns(const Network& n) : n_(n) {}

  // The value a record of `table` (either twin) carries in `column` for
  // device `device` and, in the routing tables, interface `intName`;
  // nullopt for a column whose stored value the record keeps.
  std::optional<common::Value> Of(std::string_view table, std::string_view column, const std::string& device,
                                  const std::string& intName) const;

 private:
  const Network& n_;
};

}  // namespace net::tables
