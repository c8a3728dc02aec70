/*
 * Generates multiple-choice IPv4 addressing questions whose answers are computed from random
 * private addresses and prefixes. Generator::Make builds a Draft of one kind: the question, the
 * right answer, a reason and four candidate wrong choices, each with what makes it wrong. Finish
 * keeps the first three wrong choices that are distinct and differ from the right one, puts the
 * right one at a random slot and writes an explanation about exactly those three. AddressQuestions
 * cycles through the kinds by how many questions it has, skips texts already in `seen`, drafts
 * that Finish turns down and questions the caller's filter rejects, and adds each accepted text to
 * `seen`.
 */
#include "AddressQuestions.h"

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace vantrydb {

namespace {

// Reads the host-order value most significant octet first; for example 0xC0A80105 gives
// 192.168.1.5.
std::string Dotted(std::uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) + "." +
         std::to_string(a & 255);
}

// Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined; for example 24
// gives 0xFFFFFF00, that is 255.255.255.0.
std::uint32_t Mask(int prefix) { return prefix == 0 ? 0 : ~std::uint32_t(0) << (32 - prefix); }

// A wrong choice and what it is, so that the explanation speaks of the
// choices the candidate sees and of no others.
struct Wrong {
  // `what` completes a sentence that starts with the choice, as in "64 counts those two addresses
  // as hosts".
  std::string choice, what;
};

// A question with its right choice and its candidate wrong ones (the first
// three distinct ones are shown), the right one put at a random place.
struct Draft {
  std::string question, right, reason;
  // Four candidates are given so that one equal to the right answer or to an earlier candidate can
  // be dropped and three may still remain.
  std::vector<Wrong> wrong;
};

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  // Draws from lo to hi inclusive and needs hi >= lo; Int(0, 3) has four outcomes.
  int Int(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1)); }

  // A host address in one of the private ranges.
  std::uint32_t PrivateHost() {
    // The three private ranges 10/8, 172.16/12 and 192.168/16; the last octet stays within 1..254.
    switch (Int(0, 2)) {
      case 0:
        return (10u << 24) | (std::uint32_t(Int(0, 255)) << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
      case 1:
        return (172u << 24) | (std::uint32_t(Int(16, 31)) << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
      default:
        return (192u << 24) | (168u << 16) | (std::uint32_t(Int(0, 255)) << 8) | Int(1, 254);
    }
  }

  // Returns false, leaving `out` unwritten, when fewer than three usable wrong choices remain; the
  // caller then draws a new draft.
  bool Finish(Draft d, int category, BankQuestion& out) {
    std::vector<Wrong> shown;
    for (auto& w : d.wrong) {
      bool taken = w.choice == d.right ||
                   std::any_of(shown.begin(), shown.end(), [&](const Wrong& s) { return s.choice == w.choice; });
      if (!taken && shown.size() < 3) shown.push_back(w);
    }
    if (shown.size() < 3) return false;
    int place = Int(0, 3);
    // The wrong choices fill the other slots in order; with place 2 the answers are shown[0],
    // shown[1], right, shown[2].
    for (int c = 0, w = 0; c < 4; ++c) {
      out.answers[c] = c == place ? d.right : shown[w++].choice;
      out.right[c] = c == place;
    }
    out.question = d.question;
    out.explanation = d.reason + " The answer is " + d.right + ". Of the other choices, " + shown[0].choice + " " +
                      shown[0].what + "; " + shown[1].choice + " " + shown[1].what + "; and " + shown[2].choice + " " +
                      shown[2].what + ".";
    out.category = category;
    return true;
  }

  Draft Make(int kind) {
    // From 17 to 30, so the neighbouring prefixes used as wrong choices stay within 16..31, prefix
    // - 8 is at least 9, and even a /30 keeps two usable hosts.
    int prefix = Int(17, 30);
    std::uint32_t host = PrivateHost();
    std::uint32_t mask = Mask(prefix);
    std::uint32_t net = host & mask, bcast = net | ~mask;
    // A host that lands on the network or broadcast address is moved to net + 1, which is usable
    // for every prefix up to /30.
    if (host == net || host == bcast) host = net + 1;
    // The size of one subnet; for /26 the mask is 0xFFFFFFC0, ~mask is 63 and block is 64.
    std::uint32_t block = ~mask + 1;
    std::string p = "/" + std::to_string(prefix);
    std::string shorter = "/" + std::to_string(prefix - 1), longer = "/" + std::to_string(prefix + 1);
    switch (kind) {
      case 0: {
        // For /26: 2^6 - 2 = 62; the wrong choices are 64, 62 / 2 - 1 = 30 (the /27 count) and 62
        // * 2 + 2 = 126 (the /25 count), plus 61.
        long long hosts = (1ll << (32 - prefix)) - 2;
        return {"How many usable host addresses does a network with the prefix " + p + " provide?",
                std::to_string(hosts),
                "A " + p + " network leaves " + std::to_string(32 - prefix) + " host bits: 2^" +
                    std::to_string(32 - prefix) + " - 2 = " + std::to_string(hosts) +
                    ", since the network and the broadcast address cannot be given to a host.",
                {{std::to_string(hosts + 2), "counts those two addresses as hosts"},
                 {std::to_string(hosts / 2 - 1), "is the number for " + longer + ", one host bit fewer"},
                 {std::to_string(hosts * 2 + 2), "is the number for " + shorter + ", one host bit more"},
                 {std::to_string(hosts - 1), "takes off one address too many"}}};
      }
      case 1:
        return {"Which subnet does the host " + Dotted(host) + p + " belong to?",
                Dotted(net) + p,
                "The mask of " + p + " is " + Dotted(mask) + "; the subnets step by " + std::to_string(block) +
                    " addresses, and " + Dotted(host) + " lies in the block that starts at " + Dotted(net) + ".",
                {{Dotted(net + block) + p, "is the next block of that size, which starts above the host"},
                 {Dotted(net - block) + p, "is the block just below, which ends before the host"},
                 {Dotted(host) + p, "is the host's own address, not the start of its block"},
                 {Dotted(net + 2 * block) + p, "is a block two steps above the host"}}};
      case 2:
        return {
            "What is the broadcast address of the subnet of the host " + Dotted(host) + p + "?",
            Dotted(bcast),
            "The subnet of " + Dotted(host) + p + " runs from " + Dotted(net) + " to " + Dotted(bcast) +
                "; its last address is the broadcast address.",
            {{Dotted(bcast - 1), "is the last host address of the subnet"},
             {Dotted(net), "is the subnet address"},
             {Dotted(bcast + block), "is the broadcast address of the next block"},
             {Dotted(net | ~Mask(prefix + 1)), "ends only the first half of the subnet, as a " + longer + " would"}}};
      case 3:
        return {"Which subnet mask is written as " + p + " in prefix notation?",
                Dotted(mask),
                p + " sets the first " + std::to_string(prefix) + " bits of the mask: " + Dotted(mask) + ".",
                {{Dotted(Mask(prefix - 1)), "is the mask of " + shorter},
                 {Dotted(Mask(prefix + 1)), "is the mask of " + longer},
                 {Dotted(~mask), "is the inverse (wildcard) form of " + p},
                 {Dotted(Mask(prefix - 8)), "is the mask of /" + std::to_string(prefix - 8)}}};
      case 4:
        return {"What is the last usable host address of the subnet " + Dotted(net) + p + "?",
                Dotted(bcast - 1),
                "The subnet " + Dotted(net) + p + " ends with its broadcast address " + Dotted(bcast) +
                    "; the address just below it is the highest a host can use.",
                {{Dotted(bcast), "is the broadcast address, which no host may take"},
                 {Dotted(net + 1), "is the first usable host address"},
                 {Dotted(bcast + 1), "is the address of the next subnet, outside this one"},
                 {Dotted(bcast - 2), "is a host address of the subnet, but not the last"}}};
      case 5: {
        // For example, bigger 20 and prefix 24 borrow 4 bits, giving 16; when bits is 2, subnets -
        // 2 equals bits, and Finish drops that duplicate.
        int bigger = Int(8, prefix - 2 < 8 ? 8 : prefix - 2), bits = prefix - bigger;
        if (bits < 1) bits = 1, bigger = prefix - 1;
        long long subnets = 1ll << bits;
        return {"A network with the prefix /" + std::to_string(bigger) + " is divided into subnets of " + p +
                    ". How many subnets does that give?",
                std::to_string(subnets),
                "Going from /" + std::to_string(bigger) + " to " + p + " borrows " + std::to_string(bits) +
                    " bits, and 2^" + std::to_string(bits) + " = " + std::to_string(subnets) + ".",
                {{std::to_string(subnets - 2), "takes off two subnets, as an old rule did"},
                 {std::to_string(bits), "is the number of borrowed bits, not 2 to that power"},
                 {std::to_string(subnets * 2), "counts one borrowed bit too many"},
                 {std::to_string(subnets + 1), "counts one subnet too many"}}};
      }
      case 6:
        return {"Which wildcard mask makes an access list entry for " + Dotted(net) +
                    " match every address of the subnet " + Dotted(net) + p + "?",
                Dotted(~mask),
                "A wildcard mask is the inverse of the subnet mask: 255.255.255.255 - " + Dotted(mask) + " = " +
                    Dotted(~mask) + ".",
                {{Dotted(mask), "is the subnet mask itself"},
                 {Dotted(~Mask(prefix - 1)), "is the wildcard mask of " + shorter + ", twice as many addresses"},
                 {Dotted(~Mask(prefix + 1)), "is the wildcard mask of " + longer + ", half of the subnet"},
                 {"0.0.0.0", "matches a single address"}}};
      default: {
        // The smallest subnet for a number of hosts: a prefix of /20 to /29.
        int fit = Int(20, 29);
        // For fit 26, most is 62 and fewer is 30, so hosts is drawn from 31..62: too many for /27
        // but within /26.
        long long most = (1ll << (32 - fit)) - 2, fewer = (1ll << (31 - fit)) - 2;
        long long hosts = Int(static_cast<int>(fewer) + 1, static_cast<int>(most));
        std::string f = "/" + std::to_string(fit);
        return {"A subnet must hold " + std::to_string(hosts) +
                    " hosts. Which prefix gives the smallest subnet that holds them?",
                f,
                std::to_string(hosts) + " hosts and the subnet and broadcast addresses need " +
                    std::to_string(hosts + 2) + " addresses, so " + std::to_string(32 - fit) + " host bits: 2^" +
                    std::to_string(32 - fit) + " - 2 = " + std::to_string(most) + " usable addresses, and 32 - " +
                    std::to_string(32 - fit) + " = " + std::to_string(fit) + ".",
                {{"/" + std::to_string(fit + 1), "leaves only " + std::to_string(fewer) + " usable addresses, too few"},
                 {"/" + std::to_string(fit - 1), "holds them too, but is twice the size of " + f},
                 {"/" + std::to_string(32 - fit), "is the number of host bits, not the prefix length"},
                 {"/" + std::to_string(fit - 2), "holds them too, but is four times the size of " + f}}};
      }
    }
  }

 private:
  // Seeded once; every draw, including the ones Finish makes, comes from this engine in call
  // order, so the same seed and the same rejections give the same questions.
  std::mt19937 rng_;
};

}  // namespace

// `seen` also stops the same text from repeating within one call, because each accepted text is
// inserted before the next draft is made.
std::vector<BankQuestion> AddressQuestions(int count, int category, std::uint32_t seed, std::set<std::string>& seen,
                                           const std::function<bool(const BankQuestion&)>& unwanted) {
  Generator gen(seed);
  std::vector<BankQuestion> out;
  // `n` counts attempts, and the loop gives up after count * 100 of them; since the kind follows
  // out.size(), a rejected draft is retried as the same kind with new random numbers.
  for (int n = 0; static_cast<int>(out.size()) < count; ++n) {
    if (n > count * 100) throw std::runtime_error("cannot make enough distinct addressing questions");
    Draft d = gen.Make(static_cast<int>(out.size() % kAddressQuestionKinds));
    // This checks the text before Finish draws a slot, so a text already seen uses no further
    // random numbers.
    if (seen.count(d.question)) continue;
    BankQuestion q;
    if (!gen.Finish(std::move(d), category, q)) continue;
    if (unwanted && unwanted(q)) continue;
    seen.insert(q.question);
    out.push_back(std::move(q));
  }
  return out;
}

}  // namespace vantrydb
