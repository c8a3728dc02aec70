// A console on the default network, and lines handed to the executors as the
// interpreter hands them over.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/Args.h"
#include "commands/ConfigExecutors.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "interpreter/ActionRegistry.h"
#include "interpreter/CommandTree.h"
#include "net/Current.h"
#include "store/LineTarget.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "support/TestDb.h"

namespace commandtest {

using Rows = std::vector<std::string>;

// Each row of a query as one line, its values joined by blanks.
inline Rows ReadRows(common::Db& db, const std::string& sql, const common::Params& params = {}) {
  Rows out;
  for (auto& r : db.Query(sql, params).rows) {
    std::string line;
    for (auto& v : r) line += (line.empty() ? "" : " ") + v.Text();
    out.push_back(line);
  }
  return out;
}

// What the network model makes of the addresses: for each router address
// on a segment, "router other" for every other device's address on that
// segment and subnet, sorted.
inline Rows SegmentPairs(store::Session& s) {
  const net::Network& n = net::CurrentModel(s).network;
  Rows out;
  for (const auto& r : n.interfaces) {
    if (!r.address || r.segment < 0 || n.device(r.device).kind != store::DeviceKind::Router) continue;
    for (net::IfaceId id : n.segments[static_cast<std::size_t>(r.segment)]) {
      const net::Interface& o = n.iface(id);
      if (o.device != r.device && o.address && r.subnet()->Contains(*o.address))
        out.push_back(common::FormatIpv4(*r.address) + " " + common::FormatIpv4(*o.address));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

class ExecutorTest : public ::testing::Test {
 protected:
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  commands::Args args;  // the last typed line's, as an action is given them

  void SetUp() override { store::NetworkReset::PutDefaultNetwork(s); }

  // The console's device and mode.
  void At(const std::string& device, const std::string& kind, const std::string& mode = "(config)#",
          const std::string& context = "nill", const std::string& intName = "") {
    s.pos.CurDeviceColumn = s.pos.CurHostName = device;
    s.pos.CurDeviceKind = store::ParseDeviceKind(kind);
    s.pos.Mode = store::ModeOfPrompt(mode);
    s.pos.CurIntContext = context;
    s.pos.CurIntName = intName;
  }
  // The place a line typed now acts on, as the interpreter hands it to the
  // line's steps.
  store::LineTarget Here() const { return store::LineTarget::Of(s.pos); }
  void AtInterface(const std::string& device, const std::string& intName) {
    At(device, "1", "(config-if)#", intName, intName);
  }

  // A typed line; in `pattern` each "_" is a placeholder word, any other
  // word the keyword the typed word matched. `args` takes them as the walk
  // hands them to an action: digits as a number, digits with three points
  // as an address (one out of range too, to show the handler refuses it).
  void Type(const std::string& line, const std::string& pattern) {
    s.CmdLine = line;
    s.cmd = store::CommandResult{};
    s.cmd.CmdFound = s.cmd.CmdEnabled = true;
    s.CmdResponse = "nill";
    args = commands::Args{};
    auto words = common::SplitWords(line);
    auto kinds = common::SplitWords(pattern);
    int slot = 0;
    for (std::size_t i = 0; i < kinds.size() && i < words.size(); ++i) {
      if (kinds[i] == "_") {
        s.cmd.CmdParams[slot++] = words[i];
        const std::string& w = words[i];
        const bool digits = w.find_first_not_of("0123456789.") == std::string::npos;
        const auto points = std::count(w.begin(), w.end(), '.');
        using commands::ArgKind;
        if (digits && points == 3)
          args.AddValue("<A.B.C.D>", {ArgKind::Address}, w);
        else if (digits && points == 0)
          args.AddValue("<NUMBER>", {ArgKind::Number}, w);
        else
          args.AddValue("<WORD>", {ArgKind::Word}, w);
      } else {
        s.cmd.CmdKeywords[i] = kinds[i];
        args.AddKeyword(kinds[i]);
      }
    }
    s.cmd.CmdParamCount = slot;
  }
  // The value the shipped tree's line for `pattern` gives its variables, as
  // the walk hands it over ("" when the line writes the typed values).
  std::string ImpliedOf(const std::string& pattern) {
    std::string like;
    for (auto& w : common::SplitWords(pattern)) like += (like.empty() ? "" : " ") + (w == "_" ? "<%>" : w);
    for (int n = 0; n <= 9; ++n) {
      std::string table = n == 0 ? "tblsublabcmds" : "tblsublabcmds" + std::to_string(n);
      if (auto v =
              db.Scalar("SELECT implied FROM " + table + " WHERE implied <> '' AND path LIKE ? ORDER BY rowid", {like}))
        return v->Text();
    }
    return "";
  }
  // The action the shipped tree's line for `pattern` names for the console's
  // device and mode; where that tree has no such line, the first line of
  // any device's that names one ("" for none).
  std::string ActionOf(const std::string& pattern) {
    std::string action = ConsoleActionOf(pattern);
    if (!action.empty()) return action;
    std::string like;
    for (auto& w : common::SplitWords(pattern)) like += (like.empty() ? "" : " ") + (w == "_" ? "<%>" : w);
    for (int n = 0; n <= 9; ++n) {
      std::string table = n == 0 ? "tblsublabcmds" : "tblsublabcmds" + std::to_string(n);
      if (auto v =
              db.Scalar("SELECT action FROM " + table + " WHERE action <> '' AND path LIKE ? ORDER BY rowid", {like}))
        return v->Text();
    }
    return "";
  }
  std::string ConsoleActionOf(const std::string& pattern) {
    interpreter::CommandTree tree(db, s.pos.CurDeviceKind, s.pos.Mode);
    auto words = common::SplitWords(pattern);
    std::optional<interpreter::TreeRow> at;
    for (std::size_t n = 0; n < words.size() && (n == 0 || at); ++n) {
      const int table = static_cast<int>(n);
      auto rows = n == 0            ? tree.FirstWords(words[n])
                  : words[n] == "_" ? tree.Placeholders(table, at->index)
                                    : tree.Keywords(table, at->index, words[n]);
      const interpreter::TreeRow* row =
          words[n] == "_" ? (rows.empty() ? nullptr : &rows.front()) : interpreter::CommandTree::Exact(rows, words[n]);
      at = row ? std::optional(*row) : std::nullopt;
    }
    if (at && at->morewords) at = tree.EndMarker(static_cast<int>(words.size()), at->index);
    return at ? at->action : "";
  }
  void Vars(const std::string& line, const std::string& pattern, const std::vector<std::string>& names) {
    Type(line, pattern);
    s.cmd.ImpliedValue = ImpliedOf(pattern);
    commands::SetConfigVariables(s, Here(), names, interpreter::FindAction(ActionOf(pattern)), args);
  }
  void Iface(const std::string& line, const std::string& pattern, const std::vector<std::string>& names) {
    Type(line, pattern);
    s.cmd.ImpliedValue = ImpliedOf(pattern);
    commands::ExecInterfaceCmd(s, Here(), names, interpreter::FindAction(ActionOf(pattern)), args);
  }

  std::string Var(const std::string& name, const std::string& device) {
    return store::RouterVariables(db, s.tables).Get(name, device).value_or("<none>");
  }
  Rows Read(const std::string& sql, const common::Params& params = {}) { return ReadRows(db, sql, params); }
  // `columns` of an interface in route_ip, ospf_ip and eigrp_ip of the set in force.
  Rows Routing(const std::string& columns, const std::string& device, const std::string& intName) {
    Rows out;
    for (auto t : {store::Tbl::RouteIp, store::Tbl::OspfIp, store::Tbl::EigrpIp})
      for (auto& r : Read("SELECT " + columns + " FROM " + s.T(t) + " i JOIN " + s.T(store::Tbl::RoutDev) +
                              " d ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ?",
                          {device, intName}))
        out.push_back(r);
    return out;
  }
  std::string IntDet(const std::string& column, const std::string& device, const std::string& intName) {
    auto r = Read("SELECT i." + column +
                      " FROM int_det i JOIN int_device d ON d.\"index\" = i.ref "
                      "WHERE d.dev_name = ? AND i.int_name = ?",
                  {device, intName});
    return r.empty() ? "<none>" : r[0];
  }
  Rows SegmentPairs() { return commandtest::SegmentPairs(s); }
};

inline Rows Three(const std::string& row) { return {row, row, row}; }

}  // namespace commandtest
