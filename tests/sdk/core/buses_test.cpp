#include <gmock/gmock.h>

#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_event.h"
#include "sdk/core/utils_log.h"
#include "tests/support/test_app.h"

namespace MirelSDK {

struct EventPing : IEvent {};

namespace {

using testing::ElementsAre;

struct BusTest : testing::Test {
    BusTest() {
        const auto keep = [this](LogLevel, std::string_view text) { logged.emplace_back(text); };
        app.GetEngine().Provide<DebugLog>(std::make_shared<DebugLog>(keep));
    }

    template <class T>
    Callback<const T&> Listener(char name, Action then = nullptr) {
        return [this, name, then](const T&) mutable {
            heard += name;
            CallOnce(then);
        };
    }

    std::string Ping() {
        UtilsEvent::Send(EventPing{});
        return std::exchange(heard, "");
    }

    std::vector<std::string> logged;
    std::string heard;
    Mirel::Testing::TestApp app;
};

TEST_F(BusTest, EventListenersComeAndGoDuringASend) {
    const auto c = Listener<EventPing>('c');
    UtilsEvent::Subscribe<EventPing>(Listener<EventPing>('a', [&] {
        UtilsEvent::Unsubscribe<EventPing>(c);
        for (const char name : {'d', 'e', 'f'}) UtilsEvent::Subscribe<EventPing>(Listener<EventPing>(name));
    }));
    UtilsEvent::Subscribe<EventPing>(Listener<EventPing>('b'));
    UtilsEvent::Subscribe<EventPing>(c);
    EXPECT_EQ(Ping(), "ab");
    EXPECT_EQ(Ping(), "abdef");
}

TEST_F(BusTest, AnEventListenerKeepsItsPlaceUntilTheSweep) {
    const auto a = Listener<EventPing>('a');
    UtilsEvent::Unsubscribe<EventPing>(a);
    UtilsEvent::Subscribe<EventPing>(a);
    UtilsEvent::Subscribe<EventPing>(a);
    UtilsEvent::Subscribe<EventPing>(Listener<EventPing>('b'));
    EXPECT_THAT(logged, ElementsAre("移除的回调尚未注册过,事件名:EventPing", "回调函数被重复订阅了，事件名:EventPing"));

    UtilsEvent::Unsubscribe<EventPing>(a);
    UtilsEvent::Subscribe<EventPing>(a);
    app.Step();
    EXPECT_EQ(Ping(), "ab");
    UtilsEvent::Unsubscribe<EventPing>(a);
    app.Step();
    UtilsEvent::Subscribe<EventPing>(a);
    EXPECT_EQ(Ping(), "ba");
}

TEST_F(BusTest, AFailingEventListenerIsReportedAndTheNextOneRuns) {
    UtilsLog::Conceal("hunter2");
    UtilsEvent::Subscribe<EventPing>(Listener<EventPing>('a', [] { throw StateError("no hunter2"); }));
    UtilsEvent::Subscribe<EventPing>(Listener<EventPing>('b'));
    EXPECT_EQ(Ping(), "ab");
    EXPECT_THAT(logged, ElementsAre("UtilsEvent MirelSDK.EventPing notify exception: StateError: no ***"));
}

TEST_F(BusTest, AMessageReachesTheListenersPresentWhenItBegan) {
    enum class Other { Three = 3 };
    constexpr auto Key = MessageCoreType::VersionCheckMsgInfo;
    auto& bus = MessageDispatch::Instance();
    const auto b = Listener<std::string>('b');
    bus.AddEventListener<std::string>(Other::Three, Listener<std::string>('x'));
    bus.AddEventListener<std::string>(Key, b);
    bus.AddEventListener<std::string>(Key, Listener<std::string>('a', [&] {
                                          bus.RemoveEventListener<std::string>(Key, b);
                                          bus.AddEventListener<std::string>(Key, Listener<std::string>('c'));
                                      }));
    bus.AddEventListener<std::string>(Key, b);
    bus.Dispatch(Key, "literal");
    bus.Dispatch(Key, std::string("text"));
    EXPECT_EQ(heard,
              "bab"
              "bac");
}

TEST_F(BusTest, AMessageHasOneSignatureWhileItHasListeners) {
    constexpr auto Key = MessageCoreType::InputEnable;
    auto& bus = MessageDispatch::Instance();
    const auto a = Listener<bool>('a');
    bus.AddEventListener<bool>(Key, a);
    EXPECT_THROW(bus.Dispatch(Key, 1), TypeMismatchError);
    EXPECT_THROW(bus.AddEventListener(Key, [] {}), TypeMismatchError);
    bus.RemoveEventListener<bool>(Key, a);

    bus.AddEventListener<int, char, bool>(Key, [&](int, char c, bool) { throw Error(heard += c); });
    bus.AddEventListener<int, char, bool>(Key, [&](int, char, bool) { heard += "never"; });
    EXPECT_THROW(bus.Dispatch(Key, 1, 'z', true), Error);
    EXPECT_EQ(heard, "z");
}

}  // namespace
}  // namespace MirelSDK
