// Interface labels at the link ends: placed toward the far device, stored
// with the link's rows, erased before a move or a removal.
#include <algorithm>

#include "designer/DesignTables.h"
#include "designer/Designer.h"

namespace designer {

namespace {

// One end of link n at `host`: its interface, label and far host.
struct LinkEnd {
  bool found = false, subInt = false;
  std::string iface, farHost, farIface;
  long long label_x = 0, label_y = 0;
};

LinkEnd FindEnd(common::Db& db, long long n, const std::string& host) {
  LinkEnd e;
  auto rows = IpRows(db, "lineno = ? AND hostname = ?", {n, host});
  if (!rows.empty()) {
    auto& r = rows.front();
    return {true, false, r.interfacetype, r.todevice, r.tointerface, r.label_x, r.label_y};
  }
  auto rs = db.Query(
      "SELECT i.interfacetype, s.todevice, s.tointerface, s.label_x, s.label_y FROM ip i JOIN sub_int_det s "
      "ON i.\"index\" = s.ref WHERE s.lineno = ? AND i.hostname = ? ORDER BY s.rowid",
      {n, host});
  if (rs.Empty()) return e;
  auto& r = rs.rows.front();
  return {true, true, r[0].Text(), r[1].Text(), r[2].Text(), r[3].Int(), r[4].Int()};
}

}  // namespace

void Designer::DrawLabelAfterDrag(long long n, long long row, long long farRow, const std::string& iface, long long x,
                                  long long y, const std::string& farHost, const std::string& farIface, bool subInt) {
  if (n < 1 || n > m.LineCount()) return;
  const DevicePosRow& far = DevicePos[farRow];
  Point p = LabelPosition(m.LinkLines[n - 1], x, y, far.X(), far.Y());
  const std::string& host = DevicePos[row].host;
  if (!subInt) {
    db_.Exec("UPDATE ip SET label_x = ?, label_y = ? WHERE hostname = ? AND lineno = ?", {p.x, p.y, host, n});
  } else {
    db_.Exec("UPDATE sub_int_det SET label_x = ?, label_y = ? WHERE ref = ? AND todevice = ? AND tointerface = ?",
             {p.x, p.y, IpIndexOf(db_, host, iface), farHost, farIface});
  }
  PaintLabel(iface, p.x, p.y, n, row);
}

void Designer::DrawIntAfterDrag(long long n, const std::string& host) {
  auto erase = [&](const LinkEnd& e) {
    const std::string text = IntLabelText(e.iface);
    std::erase_if(picture, [&](const PaintItem& i) {
      return i.kind == PaintItem::Kind::Text && i.link == n && i.text == text && i.x == e.label_x && i.y == e.label_y;
    });
  };
  LinkEnd end = FindEnd(db_, n, host);
  if (!end.found) return;
  erase(end);
  LinkEnd far = FindEnd(db_, n, end.farHost);
  if (far.found) erase(far);
}

void Designer::ReplaceLabels(long long k, long long moved, double X, double Y) {
  const std::string host = DevicePos[moved].host;
  LinkEnd end = FindEnd(db_, k, host);
  // Overlapping boxes can carry another device's link end along; that link
  // has no end here and keeps its labels.
  if (!end.found) return;
  SubIntEnd = end.subInt;
  long long f = RowOfHost(end.farHost);
  DrawLabelAfterDrag(k, moved, f, end.iface, RoundEven(X), RoundEven(Y), end.farHost, end.farIface, SubIntEnd);
  LinkEnd far = FindEnd(db_, k, end.farHost);
  if (!far.found) return;
  SubIntEnd = far.subInt;
  DrawLabelAfterDrag(k, f, moved, far.iface, RoundEven(DevicePos[f].X()), RoundEven(DevicePos[f].Y()), far.farHost,
                     far.farIface, SubIntEnd);
}

}  // namespace designer
