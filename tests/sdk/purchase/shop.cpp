/*
 * Plays a minimal game against a simulated store and server, so that a test can compare what the
 * callbacks reported with what the profile, the stored orders and the store hold. Launch sets up
 * the hubs that the other methods look up, so it has to run first; Open adds the store and waits
 * for it and the sign-in. Purchase outcomes arrive through Listener, which notes each one as text
 * and, on success, adds coins and saves.
 */
#include "tests/sdk/purchase/shop.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "sdk/account/passport_hub.h"
#include "sdk/core/utils_time.h"
#include "sdk/hubs/hubs.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/standard_sections.h"
#include "sdk/services/service_hub.h"
#include "tests/support/test_network.h"

namespace Mirel::Testing {

using namespace MirelSDK;
using namespace MirelSDK::Profile;

namespace {

auto& Items() { return *ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->ItemDataDic; }

}  // namespace

void Shop::Launch() {
    app.Launch();
    app.GetEngine().EveryFrame(FramePhase::InputFilter, [] {
        UtilsTime::Update();
        ProfileHub::Instance().Update(Engine::Current().DeltaTime());
        PassportHub::Instance().Update(Engine::Current().DeltaTime());
    });
    UtilsTime::Init();
    ProfileHub::Instance().Init(CreateStandardSections());
    ServiceHub::Instance().Init();
    Hubs::Instance().Init();
    PassportHub::Instance().Init();
    PassportHub::Instance().Login(nullptr, nullptr, "first login");
}

void Shop::StartStore() { Hub().Init({{Coins, Gems}}, {}, {}); }

void Shop::Open(bool withDefaultCallback) {
    Launch();
    // Set before the store starts, so that a purchase reported during start-up already has a
    // listener.
    if (withDefaultCallback) Hub().SetDefaultPurchaseAction(Listener("default"));
    StartStore();
    // On a timeout ASSERT_TRUE returns from this method only; the calling test carries on with a
    // failure recorded.
    ASSERT_TRUE(app.RunUntil([&] { return Hub().IsInitialized() && PassportHub::Instance().IsLogin(); }));
}

void Shop::Reopen(bool withDefaultCallback) {
    app.Kill();
    Open(withDefaultCallback);
}

PurchaseAction Shop::Listener(std::string name) {
    // Captures the Shop by pointer, so the Shop must outlive every callback it hands out.
    return [this, name](bool success, const std::string& productId, const ProductPtr&, const std::string&,
                        PurchaseFailureReason reason, bool, const std::string& userData) {
        // A purchase through Buy gives "launch coins_100 ok gift"; with no user data, Trim drops
        // the trailing space.
        _results.emplace_back(
            Trim(Format("{0} {1} {2} {3}", name, productId, success ? "ok" : ToText(reason), userData)));
        if (!success) return;
        // The amount is the same for any product, so a balance of 200 from purchases alone means
        // two deliveries.
        AddCoins(100);
        ProfileHub::Instance().SaveToLocal(true);
    };
}

void Shop::Buy(const std::string& productId) { Hub().LaunchPurchase(productId, "0.99", Listener("launch"), "gift"); }

PurchaseHub& Shop::Hub() { return *Hubs::Instance().PurchaseHub(); }

Sandbox::GameServer& Shop::Server() { return *app.network->server; }

// Checks for the key first, because indexing a missing one throws.
int Shop::Balance() { return Items().ContainsKey(ITEMID::COIN) ? Items()[ITEMID::COIN]->Count.Get() : 0; }

void Shop::AddCoins(int amount) {
    if (!Items().ContainsKey(ITEMID::COIN)) Items().Add(ITEMID::COIN, std::make_shared<ItemData>());
    Items()[ITEMID::COIN]->Count += amount;
}

uint64_t Shop::RevenueCents() { return ProfileHub::Instance().GetProfile<ProfileCommon>()->RevenueUSDCents; }

std::string Shop::StoredOrders() { return Preferences::Current().GetString("UNFINISHED_ORDERS_DICT_KEY", "{}"); }

std::string Shop::StoredStatus(const std::string& productId) {
    const auto order = JsonNode::Parse(StoredOrders(), "orders").Find(productId);
    return order ? ToText(order->At("Status").As<PurchaseStatus>()) : "none";
}

int Shop::UnconsumedPayments() {
    return static_cast<int>(
        std::ranges::count(Store().Transactions(), false, &Sandbox::SimulatedStore::Transaction::confirmed));
}

}  // namespace Mirel::Testing
