// A sublab's progress judged on the lab console's own network: an
// instruction is complete while its device holds every fact its expected
// lines would leave there (and, where it asks for one, once the console has
// stood where those lines end); a line that changes such a fact back
// withdraws the credit. A fact the expected lines write with the value the
// device already held is judged too: once a learner's line leaves another
// value there, the instructions whose lines put that value back ask for it.
// On the places an instruction configures (an interface and the
// sub-interfaces beside or under it, a list, a port, a process), every
// other setting the network reads is held to what the sublab's lines leave
// there, so that the instruction is done only where the network acts on
// it: another encapsulation, a list or a DLCI left there keeps it open. A
// place the sublab leaves shut down or unaddressed may be put into
// service, which only adds to what the network does.
// A setting the network reads only to weigh routes (a bandwidth) is held
// to nothing where no instruction asks for it. An instruction that asks for
// a save is done while every setting the sublab judges on its device is as
// the last save there left it.
// A setting of the router as a whole the network reads (ip routing) is
// held on every router an instruction configures for the network, by the
// last such instruction there. What the sublab promises its network then
// does (LabPromises.h) is read on the lab's network after every line: its
// last instruction is done only while every promise holds.
// The first instruction not complete is the current one; the lab is done
// when all of them hold at once.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exam/ExpectedRows.h"
#include "exam/InstructionGoals.h"
#include "exam/LabMends.h"
#include "exam/LabNetwork.h"
#include "exam/LabPromises.h"

namespace exam {

class LabProgress {
 public:
  // Works out the goals on `network`, reset to the default network.
  LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions, std::vector<LabPromise> promises = {});

  // After a line the console took: what it changed is read from the device
  // the console is on, every instruction judged again. Returns what the
  // console says about the line beyond the device's own answer (empty when
  // it only did the current instruction's work, or nothing): the value it
  // left where another was asked for, an instruction it undid, work of a
  // later instruction, or something the lab does not ask for; where the
  // line leaves the current instruction undone (it changed nothing, left
  // the place of work still missing there, or did a later instruction's
  // work), what that instruction still lacks; where the mend takes more
  // than typing the asked value, the lines that mend it, each on a line of
  // its own, tried first on the network as it stands; where no line the
  // device takes can mend it, how to start the sublab again.
  std::string AfterLine(NetworkConsole& console, const NetworkConsole::Line& line);

  // What the current instruction still lacks, for a learner whose console
  // is not on its device; empty when the lab is done.
  std::string CurrentLacks() const;

  std::size_t InstructionCount() const { return instructions_.size(); }
  const LabInstruction& Instruction(std::size_t i) const { return instructions_[i]; }
  const InstructionGoal& Goal(std::size_t i) const { return goals_[i]; }
  bool Complete(std::size_t i) const { return complete_[i]; }
  // The first instruction not complete; InstructionCount() when all are.
  std::size_t Current() const;
  std::size_t CompletedCount() const;

  std::size_t PromiseCount() const { return promises_.size(); }
  const LabPromise& Promise(std::size_t k) const { return promises_[k]; }
  // As last read: after the last line judged, or as the sublab opened.
  bool PromiseHolds(std::size_t k) const { return readings_[k].holds; }

 private:
  // What the console says about one fact a line changed, from `was` to `now`.
  struct Change {
    NetworkConsole& console;
    const NetworkConsole::Line& line;
    const std::string& device;
    const FactKey& key;
    const Fact &was, &now;
  };
  // A line of the learner's that changed facts: where it was typed, the
  // line that entered that place, and what it changed.
  struct Learned {
    std::string command;
    ConsolePlace at;
    std::string entry;
    std::vector<FactKey> keys;
  };

