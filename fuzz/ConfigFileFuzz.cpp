// Bytes read as a configuration file, an export file and a lab file, one
// after the other into an open console's store, as its buttons and the lab
// browser load them. A file is loaded or refused with LoadError; any other
// way out of a load is a find.
#include "FuzzSupport.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".con");
  fuzz::WriteBytes(file, data, size);
  common::Db db = fuzz::ShippedDb();
  store::Session s(db);
  fuzz::RotatingUi ui;
  s.ui = &ui;
  console::FixedClock clock(10, 0);
  console::Terminal con(s, nullptr, nullptr, &clock);
  con.Open();
  using Load = void (*)(store::Session&, const std::filesystem::path&, const configfiles::Progress&);
  for (Load load :
       {Load{configfiles::LoadConfig}, Load{configfiles::OpenExportedFile}, Load{configfiles::LoadLabFile}}) {
    try {
      load(s, file, {});
    } catch (const configfiles::LoadError&) {
    }
  }
  return 0;
}
