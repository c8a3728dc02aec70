// The text of one echo of five to an address, answered or not.
#include "reach/ProbeAnswers.h"

namespace reach {

namespace {

constexpr const char* CRLF = "\r\n";

std::string Sending(const std::string& address) {
  return std::string(CRLF) + "Type escape sequence to abort." + CRLF + "Sending 5,100-byte ICMP Echos to " + " " +
         address + " ," + CRLF + "Timeout is 2 seconds:" + CRLF;
}

}  // namespace

std::string EchoBlock(const std::string& address) {
  return Sending(address) + " !!!!! " + CRLF + "Success rate is 100 percent (5/5), round-trip min/avg/max = 6/6/6 ms";
}

std::string UnansweredEchoBlock(const std::string& address) {
  return Sending(address) + " ..... " + CRLF + "Success rate is 0 percent (0/5)";
}

}  // namespace reach
