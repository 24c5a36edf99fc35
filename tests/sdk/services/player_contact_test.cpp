/*
 * Exercises customer support, the review dialog and notifications against simulated packages,
 * first on one thread and then with listeners or package answers on another. A test sets the
 * simulated package's state, starts the services, and steps frames so that answers can arrive
 * before it checks them. Notifications hold static events and the last answered data, so a test
 * starts them explicitly through StartNotifications. The threaded tests rest on one rule: an
 * answer that arrives on a package's thread takes effect in a later frame on the main thread.
 */
#include <atomic>
#include <thread>

#include "sandbox/packages/courier.h"
#include "sandbox/packages/simulated_android.h"
#include "sandbox/packages/simulated_notifications.h"
#include "sandbox/packages/simulated_support.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/utils_native.h"
#include "sdk/events/events.h"
#include "sdk/services/service_ai_help.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_firebase.h"
#include "sdk/services/service_google_play.h"
#include "sdk/services/service_notifications.h"
#include "tests/sdk/services/services_fixture.h"

// Customer support, the in-app review and notifications.

namespace MirelSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerContact : ServicesFixture {
    static void StartNotifications(bool clear = false) {
        UtilsTimer::Instance().StartRoutine(ServiceNotifications::Initialize(clear));
    }
    // Fixes what the tests don't vary, so that they differ in id, delay and repetition. The result
    // is the id when the notification was scheduled and 0 when it was not.
    static int Notify(int id, int64_t delayMs, bool repeats = false) {
        return ServiceNotifications::SendNotification(id, delayMs, "Title", "Text", {255, 0, 51, 255}, "data",
                                                      "ignored", repeats, "default", false);
    }
    Mirel::Sandbox::SimulatedNotifications& Center() const { return *app.packages.notifications; }
};

TEST_F(PlayerContact, SupportLogsThePlayerInAndKeepsItsCountThroughBadEvents) {
    Start();
    ServiceAIHelp& support = *Hub().ServiceAIHelp;
    EXPECT_FALSE(support.Initialise);
    app.packages.aiHelp->messageArrival = R"({"msgCount": 2})";
    app.Common().PlayerId = 7;
    Settle();
    support.ShowConversation();
    EXPECT_THAT(Told("AIHelp"), ElementsAre("user_id 7", "show E001"));
    EXPECT_TRUE(support.Initialise && support.HasNewMessage());

    // The order of the cases matters, because they share one support object that holds a count of
    // 2. The first three events give no usable number and leave it standing, -2 ends the unread
    // state, and the text "3" is then read as a number, which turns the answer back to true.
    const std::pair<const char*, bool> cases[] = {{"{broken", true},
                                                  {"{}", true},
                                                  {R"({"msgCount": "none"})", true},
                                                  {R"({"msgCount": -2})", false},
                                                  {R"({"msgCount": "3"})", true}};
    for (const auto& [event, unread] : cases) {
        app.packages.aiHelp->messageArrival = event;
        support.RefreshMessage();
        Settle();
        EXPECT_EQ(support.HasNewMessage(), unread) << event;
    }
}

TEST_F(PlayerContact, AReviewWaitsForItsPreparationAndOtherwiseFallsBackToTheStore) {
    Start();
    app.android->storeOpens = false;
    // Collecting the answers in a list, not in one bool, also proves that the callback comes
    // exactly once within the ten frames.
    const auto review = [&] {
        std::vector<bool> answers;
        UtilsNative::OpenInAppReview([&](bool shown) { answers.push_back(shown); });
        app.StepFrames(10);
        return answers;
    };
    UtilsNative::PrepareInAppReview();
    EXPECT_THAT(review(), ElementsAre(true));
    // One review uses up the preparation. This second one goes to the store, which is set not to
    // open, hence false.
    EXPECT_THAT(review(), ElementsAre(false));

    UtilsNative::PrepareInAppReview();
    // The package keeps failing for both remaining reviews, so their answers are the store's:
    // false while storeOpens is off, true once it is on. Neither adds a line to the single "show
    // 1" of the first review.
    app.packages.review->failing = true;
    EXPECT_THAT(review(), ElementsAre(false));
    UtilsNative::PrepareInAppReview();
    app.android->storeOpens = true;
    EXPECT_THAT(review(), ElementsAre(true));
    EXPECT_THAT(Told("Review"), ElementsAre("show 1"));
}

