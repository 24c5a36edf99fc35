/*
 * Drives the panel manager through its calls and through simulated taps, and compares what happens
 * with literal expectations for hook order, stacking, focus and the mask. A typical test opens
 * panels with given settings, plants an action with At on a named hook or message, makes the call
 * in question and then reads the recorded steps. A planted action runs once, and TakeSteps empties
 * the record that Count reads, so a test that loops has to clear it between rounds. Messages enter
 * the record only after Listen. Expected stacks are written from bottom to top, with a hung up
 * panel in lower case.
 */
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "framework/animation/animator_controller.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/services/service_hub.h"
#include "tests/framework/ui/panel_fixture.h"
#include "tests/support/analytics_log.h"

namespace Mirel::Framework::PanelTests {
namespace {

using enum UIOperation;
using testing::ElementsAre;
using Testing::FindActive;
using testing::HasSubstr;
using Testing::Tap;

/// Calls `call`, and ends the test program as a failure if it has not returned within `limit`, so that a loop that
/// does not end fails at once instead of running until the test runner gives up.
void EndsWithin(std::chrono::seconds limit, const Action& call) {
    // The destructor of the jthread requests a stop and joins, so the watchdog is dismissed when
    // the function is left, whether `call` returns or throws.
    const std::jthread watchdog([limit](const std::stop_token& returned) {
        std::mutex mutex;
        std::condition_variable_any wakeUp;
        std::unique_lock lock(mutex);
        // The predicate is constantly false, so a spurious wake-up cannot end the wait. Only a
        // stop request or the time limit does.
        wakeUp.wait_for(lock, returned, limit, [] { return false; });
        // Both ways out of the wait arrive here, and the stop request tells them apart. A call
        // that returns just as the limit runs out counts as having ended.
        if (returned.stop_requested()) return;
        std::fputs(Format("Failure: the call has not ended after {0} seconds\n", limit.count()).c_str(), stderr);
        // The stuck call still occupies the main thread, so the process has to end without
        // unwinding it or running static destructors.
        std::_Exit(EXIT_FAILURE);
    });
    call();
}

struct UIManagerTest : PanelFixture {
    // Taps a point that the panels' own buttons leave free in these tests, so that the tap lands
    // on the mask if there is one.
    void TapCorner() {
        app.Step();
        Testing::TapAt(app, {20, 20});
    }

