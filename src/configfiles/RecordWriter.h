// Every record a file holds is written here, for every producer of files:
// Save Config, the designer's export and network file, and the lab build.
// A record holds its table's saved columns (net/tables/SavedColumns.h) in
// their order, one value a line, whatever order the schema gives them; the
// columns that follow from the rest of the network are taken from the
// network model (net/tables/DerivedColumns.h), never from what is stored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Db.h"
#include "configfiles/LineEscapes.h"
#include "net/Network.h"
#include "net/tables/RecordRows.h"
#include "store/Tables.h"

namespace configfiles {

// The lines of one row, `cells` in the order of `cols`: Null as an empty
// line, a Yes/No column as "True" or "False", any other value in its plain
// form; behind the escape where `where` says a reader would take it for
// something else (none: each value as it stands). Throws SaveRefused for a
// value that holds a line break, naming the column and the device `owner`
// gives.
std::vector<std::string> RecordLines(const net::tables::TableColumns& cols, const std::vector<common::Value>& cells,
                                     std::optional<ValueLine> where, const std::function<std::string()>& owner);

// "<routing information>", "<ospf information>" and "<eigrp information>",
// each followed by the records of its protocol's interfaces (the device's
// number and name in angle brackets, then the row), main interfaces first.
void InterfaceSections(store::Tables t, const net::Network& model, std::vector<std::string>& out);

// A record section of a configuration file: `mark`, then every row of
// `table`, each closed by "EOR".
void RecordSection(store::Tables t, std::string_view mark, net::tables::RecordTable table, const net::Network& model,
                   std::vector<std::string>& out);

}  // namespace configfiles
