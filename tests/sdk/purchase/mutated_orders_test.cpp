#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "platform/engine/engine.h"
#include "sdk/account/passport_hub.h"
#include "sdk/core/debug_log.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/purchase/order_table.h"
#include "tests/sdk/purchase/shop.h"
#include "tests/support/analytics_log.h"
#include "tests/support/mutator.h"
#include "tests/support/test_network.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;
using Platform::Preferences;
using Sandbox::Fault;

TEST(MutatedOrders, TheStoreStartsAndNoPaymentIsDeliveredTwice) {
    int delivered = 0;
    ForEachSeed(30, [&](Mutator& mutator) {
        Shop shop;
        shop.Open();
        shop.Buy();
        ASSERT_TRUE(shop.app.RunUntil([&] { return shop.StoredStatus() == "BeforeVerified"; }));
        Preferences::Current().SetString(OrderTable::UNFINISHED_ORDERS_DICT_KEY,
                                         mutator.MutateJson(shop.StoredOrders()));
        Preferences::Current().Flush();

        for (int launch = 0; launch < 2; ++launch) {
            shop.Reopen(true);
            shop.Settle();
        }
        EXPECT_LE(shop.Balance(), 100);
        delivered += shop.Balance();
    });
    EXPECT_GT(delivered, 0);
}

/// A player who buys on sheets that wait, while the store reports old payments again, the app is killed or updated from
/// a version that kept no list of finished payments, the server may name payments by ids of its own, and answers are
/// lost. After every frame, each payment that the player made has been delivered at most once, none has been consumed
/// without its goods, and no payment that the device finished since its update has been sent to the server again. Once
/// the faults are over, a recovery delivers every payment without waiting for another launch.
class Player {
public:
    explicit Player(Mutator& dice) : _dice(dice), _withDefault(dice.OneIn(2)) {
        _shop.Server().Configure([&](Sandbox::ServerSettings& settings) {
            settings.ownTransactionIds = dice.OneIn(2);
            Note(settings.ownTransactionIds ? "plays with a server that names payments its own way"
                                            : "plays with a server that names payments as the store does");
        });
        Relaunch();
    }

    void Move() {
        switch (_dice.Below(11)) {
            case 0:
            case 1:
            case 2:
                Store().sheetsWait = !_dice.OneIn(3);
                Note(Store().sheetsWait ? "taps buy, and is shown a sheet" : "taps buy, and pays at once");
                _shop.Hub().LaunchPurchase(Shop::Coins, "0.99", {this, &Player::Deliver});
                break;
            case 3:
                Note("pays on the sheet");
                Store().PayOnSheet();
                break;
            case 4:
            case 5:
            case 6:
                ReportAnOldPayment();
                break;
            case 7:
                if (_dice.OneIn(2)) Update();
                Note("is killed and launched");
                Relaunch();
                break;
            case 8:
                Note("recovers");
                _shop.Hub().TryVerifyUnfinishedOrdersAgain({this, &Player::Deliver});
                break;
            case 9:
                _shop.app.network->latencySeconds = _dice.OneIn(2) ? 1 : 0;
                Note(Format("has a latency of {0} s", _shop.app.network->latencySeconds));
                break;
            default: {
                const Fault fault{.request = _dice.OneIn(2) ? "VerifyOrderRequest" : "FinishOrderRequest",
                                  .kind = _dice.OneIn(2) ? Fault::LoseAnswer : Fault::Disconnect};
                Note(Format("will have a {0} {1}", fault.request,
                            fault.kind == Fault::LoseAnswer ? "answered, and the answer lost" : "dropped"));
                _shop.Server().Inject(fault);
            }
        }
        Pass(static_cast<int>(_dice.Below(8)));
    }

    /// Pays on any sheet that is open, and gives the game quiet runs that pick up what is left.
    void Settle() {
        Note("is left to settle");
        Store().PayOnSheet();
        _shop.Server().ClearFaults();
        _shop.app.network->latencySeconds = 0;
        Pass(120);  // Until every request in flight has ended.
        Note("recovers");
        _shop.Hub().TryVerifyUnfinishedOrdersAgain({this, &Player::Deliver});
        Pass(60);
        EXPECT_EQ(_delivered.size(), Store().Transactions().size()) << "A payment waits for the next launch";
        for (int run = 0; run < 2; ++run) {
            _withDefault = true;
            Relaunch();
            _shop.Hub().TryVerifyUnfinishedOrdersAgain();
            Pass(60);
        }
        EXPECT_EQ(_delivered.size(), Store().Transactions().size()) << "A payment is lost";
        EXPECT_EQ(_shop.UnconsumedPayments(), 0);
    }

