/*
 * Runs purchases through a simulated store and server and compares four views of the outcome: what
 * the callbacks heard, what analytics recorded, what the stored order table holds and which
 * payments are still unconsumed. The usual path is to open the shop, set up faults, buy, let
 * things settle and then take the results. An order goes from Prepared through BeforeVerified,
 * Verified and Rewarded until it leaves the table, and many tests halt it at one of these statuses
 * to kill, recover or repeat something there. Taking results or reports also empties them, so a
 * check sees only what came since the previous take, and a leftover would turn up in the next one.
 */
#include "sdk/purchase/purchase_hub.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "proto/purchase.pb.h"
#include "sandbox/packages/courier.h"
#include "sdk/events/events.h"
#include "sdk/hubs/hubs.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/purchase/order_table.h"
#include "tests/sdk/purchase/shop.h"
#include "tests/support/analytics_log.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_disk.h"
#include "tests/support/test_network.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;
using Sandbox::Fault;
using Texts = std::vector<std::string>;

// The fixture is the shop itself, so tests call Buy, Settle or Reopen directly. GoogleTest builds
// a new fixture for each test, hence orders, payments and balances carry over between the rounds
// of a loop inside a test, but not from one test to the next.
class Purchases : public testing::Test, public Shop {
protected:
    /// What analytics has heard since the last call: "BeginPurchase/1" for a step, "FinishOrder -11" for an error.
    Texts TakeReports(bool errorsOnly = false) {
        Texts reports;
        // The log is taken whole whichever kind is asked for. After TakeErrors the steps heard so
        // far are gone too, so a test that wants both must call TakeReports, which lists errors
        // and steps together in the order they were recorded.
        for (const auto& [package, call, name, values] : TakeAnalytics(app, "ThinkingAnalytics")) {
            const auto text = [&values = values](const char* key) { return values.Find(key)->ToString(); };
            if (name == "PurchaseError") reports.push_back(text("step") + " " + text("code"));
            if (errorsOnly) continue;
            if (name == "PurchaseStep") reports.push_back(text("step") + "/" + text("subStep"));
            if (name == "PurchaseConfirm" || name == "purchase") reports.push_back(name);
        }
        return reports;
    }
    Texts TakeErrors() { return TakeReports(true); }

    // Makes the server answer the next `times` requests of this name with `code`; later ones are
    // answered normally. It has to be called before the purchase or recovery that sends the
    // request.
    void Answer(const char* request, ErrorCode code, int times = 1) {
        Server().Inject({.request = request, .kind = Fault::Code, .times = times, .code = code});
    }

    /// Pays for the product, and leaves its order where it is when the server cannot be reached for `request`.
    void StallAt(const char* request, const std::string& productId = Coins) {
        // The fault holds for as long as the purchase runs, so that retries fail as well, and is
        // lifted before the return so that the test's next request gets through. Stalled at
        // VerifyOrderRequest, the order stays BeforeVerified with nothing delivered; stalled at
        // FinishOrderRequest, it stays Rewarded and its 100 coins have already been given.
        Server().Inject({.request = request, .times = Fault::Always});
        Buy(productId);
        Settle();
        Server().ClearFaults();
        TakeResults();
        TakeReports();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run and may fail as a consequence.
    void RunUntilStatus(const char* status) {
        ASSERT_TRUE(app.RunUntil([&] { return StoredStatus() == status; }));
    }

    // Each call of the finish callback notes the balance at that moment. The list therefore tells
    // both how often a recovery finished and whether the goods had arrived by then. An empty
    // `productId` recovers the orders of all products.
    void Recover(PurchaseAction cb, const std::string& productId = "") {
        Hub().TryVerifyUnfinishedOrdersAgain(
            std::move(cb), [this] { balancesAtFinish.push_back(Balance()); }, productId);
    }

    std::vector<int> balancesAtFinish;
};

// Walks through one undisturbed purchase and pins down the stored order, the statuses and the
// exact sequence of reports. The payment must still be unconsumed while the order is Rewarded: the
// store gives it up only after the server has finished the order.
TEST_F(Purchases, APurchaseIsPreparedPaidVerifiedDeliveredFinishedAndConsumed) {
    Open();
    const FacadeLog log;
    Buy();
    RunUntilStatus("Prepared");
    EXPECT_EQ(StoredOrders(),
              Format(R"({"coins_100":{"PaymentId":"{0}","ProductId":"coins_100","TransactionId":"",)"
                     R"("Status":0,"Receipt":"","UserData":"gift","Deleted":false,"RevenueCounted":false,)"
                     R"("StoreTransactionId":""}}}})",
                     Server().Players()[0].orders.at(0).id));
    const auto prepare = Server().Last<Protocol::PrepareOrderRequest>();
    EXPECT_EQ((Texts{prepare->price(), prepare->local_price(), prepare->currency()}), (Texts{"0.99", "$0.99", "USD"}));

    RunUntilStatus("Rewarded");
    EXPECT_EQ(UnconsumedPayments(), 1) << "Not before the server has finished the order";
    RunUntilStatus("none");
    EXPECT_EQ(UnconsumedPayments(), 0);
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
    EXPECT_EQ(TakeReports(),
              (Texts{"BeginPurchase/1", "BeginPurchase/2", "PrepareOrder/1", "PrepareOrder/2", "BeginPurchase/3",
                     "Purchase/1", "PurchaseConfirm", "Purchase/2", "BeginVerifyOrder/1", "BeginVerifyOrder/2",
                     "VerifyOrder/1", "purchase", "FinishOrder/1", "FinishOrder/2", "FinishOrder/3"}));

    // Without this check the loop below would pass on an empty log and prove nothing about
    // receipts.
    ASSERT_FALSE(log.Lines().empty());
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("TransactionID"), line.npos) << "A receipt: " << line;
}