    /// Who holds the focus after the steps so far, when those named held it before them.
    static std::set<std::string> HoldingFocus(std::set<std::string> before) {
        // Replays the messages as changes to a set, so two panels that both believe they have the
        // focus show up as two names. From {"B"}, the steps "blur B" and "focus A" leave {"A"},
        // whereas "focus A" alone leaves {"A", "B"}. The recorded steps are used up by this.
        for (const std::string& step : TakeSteps()) {
            if (step.starts_with("focus ")) before.insert(step.substr(6));
            if (step.starts_with("blur ")) before.erase(step.substr(5));
        }
        return before;
    }
};

TEST_F(UIManagerTest, HooksAndMessagesComeInOrderWhenTapsOpenAndCloseAPanel) {
    Listen();
    const auto a = Open<A>();
    EXPECT_THAT(TakeSteps(),
                ElementsAre("A.OnPostUIAssemble", "A.OnInit", "A.RegisterEvents", "A.OnShow", "open A", "focus A"));

    // Declared outside the click handler, which captures it by reference, because the second half
    // of the test needs the panel that the tap opened.
    std::shared_ptr<B> b;
    FindActive("A/left")->GetComponent<Button>()->onClick.Add([&] { b = Open<B>(HangsUp); });
    Tap(app, "A/left");
    EXPECT_THAT(TakeSteps(), ElementsAre("B.OnPostUIAssemble", "B.OnInit", "B.RegisterEvents", "B.OnShow", "A.OnHungUp",
                                         "open B", "blur A", "focus B"));
    EXPECT_FALSE(FindActive("A"));

    // The token shows up in the steps below as "chain 0", between OnHide and OnDestroy.
    b->SetToDoToken(0);
    FindActive("B/right")->GetComponent<Button>()->onClick.Add([&] { b->Close(Click); });
    Tap(app, "B/right");
    // The panel underneath is resumed before the closing one starts its own hooks, but the focus
    // moves only after "close B".
    EXPECT_THAT(TakeSteps(), ElementsAre("A.OnResume", "preclose B", "B.UnRegisterEvents", "B.OnHide", "chain 0",
                                         "B.OnDestroy", "close B", "blur B", "focus A"));
    EXPECT_TRUE(FindActive("UICanvas_100/A"));
    EXPECT_FALSE(b->GetTransform());

    // Opening a class that is already open and shown returns the same panel. The parameter 5 is
    // not stored on it, and the check further down shows that no second "open A" is sent either.
    EXPECT_EQ(Manager().Open<A>(Auto, 5), a);
    EXPECT_FALSE(a->UIParameter().has_value());
    // A panel that cannot take the focus must leave it where it is, both when it opens and when it
    // closes.
    Open<C>(R"({"canFocus": false})")->Close(Auto);
    EXPECT_THAT(TakeSteps(), testing::Each(testing::Not(testing::ContainsRegex("open A|focus|blur"))));
}

TEST_F(UIManagerTest, AfterAListenerOpensAnotherPanelTheTopOneThatCanTakeTheFocusHasIt) {
    Listen();
    Author("C");
    Author("D", R"({"hungUpOthers": true, "canFocus": false})");
    struct Case {
        const char* moment;
        Action openAnother;
        const char* stack;
        const char* focused;
    };
    // D hangs the others up but cannot take the focus, so in its case the stack becomes "baD" and
    // A has the focus although it is hung up.
    const Action openC = [] { Manager().Open<C>(Auto); }, openD = [] { Manager().Open<D>(Auto); };
    // Closing B gives the focus to A, which is still opening, before C covers it.
    const Action openCClosingB = [] {
        At("C.OnPostUIAssemble") = [] { Manager().Close<B>(Auto); };
        Manager().Open<C>(Auto);
    };
    for (const auto& [moment, openAnother, stack, focused] :
         {Case{"blur B", openC, "BAC", "C"}, Case{"open A", openC, "BAC", "C"}, Case{"open A", openD, "baD", "A"},
          Case{"blur B", openCClosingB, "AC", "C"}}) {
        SCOPED_TRACE(Format("{0} opens {1}", moment, stack));
        Open<B>();
        // Planted after B has opened, so that it fires while A opens on top of B. For "blur B"
        // that is before A has been told of its focus, for "open A" it is before B has lost its
        // own.
        At(moment) = openAnother;
        TakeSteps();
        Open<A>();
        EXPECT_EQ(Stack(), stack);
        EXPECT_THAT(HoldingFocus({"B"}), ElementsAre(focused));
        Manager().CloseAll();
    }
}

// B is hung up under C but still has the focus, as C cannot take it. Opening B's class brings it
// back in its place, and D, opened by the listener of the blur, hangs it up once more before the
// focus is settled. The outcome is "bcD" with the focus on B alone.
TEST_F(UIManagerTest, APanelBroughtBackByItsClassKeepsTheFocusThoughAListenerOfTheBlurHangsItUpAgain) {
    Listen();
    Open<B>();
    Open<C>(R"({"hungUpOthers": true, "canFocus": false})");
    Author("D", R"({"hungUpOthers": true, "canFocus": false})");
    At("blur B") = [] { Manager().Open<D>(Auto); };
    TakeSteps();
    Manager().Open<B>(Auto);
    EXPECT_EQ(Stack(), "bcD");
    EXPECT_THAT(HoldingFocus({"B"}), ElementsAre("B"));
}

TEST_F(UIManagerTest, ClosingResumesDownToTheNextPanelThatHangsOthersUp) {
    Open<A>();
    const auto b = Open<B>(HangsUp);
    Open<C>();
    Open<D>(HangsUp);
    EXPECT_EQ(Stack(), "abcD");
    // A was hung up when B opened. D, opening later, must not run the hook on it a second time.
    EXPECT_EQ(Count("A.OnHungUp"), 1);
    // Counting starts with 1 at the top: D is 1, C is 2 and B is 3. Asking for a fifth of four
    // panels gives null.
    EXPECT_EQ(Manager().LastNumOpenPanelInfo(3), b);
    EXPECT_EQ(Manager().LastNumOpenPanelInfo(5), nullptr);
    EXPECT_EQ(Manager().GetOpenPanel("B"), b);
    // The base class of open panels does not count as open itself, since the lookup goes by the
    // exact class.
    EXPECT_FALSE(Manager().IsOpen<ScriptedPanel>());

    // C and B come back, but B hangs others up itself, so resuming stops there and A stays down.
    // Opening A by its class then brings it back in place, without hanging B up or moving A to the
    // top.
    Manager().Close<D>(Auto);
    EXPECT_EQ(Stack(), "aBC");
    Manager().Open<A>(Auto);
    EXPECT_EQ(Stack(), "ABC");

    TakeSteps();
    Open<D>(HangsUp);
    // The hooks run from the top of the stack downwards, and after all opening hooks of the new
    // panel.
    EXPECT_THAT(TakeSteps(), ElementsAre("D.OnPostUIAssemble", "D.OnInit", "D.RegisterEvents", "D.OnShow", "C.OnHungUp",
                                         "B.OnHungUp", "A.OnHungUp"));
}

TEST_F(UIManagerTest, EveryPanelUnderANewOneThatHangsOthersUpEndsHungUpThoughItsHooksOpenOrCloseOthers) {
    Open<B>();
    Author("C");
    // C opens while A is still hanging up what lies beneath. It has to end below A and hung up
    // too, instead of staying on the screen.
    At("B.OnHungUp") = [] { Manager().Open<C>(Auto); };
    Open<A>(HangsUp);
    EXPECT_EQ(Stack(), "bcA");
    EXPECT_FALSE(FindActive("C"));

    struct W final : ScriptedPanel {};
    struct X final : ScriptedPanel {};
    struct Y final : ScriptedPanel {};
    struct Z final : ScriptedPanel {};
    Manager().CloseAll();
    Open<W>();
    Open<X>(HangsUp);
    Open<Y>();
    // Closing X would by itself bring W back, as X was what hung it up. With Z on its way in, W
    // must still end hung up, and closing Z later has to bring back both W and Y.
    At("Y.OnHungUp") = [] { Manager().Close<X>(Auto); };
    Open<Z>(HangsUp);
    EXPECT_EQ(Stack(), "wyZ");
    EXPECT_FALSE(FindActive("Y"));
    Manager().Close<Z>(Auto);
    EXPECT_EQ(Stack(), "WY");

    // Opened again by its class as it is hung up, it waits under the new panel, and comes back with the others.
    struct U final : ScriptedPanel {};
    struct V final : ScriptedPanel {};
    Manager().CloseAll();
    Open<U>();
    At("U.OnHungUp") = [] { Manager().Open<U>(Auto); };
    Open<V>(HangsUp);
    EXPECT_EQ(Stack(), "uV");
    EXPECT_FALSE(FindActive("U"));
    Manager().Close<V>(Auto);
    EXPECT_EQ(Stack(), "U");
}

// The exception is logged instead of reaching the caller of Open, and the panel is hidden as if
// its hook had returned.
TEST_F(UIManagerTest, APanelWhoseOnHungUpThrowsLeavesTheScreen) {
    Open<A>();
    At("A.OnHungUp") = [] { throw StateError("stuck"); };
    Open<B>(HangsUp);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("stuck")));
    EXPECT_EQ(Stack(), "aB");
    EXPECT_FALSE(FindActive("A"));
}

