/*
 * Paints hand-built draw items on a small surface and reads single pixels back to check shapes,
 * clipping, sprites and text. Screen and surface are both 100 by 100, so a unit is a pixel. The
 * order of mixed scripts is checked on the typesetter's runs, without painting.
 */
#include "desktop/painter.h"

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/content/built_in_resources.h"
#include "tests/support/test_app.h"

namespace Mirel::Desktop {
namespace {

using namespace Testing;

constexpr Rect WholeScreen{0, 0, 100, 100};

struct PainterTest : testing::Test {
    void Paint(const std::vector<DrawItem>& items) { painter.Paint(items, WholeScreen.Size(), *picture); }

    // From the lower left corner, like the screen.
    uint32_t PixelAt(int x, int y) const {
        // Rows are stored from the top, so y = 15 is read from row 84. The mask drops the highest
        // byte and leaves red, green and blue.
        return static_cast<const uint32_t*>(picture->pixels)[(99 - y) * 100 + x] & 0xFFFFFF;
    }

    static DrawItem Box(Rect rect, Color color) {
        return {{rect.Min(), {rect.width, 0}, {0, rect.height}}, rect.Size(), WholeScreen, color};
    }

    std::vector<std::string> RunsOf(std::string_view line, bool rightToLeft) {
        std::vector<std::string> texts;
        // Runs are trimmed and empty ones removed, so that it does not matter which run a space
        // was put in.
        for (const auto& run : typesetter.Arrange(line, {}, rightToLeft)) texts.emplace_back(Trim(run.text));
        std::erase(texts, "");
        return texts;
    }

    TestApp app;
    Typesetter typesetter;
    // Made from typesetter, so it must be declared after it.
    Painter painter{typesetter};
    Surface picture = Painter::MakeSurface(100, 100);
};

TEST_F(PainterTest, FillsBlendsRoundsAndClipsWithSoftEdges) {
    // The left edge at 10.5 covers half of pixel column 10, which is why its red is expected near
    // 0x80.
    DrawItem rounded = Box({10.5f, 10, 60, 60}, {1, 0, 0, 1});
    rounded.cornerRadius = 20;
    // Far wider than the screen, to test extreme coordinates. The clip starts at y = 60, so row 59
    // stays red and row 60 is an even mix of red and blue.
    DrawItem veil = Box({-1e9f, 0, 2e9f, 100}, {0, 0, 1, 0.5f});
    veil.clip = {0, 60, 100, 40};
    Paint({rounded, veil});
    EXPECT_EQ(PixelAt(40, 59), 0xFF0000);
    EXPECT_EQ(PixelAt(40, 60), 0x7F0080);
    // Inside the box but outside its rounding: the corner's centre is {30.5, 30}, about 25 away,
    // and the radius is 20.
    EXPECT_EQ(PixelAt(12, 12), 0);
    EXPECT_NEAR(PixelAt(10, 40) >> 16, 0x80, 1);
}

TEST_F(PainterTest, AScreenshotComesBackAsASpriteTheRightWayUp) {
    // Only the upper left quarter is green. Shrunk to 20 by 20 it has to reappear around {5, 15};
    // an upside-down picture would show it at {5, 5}.
    painter.SavePng(std::vector{Box({0, 50, 50, 50}, {0, 1, 0, 1})}, WholeScreen.Size(),
                    app.AppFolder() / "resources/Shot.png");
    DrawItem small = Box({0, 0, 20, 20}, {});
    small.sprite = BuiltInResources::Current().Require<Sprite>("Shot");
    Paint({small});
    EXPECT_EQ(PixelAt(5, 15), 0x00FF00);
    EXPECT_EQ(PixelAt(5, 5), 0);
    EXPECT_EQ(PixelAt(15, 15), 0);

    // The first 40 bytes hold the PNG signature and header but not the whole picture. The sprite
    // can still be loaded and fails when painted, with one error for two paintings.
    app.WriteResource("Cut.png", small.sprite->GetTexture()->Png().substr(0, 40));
    small.sprite = BuiltInResources::Current().Require<Sprite>("Cut");
    Paint({small});
    Paint({small});
    EXPECT_EQ(app.TakeErrors().size(), 1);
    app.WriteResource("Text.png", "This is no picture, whatever its name says.");
    EXPECT_THROW(BuiltInResources::Current().Load<Sprite>("Text"), DataError);
}

TEST_F(PainterTest, ChineseFillsItsMeasuredBox) {
    const TextStyle style{.size = 40};
    // Each character is as wide as the font size, so two of them take 80. The second one begins at
    // x = 50, which puts its upright stroke near 70.
    EXPECT_NEAR(typesetter.Width("一丨", style), 80, 1);
    DrawItem item = Box({10, 25, 80, 50}, {});
    item.line = std::make_shared<TextLine>("一丨", style, 80.0f);
    Paint({item});
    EXPECT_GT(PixelAt(16, 51), 0x800000) << "The level stroke";
    EXPECT_EQ(PixelAt(16, 62), 0);
    EXPECT_GT(PixelAt(69, 62), 0x800000) << "The upright stroke";
    EXPECT_EQ(PixelAt(58, 51), 0);
}

TEST_F(PainterTest, RightToLeftTextIsJoinedAndReordered) {
    // Joined letters are narrower than the same letters standing alone.
    EXPECT_LT(typesetter.Width("ببب", {}), 0.8f * 3 * typesetter.Width("ب", {}));
    // Runs are listed from left to right as they appear, so the first word of a right-to-left line
    // comes last. In the left-to-right line below, the number still follows the Persian word in
    // reading order and so stands to its left.
    EXPECT_THAT(RunsOf("بازی Mirel 2 است", true), testing::ElementsAre("است", "Mirel 2", "بازی"));
    EXPECT_THAT(RunsOf("Go نسخه 12", false), testing::ElementsAre("Go", "12", "نسخه"));
}

}  // namespace
}  // namespace Mirel::Desktop
