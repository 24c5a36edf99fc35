#include <array>
#include <random>
#include <set>

#include "platform/base/scope_exit.h"
#include "platform/media/animator_graph.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Mirel::Framework::PanelTests {
namespace {

using Panel = UIManager::Panel;
using testing::HasSubstr;

constexpr const char* Thrown = "a hook gave up";

/// What can be done to the panels of one class.
struct Kind {
    std::string name;
    Panel (*find)();
    void (*open)(UIOperation);
    void (*close)(UIOperation);
};

template <class T>
Kind KindOf() {
    return {SimpleTypeName(typeid(T)), []() -> Panel { return UIManager::Instance().GetOpenPanel<T>(); },
            [](UIOperation operation) { UIManager::Instance().Open<T>(operation); },
            [](UIOperation operation) { UIManager::Instance().Close<T>(operation); }};
}

size_t LifeOf(const UIPanelBase& panel) { return dynamic_cast<const ScriptedPanel&>(panel).Life(); }

int Ran(size_t life, std::string_view hook) {
    const auto& ran = Script::Current().lives[life].ran;
    const auto found = ran.find(hook);
    return found == ran.end() ? 0 : found->second;
}

bool Has(const Panel& panel, bool UIInfo::* setting) { return *panel->GetUIInfo().*setting; }

/// Opens, closes, destroys and animates panels of random settings, from the outside and from every hook and message,
/// which may also throw, and clicks the mask; and after each move checks that the open panels are on the screen or hung
/// up as they should be, that every other one has ended or is playing its close, that the hooks of each have run in
/// pairs, and that the focus and the mask are on the right panel.
class SeededPanels : public PanelFixture, public testing::WithParamInterface<int> {
protected:
    SeededPanels() {
        MessageDispatch::Instance().AddEventListener<Panel, bool>(
            UIMessageType::OnWindowFocus, [this](const Panel& panel, bool focused) { Follow(panel, focused); });
        Listen();
        const auto oneIn = [this](int chances) { return Between(1, chances) == 1 ? "true" : "false"; };
        const auto allBut = [this](int chances) { return Between(1, chances) != 1 ? "true" : "false"; };
        for (const Kind& kind : _kinds) {
            const char* masks[] = {"None", "None", "Normal", "AutoClose"};
            const std::string info =
                Format(R"("hungUpOthers": {0}, "canBeHungUpByOthers": {1}, "canFocus": {2}, )", oneIn(2), allBut(6),
                       allBut(4)) +
                Format(R"("maskType": "{0}", "layerOrder": {1})", masks[Between(0, 3)], Between(0, 2) == 0 ? 200 : 100);
            const Motion motion = Between(0, 2) == 0 ? Animated : Still;
            Author(kind.name, "{" + info + "}", motion);
            _history += kind.name + " {" + info + (motion == Animated ? "}, animated\n" : "}\n");
        }
    }

    void Move() {
        for (int planted = Between(0, 4); planted > 0; --planted) Plant();
        try {
            if (Between(0, 9) < 3) {
                const double seconds = std::array{0.1, 0.3, 1.0}[static_cast<size_t>(Between(0, 2))];
                _history += Format("wait {0} s\n", seconds);
                app.RunFor(seconds);
                _elapsed += seconds;
            } else {
                auto [name, deed] = AnyDeed(Outside);
                _history += name + "\n";
                deed();
            }
        } catch (const StateError& error) {
            EXPECT_THAT(error.what(), HasSubstr(Thrown));
        }
        Script::Current().at.clear();
        for (const std::string& error : app.TakeErrors()) EXPECT_THAT(error, HasSubstr(Thrown));
    }