TEST_F(UIManagerTest, AHungUpPanelGivenAnotherAnimationLeavesTheScreenWhenThatEnds) {
    const auto a = Open<A>("{}", Animated);
    app.RunFor(1);
    // Losing the focus follows being hung up, so this replaces the hang-up animation just after it
    // has begun.
    MessageDispatch::Instance().AddEventListener<UIManager::Panel, bool>(
        UIMessageType::OnWindowFocus, [](const UIManager::Panel& panel, bool focused) {
            if (!focused) panel->PlayAnimation(HashName("open"));
        });
    Open<B>(HangsUp);
    app.RunFor(0.3);
    // Starts the wait anew. At 0.4 seconds after this call A is still visible, though 0.7 seconds
    // have passed since it was hung up, and by 0.6 seconds after it A is gone.
    a->PlayAnimation(HashName("resume"));
    app.RunFor(0.4);
    EXPECT_TRUE(FindActive("A"));
    app.RunFor(0.2);
    EXPECT_EQ(Stack(), "aB");
    EXPECT_FALSE(FindActive("A"));
}

TEST_F(UIManagerTest, TheMaskLiesBehindTheHighestMaskedPanelAndTakesItsClicks) {
    Open<A>();
    int clicksBehind = 0;
    FindActive("A/left")->GetComponent<Button>()->onClick.Add([&] { ++clicksBehind; });
    Open<B>(R"({"maskType": "AutoClose", "layerOrder": 200})");
    const auto c = Open<C>(R"({"maskType": "Normal"})");
    // Index 0 puts the mask behind everything else in the panel's view, so the panel's own buttons
    // still get their taps.
    EXPECT_EQ(FindActive("UICanvas_200/B/UIWinBG")->GetTransform()->SiblingIndex(), 0);

    // The first tap closes B, which has the higher layer and closes by its mask. The mask then
    // moves to C, whose Normal type swallows the second tap without closing anything.
    TapCorner();
    EXPECT_EQ(Stack(), "AC");
    TapCorner();
    EXPECT_EQ(Stack(), "AC");
    EXPECT_TRUE(FindActive("C/UIWinBG"));

    // Hanging up C leaves no masked panel on the screen, so the mask has to disappear and not stay
    // behind on a hidden one.
    const auto d = Open<D>(HangsUp);
    EXPECT_FALSE(FindActive("UIWinBG"));
    d->Close(Auto);
    c->Close(Auto);
    // With both panels closed no mask is left to catch the tap, so it reaches the button in A, and
    // for the first time.
    Tap(app, "A/left");
    EXPECT_EQ(clicksBehind, 1);
}