// Four taps are refused for different causes: the store has not started, the product is unknown,
// the store does not offer it, or a purchase of it is already under way. The results are taken
// before Settle, so the one good purchase is not among them yet; its 100 coins afterwards show
// that the second tap did not disturb it.
TEST_F(Purchases, RefusalsAnswerAtOnce) {
    Launch();
    Store().unavailable = {Gems};
    Buy();
    StartStore();
    Settle();
    Buy("unknown");
    Buy(Gems);
    Buy();
    Buy();
    EXPECT_EQ(TakeResults(),
              (Texts{"launch coins_100 PurchasingUnavailable gift", "launch unknown ProductUnavailable gift",
                     "launch gems_10 ProductUnavailable gift", "launch coins_100 DuplicateTransaction gift"}));
    EXPECT_EQ(TakeErrors(), Texts(4, "BeginPurchase -10004"));
    Settle();
    EXPECT_EQ(Balance(), 100);
}

// Moves the store through each state in which it must not start: before Init, while it fails, and
// while the device is offline. The subscription comes before StartStore so that no start is
// missed, and one start is expected in all.
TEST_F(Purchases, TheStoreIsReconnectedOnlyAfterInitAndWhileOnline) {
    Launch();
    int starts = 0;
    UtilsEvent::Subscribe<EventIAPInitialized>([&](const EventIAPInitialized&) { ++starts; });
    app.RunFor(6, 0.1);
    EXPECT_FALSE(Hub().IsInitialized());

    Store().failing = true;
    StartStore();
    app.StepFrames(3);
    Store().startFailure = InitializationFailureReason{3};
    app.RunFor(5, 0.1);
    EXPECT_EQ(TakeErrors(), Texts{"Init -1"}) << "A reason that is not known is not reported";

    Store().failing = false;
    app.device->online = false;
    app.RunFor(6, 0.1);
    EXPECT_FALSE(Hub().hasFetchedStorePrice);
    app.device->online = true;
    app.RunFor(12, 0.1);
    // A second Init changes nothing: the product "late" is not added, so the list keeps its 2
    // entries, and the store is not started again.
    Hub().Init({{"late"}}, {}, {});
    Hubs::Instance().Init();
    Settle();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Hub().GetAllProductInfo().size(), 2U);
}

TEST_F(Purchases, NothingIsChargedWithoutAnOrderId) {
    Open();
    Settle();
    // DbError is a plain refusal. Success injected as a bare code stands for an answer that brings
    // no order id; it is reported as -1 instead of 10, but the player hears the same and the store
    // is never asked for money.
    for (const ErrorCode code : {ErrorCode::DbError, ErrorCode::Success}) {
        Answer("PrepareOrderRequest", code);
        Buy();
        Settle();
        EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ProductUnavailable gift"});
    }
    EXPECT_EQ(TakeErrors(), (Texts{"PrepareOrder 10", "PrepareOrder -1"}));
    EXPECT_TRUE(Store().Transactions().empty());
}

// The user data tells which order was used. The second launch answers with "other", so the
// cancelled, unpaid order was replaced along with its "gift". A paid order, in contrast, keeps its
// own user data when a later launch takes it up.
TEST_F(Purchases, ACancelledOrderIsReplacedByTheNextLaunch) {
    Open();
    Store().failing = true;
    Buy();
    Settle();
    EXPECT_EQ(TakeErrors(), Texts{"Purchase -10002"});
    EXPECT_EQ(Hub().LastPurchaseFailureDescription()->reason, PurchaseFailureReason::UserCancelled);

    Store().failing = false;
    Hub().LaunchPurchase(Coins, "0.99", Listener("second"), "other");
    Settle();
    EXPECT_EQ(TakeResults(), (Texts{"launch coins_100 UserCancelled gift", "second coins_100 ok other"}));
    EXPECT_EQ(StoredOrders(), "{}");
}

// Both faults are set before Buy, because the finish follows the refused verification within the
// same Settle. Although the finish fails too, the order must leave the table and the payment must
// be consumed; otherwise the next round would meet the old order instead of preparing one of its
// own.
TEST_F(Purchases, AReceiptThatTheServerRefusesIsGivenUpEvenIfTheFinishFails) {
    Open();
    for (const int code : {64, 65, 66}) {
        Answer("VerifyOrderRequest", ErrorCode{code});
        Answer("FinishOrderRequest", ErrorCode::DbError);
        Buy();
        Settle();
        EXPECT_EQ(TakeResults(), Texts{"launch coins_100 Unknown gift"});
        EXPECT_EQ(TakeErrors(), (Texts{Format("VerifyOrder {0}", code), "FinishOrder 10"}));
        EXPECT_EQ(StoredOrders(), "{}");
        EXPECT_EQ(UnconsumedPayments(), 0);
    }
}

