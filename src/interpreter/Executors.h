// The seam between the interpreter and the areas that keep a command's
// effects: the action handlers (actions/*.cpp) and the hand-over of a
// command's variables call these, never the areas' functions directly, so
// that a session can put another implementation in force (s.executors): the
// interpreter's tests record the calls and choose the answers to the yes/no
// questions, and the exam's line resolver changes nothing.
//
// The defaults (Executors*.cpp) call the configuration executors, the show
// engine, the saving of the startup configuration, the ping/traceroute/telnet
// driver and the telnet resume.
//
// Conventions: every method works on the session it gets (the console state
// and the result record s.cmd); the legacy -1/0 answers are bool.
// Numbers are 64-bit.
#pragma once

#include <string>
#include <vector>

#include "store/Session.h"

namespace interpreter {

class Executors {
 public:
  virtual ~Executors() = default;

  // --- hand-over of a command's variables ; the defaults call
  // commands::ModRoutSim::SetConfigVariables / ExecInterfaceCmd.
  virtual void SetConfigVariables(store::Session& s, const std::vector<std::string>& names, const std::string& keywords);
  virtual void ExecInterfaceCmd(store::Session& s, const std::vector<std::string>& names);

  // --- show engine and startup configuration 
  virtual void ExecShowCommand(store::Session& s, const std::string& key);
  virtual void SaveStartupConfig(store::Session& s);

  // --- interfaces and sub-interfaces
  virtual bool HasSubInterfaces(store::Session& s);
  virtual bool CanCreateSubInterface(store::Session& s);
  virtual void CreateSubInterface(store::Session& s);

  // --- routing processes, networks, OSPF areas
  virtual void RemoveRoutingProtocol(store::Session& s);
  virtual void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area);
  // Both return the text that becomes CmdResponse ("" when the change was made).
  virtual std::string ConfigVirtualLink(store::Session& s, long long area, const std::string& routerId);
  virtual std::string ConfigStubArea(store::Session& s, long long area, const std::string& type);

  // --- switches
  virtual bool CanConfigVlan(store::Session& s);
  virtual void ConfigVlan(store::Session& s);
  virtual void SetVtpMode(store::Session& s);
  virtual void AddStaticMacEntry(store::Session& s);
  virtual void AddStickyMacAddress(store::Session& s);

  // --- frame relay and sub-interface addresses
  virtual void SetFrameRelayMap(store::Session& s);
  virtual void RemoveFrameRelayMap(store::Session& s);
  virtual void RemoveSubIntIpAddress(store::Session& s);
  virtual bool IsSubintAddressAssigned(store::Session& s, const std::string& address);
  virtual void SetSubIntIpAddress(store::Session& s, const std::string& address, const std::string& mask);
  virtual void SetIntDlciNum(store::Session& s, long long dlci);

  // --- access lists and NAT; keywordString is s.interp.KeywordString
  virtual void AddAccessListEntry(store::Session& s, const std::string& keywordString);
  virtual void ApplyAccessGroup(store::Session& s, const std::string& keywordString);
  virtual void RemoveAccessGroup(store::Session& s, const std::string& keywordString);
  virtual void ConfigNat(store::Session& s, const std::string& kw2);
  virtual void ConfigNatPool(store::Session& s, const std::string& kw2, const std::string& kw6);
  virtual void DeleteAccessList(store::Session& s);
  virtual void RemoveIpAddress(store::Session& s);

  // --- ping, traceroute, telnet: the whole driver (reads
  // s.cmd.CmdKeywords[0] and s.CmdLine, leaves the answer in s.CmdResponse).
  virtual void RunReachabilityCommand(store::Session& s);
  // --- resume of a telnet session by its number.
  virtual void ResumeTelnetSession(store::Session& s);
};

// The implementation in force for a session: s.executors, or the defaults.
Executors& ExecutorsOf(store::Session& s);

}  // namespace interpreter