// With equal layer orders the panel opened later has the mask, so the taps close B first and then
// A.
TEST_F(UIManagerTest, OnOneLayerTheMaskTakesTheClicksOfTheLaterPanel) {
    Open<A>(R"({"maskType": "AutoClose"})");
    Open<B>(R"({"maskType": "AutoClose"})");
    TapCorner();
    EXPECT_EQ(Stack(), "A");
    TapCorner();
    EXPECT_EQ(Stack(), "");
}

TEST_F(UIManagerTest, EveryOpeningAndEveryEffectiveClosingIsReportedWithItsReason) {
    ServiceHub::Instance().Init();
    app.RunFor(1);
    const auto a = Open<A>(R"({"maskType": "AutoClose"})");
    // A is already open, yet the call is reported as an opening of its own, with the reason it was
    // given.
    Manager().Open<A>(Click);
    TapCorner();
    // The tap has closed A already. This second close has no effect and must not be reported,
    // which leaves three entries.
    Manager().Close(Auto, a);

    std::vector<std::string> reported;
    for (const auto& entry : Testing::TakeAnalytics(app, "ThinkingAnalytics")) {
        if (entry.name.starts_with("ui_")) reported.push_back(entry.ToString());
    }
    EXPECT_THAT(reported, ElementsAre(testing::HasSubstr(R"(ui_open {"ui_name":"A","open_type":2)"),
                                      testing::HasSubstr(R"(ui_open {"ui_name":"A","open_type":1)"),
                                      testing::HasSubstr(R"(ui_close {"ui_name":"A","close_type":1)")));
}

TEST_F(UIManagerTest, TheMaskOutlivesASceneLoadAndAViewThatIsDestroyedFromOutside) {
    app.WriteResource("Test/Empty.scene", R"({"objects": []})");
    BuiltInResources::Current().Require<SceneFile>("Test/Empty")->Open();
    const auto a = Open<A>(R"({"maskType": "Normal"})", Animated);
    // The mask sits inside A's view at this moment, and the manager is not told that the view is
    // going.
    a->GetTransform()->Owner()->DestroyNow();

    Open<B>(R"({"maskType": "AutoClose", "hungUpOthers": true})");
    // B can be closed by this tap only through a mask, so the stack "A" proves that there still is
    // one. A itself stays open without a view until it is closed, and gets its OnDestroy even
    // then.
    TapCorner();
    EXPECT_EQ(Stack(), "A");
    a->Close(Auto);
    EXPECT_EQ(Count("A.OnDestroy"), 1);
}

TEST_F(UIManagerTest, APanelIsDestroyedOnceHoweverItsAnimationsAreInterrupted) {
    const std::pair<const char*, Callback<A&>> cases[] = {
        {"closed while opening", [](A& a) { a.Close(Auto); }},
        {"closed while hanging up",
         [](A& a) {
             a.HangUp();
             a.Close(Auto);
         }},
        {"closed from OnHungUp",
         [](A& a) {
             At("A.OnHungUp") = [&a] { a.Close(Auto); };
             a.HangUp();
         }},
        {"animated while closing",
         [](A& a) {
             a.Close(Auto);
             a.PlayAnimation(HashName("open"));
         }},
    };
    for (const auto& [name, interrupt] : cases) {
        SCOPED_TRACE(name);
        TakeSteps();
        // The temporary pointer lives until the end of this statement, so the reference stays
        // valid while the case interrupts the panel. Some animation is then left running in every
        // case, which is why 0.4 seconds later nothing may have been destroyed yet.
        interrupt(*Open<A>("{}", Animated));
        app.RunFor(0.4);
        EXPECT_EQ(Count("A.OnDestroy"), 0);
        app.RunFor(2);
        EXPECT_EQ(Count("A.OnDestroy"), 1);
        // The count of hooks alone would not reveal a view that was left on the layer.
        EXPECT_EQ(Manager().LayerTransform(100)->ChildCount(), 0);
    }
}