TEST_F(Purchases, AVerificationThatFailsTwiceIsTakenUpByTheNextLaunchWithoutASecondCharge) {
    Open();
    // Two failures are needed, since a failed verification is tried once more without any trigger.
    // With a single one the retry would succeed and the order would not be left at BeforeVerified.
    Answer("VerifyOrderRequest", ErrorCode::NetworkError, 2);
    Buy();
    Settle();
    EXPECT_EQ(TakeErrors(), (Texts{"VerifyOrder 5", "VerifyOrder 5", "FinishOrder -11"}));
    EXPECT_EQ(StoredStatus(), "BeforeVerified");

    Hub().LaunchPurchase(Coins, "0.99", Listener("second"), "other");
    Settle();
    // The second launch is answered with "gift", not "other": it took up the paid order with the
    // user data stored in it. One prepare request and one transaction confirm that nothing was
    // charged again.
    EXPECT_EQ(TakeResults(), (Texts{"launch coins_100 Unknown gift", "second coins_100 ok gift"}));
    EXPECT_EQ(Server().Count("PrepareOrderRequest"), 1);
    EXPECT_EQ(Store().Transactions().size(), 1U);
    EXPECT_EQ(StoredOrders(), "{}");
}

// A tap on a product whose order is Rewarded is refused at once, and the finish then goes out in
// the background. The server may accept it, not know the order or have finished it already; each
// of the three answers closes the order. The balance of 300 comes from the three stalled
// purchases, 100 each, and none of it from the taps that followed.
TEST_F(Purchases, ALaunchFinishesTheRewardedOrderInItsWay) {
    Open();
    for (const ErrorCode code : {ErrorCode::Success, ErrorCode::OrderNotExistsError, ErrorCode::OrderFinishedError}) {
        StallAt("FinishOrderRequest");
        Answer("FinishOrderRequest", code);
        Buy();
        EXPECT_EQ(TakeResults(), Texts{"launch coins_100 DuplicateTransaction gift"});
        EXPECT_EQ(TakeErrors(), (Texts{"Purchase -10002", "Purchase -10001"}));
        Settle();
        EXPECT_EQ(StoredOrders(), "{}");
    }
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, ALateFinishAnswerDoesNotTouchTheNextOrder) {
    Open();
    StallAt("FinishOrderRequest");
    // The first finish leaves with a delay of 3 seconds, and the three frames let it go out before
    // the latency drops to 0. The second recovery then overtakes it and closes the order. A null
    // callback is enough here because a Rewarded order has no goods left to deliver.
    app.network->latencySeconds = 3;
    Recover(nullptr);
    app.StepFrames(3);
    app.network->latencySeconds = 0;
    Recover(nullptr);
    RunUntilStatus("none");

    // Puts a new order for the same product in place while the first finish is still on its way.
    // Running for 4 seconds outlasts the delay of 3, so the late answer has arrived by the time of
    // the checks, and must not have closed the new order or consumed its payment.
    StallAt("VerifyOrderRequest");
    app.RunFor(4);
    EXPECT_EQ(TakeErrors(), Texts{}) << "The late answer is a success";
    EXPECT_EQ(StoredStatus(), "BeforeVerified");
    EXPECT_EQ(UnconsumedPayments(), 1);
}

// After the relaunch the store reports the payment again, though its goods were given before the
// kill. The default callback must hear a failure, because a success would make it add another 100
// coins; the order is finished and the payment consumed all the same.
TEST_F(Purchases, ARedeliveredRewardedOrderIsAFailureAndIsFinished) {
    Open();
    StallAt("FinishOrderRequest");
    Reopen(true);
    Settle();
    EXPECT_EQ(TakeResults(), Texts{"default coins_100 Unknown gift"});
    EXPECT_EQ(TakeErrors(), (Texts{"Purchased -10000", "BeginVerifyOrder -11"}));
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, APaymentWithoutAnOrderIsConsumedAndNotDelivered) {
    Open(true);
    // Goes to the store directly, past the hub, so that a payment arrives for which no order was
    // ever prepared. The default callback is set and still hears nothing.
    Store().InitiatePurchase(*Hub().GetAllProductInfo()[0]);
    Settle();
    EXPECT_EQ(TakeErrors(), Texts{"Purchased -10"});
    EXPECT_EQ(TakeResults(), Texts{});
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, AnOwnedProductIsVerifiedIfItHasAnOrderAndOtherwiseConsumed) {
    // The store stays silent about unconsumed payments at launch, so they come to light only when
    // the player taps again. The handler runs at every launch, and so covers Reopen as well.
    app.onLaunch.Add([&](Engine&) { Store().redeliversAtStart = false; });
    Open();
    Buy();
    // Stops between the charge and its processing: the store holds the payment while the order on
    // the disk is still Prepared. After the relaunch the tap meets a product that is already
    // owned, and the payment goes to that order without a second transaction.
    ASSERT_TRUE(app.RunUntil([&] { return UnconsumedPayments() == 1; }));
    Reopen();
    ASSERT_EQ(StoredStatus(), "Prepared");
    Buy();
    Settle();
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
    EXPECT_EQ(Store().Transactions().size(), 1U);

    Store().InitiatePurchase(*Hub().GetAllProductInfo()[0]);
    app.Step();
    Reopen();
    TakeReports();
    // Plays the store's answer that the product is owned, now with no order in the table. The
    // payment is consumed a step later and not within the call, which is why the count is checked
    // on both sides of the step.
    Hub().OnPurchaseFailed(Hub().GetAllProductInfo()[0], PurchaseFailureReason::DuplicateTransaction);
    EXPECT_EQ(UnconsumedPayments(), 1);
    app.Step();
    EXPECT_EQ(TakeErrors(), (Texts{"Purchase -10002", "Purchase -101"}));
    EXPECT_EQ(UnconsumedPayments(), 0);
}

