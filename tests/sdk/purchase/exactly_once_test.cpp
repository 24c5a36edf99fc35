// Whatever is killed, lost or repeated, a purchase that was paid puts its goods into the saved profile exactly once,
// and is then finished and consumed. One driver tries every moment.

#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "sdk/events/events.h"
#include "sdk/profile/profile_hub.h"
#include "tests/sdk/purchase/shop.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;
using Sandbox::Fault;

/// The moment at which a run ends, counted from the player's tap or from the start of a relaunch.
struct Kill {
    enum Kind { AfterFrame, BeforeCommit, AfterCommit };

    Kind kind = AfterFrame;
    int number = 0;
};

constexpr int RunFrames = 40;
constexpr Kill AtTheEnd{Kill::AfterFrame, RunFrames};

/// The real store, with the power to end the run at a commit. The frame cannot be stopped there, so from that moment on
/// it is cut off from the world instead: no commit is made, no request leaves, and the store's ledger is put back.
class MortalStore final : public PreferenceStore {
public:
    explicit MortalStore(TestApp& app) : _app(app), _real(OpenSqliteStore(app.DataFolder())) {}

    PreferenceMap Load() override { return _real->Load(); }

    void Commit(const PreferenceMap& changes) override {
        if (_dead) return;
        const bool fatal = _kill.kind != Kill::AfterFrame && _commits++ == _kill.number;
        if (!fatal || _kill.kind == Kill::AfterCommit) _real->Commit(changes);
        if (!fatal) return;
        _ledger = std::filesystem::exists(Ledger()) ? ReadFile(Ledger()) : "";
        _app.device->online = false;
        _dead = true;
    }

    void Arm(Kill kill) { _kill = kill; }
    bool IsDead() const { return _dead; }

    void Bury() {
        _app.Kill();
        if (_dead) WriteFile(Ledger(), _ledger);
        _app.device->online = true;
    }

private:
    std::filesystem::path Ledger() const { return _app.DataFolder() / Sandbox::SimulatedStore::LedgerName; }

    TestApp& _app;
    std::shared_ptr<PreferenceStore> _real;
    Kill _kill;
    int _commits = 0;
    Bytes _ledger;
    std::atomic<bool> _dead = false;
};

/// What the game does about leftovers when it starts.
enum class Habit { RecoversWithDefault, RecoversWithOwnCallback, PlayerBuysAgain };
BOOST_DESCRIBE_ENUM(Habit, RecoversWithDefault, RecoversWithOwnCallback, PlayerBuysAgain)

class Driver {
public:
    explicit Driver(Habit habit) : _habit(habit) {
        _shop.app.onLaunch.Add([this](Engine& engine) {
            _store = std::make_shared<MortalStore>(_shop.app);
            _store->Arm(_nextKill);
            engine.Provide<PreferenceStore>(_store);
        });
        _shop.Open();
        _shop.app.StepFrames(10);
        Profile::ProfileHub::Instance().SaveToLocal(true);
    }

    void Inject(const Fault& fault) { _shop.Server().Inject(fault); }

    /// The two answer whether the kill found anything still going on.
    bool BuyUntil(Kill kill) {
        _store->Arm(kill);
        _shop.Buy();
        return RunUntil(kill);
    }

    bool RelaunchUntil(Kill kill) {
        _nextKill = kill;
        _shop.Launch();
        EXPECT_LE(_shop.Balance(), 100 * Payments());
        if (_habit == Habit::RecoversWithDefault) _shop.Hub().SetDefaultPurchaseAction(_shop.Listener("default"));
        UtilsEvent::Subscribe<EventIAPInitialized>([this](const EventIAPInitialized&) { PickUpLeftovers(); });
        _shop.StartStore();
        return RunUntil(kill);
    }

    /// Gives the game undisturbed runs, and then looks at what is on the disk, in the store and on the server.
    void ExpectThePromiseKept() {
        _shop.Server().ClearFaults();
        RelaunchUntil(AtTheEnd);
        // Without a default callback, the first of them may only learn of the payment.
        if (_habit == Habit::RecoversWithOwnCallback) RelaunchUntil(AtTheEnd);

        _shop.Launch();
        EXPECT_EQ(_shop.Balance(), 100 * Payments());
        EXPECT_EQ(_shop.RevenueCents(), 99U * Payments());
        EXPECT_EQ(_shop.UnconsumedPayments(), 0);
        EXPECT_TRUE(_shop.StoredStatus() == "none" || _shop.StoredStatus() == "Prepared") << _shop.StoredOrders();
        const auto orders = _shop.Server().Players().at(0).orders;
        EXPECT_EQ(std::ranges::count(orders, Protocol::OrderStatus::FinishedOrder, &Sandbox::Player::Order::status),
                  Payments());
    }

