#include <limits>
#include <map>
#include <random>

#include <fmt/core.h>

#include "tests/framework/scroll/list_fixture.h"

namespace Mirel::Framework {
namespace {

class SeededList : public ListFixture, public testing::WithParamInterface<int> {
protected:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Distance(int most) { return static_cast<float>(Between(-most, most)); }
    int AnyCount() {
        const int counts[] = {0, Between(1, 8), Between(9, 60), Between(61, 2000), 1'000'000};
        return unbounded ? -1 : counts[Between(0, 4)];
    }
    int AnyItem() { return unbounded ? Between(-500, 500) : Between(0, std::max(list->totalCount - 1, 0)); }

    void Frames(int count) {
        for (; count > 0 && !HasFailure(); --count) {
            app.Step();
            CheckWindow();
        }
    }

    void DoSomething() {
        const int action = Between(0, 10);
        SCOPED_TRACE(fmt::format("action {}", action));
        switch (action) {
            case 0: {
                Testing::Finger finger(app);
                finger.Press("List/View");
                for (int moves = Between(1, 6); moves > 0; --moves) {
                    finger.MoveBy(VectorAlong(axis, Distance(Between(0, 3) == 0 ? 3000 : 200)));
                    CheckWindow();
                }
                finger.Release();
                break;
            }
            case 1:
                Wheel(Distance(Between(0, 1) == 0 ? 300 : 50'000));
                break;
            case 2:
                list->SetNormalizedPosition(axis, std::clamp(static_cast<float>(Between(-20, 120)) / 100, 0.0f, 1.0f));
                break;
            case 3:
                list->GetRectTransform()->SetSize(axis, static_cast<float>(Between(40, 800)));
                break;
            case 4:
            case 5:
                list->RefreshData(AnyCount(), Between(0, 3) == 0);
                break;
            case 6:
                if (list->totalCount != 0) list->SrollToCell(AnyItem(), static_cast<float>(Between(0, 2) * 9000));
                break;
            case 7:
                list->RefillCells(AnyItem(), Between(0, 1) == 0, Between(0, 1) == 0);
                break;
            case 8:
                list->RefillCellsFromEnd(AnyItem(), Between(0, 1) == 0);
                break;
            case 9:
                EmptyAndFillAgain();
                break;
            default:
                ChangeCountInPlace();
        }
        Frames(Between(1, 6));
    }

    // Grows the list, or shrinks it by items out of view, and sees that those in view stay where they are.
    void ChangeCountInPlace() {
        if (unbounded || list->totalCount == 0) return;
        if (Between(0, 1) == 0)
            list->RefillCells(Between(0, 1) == 0 ? 0 : AnyItem());  // As a list that was just shown.
        Settle();
        const std::map<int, Span> places = InView();
        // A list shorter than the view springs back into it once it is longer.
        const float contentLength = Span::Of(list->Content()->BoundsIn(*list->ViewRect()), axis).Length();
        if (HasFailure() || places.empty() || contentLength < ViewLength()) return;

        // The item after the view keeps the list long enough to fill it.
        const int count = list->totalCount, kept = std::min(places.rbegin()->first + 2, count);
        const int counts[] = {count + Between(1, 40), count + Between(41, 100'000), Between(kept, count)};
        list->RefreshData(counts[Between(0, 2)], false);
        for (int frames = Between(1, 6); frames >= 0 && !HasFailure(); --frames) {
            for (const auto& [index, place] : places) {
                SCOPED_TRACE(fmt::format("item {} of {}, {} frames on", index, list->totalCount, frames));
                ASSERT_NEAR(Place(index).start, place.start, 0.1);
            }
            if (frames > 0) Frames(1);
        }
    }

    // A list that has shown nothing for a while begins at its start when it has items again.
    void EmptyAndFillAgain() {
        if (unbounded) return;
        list->RefreshData(0, false);
        Frames(Between(0, 3));
        const int count = Between(1, 2000), first = shape.reversed ? count - 1 : 0;
        list->RefreshData(count, false);
        ASSERT_TRUE(list->GetCellByIndex(first));
        const Span place = Place(first);
        ASSERT_NEAR(shape.reversed ? ViewLength() - place.end : place.start, static_cast<float>(shape.padding), 0.1);
    }

    // Lets a scroll, a fling or a spring back end, so that nothing but a change of count moves the items.
    void Settle() {
        list->StopAllRoutines();
        list->StopMovement();
        Vector2 was(std::numeric_limits<float>::quiet_NaN());
        for (int frame = 0; was != list->Content()->AnchoredPosition() && !HasFailure(); ++frame) {
            ASSERT_LT(frame, 600) << "The list does not come to rest";
            was = list->Content()->AnchoredPosition();
            Frames(1);
        }
    }

    std::map<int, Span> InView() const {
        std::map<int, Span> places;
        for (int index = list->ItemTypeStart(); index < list->ItemTypeEnd(); ++index) {
            const Span place = Place(index);
            if (place.end > 0 && place.start < ViewLength()) places.emplace(index, place);
        }
        return places;
    }

    void CheckWindow() {
        const auto [start, end] = Window();
        const int count = list->totalCount, length = list->ContentConstraintCount();
        SCOPED_TRACE(fmt::format("items {} to {} of {}", start, end, count));
        const auto& children = list->Content()->Children();
        ASSERT_EQ(std::ssize(children), end - start);
        for (int index = start; index < end; ++index) {
            const auto cell = std::static_pointer_cast<Cell>(list->GetCellByIndex(index));
            ASSERT_EQ(cell->DataIndex(), index);
            ASSERT_EQ(cell->shown, index);
            ASSERT_EQ(cell->RectTrans().Get(), children[static_cast<size_t>(index - start)].Get());
            ASSERT_TRUE(cell->RectTrans()->Owner()->ActiveSelf());
        }
        ASSERT_TRUE(unbounded || (start >= 0 && end <= count && start % length == 0));
        ASSERT_TRUE(end == count || (end - start) % length == 0);
        ASSERT_TRUE(std::isfinite(list->NormalizedPosition()[axis]));
        if (count == 0) return;

        ASSERT_LT(start, end);
        const float slack = list->ContentSpacing() + 0.1f;
        ASSERT_TRUE((!unbounded && start == 0) || Place(start).start <= slack) << Place(start).start;
        ASSERT_TRUE(end == count || Place(end - 1).end >= ViewLength() - slack) << Place(end - 1).end;
    }

    Testing::ListShape shape;
    bool unbounded = false;

private:
    std::mt19937 _random{static_cast<unsigned>(GetParam() + 1000 * GTEST_FLAG_GET(random_seed))};
};

TEST_P(SeededList, KeepsItsWindowAndCoversTheView) {
    const int seed = GetParam();
    const char* movements[] = {"Elastic", "Clamped", "Unrestricted"};
    shape = {.horizontal = seed % 2 == 1,
             .reversed = seed / 2 % 2 == 1,
             .lineLength = seed / 4 % 2 == 1 ? Between(1, 6) : 0,
             .spacing = 12.5f * static_cast<float>(Between(0, 1)),
             .padding = 30 * Between(0, 1),
             .movement = movements[seed / 8 % 3]};
    unbounded = Between(0, 5) == 0;
    if (shape.lineLength == 0 && Between(0, 1) == 0) {
        onBind = [this](Cell& cell) { cell.RectTrans()->SetSize(axis, 60 + static_cast<float>(cell.shown & 3) * 35); };
    }
    Show(AnyCount(), shape);
    for (int turn = 0; turn < 80 && !HasFailure(); ++turn) DoSomething();
    EXPECT_LE(made, 30 * list->ContentConstraintCount());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededList, testing::Range(0, 48));

}  // namespace
}  // namespace Mirel::Framework
