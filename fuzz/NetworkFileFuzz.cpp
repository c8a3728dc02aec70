// Bytes read as the designer's network file over a fresh copy of the
// shipped database; a file that reads is loaded into the drawing tables.
// A refused file must say why.
#include "FuzzSupport.h"
#include "designer/NetworkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".dgm");
  fuzz::WriteBytes(file, data, size);
  common::Db db = fuzz::ShippedDb();
  std::string error;
  auto read = designer::ReadNetworkFile(db, file, error);
  if (!read) {
    if (error.empty()) fuzz::Fail("a refused network file without a reason");
    return 0;
  }
  designer::LoadNetworkTables(db, *read);
  return 0;
}
