#include "commands/routing/FrameInterface.h"

#include "commands/DeviceRows.h"

namespace commands {

using store::Tbl;

long long FrameInterfaceIndex(store::Session& s) {
  auto index = s.db->Scalar("SELECT i.\"index\" FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
                                " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                            {s.CurDeviceColumn, s.CurIntName});
  return index ? index->Int() : 0;
}

std::string SubInterfaceName(const store::Session& s) { return s.CurIntName + "." + std::to_string(s.CurSubIntNum); }

bool SubInterfaceRowExists(store::Session& s, long long index, long long subIntNum) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = ?", {index, subIntNum})
      .has_value();
}

void RefuseUnknownFrameInterface(store::Session& s, const std::string& intName) {
  if (RoutingDeviceNumber(s) == 0)
    RefuseUnknownDevice(s);
  else
    RefuseUnknownInterface(s, intName);
}

}  // namespace commands