TEST_F(UIManagerTest, DestroyCutsTheCloseAnimationShortAndClosesAnOpenPanel) {
    const auto a = Open<A>("{}", Animated);
    a->Close(Auto);
    // Ends the panel at once, without waiting for the animation. The second later on makes sure
    // that the abandoned animation does not destroy it again when its time would have been up.
    a->Destroy();
    Open<B>("{}", Animated)->Destroy();
    EXPECT_EQ(Stack(), "");
    app.RunFor(1);
    EXPECT_EQ(Count("A.OnDestroy"), 1);
    EXPECT_EQ(Count("B.OnDestroy"), 1);
}

TEST_F(UIManagerTest, APanelResumedWhileHangingUpStaysOnTheScreen) {
    const auto a = Open<A>("{}", Animated);
    // B goes away while A's hang-up animation is still running. The end of that animation must
    // then not hide A, which is on the screen again.
    Open<B>(HangsUp)->Close(Auto);
    app.RunFor(1);
    EXPECT_TRUE(FindActive("A"));

    // The counterpart: when B stays, A remains visible only as long as its animation plays.
    Open<B>(HangsUp);
    EXPECT_TRUE(FindActive("A"));
    app.RunFor(0.6);
    EXPECT_FALSE(FindActive("A"));
}

TEST_F(UIManagerTest, HooksAndListenersMayOpenAndClosePanelsAtAnyPoint) {
    Listen();
    const auto play = [&] {
        Open<A>(R"({"maskType": "Normal"})");
        Open<B>(HangsUp, Animated);
        Manager().Close<B>(Auto);
        Manager().Close<A>(Auto);
        app.RunFor(0.6, 0.3);
    };
    play();
    // The undisturbed run supplies the list of moments, so each hook and message that occurs in it
    // gets meddled with, without a list to maintain here.
    const auto moments = TakeSteps();
    const Action meddlings[] = {[&] { Manager().CloseAll(); },     [&] { Manager().Close<A>(Auto); },
                                [&] { Manager().Close<B>(Auto); }, [&] { Manager().Open<A>(Auto); },
                                [&] { Manager().Open<B>(Auto); },  [&] { Open<C>(HangsUp); }};
    for (const std::string& moment : moments) {
        for (const Action& meddle : meddlings) {
            SCOPED_TRACE(Format("{0}, meddling {1}", moment, &meddle - meddlings));
            // Planted before the run and fired at the first occurrence of the moment. Up to there
            // the run matches the undisturbed one, so the moment is bound to come.
            At(moment) = meddle;
            play();
            Manager().CloseAll();
            app.RunFor(0.6, 0.3);
            EXPECT_EQ(Stack(), "");
            EXPECT_EQ(Manager().LayerTransform(100)->ChildCount(), 0);
            for (const std::string name : {"A", "B", "C"}) {
                // The meddling may open more or fewer panels than the plain run, so no fixed
                // number can be expected. What must hold is that each panel shown has been hidden
                // and destroyed by the end.
                EXPECT_EQ(Count(name + ".OnHide"), Count(name + ".OnShow"));
                EXPECT_EQ(Count(name + ".OnDestroy"), Count(name + ".OnShow"));
            }
            TakeSteps();
        }
    }
}

TEST_F(UIManagerTest, APanelClosedFromAnOpeningHookOpensAndThenCloses) {
    Listen();
    // The first closes by class, which requires the manager to find a panel that is still opening.
    // The second goes through the panel whose hook is running.
    const Action closings[] = {[] { Manager().Close<A>(Auto); }, [] { Script::Current().speaker->Close(Auto); }};
    for (const char* hook : {"OnPostUIAssemble", "OnInit", "RegisterEvents", "OnShow"}) {
        for (const Action& close : closings) {
            SCOPED_TRACE(Format("{0}, closing {1}", hook, &close - closings));
            At(Format("A.{0}", hook)) = close;
            Open<A>();
            app.Step();
            EXPECT_EQ(Stack(), "");
            EXPECT_FALSE(FindActive("A"));
            // The close must not cut the opening short: listeners get both messages, once each,
            // even when it was asked for in the very first hook.
            EXPECT_EQ(Count("open A"), 1);
            EXPECT_EQ(Count("close A"), 1);
            EXPECT_EQ(Count("A.OnDestroy"), 1);
            Manager().CloseAll();
            TakeSteps();
        }
    }
}

