#include "AddressQuestions.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace vantrydb {

namespace {

std::string Dotted(std::uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) + "." +
         std::to_string(a & 255);
}

std::uint32_t Mask(int prefix) { return prefix == 0 ? 0 : ~std::uint32_t(0) << (32 - prefix); }

// A question with its right choice and three distinct wrong ones, the right
// one put at a random place.
struct Draft {
  std::string question, right, explanation;
  std::vector<std::string> wrong;
};

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1)); }

  // A host address in one of the private ranges.
  std::uint32_t PrivateHost() {
    switch (Int(0, 2)) {
      case 0:
        return (10u << 24) | (std::uint32_t(Int(0, 255)) << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
      case 1:
        return (172u << 24) | (std::uint32_t(Int(16, 31)) << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
      default:
        return (192u << 24) | (168u << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
    }
  }

  bool Finish(Draft d, int category, BankQuestion& out) {
    std::vector<std::string> wrong;
    for (auto& w : d.wrong)
      if (w != d.right && std::find(wrong.begin(), wrong.end(), w) == wrong.end()) wrong.push_back(w);
    if (wrong.size() < 3) return false;
    int place = Int(0, 3);
    for (int c = 0, w = 0; c < 4; ++c) {
      out.answers[c] = c == place ? d.right : wrong[w++];
      out.right[c] = c == place;
    }
    out.question = d.question;
    out.explanation = d.explanation;
    out.category = category;
    return true;
  }

  Draft Make(int kind) {
    int prefix = Int(17, 30);
    std::uint32_t host = PrivateHost();
    std::uint32_t mask = Mask(prefix);
    std::uint32_t net = host & mask, bcast = net | ~mask;
    if (host == net || host == bcast) host = net + 1;
    std::uint32_t block = ~mask + 1;
    std::string p = "/" + std::to_string(prefix);
    switch (kind) {
      case 0: {
        long long hosts = (1ll << (32 - prefix)) - 2;
        return {"How many usable host addresses does a network with the prefix " + p + " provide?",
                std::to_string(hosts),
                "A " + p + " network leaves " + std::to_string(32 - prefix) + " host bits: 2^" +
                    std::to_string(32 - prefix) + " - 2 = " + std::to_string(hosts) +
                    " (the network and the broadcast address cannot be given to a host). The other numbers count"
                    " those two addresses as hosts, take off one address too many, or belong to a prefix one bit"
                    " longer or shorter.",
                {std::to_string(hosts + 2), std::to_string(hosts / 2 - 1), std::to_string(hosts * 2 + 2),
                 std::to_string(hosts - 1)}};
      }
      case 1:
        return {"Which subnet does the host " + Dotted(host) + p + " belong to?",
                Dotted(net) + p,
                "The mask of " + p + " is " + Dotted(mask) + "; the subnets step by " + std::to_string(block) +
                    " addresses, and " + Dotted(host) + " lies in the block that starts at " + Dotted(net) +
                    ". The other choices are other blocks of the same size, which do not hold " + Dotted(host) + ".",
                {Dotted(net + block) + p, Dotted(net - block) + p, Dotted(host & Mask(prefix - 1)) + p,
                 Dotted(host & Mask(prefix > 24 ? 24 : prefix - 2)) + p}};
      case 2:
        return {"What is the broadcast address of the subnet of the host " + Dotted(host) + p + "?",
                Dotted(bcast),
                "The subnet of " + Dotted(host) + p + " runs from " + Dotted(net) + " to " + Dotted(bcast) +
                    "; its last address is the broadcast address. Of the other choices, " + Dotted(net) +
                    " is the subnet address and " + Dotted(bcast - 1) +
                    " the last host address; any other is the broadcast address of another block.",
                {Dotted(bcast - 1), Dotted(net), Dotted(bcast + block), Dotted(net | ~Mask(prefix + 1))}};
      case 3:
        return {"Which subnet mask is written as " + p + " in prefix notation?",
                Dotted(mask),
                p + " sets the first " + std::to_string(prefix) + " bits of the mask: " + Dotted(mask) +
                    ". The other choices are the masks of other prefix lengths, or the inverse (wildcard) form.",
                {Dotted(Mask(prefix - 1)), Dotted(Mask(prefix + 1)), Dotted(Mask(prefix - 8)), Dotted(~mask)}};
      case 4:
        return {"What is the last usable host address of the subnet " + Dotted(net) + p + "?",
                Dotted(bcast - 1),
                "The subnet ends with its broadcast address " + Dotted(bcast) +
                    "; the address just below it is the last one a host can use. Of the other choices, " +
                    Dotted(bcast) +
                    " is the broadcast address, which no host may take; the others are a lower host address of"
                    " the subnet or an address outside it.",
                {Dotted(bcast), Dotted(bcast - 2), Dotted(net + 1), Dotted(bcast + 1)}};
      case 5: {
        int bigger = Int(8, prefix - 2 < 8 ? 8 : prefix - 2), bits = prefix - bigger;
        if (bits < 1) bits = 1, bigger = prefix - 1;
        long long subnets = 1ll << bits;
        return {"A network with the prefix /" + std::to_string(bigger) + " is divided into subnets of " + p +
                    ". How many subnets does that give?",
                std::to_string(subnets),
                "Going from /" + std::to_string(bigger) + " to " + p + " borrows " + std::to_string(bits) +
                    " bits, and 2^" + std::to_string(bits) + " = " + std::to_string(subnets) +
                    ". The other numbers take off two subnets as an old rule did, add one, count one bit too many,"
                    " or give the number of borrowed bits instead of 2 to that power.",
                {std::to_string(subnets - 2), std::to_string(subnets * 2), std::to_string(bits),
                 std::to_string(subnets + 1)}};
      }
      default:
        return {"Which wildcard mask matches exactly the hosts of the subnet " + Dotted(net) + p +
                    " in an access list entry?",
                Dotted(~mask),
                "A wildcard mask is the inverse of the subnet mask: 255.255.255.255 - " + Dotted(mask) + " = " +
                    Dotted(~mask) +
                    ". The other choices are the subnet mask itself, the wildcard masks of a prefix"
                    " one bit shorter or longer, or 0.0.0.0, which matches a single address.",
                {Dotted(mask), Dotted(~Mask(prefix - 1)), Dotted(~Mask(prefix + 1)), "0.0.0.0"}};
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace

std::vector<BankQuestion> AddressQuestions(int count, int category, std::uint32_t seed, std::set<std::string>& seen) {
  Generator gen(seed);
  std::vector<BankQuestion> out;
  for (int n = 0; static_cast<int>(out.size()) < count; ++n) {
    if (n > count * 100) throw std::runtime_error("cannot make enough distinct addressing questions");
    Draft d = gen.Make(static_cast<int>(out.size() % 7));
    if (seen.count(d.question)) continue;
    BankQuestion q;
    if (!gen.Finish(std::move(d), category, q)) continue;
    seen.insert(q.question);
    out.push_back(std::move(q));
  }
  return out;
}

}  // namespace vantrydb
