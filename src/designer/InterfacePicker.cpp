/*
 * Lists the free interfaces of a link end's device and records the user's choice in the shared
 * DesignSession. At the first end Select only keeps the interface; at the second it writes both
 * ends in one transaction, through WriteFrameRelayLink for frame relay. Select and Close end the
 * dialog by setting unloaded, and Close also sets IntPickCancelled for the caller to read and
 * clear.
 */
#include "designer/InterfacePicker.h"

#include "designer/DesignTables.h"
#include "store/Markers.h"

namespace designer {

using common::Ui;

std::string LinkCategoryOf(const std::string& connector) { return connector == "Frame Relay" ? "Serial" : connector; }

bool InterfacePicker::Fill(const std::string& host) {
  lstFreeInterfaces.clear();
  selected = -1;
  // Unlinked interfaces of the link's category; a row whose todevice is the not-applicable marker,
  // such as a switch's management interface, is never offered.
  for (auto& r : IpRows(db_, "hostname = ? AND connected = 0 AND int_category = ? AND todevice <> ?",
                        {host, LinkCategoryOf(m_.LinkConnector), store::kNotApplicableMarker}))
    lstFreeInterfaces.push_back(r.interfacetype);
  bool any = !lstFreeInterfaces.empty();
  // Once an interface gets its first sub-interface, WriteFrameRelayLink marks it connected, so the
  // query above drops it; this join offers it again.
  if (FrameRelay()) {
    // Serial interfaces that already carry sub-interface links take more.
    auto rs = db_.Query(
        "SELECT DISTINCT i.\"index\", i.interfacetype FROM ip i JOIN sub_int_det s ON i.\"index\" = s.ref "
        "WHERE i.hostname = ? ORDER BY i.\"index\"",
        {host});
    for (auto& r : rs.rows) lstFreeInterfaces.push_back(r[1].Text());
    any = any || !rs.Empty();
  }
  return any;
}

bool InterfacePicker::HasAddress(const std::string& host, const std::string& iface) {
  auto v = db_.Scalar("SELECT ipadd FROM ip WHERE hostname = ? AND interfacetype = ?", {host, iface});
  std::string ipadd = v ? v->Text() : "";
  return !ipadd.empty() && ipadd != store::kUnassignedMarker;
}

void InterfacePicker::WarnAddress(const std::string& host, const std::string& iface) {
  if (HasAddress(host, iface))
    ui_.Tell("I.P Address Configured on this Interface will be removed", "", Ui::Icon::Information);
}

void InterfacePicker::RemoveAddress(const std::string& host, const std::string& iface) {
  if (HasAddress(host, iface))
    db_.Exec("UPDATE ip SET ipadd = ?, maskadd = ? WHERE hostname = ? AND interfacetype = ?",
             {store::kUnassignedMarker, store::kUnassignedMarker, host, iface});
}

void InterfacePicker::Select() {
  // Any index outside the list, -1 included, leaves LinkDstInt empty, and Select returns with a
  // prompt without setting unloaded.
  m_.LinkDstInt = selected >= 0 && selected < static_cast<int>(lstFreeInterfaces.size()) ? lstFreeInterfaces[selected]
                                                                                         : std::string();
  if (m_.LinkDstInt.empty()) {
    ui_.Tell("Please Select the interface", "");
    return;
  }
  // First end: the choice is kept as the source interface, and nothing is written until the second
  // end is picked.
  if (!m_.LinkSecondEnd) {
    m_.LinkSrcInt = m_.LinkDstInt;
    // The address goes only with the link made: a link given up keeps it.
    if (FrameRelay()) WarnAddress(m_.LinkSrcHost, m_.LinkSrcInt);
    unloaded = true;
    return;
  }
  {
    common::Transaction t(db_);
    if (FrameRelay()) {
      WarnAddress(m_.LinkDstHost, m_.LinkDstInt);
      // Both ends lose their own address, as an interface carrying sub-interfaces has none; the
      // near end was warned when it was picked.
      RemoveAddress(m_.LinkSrcHost, m_.LinkSrcInt);
      RemoveAddress(m_.LinkDstHost, m_.LinkDstInt);
      WriteFrameRelayLink();
    } else {
      m_.PlainLink = true;
      const char* end =
          "UPDATE ip SET todevice = ?, tointerface = ?, lineno = ?, connected = 1 WHERE hostname = ? AND interfacetype "
          "= ?";
      // Each row is made to point at the other end; both take m_.LineCount(), read after
      // DropConnector added this link's line to m_.LinkLines.
      db_.Exec(end, {m_.LinkSrcHost, m_.LinkSrcInt, m_.LineCount(), m_.LinkDstHost, m_.LinkDstInt});
      db_.Exec(end, {m_.LinkDstHost, m_.LinkDstInt, m_.LineCount(), m_.LinkSrcHost, m_.LinkSrcInt});
    }
    t.Commit();
  }
  m_.LinkSecondEnd = false;
  unloaded = true;
}

void InterfacePicker::WriteFrameRelayLink() {
  auto pairRows = [&](long long ref, const std::string& farHost, const std::string& farInt) {
    return SubIntRows(db_, "s.ref = ? AND s.todevice = ? AND s.tointerface = ?", {ref, farHost, farInt});
  };
  long long D = IpIndexOf(db_, m_.LinkDstHost, m_.LinkDstInt);
  long long S = IpIndexOf(db_, m_.LinkSrcHost, m_.LinkSrcInt);
  auto existing = pairRows(S, m_.LinkDstHost, m_.LinkDstInt);
  // PlainLink is false only when a pair already links these interfaces in both directions;
  // existing is then non-empty and the new pair shares that line.
  m_.PlainLink = existing.empty() || pairRows(D, m_.LinkSrcHost, m_.LinkSrcInt).empty();

  auto addEnd = [&](long long ref, const std::string& farHost, const std::string& farInt) {
    auto v = db_.Scalar("SELECT MAX(sun_int_num) FROM sub_int_det WHERE ref = ?", {ref});
    long long highest = v ? v->Int() : 0;
    if (highest == 0) db_.Exec("UPDATE ip SET connected = 1 WHERE \"index\" = ?", {ref});
    db_.Exec("INSERT INTO sub_int_det (sun_int_num, todevice, tointerface, ref) VALUES (?, ?, ?, ?)",
             {highest + 1, farHost, farInt, ref});
    return highest + 1;
  };
  long long d = addEnd(D, m_.LinkSrcHost, m_.LinkSrcInt);
  long long s = addEnd(S, m_.LinkDstHost, m_.LinkDstInt);
  // Each new row names the other's number: if D got 3 and S got 1, D's row 3 points to 1 and S's
  // row 1 points to 3.
  db_.Exec("UPDATE sub_int_det SET to_sub_int_num = ? WHERE ref = ? AND sun_int_num = ?", {s, D, d});
  db_.Exec("UPDATE sub_int_det SET to_sub_int_num = ? WHERE ref = ? AND sun_int_num = ?", {d, S, s});

  long long line = m_.PlainLink ? m_.LineCount() : existing.front().lineno;
  const char* number = "UPDATE sub_int_det SET lineno = ? WHERE ref = ? AND todevice = ? AND tointerface = ?";
  // These updates cover every row of the pair, old and new, so all of them carry one line number.
  db_.Exec(number, {line, S, m_.LinkDstHost, m_.LinkDstInt});
  db_.Exec(number, {line, D, m_.LinkSrcHost, m_.LinkSrcInt});
  // The new link shares the existing line: the line drawn for it goes.
  if (!m_.PlainLink) m_.LinkLines.pop_back();
}

void InterfacePicker::Close() {
  m_.IntPickCancelled = true;
  unloaded = true;
}

}  // namespace designer
