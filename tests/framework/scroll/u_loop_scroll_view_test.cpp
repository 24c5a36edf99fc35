#include "platform/base/format.h"
#include "platform/toolkit/layout_element.h"
#include "tests/framework/scroll/list_fixture.h"

namespace Mirel::Framework {
namespace {

using std::pair;
using Testing::At;
using Testing::Finger;

class RecyclingList : public ListFixture {};

// The same scenes on both axes, with gaps between the lines and around them.
class EitherAxis : public ListFixture, public testing::WithParamInterface<bool> {
protected:
    void Show(int count, Testing::ListShape shape = {}) {
        shape.horizontal = GetParam();
        shape.spacing = 10;
        shape.padding = 20;
        ListFixture::Show(count, shape);
    }
};
INSTANTIATE_TEST_SUITE_P(Horizontal, EitherAxis, testing::Bool());

TEST_P(EitherAxis, ItemsFollowTheFingerWhileCellsAreReused) {
    for (const bool reversed : {false, true}) {
        Show(1000, {.reversed = reversed});
        const int item = reversed ? 969 : 30;
        const float sign = reversed ? 1 : -1;
        int begun = 0, ended = 0;
        list->OnScrollBeginDrag.Add([&] { ++begun; });
        list->OnScrollEndDrag.Add([&] { ended += begun; });

        Finger finger(app);
        finger.Press("List/View").MoveBy(VectorAlong(axis, sign * 20));
        for (int frame = 0; frame < 72; ++frame) finger.MoveBy(VectorAlong(axis, sign * 50));
        for (int frame = 0; frame < 8; ++frame) finger.MoveBy(VectorAlong(axis, sign * -50));
        EXPECT_NEAR(reversed ? 500 - Place(item).end : Place(item).start, 20 + 30 * 110 - 3200, 0.1);
        EXPECT_LE(made, 9);

        finger.Release();
        EXPECT_EQ(pair(begun, ended), pair(1, 1));
    }
}

TEST_P(EitherAxis, AFarJumpBindsOnePageAndLandsExactly) {
    for (const bool reversed : {false, true}) {
        Show(300'000, {.reversed = reversed, .lineLength = 3});
        list->RefillCells(150'000);
        const int item = reversed ? 149'997 : 150'000;
        const float place = Place(item).start;
        for (const int lines : {2000, -3000}) {
            bound = 0;
            Wheel(110.0f * static_cast<float>(lines));
            EXPECT_LE(bound, 3 * 7);
        }
        EXPECT_NEAR(Place(item - 3 * 1000).start, place, 0.1);
    }
}

TEST_P(EitherAxis, NormalisedPositionRunsFromTheFirstItemToTheLast) {
    Show(1'000'000, {.lineLength = 3});
    const auto bar = At<Scrollbar>("List/Bar");
    float reported = -1;
    list->onValueChanged.Add([&](Vector2 position) { reported = position[axis]; });

    bar->SetValue(1);
    EXPECT_NEAR(Place(999'999).end, 480, 0.1);
    list->SetNormalizedPosition(axis, 0.5f);
    app.Step();
    EXPECT_NEAR(list->GetFirstIndex(), 500'000, 12);
    EXPECT_NEAR(reported, 0.5f, 1e-4);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    list->SetNormalizedPosition(axis, 0);
    EXPECT_NEAR(Place(0).start, 20, 0.1);

    list->RefreshData(27, false);
    EXPECT_NEAR(bar->Size(), 500.0 / (9 * 110 - 10 + 40), 1e-4);
    list->RefreshData(2, true);
    list->SetNormalizedPosition(axis, 0.7f);
    app.Step();
    EXPECT_EQ(list->NormalizedPosition()[axis], 0);
    EXPECT_FALSE(bar->Owner()->ActiveSelf());
    list->RefreshData(0, true);
    EXPECT_EQ(list->NormalizedPosition(), Vector2(0.5f));
    EXPECT_THROW(list->GetFirstIndex(), StateError);
}

TEST_P(EitherAxis, ScrollsToACellNoFasterThanAskedAndStopsOnIt) {
    Show(1000);
    list->SrollToCell(2, 600);
    app.StepFrames(9);
    EXPECT_NEAR(Place(2).start, 240 - 10 * 10, 0.1);
    for (const auto& [item, speed] : {pair(40, 3000.0f), pair(700, 1e7f), pair(12, 1e7f)}) {
        list->SrollToCell(item, speed);
        app.RunFor(2);
        EXPECT_NEAR(Place(item).start, 0, 0.1);
    }

    list->SrollToCell(900, 600);
    list->RefreshData(1000, false);
    const float stoppedAt = Place(12).start;
    list->SrollToCell(1000, 600);
    app.RunFor(1);
    EXPECT_EQ(Place(12).start, stoppedAt);
    EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"invalid index 1000"});

    Show(1000, {.reversed = true});
    list->SrollToCell(950, 9000);
    app.RunFor(2);
    EXPECT_NEAR(Place(950).end, 500, 0.1);
}

TEST_P(EitherAxis, AJumpPutsTheLineOfTheItemAtTheEdgeWhereTheListBegins) {
    struct Case {
        bool reversed;
        int lineLength, item;
    };
    for (const auto& [reversed, lineLength, item] :
         {Case{false, 0, 40}, Case{true, 0, 40}, Case{false, 3, 41}, Case{true, 3, 41}, Case{true, 3, 99}}) {
        SCOPED_TRACE(Format("{0}reversed, {1} a line, item {2}", reversed ? "" : "not ", lineLength, item));
        Show(100, {.reversed = reversed, .lineLength = lineLength});
        list->SrollToCell(item, 0);
        EXPECT_NEAR(reversed ? ViewLength() - Place(item).end : Place(item).start, 20, 0.1);
    }
}

TEST_P(EitherAxis, RefillsFromTheEndWithItsPartialLine) {
    Show(100, {.lineLength = 3});
    list->RefillCellsFromEnd();
    EXPECT_NEAR(Place(99).end, 480, 0.1);
    list->RefillCellsFromEnd(50, true);
    EXPECT_EQ(Window(), pair(36, 51));
    EXPECT_NEAR(Place(36).start, 20, 0.1);

    Show(100, {.reversed = true});
    list->RefillCellsFromEnd();
    EXPECT_NEAR(Place(0).start, 20, 0.1);
}

TEST_P(EitherAxis, AFlexibleGridIsSizedAndCentredOnce) {
    Show(100, {.lineLength = -1});
    const auto grid = At<GridLayout>("Content");
    EXPECT_EQ(list->ContentConstraintCount(), 4);
    EXPECT_EQ(grid->GetPadding().Leading(Across(axis)), 20 + (500 - 4 * 110) / 2);

    Wheel(1000);
    list->GetRectTransform()->SetSizeDelta({250, 250});
    EXPECT_EQ(Window(), pair(0, 12));
}

TEST_F(RecyclingList, ScrollingToTheLastCellEndsWhenItIsInView) {
    for (const char* movement : {"Elastic", "Clamped"}) {
        Show(30, {.movement = movement});
        list->SrollToCell(29, 2900);
        app.RunFor(3);
        EXPECT_NEAR(Place(29).end, 500, 0.1);
        list->SrollToCell(29, 2900);
        EXPECT_NEAR(Place(29).end, 500, 0.1);
    }
}

TEST_F(RecyclingList, AFlingCoastsAndBouncesWithoutRebuildingTheLastCells) {
    Show(12);
    Testing::Drag(app, "List/View", {0, 500}, 5);
    ASSERT_TRUE(app.RunUntil([&] { return list->ItemTypeEnd() == 12 && Place(11).end < 490; }, 1));
    bound = 0;
    app.RunFor(2);
    EXPECT_NEAR(Place(11).end, 500, 0.1);
    EXPECT_EQ(bound, 0);
}

TEST_F(RecyclingList, TheEndGivesByTheRubberScaleUnlessItIsClamped) {
    const auto pullDown = [&](const char* movement, float scale) {
        Show(100, {.movement = movement});
        list->rubberScale = scale;
        Finger finger(app);
        finger.Press("List/View").MoveBy({0, -20}).MoveBy({0, -200});
        const float given = Place(0).start;
        finger.MoveBy({0, 2200});
        if (list->GetMovementType() == MovementType::Clamped) {
            EXPECT_NEAR(Place(20).start, 0, 0.1);
        }
        finger.Release();
        return given;
    };
    EXPECT_NEAR(pullDown("Elastic", 1), 90.16, 0.1);
    EXPECT_NEAR(pullDown("Elastic", 0.5f), 45.08, 0.1);
    EXPECT_EQ(pullDown("Clamped", 1), 0);
}

TEST_F(RecyclingList, AGridStartsOnAWholeLineAndCompletesItsLastWhenItGrows) {
    Show(40, {.lineLength = 3});
    list->SrollToCell(4, 0);
    EXPECT_EQ(Window(), pair(3, 18));
    EXPECT_EQ(std::tuple(list->StartLine(), list->CurrentLines(), list->TotalLines()), std::tuple(1, 5, 14));

    list->RefillCellsFromEnd();
    list->RefreshData(50, false);
    EXPECT_EQ(list->ItemTypeEnd(), 42);
    EXPECT_NEAR(Place(41).end, 500, 0.1);
}

TEST_F(RecyclingList, KeepsItsPlaceWhenTheCountChanges) {
    Show(2, {.movement = "Unrestricted"});
    Wheel(30);
    list->RefreshData(100, false);
    app.Step();
    EXPECT_EQ(Window(), pair(0, 6));
    EXPECT_NEAR(Place(0).start, -30, 0.1);

    Show(100);
    list->RefillCells(80);
    list->RefreshData(20, false);
    EXPECT_EQ(Window(), pair(15, 20));

    list->Owner()->SetActive(false);
    list->RefreshData(17, false);
    EXPECT_EQ(Window(), pair(15, 20));
    list->Owner()->SetActive(true);
    app.RunFor(1);
    EXPECT_NEAR(Place(16).end, 500, 0.1);
}

TEST_F(RecyclingList, AReversedListKeepsItsItemsInPlaceWhenItsCountChanges) {
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Show(101, {.horizontal = horizontal, .reversed = true, .lineLength = 5});
        ASSERT_EQ(Window(), pair(80, 101));
        const float first = Place(80).start, last = Place(100).end;
        for (const int count : {110, 102, 101, 140, 105}) {
            SCOPED_TRACE(count);
            list->RefreshData(count, false);
            app.Step();
            EXPECT_NEAR(Place(80).start, first, 0.1);
            EXPECT_NEAR(Place(100).end, last, 0.1);
        }

        // Lines past the view at the pinned edge are kept for a while, and go with the items they show.
        Show(101, {.horizontal = horizontal, .reversed = true, .lineLength = 5});
        Wheel(-150);
        ASSERT_EQ(Window(), pair(70, 101));
        const float scrolled = Place(70).start;
        list->RefreshData(97, false);
        app.Step();
        EXPECT_NEAR(Place(70).start, scrolled, 0.1);
        EXPECT_EQ(Window(), pair(70, 97));

        // A view that has grown in the same frame is not yet covered, and is filled around the cells it has.
        Show(101, {.horizontal = horizontal, .reversed = true});
        list->GetRectTransform()->SetSize(axis, 800);
        const float grown = Place(96).start;
        list->RefreshData(150, false);
        app.Step();
        EXPECT_NEAR(Place(96).start, grown, 0.1);
    }
}

TEST_F(RecyclingList, AListThatWasEmptiedBeginsAtItsStartWhenItFillsAgain) {
    for (const char* movement : {"Elastic", "Unrestricted"}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1}reversed", movement, reversed ? "" : "not "));
            Show(101, {.reversed = reversed, .movement = movement});
            Wheel(reversed ? -250 : 250);
            list->RefreshData(0, false);
            app.Step();
            list->RefreshData(37, false);
            app.Step();
            const int first = reversed ? 36 : 0;
            ASSERT_TRUE(list->GetCellByIndex(first));
            EXPECT_NEAR(reversed ? Place(first).end : Place(first).start, reversed ? 500 : 0, 0.1);
        }
    }
}

TEST_F(RecyclingList, AnUnboundedListGoesOnBothWays) {
    Show(-1, {.movement = "Clamped"});
    Wheel(-100'000);
    EXPECT_NEAR(Place(-1000).start, 0, 0.1);
    bound = 0;
    list->RefreshCells();
    EXPECT_EQ(bound, list->CurrentLines());
}

TEST_F(RecyclingList, NothingHangsOrTurnsNaNWithoutASize) {
    onBind = [](Cell& cell) { cell.RectTrans()->SetSizeDelta({0, 0}); };
    Show(-1);
    Wheel(5000);
    list->RefillCellsFromEnd();
    EXPECT_LT(made, 20);

    onBind = nullptr;
    list = Testing::ShowList(app, {.lineLength = -1});
    Finger finger(app);
    finger.Press("List/View").MoveBy({0, 50});
    list->GetRectTransform()->SetSizeDelta({0, 0});
    list->InitWithData(50, [this] { return std::make_shared<Cell>(*this); });
    finger.MoveBy({0, -50});
    app.Step(0);
    finger.Release();
    EXPECT_EQ(list->ContentConstraintCount(), 1);
    EXPECT_TRUE(std::isfinite(list->Velocity().y + list->Content()->AnchoredPosition().y +
                              list->VerticalNormalizedPosition() + list->GetScrollbar(AxisY)->Size()));
}

TEST_F(RecyclingList, AListWithNoRoomForCellsKeepsItsEmptyWindowWithinTheItems) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Show(100, {.reversed = reversed, .lineLength = 3});
        list->GetRectTransform()->SetSize(AxisY, 0);
        list->RefillCells();
        list->RefreshData(50, false);
        list->RefreshData(50, false);
        EXPECT_EQ(Window().first, Window().second);
        EXPECT_LE(Window().second, 50);
        EXPECT_EQ(Window().first % 3, 0);
    }
}

TEST_F(RecyclingList, MeasuresTheSizeThatACellPrefers) {
    Show(10, {.spacing = 10});
    const auto cell = list->GetCellByIndex(0)->RectTrans();
    cell->Owner()->AddComponent<LayoutElement>()->SetRequest(AxisY, {.preferred = 40});
    EXPECT_EQ(list->GetSize(*cell), 50);
}

TEST_F(RecyclingList, CellsArePooledAndAllToldOfTheEnd) {
    Show(100);
    EXPECT_TRUE(list->GetScrollbar(AxisY)->Owner()->ActiveSelf());  // Though the cells fit the view exactly.
    const auto first = list->GetCellByIndex(0)->RectTrans();
    list->ClearChild();
    app.StepFrames(3);
    EXPECT_EQ(pooled, 5);
    EXPECT_FALSE(list->GetCellByIndex(0));
    EXPECT_EQ(list->GetBounds4Item(0), Rect{});
    EXPECT_FALSE(first->Owner()->ActiveSelf());
    EXPECT_EQ(first->Parent(), list->GetTransform());

    list->RefreshData(3, true);
    EXPECT_TRUE(Testing::FindActive("Content/2"));
    list->Owner()->DestroyNow();
    EXPECT_EQ(pair(made, destroyed), pair(5, 5));
}

TEST_F(RecyclingList, ACellMayLoadMoreThrowOrDestroyTheList) {
    onBind = [&](Cell& cell) {
        if (cell.shown == 7 && list->totalCount == 8) list->RefreshData(50, false);
        if (cell.shown == 20) throw StateError("bad item");
        if (cell.shown == 42) list->Owner()->DestroyNow();
    };
    Show(8);
    Wheel(300);
    EXPECT_EQ(list->totalCount, 50);
    list->RefillCells(18);
    EXPECT_EQ(Window(), pair(18, 23));
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    Wheel(2200);
    EXPECT_FALSE(list);
    EXPECT_EQ(destroyed, made);
}

TEST_F(RecyclingList, ANewCellHasItsItemsNameAndIsToldOfAnEndThatItCauses) {
    onInit = [&](Cell& cell) {
        if (cell.RectTrans()->Owner()->Name() == "2") list->Owner()->DestroyNow();
    };
    Show(10);
    EXPECT_EQ(pair(made, destroyed), pair(3, 3));
}

TEST_F(RecyclingList, ChangesThatCellsAskForRunInTheOrderAsked) {
    int asked = 0;
    onBind = [&](Cell&) {
        if (asked < 8) list->RefreshData(100 + ++asked, false);
    };
    Show(10);
    app.StepFrames(2);
    EXPECT_EQ(list->totalCount, 108);
}

TEST_F(RecyclingList, NoCellIsBoundBeyondACountThatShrankWhileHidden) {
    onBind = [&](Cell& cell) { EXPECT_LT(cell.shown, list->totalCount); };
    const Action moves[] = {[&] { list->SrollToCell(5, 9000); }, [&] { list->SetVerticalNormalizedPosition(1.0f / 3); },
                            [&] {
                                Wheel(-300);
                                list->RefillCells(5);
                            }};
    for (const Action& move : moves) {
        Show(100);
        list->RefillCells(80);
        list->Owner()->SetActive(false);
        list->RefreshData(20, false);
        list->Owner()->SetActive(true);
        move();
        app.RunFor(1);
        EXPECT_NEAR(Place(5).start, 0, 0.1);
    }
}

TEST_F(RecyclingList, AScrollEndsWhenItsItemIsNoLongerInTheList) {
    Show(1000, {.reversed = true});
    list->SrollToCell(900, 600);
    list->InitWithData(20, [this] { return std::make_shared<Cell>(*this); });
    app.RunFor(2);
    EXPECT_NEAR(Place(19).end, 500, 0.1);
}

TEST_F(RecyclingList, ADragThatASecondFingerTakesOverBeginsAndEndsOnce) {
    Show(100);
    std::string events;
    list->OnScrollBeginDrag.Add([&] { events += '('; });
    list->OnScrollEndDrag.Add([&] { events += ')'; });
    Finger first(app, 0), second(app, 1);
    first.Press("List/View").MoveBy({0, 50});
    second.Press("List/View").MoveBy({0, 50});
    first.Release();
    second.Release();
    EXPECT_EQ(events, "()");
}

TEST_F(RecyclingList, AGivenLineSizeSteersAVerticalJump) {
    Show(1000);
    list->outElementSize = 50;
    list->SetVerticalNormalizedPosition(0.2f);
    EXPECT_NEAR(Place(99).start, 0, 0.1);
}

}  // namespace
}  // namespace Mirel::Framework