TEST_F(PlayerContact, NotificationsAreScheduledOnlyOnceStartedAndAreReportedWhenTheyFire) {
    Center().failing = true;
    StartNotifications();
    // A failed start leaves no channel, and scheduling then answers 0 instead of the id 1.
    EXPECT_EQ(Notify(1, 0), 0);
    EXPECT_TRUE(Center().channels.empty());

    Center().failing = false;
    // This entry is due at once and exists before the start that clears. It has to be dropped
    // there, since the list of fired notifications below has no id 9.
    Center().scheduled[9].fireTime = app.clock->UtcNow();
    StartNotifications(true);
    EXPECT_EQ(Center().channels.at("default").importance, 3);
    Texts fired;
    ServiceNotifications::OnNotificationReceived().Add([&](const NotificationData& data) {
        fired.push_back(Format("{0} {1} {2} {3} {4}", data.id, data.title, data.message, data.channel, data.userData));
    });
    EXPECT_EQ(Notify(1, 1500), 1);
    EXPECT_EQ(Notify(2, 1000, true), 2);
    // The color bytes are scaled to the range 0 to 1: 255 becomes 1, and 51 / 255 is 0.2.
    EXPECT_THAT(Center().scheduled.at(1).color, ElementsAre(1, 0, 0.2f, 1));
    EXPECT_EQ(Center().scheduled.at(1).largeIcon, "large");
    // Starting again with clear set must not wipe what has been scheduled since the first
    // successful start; both notifications still fire below.
    StartNotifications(true);
    // Within 2.5 seconds the repeating id 2 fires at 1.0 and 2.0 and id 1 once at 1.5, which gives
    // the order 2, 1, 2.
    app.RunFor(2.5);
    EXPECT_THAT(fired,
                ElementsAre("2 Title Text default data", "1 Title Text default data", "2 Title Text default data"));
    EXPECT_TRUE(Center().HasPermission("android.permission.POST_NOTIFICATIONS"));
}

TEST_F(PlayerContact, TheNotificationThatOpenedTheAppIsReportedAndKept) {
    Texts taps;
    ServiceNotifications::OnNotificationResponded().Add(
        [&](int id, const std::string& data) { taps.push_back(ToText(id) + data); });
    Center().tapped = {.id = 4, .intentData = "gift"};
    // Before the start a refresh reports nothing, even though a tap is waiting and a listener is
    // registered.
    ServiceNotifications::Refresh(false);
    EXPECT_THAT(taps, IsEmpty());
    StartNotifications();
    // With the tap gone from the center, the one report has to come from what the start read. The
    // last data also has to outlive this reset.
    Center().tapped.reset();
    ServiceNotifications::Refresh(false);
    EXPECT_THAT(taps, ElementsAre("4gift"));
    EXPECT_EQ(ServiceNotifications::GetLastRespondedData(), "gift");
}

using NotificationThreads = PlayerContact;

TEST_F(NotificationThreads, ListenersComeAndGoFromTheGamesThreadWhileTheMainThreadRaises) {
    StartNotifications();
    Center().tapped = {.id = 4, .intentData = "gift"};
    int heard = 0;
    // It is kept in a variable because Remove has to be given the same callback that Add was
    // given.
    const ServiceNotifications::RespondedCallback once = [&](int, const std::string&) { ++heard; };
    // It takes the other away and puts it back during each raise, which still reaches it once.
    ServiceNotifications::OnNotificationResponded().Add([&](int, const std::string&) {
        ServiceNotifications::OnNotificationResponded().Remove(once);
        ServiceNotifications::OnNotificationResponded().Add(once);
    });
    ServiceNotifications::OnNotificationResponded().Add(once);

    std::atomic<int> gameHeard = 0;
    std::atomic<bool> gameDone = false;
    std::jthread game([&] {
        // This vector ends with the thread's function, yet the listeners left in the event are
        // still counted afterwards, so the event must keep them alive without it.
        std::vector<ServiceNotifications::RespondedCallback> listeners;
        for (int i = 0; i < 1000; ++i) {
            listeners.emplace_back([&](int, const std::string&) { ++gameHeard; });
            ServiceNotifications::OnNotificationResponded().Add(listeners.back());
            // At i = 1 listener 0 goes, at i = 3 listener 2, and so on up to 998. Of the 1000
            // added, the 500 with odd numbers stay.
            if (i % 2 == 1) ServiceNotifications::OnNotificationResponded().Remove(listeners[i - 1]);
        }
        ServiceNotifications::OnNotificationReceived().Add([&](const NotificationData&) { ++gameHeard; });
        gameDone = true;
    });
    while (!gameDone) ServiceNotifications::Refresh(false);
    game.join();

    // How many raises the listeners heard during the race depends on timing, so the counts start
    // afresh for one raise that can be checked exactly.
    heard = gameHeard = 0;
    ServiceNotifications::Refresh(false);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(gameHeard, 500);
    // This reaches the listener that the game's thread added for received notifications, which
    // brings the count from 500 to 501.
    Notify(5, 0);
    EXPECT_TRUE(app.RunUntil([&] { return gameHeard == 501; }));
    app.Kill();
    EXPECT_THROW(ServiceNotifications::OnNotificationResponded().Add(once), StateError);
    // A game's thread may take its listener away in a destructor as the app ends: there is nothing left to remove.
    EXPECT_NO_THROW(ServiceNotifications::OnNotificationResponded().Remove(once));
}

