// Saving the running configuration as the startup configuration, and the
// time since the console was opened.
#include "commands/show/Show.h"
#include "commands/show/ShowOutputs.h"
#include "commands/show/TemplateFields.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace commands::show {

void SaveStartupConfig(store::Session& s, const std::string& device, store::DeviceKind kind) {
  auto blocks = Templates(s);
  if (!blocks) {
    s.CmdResponse = "% The show templates cannot be read; the configuration was not saved";
    return;
  }
  const char* name = kind == store::DeviceKind::Router ? kRouterRunningConfig
                     : kind == store::DeviceKind::Switch
                         ? SwitchRunningConfigOf(store::ReadDeviceModel(*s.db, device).value_or(""))
                         : "";
  const TemplateBlock* block = nullptr;
  for (const auto& b : *blocks)
    if (b.key == name) {
      block = &b;
      break;
    }
  // A device without a configuration block keeps the startup configuration it has.
  if (!block) return;

  store::RouterVariables vars(*s.db, s.tables);
  const auto own =
      kind == store::DeviceKind::Switch ? SwitchConfigValues(s, device) : std::map<std::string, std::string>{};
  std::string text = std::string("Current Configuration: 500 bytes") + CRLF;
  // The block's first line heads the show output and is no part of the configuration.
  for (std::size_t i = 1; i < block->body.size(); ++i) {
    std::string line = block->body[i];
    if (line[0] == '$') {
      if (auto it = own.find(line.substr(1)); it != own.end()) {
        line = it->second;
      } else if (auto value = vars.Get(line.substr(1), device)) {
        if (*value == store::kNillMarker) continue;
        line = *value;
      }
    }
    text += CRLF + line;
  }
  text += CRLF;  // the empty line that ends the block
  vars.Set("startup-config", device, text);
}

std::string GetUpTime(store::Session& s) {
  std::tm now = Now(s);
  long long minutes = (now.tm_hour - s.StartHour) * 60LL + (now.tm_min - s.StartMinute);
  // The start time has no date: a console opened before midnight counts on into the next day.
  if (minutes < 0) minutes += 24 * 60;
  return std::to_string(minutes);
}

}  // namespace commands::show
