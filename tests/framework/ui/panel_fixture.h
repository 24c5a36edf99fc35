#pragma once

#include <map>

#include <gmock/gmock.h>

#include "framework/ui/ui_manager.h"
#include "platform/base/format.h"
#include "sdk/core/message_dispatch.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework::PanelTests {

/// What the panels of a test have done, like "A.OnShow", and what they are to do at such a moment, once.
struct Script {
    /// One panel object, and how often each of its hooks has run, like "OnShow".
    struct Life {
        std::weak_ptr<UIPanelBase> panel;
        std::map<std::string, int, std::less<>> ran;
    };

    static Script& Current() { return Engine::Current().State<Script>(); }

    void Happen(const std::string& step, UIPanelBase* panel = nullptr) {
        steps.push_back(step);
        speaker = panel;
        CallOnce(at[step]);
    }

    std::vector<std::string> steps;
    std::map<std::string, Action> at;
    UIPanelBase* speaker = nullptr;  ///< The panel whose hook is running.
    std::vector<Life> lives;         ///< Of every scripted panel made, in that order.
};

class ScriptedPanel : public UIPanelBase {
public:
    ScriptedPanel() : _life(Script::Current().lives.size()) { Script::Current().lives.emplace_back(); }

    std::string AssetPath() const override { return "Test/" + Name() + ".template"; }
    /// Where it stands in the script's lives.
    size_t Life() const { return _life; }

private:
    void Happen(const char* hook) {
        Script& script = Script::Current();
        Script::Life& life = script.lives[_life];
        if (life.panel.expired()) life.panel = std::static_pointer_cast<UIPanelBase>(shared_from_this());
        ++life.ran[hook];
        script.Happen(Name() + "." + hook, this);
    }

    void OnPostUIAssemble() override { Happen("OnPostUIAssemble"); }
    void OnInit() override { Happen("OnInit"); }
    void RegisterEvents() override { Happen("RegisterEvents"); }
    void OnShow() override { Happen("OnShow"); }
    void OnOpenedAgain(UIOperation /*operation*/, const std::any& /*data*/) override { Happen("OnOpenedAgain"); }
    void OnHungUp() override { Happen("OnHungUp"); }
    void OnResume() override { Happen("OnResume"); }
    void UnRegisterEvents() override { Happen("UnRegisterEvents"); }
    void OnHide() override { Happen("OnHide"); }
    void OnDestroy() override { Happen("OnDestroy"); }

    size_t _life;
};

struct A final : ScriptedPanel {};
struct B final : ScriptedPanel {};
struct C final : ScriptedPanel {};
struct D final : ScriptedPanel {};

inline constexpr std::string_view HangsUp = R"({"hungUpOthers": true})";

struct PanelFixture : testing::Test {
    enum Motion { Still, Animated };

    PanelFixture() {
        app.WriteResource("Test/Slow.animator", R"({"layers": [{"states": {
            "open": {"length": 0.5}, "close": {"length": 0.5}, "hangup": {"length": 0.5}, "resume": {"length": 0.5}
        }}]})");
        app.WriteResource("Test/TwoButtons.template", R"({"components": {"RectTransform": {}}, "children": [
            {"name": "left", "from": "Common/UIButton",
             "components": {"RectTransform": {"anchoredPosition": [-200, 0]}}},
            {"name": "right", "from": "Common/UIButton",
             "components": {"RectTransform": {"anchoredPosition": [200, 0]}}}
        ]})");
        Testing::OpenUiScene(app);
    }

    /// Gives a panel a view with those settings, and the buttons "left" and "right" across its middle.
    void Author(std::string_view name, std::string_view info = "{}", Motion motion = Still) const {
        const char* animator = motion == Animated ? R"(, "Animator": {"controller": "Test/Slow"})" : "";
        app.WriteResource(
            Format("Test/{0}.template", name),
            Format(R"({"from": "Test/TwoButtons", "components": {"UIInfo": {0} {1} } })", info, animator));
    }

    template <class T>
    std::shared_ptr<T> Open(std::string_view info = "{}", Motion motion = Still) {
        Author(SimpleTypeName(typeid(T)), info, motion);
        return Manager().Open<T>(UIOperation::Auto);
    }

    /// Has the manager's messages take part in the script too.
    static void Listen() {
        auto& bus = MessageDispatch::Instance();
        const auto listen = [&](MessageFrameType message, std::string label) {
            bus.AddEventListener<std::string>(
                message, [label](const std::string& name) { Script::Current().Happen(label + " " + name); });
        };
        listen(MessageFrameType::UIPanelOpen, "open");
        listen(MessageFrameType::UIPanelPreClose, "preclose");
        listen(MessageFrameType::UIPanelClose, "close");
        bus.AddEventListener<int>(MessageFrameType::DoChainFinish,
                                  [](int token) { Script::Current().Happen(Format("chain {0}", token)); });
        bus.AddEventListener<UIManager::Panel, bool>(UIMessageType::OnWindowFocus, [](const auto& panel, bool has) {
            Script::Current().Happen((has ? "focus " : "blur ") + panel->Name());
        });
    }

    static UIManager& Manager() { return UIManager::Instance(); }
    static Action& At(const std::string& step) { return Script::Current().at[step]; }
    static std::vector<std::string> TakeSteps() { return std::exchange(Script::Current().steps, {}); }
    static auto Count(const std::string& step) { return std::ranges::count(Script::Current().steps, step); }

    /// The open panels from the bottom up, with those that are hung up in lower case.
    static std::string Stack() {
        std::string names;
        for (const auto& panel : Manager().OpenList()) {
            names += panel->State() == UIPanelState::Hungup ? ToLower(panel->Name()) : panel->Name();
        }
        return names;
    }

    Testing::TestApp app;
};

}  // namespace Mirel::Framework::PanelTests
