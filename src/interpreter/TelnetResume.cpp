// "resume <n>": back to the device of telnet session n.
#include "common/Text.h"
#include "store/Markers.h"
#include "store/SelectConsoleDevice.h"

namespace interpreter {

void ResumeTelnetSessionByNumber(store::Session& s) {
  auto words = common::Split(s.CmdLine, ' ');
  if (words.size() < 2) return;
  // Only session numbers name a session: a device whose host name reads like
  // a number is not taken for one. The model, the first-line prompt and the
  // home device stay, so leaving the session still returns home.
  if (!store::SelectConsoleDevice(s, store::DeviceBy::TelnetSession, words[1], store::HomeRule::Untouched, false,
                                  store::PromptRule::None))
    return;
  s.CmdResponse = store::kNillMarker;
  s.Mode = s.CurDeviceKind == store::DeviceKind::Pc ? store::ConsoleMode::Pc : store::ConsoleMode::User;
}

}  // namespace interpreter
