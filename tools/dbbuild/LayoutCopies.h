// Tables that share one layout are written once in the SQL sources and
// copied by a line of the form
//   --@copy-layout SOURCE_TABLE COPY_TABLE [COPY_TABLE ...]
// which creates each copy with the source's columns, types, defaults,
// collations and indexes, so twins cannot drift apart.
#pragma once

#include <string>

#include "common/Db.h"

namespace dbbuild {

// Runs the copy lines found in `sqlText`, after the script itself has run.
void RunLayoutCopies(common::Db& db, const std::string& sqlText);

}  // namespace dbbuild