TEST_F(UIManagerTest, TheLastRequestWhileAPanelOpensDecidesWhetherItStaysOpen) {
    Listen();
    enum Request { Close, Destroy, Reopen };
    struct Case {
        std::vector<std::pair<std::string, Request>> requests;
        std::string stack;
    };
    const Case cases[] = {
        {{{"A.OnInit", Close}, {"A.OnInit", Reopen}}, "A"},
        {{{"A.OnShow", Close}, {"A.OnShow", Reopen}}, "A"},
        {{{"A.OnPostUIAssemble", Close}, {"A.RegisterEvents", Reopen}}, "A"},
        {{{"A.OnShow", Close}, {"open A", Reopen}}, "A"},
        {{{"A.OnInit", Close}, {"A.OnInit", Reopen}, {"A.OnShow", Close}}, ""},
        // Once its close has begun, opening its class makes a new panel.
        {{{"open A", Close}, {"open A", Reopen}}, "A"},
        {{{"A.OnShow", Destroy}, {"A.OnHide", Reopen}}, "A"},
    };
    for (const auto& [requests, stack] : cases) {
        SCOPED_TRACE(Format("{0} requests, ending with one at {1}", requests.size(), requests.back().first));
        for (const auto& [moment, request] : requests) {
            // Takes over the action already planted at that moment and runs it first, so several
            // requests at one moment happen in the order listed. The capture is initialised before
            // the assignment, so the old action is moved out before it is overwritten. For Close
            // and Reopen at "A.OnInit" the hook closes and then reopens.
            At(moment) = [earlier = std::move(At(moment)), request] {
                if (earlier) earlier();
                if (request == Close) Manager().Close<A>(Auto);
                if (request == Destroy) Script::Current().speaker->Destroy();
                if (request == Reopen) Manager().Open<A>(Auto);
            };
        }
        Open<A>();
        app.Step();
        EXPECT_EQ(Stack(), stack);
        EXPECT_EQ(static_cast<bool>(FindActive("A")), !stack.empty());
        EXPECT_EQ(Count("A.OnHide"), Count("A.OnDestroy"));
        // A panel that stays open has been shown but not destroyed. Reopened during "A.OnInit" it
        // is one panel, with 1 show and 0 destructions. Reopened after its close has begun there
        // are two, with 2 shows and 1 destruction.
        EXPECT_EQ(Count("A.OnDestroy"), Count("A.OnShow") - (stack.empty() ? 0 : 1));
        Manager().CloseAll();
        app.Step();
        TakeSteps();
    }
}

TEST_F(UIManagerTest, WhatThrowsAfterAPanelsOpeningHooksIsLoggedAndACloseAskedMeanwhileIsKept) {
    Listen();
    Open<B>();
    // These moments come after A.OnShow, so the close asked there is still waiting when the
    // exception is thrown, and has to be carried out all the same.
    for (const char* moment : {"B.OnHungUp", "open A", "blur B", "focus A"}) {
        SCOPED_TRACE(moment);
        At("A.OnShow") = [] { Manager().Close<A>(Auto); };
        At(moment) = [] { throw StateError("stuck"); };
        EXPECT_NO_THROW(Open<A>(HangsUp));
        app.Step();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("stuck")));
        EXPECT_EQ(Stack(), "B");
        EXPECT_FALSE(FindActive("A"));
    }
}

TEST_F(UIManagerTest, WhatThrowsDuringAPanelsCloseIsLoggedAndThePanelStillGoes) {
    Listen();
    Open<B>();
    TakeSteps();
    // The complete order of a close. Each entry throws in turn, and the whole list is expected
    // again each time, so no later step may be skipped or repeated.
    const std::vector<std::string> closing = {"B.OnResume", "preclose A", "A.UnRegisterEvents",
                                              "A.OnHide",   "chain 0",    "A.OnDestroy",
                                              "close A",    "blur A",     "focus B"};
    for (const std::string& moment : closing) {
        SCOPED_TRACE(moment);
        Open<A>(HangsUp)->SetToDoToken(0);
        TakeSteps();
        At(moment) = [] { throw StateError("stuck"); };
        EXPECT_NO_THROW(Manager().Close<A>(Auto));
        app.Step();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("stuck")));
        EXPECT_THAT(TakeSteps(), testing::ElementsAreArray(closing));
        EXPECT_EQ(Stack(), "B");
        EXPECT_FALSE(FindActive("A"));
    }
}