struct ServiceThreads : PlayerContact {
    // Moves the package callbacks to the courier's thread before a test body starts any service.
    ServiceThreads() { app.packages.courier->UseThread(); }

    // The packages call back on their thread, and that alone changes nothing: the next frame does.
    void ExpectHandOver(const Delegate<bool()>& arrived) {
        app.Step();
        // Once the courier is idle the answer has come in, so a false result here means that it is
        // being held for the next frame and not that it is merely late.
        app.packages.courier->WaitUntilIdle();
        EXPECT_FALSE(arrived());
        app.Step();
        EXPECT_TRUE(arrived());
    }
};

TEST_F(ServiceThreads, WhatThePackagesSayTakesEffectOnTheMainThread) {
    std::thread::id heardOn;
    // The generic parameters let one callback serve the Firebase event, the notification event and
    // the review.
    const auto note = [&](auto&&...) { heardOn = std::this_thread::get_id(); };
    const auto heardHere = [&] {
        app.packages.courier->WaitUntilIdle();
        // Taking the id out resets it to one that belongs to no running thread, so an earlier call
        // can't satisfy a later check. A call on the courier's thread gives false.
        return std::exchange(heardOn, {}) == std::this_thread::get_id();
    };
    UtilsEvent::Subscribe<EventFirebaseInstanceIdReceived>(note);
    Hub().Init();
    app.Step();
    app.packages.courier->WaitUntilIdle();
    EXPECT_FALSE(Hub().ServiceFirebase->Initialise);
    ASSERT_TRUE(app.RunUntil(heardHere));

    StartNotifications();
    ExpectHandOver([&] { return app.Common().FirebaseInstanceId.Get() == "sandbox-push"; });
    EXPECT_EQ(app.packages.aiHelp->pushToken, "sandbox-push");

    app.packages.aiHelp->messageArrival = R"({"msgCount": 1})";
    Hub().ServiceAIHelp->RefreshMessage();
    ExpectHandOver([] { return Hub().ServiceAIHelp->HasNewMessage(); });

    Hub().ServiceAppsFlyer->Start();
    ExpectHandOver([] { return Hub().ServiceAppsFlyer->InitFinished; });

    ServiceNotifications::OnNotificationReceived().Add(note);
    Notify(1, 0);
    EXPECT_TRUE(app.RunUntil(heardHere));

    Hub().ServiceGooglePlay->ReviewPrepare();
    Hub().ServiceGooglePlay->ReviewStart(nullptr, note);
    EXPECT_TRUE(app.RunUntil(heardHere));
}

TEST_F(ServiceThreads, AnAnswerMayBeOnItsWayWhenTheAppIsKilled) {
    // Killing after 0 to 5 frames lets the end of the app fall at different stages of an answer's
    // way.
    for (int frames = 0; frames < 6; ++frames) {
        app.Restart();
        const auto courier = app.packages.courier;
        // Restart needs this switch again; the one in the constructor was made before it.
        courier->UseThread();
        Hub().Init();
        Hub().ServiceAppsFlyer->Start();
        app.StepFrames(frames);
        app.Kill();
        // Answers still under way must finish before the errors are read, or a late one would go
        // uncounted.
        courier->WaitUntilIdle();
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

}  // namespace
}  // namespace MirelSDK