// The device has finished the order, and the store has not seen the payment consumed.
TEST_F(Purchases, AFinishedPaymentThatTheStoreStillOwnsIsConsumedAndNotTakenIntoTheOpenOrder) {
    app.onLaunch.Add([&](Engine&) { Store().redeliversAtStart = false; });
    Open();
    Buy();
    Settle();
    app.Kill();
    const auto ledger = app.DataFolder() / Sandbox::SimulatedStore::LedgerName;
    // The ledger is edited while the app is down, so the next launch reads a payment that the
    // device has finished and the store still counts as owned. The assertion after Open makes sure
    // that the replacement found its text.
    WriteFile(ledger, ReplaceAll(ReadFile(ledger), R"("confirmed":true)", R"("confirmed":false)"));
    Open();
    ASSERT_EQ(UnconsumedPayments(), 1);
    TakeResults();
    TakeReports();
    const int verifications = Server().Count("VerifyOrderRequest");

    Buy();
    Settle();
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 DuplicateTransaction gift"});
    EXPECT_EQ(TakeErrors(), (Texts{"Purchase -10002", "Purchase -101"}));
    // The new order stays Prepared and nothing is sent for verification: the table recognised the
    // old payment as finished, so it was consumed instead of being taken as payment for this
    // order.
    EXPECT_EQ(StoredStatus(), "Prepared");
    EXPECT_EQ(Server().Count("VerifyOrderRequest"), verifications);
    EXPECT_EQ(UnconsumedPayments(), 0);
    EXPECT_EQ(Balance(), 100);
}

TEST_F(Purchases, APaymentReportedWhileTheServerPreparesTheNextOrderIsDeliveredOnce) {
    app.onLaunch.Add([&](Engine&) { Store().redeliversAtStart = false; });
    Open(true);
    Buy();
    ASSERT_TRUE(app.RunUntil([&] { return UnconsumedPayments() == 1; }));
    Reopen(true);
    ASSERT_EQ(StoredStatus(), "Prepared");
    // The latency keeps the prepare request in flight while the payment is reported. The waiting
    // launch gets the goods, not the default callback, and no second transaction is made.
    app.network->latencySeconds = 1;
    Buy();
    Store().Redeliver();  // The payment for the order from before the kill comes while the server prepares another.
    app.RunFor(5);
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(Store().Transactions().size(), 1U);
    EXPECT_EQ(UnconsumedPayments(), 0);
    EXPECT_EQ(StoredOrders(), "{}");
}

