/*
 * Runs the last network load again and turns a LoadError into the console line that says the
 * network was kept. DefaultServices() returns one shared static instance.
 */
#include "console/ConsoleServices.h"

#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"

namespace console {

std::string ConsoleServices::ReloadNetwork(store::Session& s) {
  try {
    configfiles::ReloadLastSource(s);
  } catch (const configfiles::LoadError& e) {
    // A line of 0 means the file could not be read at all; any other line says where loading
    // stopped and why.
    if (e.line() == 0) return "% The file " + e.file() + " cannot be read; the network was kept";
    return "% The file " + e.file() + " cannot be loaded (line " + std::to_string(e.line()) + ": " + e.reason() +
           "); the network was kept";
  }
  // An empty line tells the caller the network was loaded again.
  return {};
}

ConsoleServices& DefaultServices() {
  static ConsoleServices services;
  return services;
}

}  // namespace console
