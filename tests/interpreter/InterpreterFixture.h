// A console session on the shipped database with recording executors, for the
// interpreter's table-driven tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/Executors.h"
#include "interpreter/Interpreter.h"
#include "support/TestDb.h"

namespace interpretertest {

// Records every call as one text line; answers the yes/no questions as told.
class RecordingExecutors : public interpreter::Executors {
 public:
  std::vector<std::string> calls;
  bool hasSubInterfaces = false, canCreateSubInterface = true, canConfigVlan = true, addressTaken = false;

  void SetConfigVariables(store::Session&, const std::vector<std::string>& names, const std::string& keywords) override;
  void ExecInterfaceCmd(store::Session&, const std::vector<std::string>& names) override;
  void ExecShowCommand(store::Session&, const std::string& key) override { calls.push_back("show[" + key + "]"); }
  void SaveStartupConfig(store::Session&) override { calls.push_back("save"); }
  bool HasSubInterfaces(store::Session&) override { return hasSubInterfaces; }
  bool CanCreateSubInterface(store::Session&) override { return canCreateSubInterface; }
  void CreateSubInterface(store::Session&) override { calls.push_back("create-subif"); }
  void RemoveRoutingProtocol(store::Session& s) override { calls.push_back("remove-protocol " + s.CurRouterProtocol); }
  void ApplyNetworkCmd(store::Session&, const std::string& a, const std::string& w, long long area) override {
    calls.push_back("network[" + a + "|" + w + "|" + std::to_string(area) + "]");
  }
  std::string ConfigVirtualLink(store::Session&, long long area, const std::string& id) override {
    calls.push_back("virtual-link " + std::to_string(area) + " " + id);
    return "";
  }
  std::string ConfigStubArea(store::Session&, long long area, const std::string& type) override {
    calls.push_back("stub " + std::to_string(area) + " " + type);
    return area == 0 ? "Backbone area(Area 0) cannot be set as stub type" : "";
  }
  bool CanConfigVlan(store::Session&) override { return canConfigVlan; }
  void ConfigVlan(store::Session&) override { calls.push_back("vlan"); }
  void SetVtpMode(store::Session& s) override { calls.push_back("vtp " + s.cmd.CmdKeywords[1]); }
  void AddStaticMacEntry(store::Session&) override { calls.push_back("static-mac"); }
  void AddStickyMacAddress(store::Session&) override { calls.push_back("sticky-mac"); }
  void SetFrameRelayMap(store::Session&) override { calls.push_back("map"); }
  void RemoveFrameRelayMap(store::Session&) override { calls.push_back("unmap"); }
  void RemoveSubIntIpAddress(store::Session&) override { calls.push_back("remove-subif-address"); }
  bool IsSubintAddressAssigned(store::Session&, const std::string&) override { return addressTaken; }
  void SetSubIntIpAddress(store::Session&, const std::string& a, const std::string& m) override {
    calls.push_back("subif-address " + a + " " + m);
  }
  void SetIntDlciNum(store::Session&, long long dlci) override { calls.push_back("dlci " + std::to_string(dlci)); }
  void AddAccessListEntry(store::Session&, const std::string& k) override { calls.push_back("acl[" + k + "]"); }
  void ApplyAccessGroup(store::Session&, const std::string& k) override { calls.push_back("group[" + k + "]"); }
  void RemoveAccessGroup(store::Session&, const std::string& k) override { calls.push_back("ungroup[" + k + "]"); }
  void ConfigNat(store::Session&, const std::string& d) override { calls.push_back("nat " + d); }
  void ConfigNatPool(store::Session&, const std::string& a, const std::string& b) override {
    calls.push_back("nat-pool " + a + " " + b);
  }
  void DeleteAccessList(store::Session&) override { calls.push_back("delete-acl"); }
  void RemoveIpAddress(store::Session&) override { calls.push_back("remove-address"); }
  void RunReachabilityCommand(store::Session& s) override { calls.push_back("reach " + s.cmd.CmdKeywords[0]); }
  void ResumeTelnetSession(store::Session&) override { calls.push_back("resume"); }
};

// The console on the default network, on router R1, the switch or PC1.
class InterpreterTest : public ::testing::Test {
 protected:
  InterpreterTest();
  // Makes `device` ("R1", "2950", "PC1") current in `mode`.
  void On(const std::string& device, const std::string& mode);
  // Enters a line as the console does and returns the console's verdict:
  // "ok", "not found", "ambiguous", "incomplete" or "disabled".
  std::string Enter(const std::string& line);
  std::string Calls() const;

  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  RecordingExecutors x;
};

}  // namespace interpretertest