// A store may report a payment again long after it was finished. The table knows it unless the device has updated from
// a version that kept no list of them; it is a stranger then, and the server refuses it. Either way the repeat is
// consumed with nothing delivered, and the payment that the player makes on the open sheet is delivered, whether it
// comes before the stranger is verified or while it is.
TEST_F(Purchases, ALateRepeatOfAFinishedPaymentLeavesTheOpenSheetsPaymentToBeDelivered) {
    enum class Memory { Remembered, RememberedAsTheServerNamesIt, Forgotten };
    Open();
    for (const Memory memory : {Memory::Remembered, Memory::RememberedAsTheServerNamesIt, Memory::Forgotten}) {
        for (const bool payWhileVerifying : {false, true}) {
            SCOPED_TRACE(Format("memory {0}, paid while verifying {1}", static_cast<int>(memory), payWhileVerifying));
            Server().Configure([&](Sandbox::ServerSettings& settings) {
                settings.ownTransactionIds = memory == Memory::RememberedAsTheServerNamesIt;
            });
            Store().sheetsWait = false;
            Buy();
            Settle();
            const auto finished = Store().Transactions().back();
            // The key is deleted and flushed before Reopen, so the relaunched app loads a table
            // without any finished payments.
            if (memory == Memory::Forgotten) {
                Preferences::Current().DeleteKey(OrderTable::FINISHED_TRANSACTIONS_KEY);
                Preferences::Current().Flush();
            }
            Reopen();
            TakeResults();
            TakeReports();
            const int balance = Balance();
            const int verifications = Server().Count("VerifyOrderRequest");

            Store().sheetsWait = true;
            Buy();
            RunUntilStatus("Prepared");
            app.network->latencySeconds = 1;
            Store().ReportAgain(finished);
            app.StepFrames(3);
            const bool stranger = memory == Memory::Forgotten;
            // Three frames are enough for the report to be handled, while the answer needs a
            // second. A forgotten payment has by then moved the open order to BeforeVerified; a
            // remembered one has left it alone.
            ASSERT_EQ(StoredStatus(), stranger ? "BeforeVerified" : "Prepared");
            // Waiting 2 seconds lets the answer with its latency of 1 second come first, so the
            // stranger is refused before the player pays. Without the wait, the payment arrives in
            // the middle of that verification.
            if (!payWhileVerifying) app.RunFor(2);
            Store().PayOnSheet();
            app.RunFor(5);
            app.network->latencySeconds = 0;

            EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
            EXPECT_EQ(TakeErrors(), stranger ? Texts{"VerifyOrder 66"} : Texts{});
            // A stranger costs two verifications, its own, refused with 66, and the player's. A
            // remembered repeat is never sent, which leaves one. The player hears only the success
            // in both cases.
            EXPECT_EQ(Server().Count("VerifyOrderRequest"), verifications + (stranger ? 2 : 1));
            EXPECT_EQ(Balance(), balance + 100);
            EXPECT_EQ(UnconsumedPayments(), 0);
            EXPECT_EQ(StoredOrders(), "{}");
        }
    }
}

// After a reconnect a store may report several old payments, before the one on the sheet and after it. The one that the
// store holds is the player's, whichever came last.
TEST_F(Purchases, RepeatsAroundThePaymentOnTheSheetLeaveItToBeDelivered) {
    Open();
    for (const std::string reports : {"rpr", "rrp", "prr"}) {
        SCOPED_TRACE(reports);
        Store().sheetsWait = false;
        Buy();
        Settle();
        Buy();
        Settle();
        const std::vector repeats(Store().Transactions().end() - 2, Store().Transactions().end());
        Preferences::Current().DeleteKey(OrderTable::FINISHED_TRANSACTIONS_KEY);
        Preferences::Current().Flush();
        Reopen();
        TakeResults();
        const int balance = Balance();

        Store().sheetsWait = true;
        Buy();
        RunUntilStatus("Prepared");
        app.network->latencySeconds = 1;
        auto repeat = repeats.begin();
        for (const char report : reports) {
            // Each letter is one report from the store: `p` pays on the open sheet, `r` repeats
            // the next of the two old payments. A sequence may hold no more than two `r`, or the
            // iterator would run past the end of `repeats`.
            report == 'p' ? Store().PayOnSheet() : Store().ReportAgain(*repeat++);
            app.StepFrames(3);
        }
        app.RunFor(8);
        app.network->latencySeconds = 0;

        EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
        EXPECT_EQ(Balance(), balance + 100);
        EXPECT_EQ(UnconsumedPayments(), 0);
        EXPECT_EQ(StoredOrders(), "{}");
        TakeErrors();
    }
}

TEST_F(Purchases, TheGameHearsWhetherTheServerTookThePurchaseForATest) {
    Open();
    std::vector<bool> heard;
    for (const bool testOrders : {false, true}) {
        Server().Configure([&](Sandbox::ServerSettings& settings) { settings.testOrders = testOrders; });
        Hub().LaunchPurchase(Coins, "0.99", [&](bool success, auto&&, auto&&, auto&&, auto&&, bool isTest, auto&&) {
            EXPECT_TRUE(success);
            heard.push_back(isTest);
        });
        Settle();
    }
    EXPECT_EQ(heard, (std::vector{false, true}));
}

// The report is a copy of the product without its receipt, and in one round without its
// transaction id too. It must not overwrite what the paid order has stored. As the store reports
// nothing at launch here, the recovery after Reopen can succeed only with the order's own receipt.
TEST_F(Purchases, AReportWithoutAReceiptLeavesThePaidOrdersOwnAndItsRecoveryDelivers) {
    app.onLaunch.Add([&](Engine&) { Store().redeliversAtStart = false; });
    Open();
    for (const bool keepsTheTransaction : {false, true}) {
        SCOPED_TRACE(keepsTheTransaction);
        StallAt("VerifyOrderRequest");
        auto bare = std::make_shared<Product>(*Hub().GetAllProductInfo().at(0));
        bare->receipt.clear();
        if (!keepsTheTransaction) bare->transactionID.clear();
        EXPECT_EQ(Hub().ProcessPurchase({bare}), PurchaseProcessingResult::Pending);
        EXPECT_EQ(TakeErrors(), Texts{"Purchased -100"});

        Reopen();
        Recover(Listener("recovery"));
        Settle();
        EXPECT_EQ(TakeResults(), Texts{"recovery coins_100 ok gift"});
        EXPECT_EQ(UnconsumedPayments(), 0);
    }
    EXPECT_EQ(Balance(), 200);
}