    const std::string& Diary() const { return _diary; }

private:
    Sandbox::SimulatedStore& Store() { return _shop.Store(); }

    void Relaunch() {
        if (_shop.app.IsRunning()) _shop.app.Kill();
        _shop.Launch();
        Platform::Engine::Current().Provide<DebugLog>(
            std::make_shared<DebugLog>([this](LogLevel, std::string_view text) {
                if (text.starts_with("[PurchaseHub]")) Note(Format("logs {0}", text));
            }));
        if (_withDefault) _shop.Hub().SetDefaultPurchaseAction({this, &Player::Deliver});
        _shop.StartStore();
        for (int frame = 0; frame < 600 && !(_shop.Hub().IsInitialized() && PassportHub::Instance().IsLogin()); ++frame)
            Pass(1);
    }

    void Update() {
        Note("is updated from a version that kept no list of finished payments");
        Preferences::Current().DeleteKey(OrderTable::FINISHED_TRANSACTIONS_KEY);
        Preferences::Current().Flush();
        _forgotten.merge(_finished);
    }

    void ReportAnOldPayment() {
        std::vector<Sandbox::SimulatedStore::Transaction> consumed;
        std::ranges::copy_if(Store().Transactions(), std::back_inserter(consumed),
                             &Sandbox::SimulatedStore::Transaction::confirmed);
        if (consumed.empty()) return;
        const auto& repeated = _dice.Pick(consumed);
        Note("has the store report " + repeated.id + " again");
        Store().ReportAgain(repeated);
    }

    void Deliver(bool success, const std::string&, const ProductPtr& product, const std::string&, PurchaseFailureReason,
                 bool, const std::string&) {
        if (!success) return;
        Note("delivers " + product->transactionID);
        _delivered.push_back(product->transactionID);
        _shop.AddCoins(100);
        Profile::ProfileHub::Instance().SaveToLocal(true);
    }

    void Pass(int frames) {
        for (int frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
            _shop.app.Step();
            ++_frames;
            Check();
        }
    }

    void Check() {
        // Sent to the server in this frame, when it was finished before.
        for (const auto& [package, call, name, values] : TakeAnalytics(_shop.app, "ThinkingAnalytics")) {
            if (name != "PurchaseStep" || values.Find("step")->ToString() != "BeginVerifyOrder" ||
                values.Find("subStep")->ToString() != "2")
                continue;
            const std::string id = values.Find("transactionId")->ToString();
            EXPECT_FALSE(_finished.contains(id)) << id << " was finished, and is verified again";
        }

        const std::set<std::string> delivered(_delivered.begin(), _delivered.end());
        EXPECT_EQ(delivered.size(), _delivered.size()) << "A payment is delivered twice";
        EXPECT_EQ(_shop.Balance(), 100 * static_cast<int>(_delivered.size()));
        for (const auto& [id, productId, confirmed] : Store().Transactions()) {
            EXPECT_TRUE(!confirmed || delivered.contains(id)) << id << " is consumed without its goods";
            if (confirmed && !_forgotten.contains(id)) _finished.insert(id);
        }
    }

    void Note(std::string_view what) { _diary += fmt::format("{:6} {}\n", _frames, what); }

    Mutator& _dice;
    bool _withDefault;
    Shop _shop;
    std::vector<std::string> _delivered;
    std::set<std::string> _forgotten;  ///< The payments that the device finished before its last update.
    std::set<std::string> _finished;   ///< The payments that it has finished since, as of the last frame.
    int _frames = 0;
    std::string _diary;  ///< What has happened, a line for each move.
};

TEST(MutatedOrders, StrangeRepeatsLeaveEachPaymentOnASheetToBeDeliveredOnce) {
    ForEachSeed(40, [](Mutator& dice) {
        Player player(dice);
        for (int move = 0; move < 60 && !testing::Test::HasFailure(); ++move) player.Move();
        if (!testing::Test::HasFailure()) player.Settle();
        if (testing::Test::HasFailure()) ADD_FAILURE() << "The player:\n" << player.Diary();
    });
}

}  // namespace
}  // namespace Mirel::Testing
