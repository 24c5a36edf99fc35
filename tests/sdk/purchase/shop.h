#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sandbox/packages/simulated_store.h"
#include "sandbox/server/game_server.h"
#include "sdk/purchase/purchase_hub.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {

/// The least of a game that sells coins: it signs in, and gives 100 coins for each purchase.
class Shop {
public:
    inline static const std::string Coins = "coins_100";
    inline static const std::string Gems = "gems_10";

    /// Launches the app and starts the hubs, but not the store.
    void Launch();
    /// The same, and waits until the store has started and the player is signed in.
    void Open(bool withDefaultCallback = false);
    void Reopen(bool withDefaultCallback = false);
    void StartStore();

    /// A callback that delivers, flushes as a careful game would, and notes what it heard in `results`:
    /// "<name> <product> ok <user data>", with the reason in place of "ok" for a failure.
    MirelSDK::PurchaseAction Listener(std::string name);
    void Buy(const std::string& productId = Coins);
    /// Runs for longer than any purchase takes.
    void Settle() { app.StepFrames(40); }

    MirelSDK::PurchaseHub& Hub();
    Sandbox::SimulatedStore& Store() { return *app.packages.store; }
    Sandbox::GameServer& Server();

    int Balance();
    void AddCoins(int amount);
    uint64_t RevenueCents();
    /// The stored table, and the name of one order's status in it: "none" when the product has no order.
    std::string StoredOrders();
    std::string StoredStatus(const std::string& productId = Coins);
    int UnconsumedPayments();

    std::vector<std::string> TakeResults() { return std::exchange(_results, {}); }

    TestApp app{TestApp::Start::Stopped};

private:
    std::vector<std::string> _results;
};

}  // namespace Mirel::Testing
