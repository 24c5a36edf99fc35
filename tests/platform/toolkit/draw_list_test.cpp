#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "platform/toolkit/canvas.h"
#include "platform/toolkit/canvas_scaler.h"
#include "platform/toolkit/graphic_walk.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"
#include "tests/support/fixed_advance_measurer.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(BreakIntoLines, BreaksWhereAReaderWould) {
    // At size 2 a character is 1 wide, so five fill a line. Spaces at a break vanish, a final
    // newline leaves an empty last line, and a word too long for any line is cut. A closing mark
    // may not begin a line nor an opening bracket end one, Thai vowel and tone signs stay with
    // their consonant, and each byte of a broken UTF-8 sequence counts as a character.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"abcde   f", {"abcde", "f"}},
        {"a\n\nb\r\n", {"a", "", "b", ""}},
        {"a abcdefgh", {"a", "abcde", "fgh"}},
        {"一二三四五六", {"一二三四五", "六"}},
        {"一二三四五。", {"一二三四", "五。"}},
        {"一二三四（五", {"一二三四", "（五"}},
        {"กกกกที่", {"กกกก", "ที่"}},
        {"abcd\xE4\xB8", {"abcd\xE4", "\xB8"}},
    };
    FixedAdvanceMeasurer measurer;
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : BreakIntoLines(text, {.size = 2}, 5, measurer)) lines.push_back(line.text);
        EXPECT_EQ(lines, expected) << text;
    }
    // Even where nothing fits, a line takes one character, so the breaking comes to an end.
    EXPECT_EQ(BreakIntoLines("abc", {}, -1, measurer).size(), 3);
    // The last line holds only Latin letters, yet it runs right to left: the first letter of the
    // whole paragraph decides, and the digit before it does not count.
    EXPECT_TRUE(BreakIntoLines("1 سلام Mirel", {.size = 2}, 6, measurer).back().rightToLeft);
}

TEST(DrawList, PlacesAlignsAndShrinksText) {
    TestApp app;
    const auto& items = DrawList::Current().Items();
    ShowCanvas(app, R"(
        {"components": {"RectTransform": {"sizeDelta": [100, 200]}, "Text": {"text": "abcd ef", "fontSize": 40, "alignment": "LowerRight"}}},
        {"components": {"RectTransform": {}, "Text": {"text": "abcdefghij", "fontSize": 40, "minFontSize": 10, "wrap": false}}})");
    ASSERT_EQ(items.size(), 3);
    // The box spans x 450 to 550 and y 400 to 600. Of "abcd ef", 140 wide, "abcd" takes 80 and
    // ends at 550; its line lies 50 above the last, which rests on the bottom edge.
    EXPECT_EQ(items[0].quad, (Quad{{470, 450}, {80, 0}, {0, 50}}));
    EXPECT_EQ(items[1].quad, (Quad{{510, 400}, {40, 0}, {0, 50}}));
    // Ten characters at size s are 5s wide, so 20 is the largest size that fits in 100.
    EXPECT_NEAR(items[2].line->style.size, 19, 1);

    // A copy, because `items` refers to the live list, which the next frame may fill again.
    const auto before = items;
    app.Step();
    EXPECT_TRUE(items == before) << "An idle frame must measure nothing anew";
}

TEST(DrawList, FollowsSortingOrderAndClipsAsHitsDo) {
    TestApp app;
    const auto& items = DrawList::Current().Items();
    ShowCanvas(app, R"({"name": "Mask", "components": {"RectTransform": {}, "RectMask": {}}, "children": [
        {"name": "Wide", "components": {"RectTransform": {"sizeDelta": [400, 50]}, "Image": {"cornerRadius": 1}}}]},
        {"name": "Glass", "components": {"RectTransform": {}, "Image": {"cornerRadius": 2, "raycastTarget": false}}})");
    const auto other = SceneObject::Create<RectTransform>("Other");
    other->AddComponent<Image>()->SetCornerRadius(3);
    const auto canvas = other->AddComponent<Canvas>();
    // The corner radii serve only as labels that tell the images apart in drawing order.
    const auto radii = [&] {
        app.Step();
        std::vector<float> all;
        for (const DrawItem& item : items) all.push_back(item.cornerRadius);
        return all;
    };
    EXPECT_THAT(radii(), ElementsAre(1, 2, 3));
    EXPECT_EQ(HitTest({500, 500})->Name(), "Other");

    canvas->SetSortingOrder(-1);
    EXPECT_THAT(radii(), ElementsAre(3, 1, 2));
    EXPECT_EQ(items[1].clip, (Rect{450, 450, 100, 100}));
    // Glass lies on top here but takes no hits, so Wide gets this one. Wide itself reaches to 700,
    // but the mask ends at 550, and so 560 falls through to Other.
    EXPECT_EQ(HitTest({540, 500})->Name(), "Wide");
    EXPECT_EQ(HitTest({560, 500})->Name(), "Other");
}

TEST(Canvas, ScalesToTheScreenThroughAnyCamera) {
    for (const bool orthographic : {true, false}) {
        TestApp app;
        ShowCanvas(app,
                   R"({"name": "Box", "components": {"RectTransform": {"anchoredPosition": [100, 0]}, "Image": {}}})");
        Screen::Current().Resize(1536, 2048);
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->GetTransform()->SetPosition({0, 100, 0});
        camera->GetTransform()->SetRotation(FromEulerAngles({20, 30, 0}));
        At<Canvas>("Canvas")->SetCamera(camera);
        const auto scaler = FindActive("Canvas")->AddComponent<CanvasScaler>();
        scaler->SetMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({500, 1024});
        // A match of 1 goes by height alone: 2048 / 1024 gives a scale of 2, and the canvas
        // becomes 1536 / 2 = 768 wide.
        scaler->SetMatchWidthOrHeight(1);

        EXPECT_EQ(At<RectTransform>("Canvas")->Size(), Vector2(768, 1024));
        // The box's centre is at 768 + 100 * 2 = 968 across and 1024 up, and it reaches 100 pixels
        // each way, so its right edge is at 1068.
        EXPECT_TRUE(HitTest({1066, 1122}));
        EXPECT_FALSE(HitTest({1070, 1122}));
        const Vector2 local = ScreenToLocalPoint(*At<RectTransform>("Box"), {1008, 1004}).value();
        EXPECT_NEAR(local.x, 20, 0.05);
        EXPECT_NEAR(local.y, -10, 0.05);
    }
}

}  // namespace
}  // namespace Mirel::Platform