TEST_F(UIManagerTest, APanelThatDestroysItselfBeforeItShowsHangsNobodyUpAndRunsNoFurtherHook) {
    const auto a = Open<A>();
    // Both hooks run before B would hang up A. Listen is not called here, so no message can follow
    // B.OnDestroy in the steps.
    for (const char* hook : {"B.OnPostUIAssemble", "B.OnInit"}) {
        SCOPED_TRACE(hook);
        TakeSteps();
        At(hook) = [] { Script::Current().speaker->Destroy(); };
        Open<B>(HangsUp);
        EXPECT_EQ(Stack(), "A");
        EXPECT_EQ(a->State(), UIPanelState::Show);
        EXPECT_EQ(TakeSteps().back(), "B.OnDestroy");
    }
}

TEST_F(UIManagerTest, APanelThatDestroysItselfAsItIsResumedIsNotToldThatItWasOpenedAgain) {
    Open<A>();
    Open<B>(HangsUp);
    At("A.OnResume") = [] { Script::Current().speaker->Destroy(); };
    TakeSteps();
    // Brings A back from under B, which runs A.OnResume. With OnDestroy as the last step,
    // OnOpenedAgain cannot have run after it.
    Manager().Open<A>(Auto);
    EXPECT_EQ(TakeSteps().back(), "A.OnDestroy");
    EXPECT_EQ(Stack(), "B");
}

TEST_F(UIManagerTest, APanelBroughtBackByItsClassOpensFullyThoughItsHooksThrow) {
    Listen();
    for (const char* hook : {"A.OnResume", "A.OnOpenedAgain"}) {
        SCOPED_TRACE(hook);
        Open<A>(R"({"maskType": "Normal"})");
        Open<B>(HangsUp);
        At(hook) = [] { throw StateError("stuck"); };
        TakeSteps();
        EXPECT_NO_THROW(Manager().Open<A>(Auto));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("stuck")));
        // A returns in its place below B, and both are shown. The mask and the focus are set after
        // the hooks, so they reveal an opening that broke off at the exception.
        EXPECT_EQ(Stack(), "AB");
        EXPECT_TRUE(FindActive("A/UIWinBG"));
        EXPECT_EQ(TakeSteps().back(), "focus A");
        Manager().CloseAll();
    }
}

TEST_F(UIManagerTest, APanelWhoseOpeningHookThrowsEndsAsIfTheHookHadDestroyedIt) {
    Listen();
    Open<B>();
    for (const char* hook : {"A.OnPostUIAssemble", "A.OnInit", "A.RegisterEvents", "A.OnShow"}) {
        SCOPED_TRACE(hook);
        const auto endWhen = [&](Action meddle) {
            At(hook) = std::move(meddle);
            TakeSteps();
            try {
                Open<A>(HangsUp);
            } catch (const StateError&) {
            }
            app.Step();
            EXPECT_EQ(Stack(), "B");
            EXPECT_FALSE(FindActive("A"));
            return TakeSteps();
        };
        const auto destroyed = endWhen([] { Script::Current().speaker->Destroy(); });
        // Depending on how far the opening had got, the message "close A" may follow the last
        // hook, so the entry before it is checked in that case.
        EXPECT_EQ(destroyed.back() == "close A" ? destroyed.end()[-2] : destroyed.back(), "A.OnDestroy");
        EXPECT_EQ(endWhen([] { throw StateError("stuck"); }), destroyed);
    }
}

TEST_F(UIManagerTest, APanelDestroyedWhileItOpensOrClosesRunsItsClosingHooksFirst) {
    Listen();
    Open<B>();
    struct Case {
        const char* moment;
        int hungUp;  ///< How often the panel below is hung up on the way.
    };
    for (const auto& [moment, hungUp] : {Case{"A.RegisterEvents", 0}, Case{"A.OnShow", 0}, Case{"B.OnHungUp", 1},
                                         Case{"preclose A", 1}, Case{"B.OnResume", 1}, Case{"A.UnRegisterEvents", 1}}) {
        SCOPED_TRACE(moment);
        TakeSteps();
        UIPanelBase* a = nullptr;
        // At a moment such as "B.OnHungUp" the speaker is B, so A is remembered from its first
        // hook.
        At("A.OnPostUIAssemble") = [&a] { a = Script::Current().speaker; };
        At(moment) = [&a] { a->Destroy(); };
        Open<A>(HangsUp);
        // Needed to reach the moments that belong to closing. In the first three cases A is gone
        // by now and there is nothing left to close.
        Manager().Close<A>(Auto);
        app.Step();

        const auto steps = TakeSteps();
        std::vector<std::string> hooksOfA;
        std::ranges::copy_if(steps, std::back_inserter(hooksOfA),
                             [](const std::string& step) { return step.starts_with("A."); });
        // Stops the test before the iterator arithmetic below could reach in front of the first
        // element.
        ASSERT_GE(hooksOfA.size(), 3u);
        EXPECT_THAT(std::vector(hooksOfA.end() - 3, hooksOfA.end()),
                    ElementsAre("A.UnRegisterEvents", "A.OnHide", "A.OnDestroy"));
        // With "A.UnRegisterEvents" the destruction starts inside a close that is already running,
        // and the two together must still destroy A just once.
        EXPECT_EQ(std::ranges::count(hooksOfA, "A.OnDestroy"), 1);
        EXPECT_EQ(std::ranges::count(steps, "B.OnHungUp"), hungUp);
        EXPECT_EQ(Stack(), "B");
        EXPECT_TRUE(FindActive("B"));
        EXPECT_FALSE(FindActive("A"));
    }
}

