#include "configfiles/SaveConfig.h"

#include <algorithm>

#include "common/Text.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/LineEscapes.h"
#include "configfiles/RecordSections.h"
#include "configfiles/RecordWriter.h"
#include "configfiles/SaveChecks.h"
#include "net/Current.h"
#include "net/tables/DeviceCatalogue.h"
#include "net/tables/RecordRows.h"
#include "store/RouterVariables.h"

namespace configfiles {

namespace {

void DeviceBlocks(store::Session& s, std::vector<std::string>& out) {
  auto& db = *s.db;
  store::RouterVariables vars(db, s.tables);
  auto devices = vars.Devices();
  auto variables = vars.Variables();
  // Read whole, once each, so that a device costs the same in a network of
  // any size (pristine twins of the default set are not written).
  const auto values = vars.AllValues(devices, variables);
  const auto models = net::tables::CatalogueModels(s.Tables());
  std::string model;
  for (std::size_t d = 0; d < devices.size(); ++d) {
    // A device that `device` does not list takes the model of the block before.
    if (auto m = models.find(common::ToLower(devices[d])); m != models.end()) model = m->second;
    out.push_back("<" + model + ">");
    out.push_back("[" + devices[d] + "]");
    for (std::size_t v = 0; v < variables.size(); ++v) {
      // Nearly every value is one line, which is written as it is.
      if (values[d][v].find('\n') == std::string::npos) {
        out.push_back(variables[v] + ":" + values[d][v]);
        continue;
      }
      // The reader takes the lines after a variable line as its value's only
      // for the startup configuration.
      if (!common::IEquals(variables[v], kVariableOfSeveralLines))
        throw SaveRefused("the value of " + variables[v] + " on " + devices[d] + " holds a line break, which only " +
                          std::string(kVariableOfSeveralLines) + " can keep in the file");
      auto lines = ValueLines(values[d][v]);
      if (!lines)
        throw SaveRefused("the value of " + variables[v] + " on " + devices[d] +
                          " holds a line feed without its carriage return, which the file cannot keep");
      out.push_back(variables[v] + ":" + lines->front());
      // The reader takes a bare blank line as part of a value that goes on
      // over other lines too; only a value whose further lines are all blank
      // needs its first one marked.
      bool blankOnly = std::all_of(lines->begin() + 1, lines->end(), [](auto& l) { return l.empty(); });
      for (std::size_t k = 1; k < lines->size(); ++k) {
        const std::string& line = (*lines)[k];
        out.push_back(line.empty() && !(k == 1 && blankOnly) ? line : EscapeLine(line, ValueLine::VariableGoingOn));
      }
    }
  }
}

}  // namespace

std::vector<std::string> ConfigFileLines(store::Session& s) {
  std::vector<std::string> out;
  common::Transaction unit(*s.db);  // one consistent read
  const net::Network& model = net::CurrentModel(s).network;
  DeviceBlocks(s, out);
  out.push_back(std::string(marker::kPicture) + ":" + s.NetDiagramPicture);
  InterfaceSections(s.Tables(), model, out);
  out.emplace_back(marker::kDescription);
  auto description = ValueLines(s.NetDescription);
  if (!description)
    throw SaveRefused(
        "the network description holds a line feed without its carriage return, which the file cannot keep");
  for (auto& line : *description) out.push_back(EscapeLine(line, ValueLine::Description));
  for (auto& [mark, table] : kRecordSections) RecordSection(s.Tables(), mark, table, model, out);
  unit.Commit();
  return out;
}

bool SaveConfig(store::Session& s, const std::filesystem::path& file, std::string* why) {
  std::vector<std::string> lines;
  try {
    lines = ConfigFileLines(s);
  } catch (const SaveRefused& refused) {
    if (why) *why = refused.what();
    return false;
  }
  return common::WriteTextLines(file, lines, why);
}

}  // namespace configfiles