    void Check() {
        SCOPED_TRACE("after\n" + _history + "the open panels are " + Stack());
        const auto list = Manager().OpenList();
        std::set<std::string> classes;
        for (auto panel = list.begin(); panel != list.end(); ++panel) {
            SCOPED_TRACE((*panel)->Name());
            ASSERT_TRUE(classes.insert((*panel)->Name()).second);
            const size_t life = LifeOf(**panel);
            for (const char* hook : {"OnPostUIAssemble", "OnInit", "RegisterEvents", "OnShow"}) {
                ASSERT_EQ(Ran(life, hook), 1) << hook;
            }
            for (const char* hook : {"UnRegisterEvents", "OnHide", "OnDestroy"}) ASSERT_EQ(Ran(life, hook), 0) << hook;
            ASSERT_NE((*panel)->State(), UIPanelState::Invalid);
            const bool onScreen = (*panel)->GetTransform()->Owner()->ActiveInHierarchy();
            if ((*panel)->State() == UIPanelState::Show) {
                ASSERT_TRUE(onScreen);
            } else {
                ASSERT_TRUE(!onScreen || MayStillPlay(**panel, "OnHungUp"));
            }
            if ((*panel)->State() == UIPanelState::Hungup) {
                ASSERT_TRUE(std::any_of(std::next(panel), list.end(), [](const Panel& above) {
                    return Has(above, &UIInfo::hungUpOthers);
                })) << "it is hung up under no panel that hangs the others up";
            }
            if (!Has(*panel, &UIInfo::hungUpOthers)) continue;
            for (auto under = list.begin(); under != panel; ++under) {
                SCOPED_TRACE("under it " + (*under)->Name());
                const auto broughtBack = _broughtBack.find(LifeOf(**under));
                ASSERT_TRUE(
                    (*under)->State() == UIPanelState::Hungup || !Has(*under, &UIInfo::canBeHungUpByOthers) ||
                    (broughtBack != _broughtBack.end() && broughtBack->second == Ran(LifeOf(**under), "OnHungUp")));
            }
        }

        const auto& lives = Script::Current().lives;
        for (size_t life = 0; life < lives.size(); ++life) {
            const Panel panel = lives[life].panel.lock();
            if (lives[life].ran.empty() || (panel && std::ranges::find(list, panel) != list.end())) continue;
            SCOPED_TRACE(Format("closed panel number {0}", life));
            for (const auto& [hook, count] : lives[life].ran) {
                if (hook != "OnHungUp" && hook != "OnResume" && hook != "OnOpenedAgain") {
                    ASSERT_LE(count, 1) << hook;
                }
            }
            ASSERT_EQ(Ran(life, "UnRegisterEvents"), Ran(life, "RegisterEvents"));
            ASSERT_EQ(Ran(life, "OnHide"), Ran(life, "RegisterEvents"));
            if (Ran(life, "OnDestroy") == 1) {
                ASSERT_TRUE(!panel || !panel->GetTransform());
            } else {
                ASSERT_TRUE(panel) << "it went without OnDestroy";
                ASSERT_EQ(panel->State(), UIPanelState::Invalid);
                ASSERT_TRUE(MayStillPlay(*panel, "OnHide"));
            }
        }

        Panel focusable, masked;
        for (const Panel& panel : list) {
            if (Has(panel, &UIInfo::canFocus)) focusable = panel;
            const UIInfo& info = *panel->GetUIInfo();
            if (panel->State() == UIPanelState::Show && info.maskType != UIMaskType::None &&
                (!masked || info.layerOrder >= masked->GetUIInfo()->layerOrder)) {
                masked = panel;
            }
        }
        const Panel focused = _focused.lock();
        ASSERT_TRUE(focused == focusable || (_focusCameBack && std::ranges::find(list, focused) != list.end()))
            << (focused ? focused->Name() : "nobody") << " has the focus";
        for (const size_t life : _withFocus) {
            ASSERT_TRUE(focusable && life == LifeOf(*focusable)) << "panel number " << life << " has the focus too";
        }
        const auto mask = Testing::FindActive("UIWinBG");
        ASSERT_EQ(static_cast<bool>(mask), static_cast<bool>(masked));
        if (masked) {
            ASSERT_EQ(mask->GetTransform()->Parent().Get(), masked->GetTransform().Get())
                << "behind " << masked->Name();
            ASSERT_EQ(mask->GetTransform()->SiblingIndex(), 0);
        }
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    const Kind& AnyKind() { return _kinds[static_cast<size_t>(Between(0, std::ssize(_kinds) - 1))]; }
    UIOperation AnyOperation() { return Between(0, 1) == 0 ? UIOperation::Click : UIOperation::Auto; }

    /// Opening the class of a panel that is open must not fail, whatever its hooks throw. A panel brought back from
    /// hanging up takes the focus where it stands, and may stay shown under one that hangs the others up.
    void Open(const Kind& kind, UIOperation operation) {
        const Panel open = kind.find();
        const bool bringsBack = open && open->State() == UIPanelState::Hungup;
        if (bringsBack) {
            _broughtBack[LifeOf(*open)] = Ran(LifeOf(*open), "OnHungUp");
            _reopening.push_back(open.get());
        }
        const ScopeExit done([&] {
            if (bringsBack) _reopening.pop_back();
        });
        try {
            kind.open(operation);
        } catch (...) {
            EXPECT_FALSE(open) << "opening " << kind.name << " again threw";
            throw;
        }
    }

    enum Where { Outside, InMessage, InHook };

    /// Something to do to the panels, and what the history calls it. Only a hook or a listener may throw, and only a
    /// hook destroys its own panel.
    std::pair<std::string, Action> AnyDeed(Where where) {
        const Kind& kind = AnyKind();
        const UIOperation operation = AnyOperation();
        switch (Between(0, where == Outside ? 9 : 11)) {
            case 0:
            case 1:
            case 2:
                return {"open " + kind.name, [this, &kind, operation] { Open(kind, operation); }};
            case 3:
            case 4:
                return {"close " + kind.name, [&kind, operation] { kind.close(operation); }};
            case 5:
                return {"close all", [] { Manager().CloseAll(); }};
            case 6: {
                const char* state = std::array{"open", "close", "hangup", "resume"}[static_cast<size_t>(Between(0, 3))];
                return {Format("animate {0} with {1}", kind.name, state), [this, &kind, state] {
                            if (const Panel panel = kind.find()) Animate(*panel, state);
                        }};
            }
            case 7:
                return {"stop the animation of " + kind.name, [&kind] {
                            if (const Panel panel = kind.find()) panel->StopAnimationTimer();
                        }};
            case 8:
                if (where == Outside) return {"click the mask", [] { ClickMask(); }};
                if (where == InHook) return {"destroy itself", [] { Script::Current().speaker->Destroy(); }};
                [[fallthrough]];
            case 9:
                return {"destroy " + kind.name, [&kind] {
                            if (const Panel panel = kind.find()) panel->Destroy();
                        }};
            default:
                return {"throw", [] { throw StateError(Thrown); }};
        }
    }

    /// Has a hook or a message of a panel, mostly of one that is open, do something once during the next move.
    void Plant() {
        const auto list = Manager().OpenList();
        const std::string name = list.empty() || Between(0, 2) == 0
                                     ? AnyKind().name
                                     : list[static_cast<size_t>(Between(0, std::ssize(list) - 1))]->Name();
        const char* hooks[] = {"OnPostUIAssemble", "OnInit",   "RegisterEvents",   "OnShow", "OnOpenedAgain",
                               "OnHungUp",         "OnResume", "UnRegisterEvents", "OnHide", "OnDestroy"};
        const char* messages[] = {"open", "preclose", "close", "focus", "blur"};
        const Where where = Between(0, 2) == 0 ? InMessage : InHook;
        const std::string at = where == InHook ? name + "." + hooks[Between(0, std::ssize(hooks) - 1)]
                                               : messages[Between(0, std::ssize(messages) - 1)] + (" " + name);
        auto [doing, deed] = AnyDeed(where);
        At(at) = std::move(deed);
        _history += "  at " + at + ": " + doing + "\n";
    }

    /// Keeps who has been told that they have the focus.
    void Follow(const Panel& panel, bool focused) {
        const size_t life = LifeOf(*panel);
        const bool cameBack = std::ranges::find(_reopening, panel.get()) != _reopening.end();
        if (focused) {
            _focused = panel;
            _focusCameBack = cameBack;
        } else if (_focused.lock() == panel) {
            _focused.reset();
        }
        if (focused && !cameBack) {
            _withFocus.insert(life);
        } else {
            _withFocus.erase(life);
        }
    }

    /// Plays an animation of the panel's own, as game code may at any time.
    void Animate(UIPanelBase& panel, const char* state) {
        _animated[LifeOf(panel)] = _elapsed;
        panel.PlayAnimation(HashName(state));
    }

    static void ClickMask() {
        if (const auto mask = Testing::FindActive("UIWinBG")) mask->GetComponent<Button>()->onClick();
    }

    /// Whether the animation that the last run of that hook began, or one that it was given since, may still be
    /// playing.
    bool MayStillPlay(const UIPanelBase& panel, const std::string& hook) {
        if (!panel.GetAnimatorController()) return false;
        auto& [count, since] = _began[{LifeOf(panel), hook}];
        if (const int now = Ran(LifeOf(panel), hook); now != count) {
            count = now;
            since = _elapsed;
        }
        const auto animated = _animated.find(LifeOf(panel));
        return _elapsed - std::max(since, animated == _animated.end() ? since : animated->second) < 0.6;
    }

    std::mt19937_64 _random{static_cast<uint64_t>(GetParam() + 1000 * GTEST_FLAG_GET(random_seed))};
    const std::vector<Kind> _kinds{KindOf<A>(), KindOf<B>(), KindOf<C>(), KindOf<D>()};
    std::string _history;
    double _elapsed = 0;
    /// Panels brought back by opening their class, while that opening runs.
    std::vector<const UIPanelBase*> _reopening;
    /// The panels brought back so, with how often they had been hung up then.
    std::map<size_t, int> _broughtBack;
    /// The panel told last that it has the focus, unless it has been told that it lost it, and whether it was told so
    /// as it was brought back.
    std::weak_ptr<UIPanelBase> _focused;
    bool _focusCameBack = false;
    /// The panels told that they have the focus and not told since that they lost it, but for those told so as they
    /// were brought back, which take it where they stand.
    std::set<size_t> _withFocus;
    std::map<std::pair<size_t, std::string>, std::pair<int, double>> _began;
    /// When each panel was last given an animation of its own.
    std::map<size_t, double> _animated;
};

TEST_P(SeededPanels, KeepEveryPanelInItsPlaceWithItsHooksPaired) {
    for (int move = 0; move < 120 && !HasFailure(); ++move) {
        Move();
        Check();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededPanels, testing::Range(0, 100));

}  // namespace
}  // namespace Mirel::Framework::PanelTests