// An earlier version did not remember the payments that it had finished, so a late repeat of one of those is a
// stranger to the table: it must not take the place of the payment that the open order holds.
TEST_F(Purchases, ARepeatOfAPaymentFinishedBeforeAnUpdateLeavesThePaidOrdersOwn) {
    Open();
    Buy();
    Settle();
    const auto finished = Store().Transactions().at(0);
    Preferences::Current().DeleteKey(OrderTable::FINISHED_TRANSACTIONS_KEY);
    Preferences::Current().Flush();
    Reopen();
    StallAt("VerifyOrderRequest");
    // The order already holds a payment of its own when the stranger comes. The final balance of
    // 200 is the first purchase plus the recovered one; had the stranger displaced the payment,
    // the recovery could not have delivered.
    Store().ReportAgain(finished);
    Settle();

    Recover(Listener("recovery"));
    Settle();
    EXPECT_EQ(TakeResults(), Texts{"recovery coins_100 ok gift"});
    EXPECT_EQ(Balance(), 200);
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, ARecoveredPurchaseIsReportedAtItsVerifiedPriceWhenTheStoreGivesNoDetails) {
    Open();
    StallAt("VerifyOrderRequest");
    // Added after the stall, so the purchase itself still saw the product and only the relaunch
    // finds it unavailable. The reported "0.99 USD" can then not come from the store's current
    // details.
    app.onLaunch.Add([&](Engine&) { Store().unavailable = {Coins}; });
    Reopen();
    Recover(Listener("recovery"));
    Settle();
    ASSERT_EQ(TakeResults(), Texts{"recovery coins_100 ok gift"});
    Texts reported;
    for (const auto& [package, call, name, values] : TakeAnalytics(app, "ThinkingAnalytics")) {
        if (name == "purchase")
            reported.push_back(values.Find("price")->ToString() + " " + values.Find("currency")->ToString());
    }
    EXPECT_EQ(reported, Texts{"0.99 USD"});
}

TEST_F(Purchases, ARecoveryAnswersForEachOrderAndThenFinishesOnce) {
    Open();
    StallAt("VerifyOrderRequest", Coins);
    StallAt("VerifyOrderRequest", Gems);
    app.Kill();
    Launch();
    // Before the store has started, a recovery finishes at once and its callback is never
    // answered. The same goes for a product without an order and for a null callback with no
    // default set, which explains the three finishes at a balance of 0 before anything settles.
    Recover(Listener("too early"));
    StartStore();
    Settle();
    EXPECT_EQ(TakeErrors(), Texts(2, "Purchased -100"));
    Recover(Listener("other product"), "unknown");
    Recover(nullptr);
    EXPECT_EQ(balancesAtFinish, (std::vector{0, 0, 0}));
    Settle();
    EXPECT_EQ(StoredStatus(), "BeforeVerified") << "Nobody could have delivered it";

    Recover(Listener("recovery"));
    Settle();
    EXPECT_EQ(TakeResults(), (Texts{"recovery coins_100 ok gift", "recovery gems_10 ok gift"}));
    // The fourth recovery finishes once and not per order, and only after both have been
    // delivered: 100 for each product makes 200.
    EXPECT_EQ(balancesAtFinish, (std::vector{0, 0, 0, 200}));
    EXPECT_EQ(StoredOrders(), "{}");
}

// Four triggers meet while one order waits, and a single verification serves them all. Only the
// first recovery's callback gets the goods. The second one's callback hears nothing, but its
// finish still comes after the delivery, at a balance of 100, and the tap is refused as a
// duplicate.
TEST_F(Purchases, LaterTriggersJoinTheVerificationThatIsUnderWay) {
    Open(true);
    StallAt("VerifyOrderRequest");
    const int verifications = Server().Count("VerifyOrderRequest");
    Recover(Listener("first"));
    Recover(Listener("second"));
    Store().Redeliver();
    Buy();
    Settle();
    EXPECT_EQ(Server().Count("VerifyOrderRequest"), verifications + 1);
    EXPECT_EQ(TakeResults(), (Texts{"first coins_100 ok gift", "launch coins_100 DuplicateTransaction gift"}));
    EXPECT_EQ(balancesAtFinish, (std::vector{100, 100}));
}

// A callback that throws before giving anything leaves the order at Verified, and a recovery
// verifies it again. One refusal is covered by the retry, and two make the hub give the order up.
// The revenue is 2 times 99 cents: each purchase counted at its first successful verification,
// even the one whose goods never came.
TEST_F(Purchases, AVerifiedOrderSurvivesOneRefusalButNotTwo) {
    Open();
    for (const int refusals : {1, 2}) {
        Hub().LaunchPurchase(Coins, "0.99", [](auto&&...) { throw StateError("Not now"); });
        Settle();
        ASSERT_EQ(StoredStatus(), "Verified");
        EXPECT_EQ(app.TakeErrors().size(), 1U);

        Answer("VerifyOrderRequest", ErrorCode::OrderVerifyError, refusals);
        Recover(Listener("recovery"));
        Settle();
        EXPECT_EQ(StoredOrders(), "{}");
    }
    EXPECT_EQ(TakeResults(), (Texts{"recovery coins_100 ok", "recovery coins_100 Unknown"}));
    EXPECT_EQ(RevenueCents(), 2 * 99U);
}

