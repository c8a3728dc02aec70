// Builds the shipped lab files from their readable sources:
//   kestrine-labbuild DATABASE SOURCE_DIR OUTPUT_DIR
// Every SOURCE_DIR/NAME.lab becomes OUTPUT_DIR/NAME.exp, the export layout
// that the lab loader reads.
#include <filesystem>
#include <iostream>

#include "ExportFile.h"
#include "LabSource.h"
#include "common/TextFile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kestrine-labbuild DATABASE SOURCE_DIR OUTPUT_DIR\n";
    return 2;
  }
  try {
    common::Db db = common::Db::OpenCopy(argv[1]);
    fs::create_directories(argv[3]);
    for (auto& e : fs::directory_iterator(argv[2])) {
      if (e.path().extension() != ".lab") continue;
      auto lab = labbuild::ReadLab(e.path());
      fs::path out = fs::path(argv[3]) / (e.path().stem().string() + ".exp");
      if (!common::WriteTextLines(out, labbuild::ExportLines(db, lab)))
        throw std::runtime_error(out.string() + ": cannot be written");
    }
  } catch (const std::exception& e) {
    std::cerr << "kestrine-labbuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