  void Judge(NetworkConsole& console);
  // A setting the sublab judges on `device`: one an instruction asks for,
  // or one the network reads (other than to weigh routes) on a place an
  // instruction configures.
  bool Judged(const std::string& device, const FactKey& key, const Fact& fact) const;
  // Where an instruction on `device` asks for a save and the learner saved
  // there: whether `facts` hold every judged setting as the save left it.
  void ReadSave(const std::string& device, DeviceFacts& facts) const;
  // The same against the settings a save left (`saved`).
  void ReadSaveAgainst(const std::string& device, DeviceFacts& facts, const DeviceFacts& saved) const;
  bool Holds(std::size_t i) const;
  // The facts of instruction `i` its device does not hold.
  std::vector<FactKey> Missing(std::size_t i) const;
  // A list instruction `i` applies, applied also where no instruction asks
  // for one (another interface or direction), which it was not when the
  // sublab opened: there it filters what the lab needs to pass. Each with
  // the place instruction `i` asks the list on.
  struct Stray {
    FactKey key, asked;
  };
  std::vector<Stray> Strays(std::size_t i) const;
  bool AskedOn(const std::string& device, const FactKey& key) const;
  // A fact the lines of an instruction on `device` leave without asking
  // for it (InstructionGoal::byDefault).
  bool LeftByDefault(const std::string& device, const FactKey& key) const;
  bool FollowsFrom(std::size_t i, const FactKey& key) const { return exam::FollowsFrom(goals_[i], key); }
  // A setting the network reads on a place instruction `i` configures,
  // that no instruction writes, held at another value than the sublab's
  // lines leave there (`asked`).
  struct Off {
    FactKey key;
    Fact asked;
  };
  const std::vector<Off>& Offs(std::size_t i) const { return offs_[i]; }
  // Works them out for every instruction, as the devices stand.
  void WorkOutOffs();
  // The instructions that hold a setting the network reads where none asks
  // for it: those that configure its place; for a setting of the router as
  // a whole, the last instruction on the device that configures a setting
  // the network reads.
  std::vector<std::size_t> HeldBy(const std::string& device, const FactKey& key, const Fact& fact) const;
  // The instructions on `device` that configure `place` most closely.
  const std::vector<std::size_t>& ConfiguredBy(const std::string& device, const Place& place) const;
  // What the sublab's lines leave for `key` on `device`: on a place they
  // keep or make, their value; on a place the learner made, what it held
  // when made.
  Fact Left(const std::string& device, const FactKey& key, const Fact& like) const;
  // The lines that take back the learner's lines that changed `key`, from
  // where `console` stands, so that it holds `to` again.
  LineMend TakeBack(const NetworkConsole& console, const std::string& device, const FactKey& key, const Fact& to) const;
  // The instructions on `device` whose lines, typed again on the network as
  // it stands, put `key` back to the value they left in the reckoning: they
  // ask for that value from now on.
  void FindWriters(const std::string& device, const FactKey& key, const Fact& now);

  std::string NoteOnChange(const Change& c, const std::vector<bool>& wasComplete) const;
  // The port a device's own setting was typed on, where the device keeps
  // it for all its ports; empty for any other.
  std::string TypedOn(const Change& c) const;
  // Where the changed setting is one the network reads on a place an
  // instruction configures: what the instruction asks for there, where it
  // was not done before (one the line undid is said as undone), or nothing
  // where the value is back; nullopt where no instruction judges it.
  std::optional<std::string> OffNote(const Change& c, const std::vector<bool>& wasComplete, LineMend& mend) const;
  // Where an instruction not done asks for the value the line left
  // elsewhere, and how to put it there.
  std::string WrongPlace(const Change& c, LineMend& mend) const;
  // The line leaves instruction `i`, the current one, undone: a later
  // instruction took it, it set something the lab does not ask for
  // (`unasked`), it changed nothing and is none of the instruction's own
  // lines, it left the place where the instruction's work is still missing,
  // or it brought the console where the instruction ends with its work
  // missing.
  bool LeftUndone(std::size_t i, const NetworkConsole::Line& line, const ConsolePlace& here,
                  const std::vector<FactKey>& changed, const std::vector<std::string>& notes, bool unasked) const;
  // The line, changing nothing, is one of the lines of an instruction done
  // already on the device, typed where that instruction types it (a line
  // typed again, or a default written again once it holds).
  bool OwnLineOfADoneInstruction(const NetworkConsole::Line& line) const;
  // "Instruction N is not done yet: ..." with what it lacks; with a
  // console on its device, the lines that mend it or how to start again;
  // what stops it being done, unless `saidBlocked` (the answer says it).
  // With `undone`, it says the line undid the instruction instead.
  std::string Lacks(std::size_t i, const NetworkConsole* console, bool saidBlocked, bool undone = false) const;

  // The lines of `mend`, and where they finish the current instruction
  // away from where it asks the console to stand ("then leave
  // configuration mode"), the lines that bring it there.
  LineMend Ended(const NetworkConsole& console, LineMend mend) const;
  // The lines of `mend`, then what each instruction from the current one
  // on the device still lacks after them, written as its own lines write
  // it, up to the one before `writeUpTo`; and the console brought where
  // each ends.
  LineMend Completed(const NetworkConsole& console, LineMend mend, std::size_t writeUpTo) const;
  // The lines of `mend` that take back what holds instruction `i` open,
  // with the lines that then do it, where those lines do it.
  LineMend Finished(const NetworkConsole& console, std::size_t i, LineMend mend) const;
  // The instruction's own lines for what it still lacks, typed from where
  // `console` stands and brought to where it ends; empty where they do not
  // do it on the network as it stands.
  LineMend OwnLines(const NetworkConsole& console, std::size_t i) const;
  // The line is the sublab's last, typed on its device.
  bool LastLineOfTheSublab(const NetworkConsole::Line& line) const;

