// A traceroute tells each hop as it answers: a hop whose answer is dropped
// on its way back prints as a ping of it that fails, while the hops beyond
// it and the target print as answering; the ping of every hop says the
// same. RIP on the square, typed as a learner types it.
#include <string>
#include <utility>
#include <vector>

#include "TypedNetwork.h"

namespace {

class TraceHopsTest : public reachtest::TypedNetwork {
 protected:
  // Each address the trace prints, with whether its echoes were answered.
  std::vector<std::pair<std::string, bool>> HopAnswers(const std::string& from, const std::string& target) {
    const std::string text = Answer(from, "traceroute " + target);
    std::vector<std::pair<std::string, bool>> out;
    const std::string mark = "Echos to  ";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      const auto begin = at + mark.size();
      const auto rate = text.find("Success rate is ", begin);
      out.emplace_back(text.substr(begin, text.find(' ', begin) - begin),
                       rate != std::string::npos && text.compare(rate + 16, 3, "100") == 0);
    }
    return out;
  }
};

const reachtest::Hops kByR2{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "4.4.4.4"};

// R4's answers from 10.0.24.4 go back by R2 to R1's 10.0.12.1. A list that
// drops them there, on R1 coming in or on R2 going out, leaves that hop
// unanswered and the trace going on; RIP's updates (from 10.0.12.2) pass.
TEST_F(TraceHopsTest, AHopWhoseAnswerIsDroppedOnItsWayBackIsUnanswered) {
  const struct {
    const char* name;
    const char* router;
    std::vector<std::string> lines;
    const char* silent;  // the hop that does not answer; none without a list
  } cases[] = {
      {"R1's list in",
       "R1",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in"},
       "10.0.24.4"},
      {"R2's list out",
       "R2",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 out"},
       "10.0.24.4"},
      {"R1's list lifted",
       "R1",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in",
        "no ip access-group 1 in"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Square();
    for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
    At(c.router);
    Lines({"enable", "configure terminal"});
    for (const std::string& line : c.lines) Lines({line});
    Lines({"end"});

    EXPECT_EQ(Traced("R1", "4.4.4.4"), kByR2);
    for (const auto& [hop, answered] : HopAnswers("R1", "4.4.4.4")) {
      EXPECT_EQ(answered, hop != c.silent) << hop;
      EXPECT_EQ(Reaches("R1", hop), answered) << "the trace and the ping of " << hop << " agree";
    }
  }
}

// The unanswered hop prints as a ping of it that fails, in the trace's own
// layout, between hops that answer.
TEST_F(TraceHopsTest, AnUnansweredHopPrintsFiveDotsAndNoSuccess) {
  Square();
  for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
  Configure("R1",
            {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in"});
  const std::string trace = Answer("R1", "traceroute 4.4.4.4");
  auto block = [](const std::string& address, const std::string& marks, const std::string& rate) {
    return "\nType escape sequence to abort.\nSending 5,100-byte ICMP Echos to  " + address +
           " ,\nTimeout is 2 seconds:\n " + marks + " \nSuccess rate is " + rate + "\n";
  };
  const std::string answered = "100 percent (5/5), round-trip min/avg/max = 6/6/6 ms";
  EXPECT_NE(trace.find(block("10.0.24.2", "!!!!!", answered) + block("10.0.24.4", ".....", "0 percent (0/5)") +
                       block("4.4.4.4", "!!!!!", answered)),
            std::string::npos)
      << trace;
}

}  // namespace