    int Payments() { return static_cast<int>(_shop.Store().Transactions().size()); }

private:
    void PickUpLeftovers() {
        if (_habit == Habit::PlayerBuysAgain) return _shop.Buy();
        _shop.Hub().TryVerifyUnfinishedOrdersAgain(_habit == Habit::RecoversWithDefault ? nullptr
                                                                                        : _shop.Listener("recovery"));
    }

    bool RunUntil(Kill kill) {
        const int frames = kill.kind == Kill::AfterFrame ? kill.number : RunFrames;
        for (int frame = 0; frame < frames && !_store->IsDead(); ++frame) _shop.app.Step();
        const bool unfinished = _shop.TakeResults().empty() || _shop.StoredStatus() != "none";
        _store->Bury();
        return kill.kind == Kill::AfterFrame ? unfinished && frames < RunFrames : _store->IsDead();
    }

    Habit _habit;
    Shop _shop;
    Kill _nextKill;
    std::shared_ptr<MortalStore> _store;
};

/// Plays `story` with ever later kills of one kind, until one comes too late to matter. Answers how many did matter.
int ForEveryMoment(Kill::Kind kind, const Delegate<bool(Kill)>& story) {
    constexpr std::array Names{"after frame", "before commit", "after commit"};
    for (int number = 0;; ++number) {
        SCOPED_TRACE(Format("killed {0} {1}", Names.at(kind), number));
        if (!story({kind, number}) || testing::Test::HasFailure()) return number;
    }
}

class ExactlyOnce : public testing::TestWithParam<Habit> {};

INSTANTIATE_TEST_SUITE_P(Purchase, ExactlyOnce,
                         testing::Values(Habit::RecoversWithDefault, Habit::RecoversWithOwnCallback,
                                         Habit::PlayerBuysAgain),
                         [](const auto& info) { return ToText(info.param); });

TEST_P(ExactlyOnce, KilledAtEveryFrameAndEveryCommit) {
    for (const Kill::Kind kind : {Kill::AfterFrame, Kill::BeforeCommit, Kill::AfterCommit}) {
        const int moments = ForEveryMoment(kind, [](Kill kill) {
            Driver driver(GetParam());
            const bool struck = driver.BuyUntil(kill);
            driver.ExpectThePromiseKept();
            EXPECT_TRUE(struck || driver.Payments() > 0);
            return struck;
        });
        EXPECT_GE(moments, 5) << "A purchase has more steps than that";
    }
}

TEST_P(ExactlyOnce, EachRequestOrAnswerIsLostOrRepeated) {
    for (const char* request : {"PrepareOrderRequest", "VerifyOrderRequest", "FinishOrderRequest"}) {
        for (const Fault::Kind kind : {Fault::Disconnect, Fault::LoseAnswer, Fault::Repeat, Fault::Silence}) {
            for (const int times : {1, Fault::Always}) {
                SCOPED_TRACE(Format("{0}: fault {1}, {2} times", request, kind, times));
                Driver driver(GetParam());
                driver.Inject({.request = request, .kind = kind, .times = times});
                driver.BuyUntil(AtTheEnd);
                driver.ExpectThePromiseKept();
            }
        }
    }
}

TEST(ExactlyOnceTwoBlows, AnAnswerIsLostAndThenTheAppIsKilled) {
    for (const char* request : {"VerifyOrderRequest", "FinishOrderRequest"}) {
        SCOPED_TRACE(request);
        ForEveryMoment(Kill::AfterCommit, [&](Kill kill) {
            Driver driver(Habit::RecoversWithDefault);
            driver.Inject({.request = request, .kind = Fault::LoseAnswer});
            const bool struck = driver.BuyUntil(kill);
            driver.ExpectThePromiseKept();
            return struck;
        });
    }
}

TEST(ExactlyOnceTwoBlows, TheRecoveryIsKilledAtEveryCommitToo) {
    ForEveryMoment(Kill::AfterCommit, [](Kill first) {
        bool firstStruck = false;
        ForEveryMoment(Kill::AfterCommit, [&](Kill second) {
            Driver driver(Habit::RecoversWithDefault);
            firstStruck = driver.BuyUntil(first);
            const bool struck = driver.RelaunchUntil(second);
            driver.ExpectThePromiseKept();
            return struck;
        });
        return firstStruck;
    });
}

}  // namespace
}  // namespace Mirel::Testing
