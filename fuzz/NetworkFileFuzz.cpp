// Bytes opened as the designer's network file in a designer window over the
// shipped database; the next input finds the tables as they were
// (FuzzSupport.h, Savepoint). A refused file must say why and leave the
// window as it was: nothing designed, so that Save writes nothing over the
// file. A file taken comes back the same: saved, opened in a fresh window
// and saved again, the two saves are equal.
//
// Among the named seeds: a switch linked to a PC as the designer saves them
// (switch-and-pc-linked.dgm), two routers with two sub-interface links
// (frame-relay.dgm), and the damage each was once opened with as an empty
// or shortened drawing: the sub-interface marker after the first model line
// (marker-after-model.dgm), a model line without its host line
// (model-without-host.dgm), a sub-interface record cut before its "EOR"
// (record-without-eor.dgm, record-cut-by-the-end.dgm) or run into the
// next one (records-run-together.dgm), the marker twice (marker-twice.dgm);
// and a find: a link's value holding a carriage return, taken but never to
// be saved again (carriage-return-in-a-link.dgm).
#include <fstream>
#include <iterator>

#include "FuzzSupport.h"
#include "designer/Designer.h"

namespace {

// The file commands ask for a file and tell what went wrong; they show no
// other dialog.
class FileUi : public designer::DesignerUi {
 public:
  std::string file;
  std::vector<std::string> told;
  Answer Ask(const std::string& text, const std::string&, Buttons, Icon) override {
    told.push_back(text);
    return Answer::Ok;
  }
  std::string ChooseFile(designer::FileDialog) override { return file; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  void ShowModal(designer::SlotPicker&) override {}
  void ShowModal(designer::InterfacePicker&) override {}
  void ShowModal(designer::AddressAssignment&) override {}
  void ShowModal(designer::DeviceStats&) override {}
  void ShowModal(designer::SwitchStats&) override {}
  void ShowModal(designer::SubInterfaceLinks&) override {}
  void ShowModal(designer::ConnectionRemoval&) override {}
  bool OkCancel(const std::string&, const std::string&) override { return false; }
  designer::PopupCommand Popup() override { return designer::PopupCommand::None; }
};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

long long Devices(common::Db& db) { return db.Scalar("SELECT COUNT(*) FROM devicenames")->Int(); }

// The window's drawing saved to `file`; a drawing opened that cannot be
// saved again is work the user would lose.
std::string Saved(designer::Designer& w, FileUi& ui, const std::filesystem::path& file, const char* which) {
  ui.told.clear();
  if (!w.SaveNetwork(file.string()))
    fuzz::Fail(std::string(which) + " cannot be saved: " + (ui.told.empty() ? "" : ui.told.back()));
  return Bytes(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".dgm");
  static const std::filesystem::path saved = fuzz::ScratchFile("-saved.dgm");
  static common::Db db = fuzz::ShippedDb();
  static FileUi ui;
  fuzz::WriteBytes(file, data, size);
  fuzz::Savepoint input(db, "fuzz_input");  // never kept

  designer::Designer w(db, ui);
  ui.file = file.string();
  ui.told.clear();
  w.OpenFromFile();
  if (!ui.told.empty()) {
    const std::string& told = ui.told.front();
    if (told.find(file.string()) == std::string::npos || told.find(": ", told.find(file.string())) == std::string::npos)
      fuzz::Fail("a refused network file without its name and a reason: " + told);
    if (w.NetworkDesigned || Devices(db) != 0 || w.m.LineCount() != 0)
      fuzz::Fail("a refused network file was opened after all");
    return 0;
  }

  const std::string first = Saved(w, ui, saved, "a file taken");
  designer::Designer fresh(db, ui);
  ui.file = saved.string();
  ui.told.clear();
  fresh.OpenFromFile();
  if (!ui.told.empty()) fuzz::Fail("the save of a file taken is refused: " + ui.told.front());
  if (Saved(fresh, ui, saved, "the save of a file taken, opened again,") != first)
    fuzz::Fail("a file taken does not come back the same");
  return 0;
}
