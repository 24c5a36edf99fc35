/*
 * Checks when two delegates are equal, what a call does once its target is gone, and that a
 * callback may destroy or replace the very thing that is calling it.
 */
#include "platform/base/delegate.h"

#include <gmock/gmock.h>

#include "platform/base/signal.h"

namespace Mirel::Platform {
namespace {

struct Counter : std::enable_shared_from_this<Counter> {
    void Up() { ++*count; }
    void Down() { --*count; }
    int Value() const { return *count; }

    std::shared_ptr<int> count = std::make_shared<int>(0);
};

void First() {}
void Second() { throw Error("second"); }

TEST(DelegateTest, IsEqualForTheSameFunctionOnTheSameObject) {
    Counter a, b;
    EXPECT_EQ(Action(&a, &Counter::Up), Action(&a, &Counter::Up));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&b, &Counter::Up));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&a, &Counter::Down));
    EXPECT_EQ(Action(First), Action(&First));
    EXPECT_NE(Action(First), Action(Second));

    // A closure has no identity to compare: copies of one delegate are equal, but two delegates
    // made from the same closure are not.
    const auto closure = [&a] { a.Up(); };
    const Action made = closure;
    EXPECT_EQ(made, Action(made));
    EXPECT_NE(made, Action(closure));
    EXPECT_THROW(Action()(), NullError);
}

TEST(DelegateTest, DoesNotCallIntoASharedObjectThatIsGone) {
    auto counter = std::make_shared<Counter>();
    // Holds the number itself, so it can still be read after the counter is destroyed.
    const auto count = counter->count;
    const Action up(counter.get(), &Counter::Up);
    const Delegate<int()> value(counter.get(), &Counter::Value);
    up();
    counter.reset();
    up();
    EXPECT_EQ(*count, 1);
    // A call without a result is skipped when its object is gone; one that owes an int has nothing
    // to return, so it throws.
    EXPECT_THROW(value(), NullError);
}

TEST(DelegateTest, AListenerMayDestroyWhatCallsIt) {
    std::string heard;
    auto signal = std::make_unique<Signal<char>>();
    // Forty characters don't fit inside the usual string object, so the prefix has heap memory
    // that must outlive the reset in the next line.
    signal->Add([&, prefix = std::string(40, '-')](char) {
        signal.reset();
        heard += prefix.front();
    });
    signal->Add([&](char c) { heard += c; });
    (*signal)('x');
    EXPECT_EQ(heard, "-x");

    Action once = [&] { once = First; };
    CallOnce(once);
    EXPECT_EQ(once, Action(First));
}

}  // namespace
}  // namespace Mirel::Platform
