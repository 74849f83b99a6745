// The desktop host: its answers, the calls the game made to it, and the test store.
#include "command_sets.h"
#include "command_support.h"
#include "engine/purchase_service.h"
#include "session.h"

#include <functional>

namespace harness {
namespace {

// Plays the outside world for a scenario: sets what the host and the test store answer, and checks
// what the game asked of them. The setting commands hold once the instruction has been passed on,
// without checking how the game reacts. Those for the store are built by toldTheTestStore, which
// wraps a small function into a handler. The bridge checks read the host's calls from
// session.checkedHostCalls on; expectBridge moves that index on a match, and expectNoBridge leaves
// it.
constexpr std::size_t kShownCalls = 8;

Outcome network(Session& session, const Arguments& args) {
  const std::string& state = args.text(0);
  // For auto an empty optional is passed, which means no override; on passes true and off passes
  // false. The second branch names the optional type because nullopt and a plain bool have no
  // common type.
  session.host().setNetworkOverride(state == "auto" ? std::nullopt
                                                    : std::optional<bool>(state == "on"));
  return Outcome::held();
}

Outcome video(Session& session, const Arguments& args) {
  // Holding here says just that the result was handed to the host; what the game makes of it needs
  // an expectation of its own.
  session.host().deliverVideoResult(static_cast<int>(args.integer(0)),
                                    static_cast<int>(args.integer(1)));
  return Outcome::held();
}

Outcome share(Session& session, const Arguments& args) {
  session.host().deliverShareResult(static_cast<int>(args.integer(0)));
  return Outcome::held();
}

Outcome notTheTestStore() {
  return Outcome::error("the purchase service in use is not the test store");
}

/// A command that tells the test store what to do.
Handler toldTheTestStore(std::function<void(engine::SimulatedStore&, const Arguments&)> tell) {
  // The function is moved into the handler, which stays in the command table long after this call
  // has returned.
  return [tell = std::move(tell)](Session& session, const Arguments& args) {
    // The store is looked up on each run, since no session is at hand when the table is filled. A
    // null store ends in an error before tell is reached, so tell can rely on its reference.
    engine::SimulatedStore* store = session.purchases();
    if (store == nullptr) return notTheTestStore();
    tell(*store, args);
    return Outcome::held();
  };
}

void setNextAnswer(engine::SimulatedStore& store, const Arguments& args) {
  const std::string& answer = args.text(0);
  // The parameter's choices let through success, fail and cancel, so the last branch stands for
  // cancel. A choice added to the iap command without a branch here would be taken as cancel.
  store.setNextAnswer(answer == "success" ? engine::SimulatedStore::Answer::Success
                      : answer == "fail"  ? engine::SimulatedStore::Answer::Fail
                                          : engine::SimulatedStore::Answer::Cancel);
}

Outcome expectUnfinished(Session& session, const Arguments& args) {
  engine::SimulatedStore* store = session.purchases();
  if (store == nullptr) return notTheTestStore();
  std::vector<std::string> orders;
  for (const engine::Purchase& purchase : store->unfinished()) {
    orders.push_back(purchase.orderId + " " + purchase.productId);
  }
  // N is a count parameter and so not negative, which lets the cast keep its value. The number of
  // purchases is compared, not which ones they are; the orders and products are collected for the
  // failure message.
  if (orders.size() == std::size_t(args.integer(0))) return Outcome::held();
  return Outcome::failed(std::to_string(args.integer(0)) + " unfinished purchases",
                         listText(orders, kShownCalls, "none"));
}

std::vector<std::string> uncheckedCalls(Session& session) {
  std::vector<std::string> texts;
  const auto& calls = session.host().calls();
  for (std::size_t i = session.checkedHostCalls; i < calls.size(); ++i) {
    texts.push_back(calls[i].text());
  }
  return texts;
}

Outcome expectBridge(Session& session, const Arguments& args) {
  // Name and arguments are compared together. Without ARG words the wanted argument list is empty,
  // which asks for a call without arguments rather than for any call of that name.
  const desktop_host::HostCall wanted{args.text(0), args.textsFrom(1)};
  const auto& calls = session.host().calls();
  for (std::size_t i = session.checkedHostCalls; i < calls.size(); ++i) {
    if (calls[i] == wanted) {
      // Calls skipped on the way to the match count as checked too. With calls A, B, C and the
      // index at 0, expecting B sets it to 2, and A can no longer be expected. A failure leaves
      // the index alone.
      session.checkedHostCalls = i + 1;
      return Outcome::held();
    }
  }
  return Outcome::failed(
      "a call " + wanted.text(),
      "calls not yet checked: " + listText(uncheckedCalls(session), kShownCalls, "none"));
}

Outcome expectNoBridge(Session& session, const Arguments& args) {
  const auto& calls = session.host().calls();
  for (std::size_t i = session.checkedHostCalls; i < calls.size(); ++i) {
    // Compares the name alone, so a call with any arguments breaks the expectation, unlike in
    // expectBridge.
    if (calls[i].name == args.text(0)) {
      return Outcome::failed("no call " + args.text(0), calls[i].text());
    }
  }
  return Outcome::held();
}

}  // namespace

void addHostCommands(CommandTable& table) {
  table.add({"host network",
             {choice("STATE", {"on", "off", "auto"})},
             network,
             "what the network check reports (auto: whether the time server answers)"});
  table.add({"host video",
             {integer("CODE"), integer("AMOUNT")},
             video,
             "the host reports a video result from a thread of its own"});
  table.add({"host share",
             {integer("RESULT")},
             share,
             "the host reports a share result from a thread of its own"});
  table.add({"iap",
             {choice("ANSWER", {"success", "fail", "cancel"})},
             toldTheTestStore(setNextAnswer),
             "the test store's answer to the next purchase"});
  // The longest name that begins a line wins, so iap hold is found here and hold is not read as an
  // ANSWER of the plain iap command.
  table.add({"iap hold",
             {},
             toldTheTestStore(
                 [](engine::SimulatedStore& store, const Arguments&) { store.holdNextPurchase(); }),
             "the test store leaves the next purchase asked: neither paid nor answered"});
  table.add({"iap answer",
             {},
             toldTheTestStore(
                 [](engine::SimulatedStore& store, const Arguments&) { store.answerHeld(); }),
             "the test store answers the held purchases now (paid; heard on the next frame)"});
  table.add({"iap lose finishes",
             {},
             toldTheTestStore(
                 [](engine::SimulatedStore& store, const Arguments&) { store.loseFinishes(); }),
             "until the next launch, the game's finishes of purchases never reach the test store"});
  table.add({"expect iap unfinished",
             {count("N")},
             expectUnfinished,
             "the test store holds N paid purchases the game has not finished"});
  table.add({"expect bridge",
             {word("NAME"), repeated(word("ARG"))},
             expectBridge,
             "an unchecked host call NAME with these arguments; it and all before are checked"});
  table.add({"expect nobridge", {word("NAME")}, expectNoBridge, "no unchecked host call is NAME"});
}

}  // namespace harness