  // The steps that write a fact as its instruction's lines do.
  static std::vector<Step> WriterSteps(const FactWriter& writer);
  // The device holds `goal` for `key` and every fact an instruction asks
  // for that it held before (other than `key`): a mend undoes nothing.
  FactsHold Puts(const std::string& device, const FactKey& key, const Fact& goal) const;
  // Lines that put `key` of instruction `i` right from where `console`
  // stands by taking back a line of the learner's that changed it (the
  // latest first), or failing that one that set the same on another place
  // (which may keep the device from taking it here), then writing it as
  // the instruction does. `plain` tells
  // whether the instruction's own lines alone put it right; `stuck`, that
  // nothing puts it right and the device takes no way to take those lines
  // back.
  LineMend TakeBackAndWrite(const NetworkConsole& console, std::size_t i, const FactKey& key, bool& plain,
                            bool& stuck) const;
  // The first instruction from the current one on `device` that its own
  // lines can no longer do on the network as it stands (after `first`,
  // typed where `console` stands).
  std::optional<std::size_t> Blocked(const NetworkConsole& console, const std::string& device,
                                     const std::vector<std::string>& first) const;
  // What the console says about a place the lab does not ask for, made by
  // `command`, that stops an instruction being done: the line that takes
  // it back, or, where the device takes none, how to start again.
  std::string BlockedBy(NetworkConsole& console, const std::string& device, const Place& place,
                        const std::string& command);

  // A router's routing turned off took its processes with it
  // (LabProgressRoutingOff.cpp): the facts the instructions ask for that a
  // learner's "no ip routing" took and the device still lacks, the
  // instructions' lines that write them again, and where the last of those
  // instructions ends, where it leaves configuration mode.
  struct ProcessesAgain {
    std::vector<Step> steps;
    std::vector<std::pair<FactKey, Fact>> facts;
    std::optional<ConsolePlace> endAt;
    // `first`, then the steps, as typed from `here`, with "end" where the
    // instruction leaves configuration mode.
    std::vector<std::string> From(const ConsolePlace& here, const std::vector<Step>& first) const;
    bool Hold(const DeviceFacts& f) const;
  };
  // The setting of the router as a whole (ip routing) on `device`.
  std::optional<FactKey> RoutingKey(const std::string& device) const;
  ProcessesAgain ProcessesTaken(const std::string& device) const;

  // The promises (LabProgressPromises.cpp): read on the network of `s`.
  void ReadPromises(store::Session& s);
  bool PromisesHold() const;
  // Every promise held, where the last instruction is done but for them.
  bool PromiseOwed() const;
  // What the last instruction lacks where its settings are all in place
  // and a promise fails: the promises that fail, and with a console on its
  // device, a setting of the learner's there that stops them with the lines
  // that take it back (tried on the network as it stands).
  std::string PromiseLacks(const NetworkConsole* console) const;
  struct PromiseBlock {
    std::string setting;  // as the router's configuration shows it, with its place
    LineMend mend;
  };
  std::optional<PromiseBlock> PromiseBlocker(const NetworkConsole& console) const;
  // Typed from `from` and undone: the device takes each line, every
  // setting asked for that holds still holds, and every promise holds.
  bool KeepsPromises(const NetworkConsole::Place& from, const std::vector<std::string>& lines) const;

  common::Db* db_;
  std::vector<LabInstruction> instructions_;
  std::vector<InstructionGoal> goals_;
  std::map<std::string, DeviceFacts> held_, start_;               // by lab device: now, and when the sublab opened
  std::map<std::string, DeviceFacts> left_;                       // by lab device: what the sublab's lines leave
  std::map<std::string, DeviceFacts> saved_;                      // by lab device: what it held at the last save
  std::map<std::string, std::map<Place, DeviceFacts>> madeWith_;  // by lab device and place the learner made
  // ConfiguredBy, by lab device and place, until an instruction asks for a
  // fact more.
  mutable std::map<std::pair<std::string, Place>, std::vector<std::size_t>> configuredBy_;
  std::vector<std::vector<Off>> offs_;                   // by instruction, as the devices stood when last judged
  std::map<std::string, std::set<std::string>> typed_;   // the commands typed, as the device read them, by lab device
  std::map<std::string, std::set<FactKey>> unasked_;     // facts no instruction writes, by lab device
  std::map<std::string, std::vector<Learned>> learned_;  // by lab device, in the order typed
  std::map<std::string, std::string> entered_;           // by EntryKey: the learner's line that entered the place
  std::map<std::string, std::map<Place, std::string>> made_;  // by lab device and place: the line that made it
  std::vector<bool> stood_, complete_;
  std::vector<LabPromise> promises_;
  std::vector<PromiseReading> readings_;      // by promise
  std::map<std::string, std::string> plays_;  // by lab device: the network's device that plays it
  // The last instruction with commands: the promises are its.
  std::optional<std::size_t> promiseOwner_;
  std::string lastDevice_;  // the device of the line being judged
  // The line being judged undid work an instruction had done.
  bool undidWork_ = false;
  // Said while a change the lab does not ask for stops an instruction
  // being done.
  std::string blocked_;
  std::string blockedDevice_;
  // Its sentence and the line that takes the change back, typed in
  // global configuration.
  std::string blockedSentence_, blockedForm_;
  // What is said while the change lasts, with the lines from where
  // `console` stands.
  std::string BlockedText(const NetworkConsole* console) const;
};

}  // namespace exam
