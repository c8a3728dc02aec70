// A designer window's logic over a fresh copy of the shipped database.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ScriptedUi.h"
#include "designer/DesignTables.h"
#include "designer/Designer.h"
#include "support/TestDb.h"

namespace designertest {

class DesignFixture : public ::testing::Test {
 protected:
  common::Db db = testsupport::ShippedDb();
  ScriptedUi ui;
  std::unique_ptr<designer::Designer> w = std::make_unique<designer::Designer>(db, ui);

  // Drops a palette leaf at (x, y); `name` is typed at the prompt.
  void Place(const std::string& model, double x, double y, const std::string& name = {}) {
    if (!name.empty()) ui.names.push_back(name);
    w->DropOnCanvas(x, y, model);
  }
  // A link from the device at (ax, ay) to the one at (bx, by), through the
  // interfaces named.
  void Link(const std::string& connector, double ax, double ay, const std::string& ia, double bx, double by,
            const std::string& ib) {
    ui.picks.push_back(ia);
    ui.picks.push_back(ib);
    w->DropOnCanvas(ax + 5, ay + 5, connector);
    w->PressOnCanvas(designer::kLeftButton, bx + 5, by + 5);
  }
  designer::IpRow Row(const std::string& host, const std::string& iface) {
    auto rows = designer::IpRows(db, "hostname = ? AND interfacetype = ?", {host, iface});
    EXPECT_EQ(rows.size(), 1u) << host << " " << iface;
    return rows.empty() ? designer::IpRow{} : rows.front();
  }
  std::vector<std::string> Interfaces(const std::string& host) {
    std::vector<std::string> out;
    for (auto& r : designer::IpRows(db, "hostname = ?", {host})) out.push_back(r.interfacetype);
    return out;
  }
  long long Count(const std::string& sql, const common::Params& p = {}) { return db.Scalar(sql, p)->Int(); }
};

}  // namespace designertest
