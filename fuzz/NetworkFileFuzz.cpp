// Bytes read as the designer's network file over the shipped database; a
// file that reads is loaded into the drawing tables, which the next input
// finds as they were (FuzzSupport.h, Savepoint). A refused file must say why.
#include "FuzzSupport.h"
#include "designer/NetworkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".dgm");
  fuzz::WriteBytes(file, data, size);
  static common::Db db = fuzz::ShippedDb();
  fuzz::Savepoint input(db, "fuzz_input");  // never kept
  std::string error;
  auto read = designer::ReadNetworkFile(db, file, error);
  if (!read) {
    if (error.empty()) fuzz::Fail("a refused network file without a reason");
    return 0;
  }
  designer::LoadNetworkTables(db, *read);
  return 0;
}