TEST_F(UIManagerTest, CloseAllEndsThoughOnePanelRefusesAndAnotherComesBack) {
    // A panel in this state refuses to close, so a loop that waits for an empty stack would never
    // end.
    Open<A>()->SetState(UIPanelState::Invalid);
    Open<B>();
    Open<C>();
    // Each closing hook adds a panel while the manager is working through the stack. D is closed
    // along with the rest, whereas the new B stays, which gives "AB".
    At("B.OnHide") = [&] { Open<B>(); };
    At("C.OnHide") = [&] { Open<D>(); };
    EndsWithin(std::chrono::seconds(10), [] { Manager().CloseAll(); });
    EXPECT_EQ(Stack(), "AB");
}

TEST_F(UIManagerTest, ClosingAllButTheTileLoadingPanelLeavesJustThatOne) {
    // The class is local to this test, so the manager can recognise it only by its name. Renaming
    // it would break the test.
    struct UISceneTileLoadingPanel final : ScriptedPanel {};
    Open<A>();
    Open<UISceneTileLoadingPanel>();
    Open<B>();
    Manager().CloseAllExceptTile();
    EXPECT_EQ(Stack(), "UISceneTileLoadingPanel");
}

TEST_F(UIManagerTest, APanelThatCannotOpenLeavesNothingBehind) {
    // Nothing has been authored for A yet, and opening through the manager does not do so, hence
    // the data error.
    EXPECT_THROW(Manager().Open<A>(Auto), DataError);
    At("A.OnInit") = [] { throw StateError("no"); };
    EXPECT_THROW(Open<A>(), StateError);
    app.Step();
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(FindActive("A"));
    // The class must be free to open again after both failures, and no half-opened A may be
    // returned instead.
    Open<A>();
    EXPECT_EQ(Stack(), "A");
}

TEST_F(UIManagerTest, ViewsComeFromContentBeforeResourcesAndTabletsPreferTheirOwn) {
    const auto tagOf = [](std::string_view path) { return UIBase::Load(path)->Owner()->Tag(); };
    for (const char* name : {"Views/One", "Views/Two"}) {
        app.WriteResource(Format("Assets/{0}.template", name), R"({"tag": "built in"})");
        app.WriteResource(Format("Assets/{0}_pad.template", name), R"({"tag": "built in, pad"})");
    }
    // Two exists in content without a tablet variant, while the resources have one. That sets the
    // two preferences against each other.
    app.InstallContent({{"Assets/Views/Two.template", R"({"tag": "content"})"},
                        {"Assets/Views/Three.template", R"({"tag": "content"})"},
                        {"Assets/Views/Three_pad.template", R"({"tag": "content, pad"})"}});
    EXPECT_EQ(tagOf("Assets/Views/One.template"), "built in");
    EXPECT_EQ(tagOf("Assets/Views/Three.template"), "content");

    Screen::Current().Resize(1536, 2048);
    EXPECT_EQ(tagOf("Assets/Views/One.template"), "built in, pad");
    // The source outweighs the variant: the plain view from content wins over the tablet view from
    // the resources.
    EXPECT_EQ(tagOf("Assets/Views/Two.template"), "content");
    // Backslashes in a path are accepted as separators.
    EXPECT_EQ(tagOf("Assets\\Views\\Three.template"), "content, pad");

    const auto cell = UIBase::CreateCell<A>("Assets/Views/Three.template", Manager().LayerTransform(5));
    // The screen is still that of a tablet, yet the cell is named after the path asked for,
    // without "_pad".
    EXPECT_EQ(cell->GetTransform()->Path(), "UIManager/UICanvas_5/Three");
}

}  // namespace
}  // namespace Mirel::Framework::PanelTests