TEST_F(Purchases, ARevenueIsCountedOnceThoughTheOrderLeavesVerifiedWithoutItsGoods) {
    Open();
    for (const bool storedBeforeTheFlag : {false, true}) {
        SCOPED_TRACE(storedBeforeTheFlag);
        Hub().LaunchPurchase(Coins, "0.99", [](auto&&...) { throw StateError("Not now"); });
        Settle();
        ASSERT_EQ(StoredStatus(), "Verified");
        EXPECT_EQ(app.TakeErrors().size(), 1U);
        if (storedBeforeTheFlag) {
            // Removes the flag from the stored order, as in a table that was written without it.
            // Reopen has to follow so that the table is read from the preferences again and not
            // kept from memory.
            Preferences::Current().SetString("UNFINISHED_ORDERS_DICT_KEY",
                                             ReplaceAll(StoredOrders(), R"(,"RevenueCounted":true)", ""));
            Preferences::Current().Flush();
            Reopen();
        }

        // The two faults meet the two attempts in this order: a refusal, then a network error.
        // Together they push the order from Verified back to BeforeVerified instead of closing it,
        // so the later recovery passes through a successful verification once more and must not
        // count the revenue again.
        Answer("VerifyOrderRequest", ErrorCode::OrderVerifyError);
        Answer("VerifyOrderRequest", ErrorCode::NetworkError);
        Recover(Listener("refused"));
        Settle();
        ASSERT_EQ(StoredStatus(), "BeforeVerified");

        Reopen();
        Recover(Listener("recovery"));
        Settle();
        EXPECT_EQ(TakeResults(), (Texts{"refused coins_100 Unknown", "recovery coins_100 ok"}));
        const int purchases = storedBeforeTheFlag ? 2 : 1;
        EXPECT_EQ(Balance(), 100 * purchases);
        EXPECT_EQ(RevenueCents(), 99U * purchases);
        EXPECT_EQ(std::ranges::count(TakeReports(), "purchase"), 1);
    }
}

// The goods are given before the throw, so the order counts as delivered, unlike one whose
// callback throws empty-handed. The recovery started inside the callback must not deliver the same
// order either: "inner" would add another 100, and the balance stays at 100 even after a relaunch.
TEST_F(Purchases, ACallbackThatRecoversAndThrowsAfterGivingTheGoodsHasDelivered) {
    Open();
    Hub().LaunchPurchase(Coins, "0.99", [&](auto&&...) {
        AddCoins(100);
        Recover(Listener("inner"));
        throw StateError("The reward panel is broken");
    });
    Settle();
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    Reopen(true);
    Recover(nullptr);
    Settle();
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(TakeErrors(), Texts{});
}

TEST_F(Purchases, AShopThatHasBeenClosedDoesNotSwallowTheGoods) {
    // The action is bound to a raw pointer, but the panel is owned by a shared_ptr and can tell
    // its owner. That is what allows the hub to notice that the panel is gone rather than call
    // into it.
    struct ShopPanel : std::enable_shared_from_this<ShopPanel> {
        void Deliver(bool, const std::string&, const ProductPtr&, const std::string&, PurchaseFailureReason, bool,
                     const std::string&) {}
    };
    Open();
    // The panel closes either before the payment or during its verification. With both the launch
    // and the default callback bound to it, nobody can take the goods, so the payment must stay
    // unconsumed. Once a living default is set, it receives the old order and also the next
    // purchase launched with the dead callback.
    for (const char* status : {"Prepared", "BeforeVerified"}) {
        SCOPED_TRACE(status);
        auto panel = std::make_shared<ShopPanel>();
        const PurchaseAction deliver(panel.get(), &ShopPanel::Deliver);
        Hub().SetDefaultPurchaseAction(deliver);
        Hub().LaunchPurchase(Coins, "0.99", deliver);
        RunUntilStatus(status);
        panel.reset();
        Settle();
        Recover(deliver);
        Settle();
        ASSERT_EQ(UnconsumedPayments(), 1);

        Hub().SetDefaultPurchaseAction(Listener("default"));
        Recover(deliver);
        Settle();
        Hub().LaunchPurchase(Coins, "0.99", deliver, "again");
        Settle();
        EXPECT_EQ(TakeResults(), (Texts{"default coins_100 ok", "default coins_100 ok again"}));
    }
}

// The order must be on the disk before the store may charge. With a full disk the purchase ends
// after the prepare step, without a transaction, and the same tap works once there is room again.
TEST_F(Purchases, NoMoneyIsTakenForAnOrderThatCannotBeSaved) {
    const auto disk = TestDisk::InstallIn(app);
    Open();
    disk->full = true;
    Buy();
    Settle();
    EXPECT_TRUE(Store().Transactions().empty());
    EXPECT_EQ(TakeResults().size(), 1U);
    EXPECT_EQ(TakeErrors(), (Texts{"PrepareOrder -103", "PrepareOrder -1"}));
    EXPECT_EQ(app.TakeErrors().size(), 1U);

    disk->full = false;
    Buy();
    Settle();
    EXPECT_EQ(Balance(), 100);
}

// A payment that the server has taken for an order that the disk does not know would be refused for the next order
// after a kill, and the store's report of it comes late.
TEST_F(Purchases, APaymentGoesToTheServerOnlyOnceItsOrderHoldsItOnTheDisk) {
    const auto disk = TestDisk::InstallIn(app);
    app.onLaunch.Add([&](Engine&) { Store().redeliversAtStart = false; });
    Open();
    Store().sheetsWait = true;
    Buy();
    RunUntilStatus("Prepared");
    disk->full = true;
    Store().PayOnSheet();
    Settle();
    EXPECT_EQ(Server().Count("VerifyOrderRequest"), 0);
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 Unknown gift"});
    EXPECT_EQ(TakeErrors(), (Texts{"BeginVerifyOrder -103", "FinishOrder -11"}));
    EXPECT_EQ(app.TakeErrors().size(), 1U);

    // Killed while the disk is still full, so the running app gets no chance to save what it holds
    // in memory. The order on the disk is Prepared and knows of no payment; the next tap finds the
    // product owned and sends that payment for the first time.
    app.Kill();
    disk->full = false;
    Open();
    Buy();
    Settle();
    EXPECT_EQ(TakeResults(), Texts{"launch coins_100 ok gift"});
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, GoodsThatAKillWouldHaveDeliveredAgainAreNotPushed) {
    const auto disk = TestDisk::InstallIn(app);
    // Forces a profile upload and tells whether a request actually left, by comparing the server's
    // count before and after.
    const auto pushes = [this] {
        const int before = Server().Count("UpdateUserDataRequest");
        auto& profile = Profile::ProfileHub::Instance();
        profile.SetSyncForceRemote(true);
        profile.Update(0);
        Settle();
        return Server().Count("UpdateUserDataRequest") > before;
    };
    Open();
    Buy();
    RunUntilStatus("BeforeVerified");
    disk->full = true;
    Settle();
    ASSERT_EQ(Balance(), 100);
    // The coins exist in memory only, and the order on the disk is still BeforeVerified. If they
    // reached the server now, a kill would bring the order back and deliver another 100 on top of
    // them. With room on the disk the push goes through.
    EXPECT_FALSE(pushes());
    disk->full = false;
    EXPECT_TRUE(pushes());
    app.TakeErrors();
}

// No finish request may leave while the goods are unsaved, since a finished order could not be
// delivered again. The kill loses the 100 coins in memory, and the relaunch delivers the order
// anew, so the balance ends at 100 and not at 200 or 0.
TEST_F(Purchases, AnOrderStaysOpenUntilItsGoodsAreOnTheDisk) {
    const auto disk = TestDisk::InstallIn(app);
    Open();
    Buy();
    RunUntilStatus("BeforeVerified");
    disk->full = true;
    Settle();
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(TakeErrors(), (Texts{"VerifyOrder -103", "FinishOrder -103"}));
    EXPECT_EQ(Server().Count("FinishOrderRequest"), 0);
    EXPECT_EQ(app.TakeErrors().size(), 1U);

    app.Kill();
    disk->full = false;
    Open(true);
    Settle();
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(UnconsumedPayments(), 0);
}

TEST_F(Purchases, ADamagedTableIsReportedAndLeftUntilTheNextSave) {
    // Broken text, a wrong top-level type and a table with one bad entry are each reported as
    // -102, while "null" passes as an empty table. In the third case the user data "x" of the
    // intact entry is not used either: one bad entry rejects the whole table. The stored text must
    // stay as it was, because loading does not write.
    for (const std::string stored : {"{", "[]", R"({"coins_100":{"UserData":"x"},"gems_10":7})", "null"}) {
        SCOPED_TRACE(stored);
        app.Launch();
        Preferences::Current().SetString("UNFINISHED_ORDERS_DICT_KEY", stored);
        Preferences::Current().Flush();
        Reopen();
        EXPECT_EQ(TakeErrors(), stored == "null" ? Texts{} : Texts{"Init -102"});
        EXPECT_EQ(Hub().GetUserData(Coins), "");
        EXPECT_EQ(StoredOrders(), stored);
        app.Kill();
    }
}

using PurchaseThreads = Purchases;

// The fixture's alias gives these tests a suite name of their own, by which they can be selected,
// with the same behaviour. Here the store calls back on another thread, and both a cancelled and a
// successful purchase must still reach the game on the thread that runs the test.
TEST_F(PurchaseThreads, TheGameHearsOnTheMainThreadWhereverTheStoreCalls) {
    app.onLaunch.Add([&](Engine&) { app.packages.courier->UseThread(); });
    Open();
    std::vector<std::thread::id> threads;
    for (const bool cancelled : {true, false}) {
        Store().failing = cancelled;
        Hub().LaunchPurchase(Coins, "0.99", [&](auto&&...) { threads.push_back(std::this_thread::get_id()); });
        Settle();
    }
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(StoredOrders(), "{}");
}

}  // namespace
}  // namespace Mirel::Testing
