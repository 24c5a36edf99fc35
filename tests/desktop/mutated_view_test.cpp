/*
 * Paints mutated copies of one view, at times with a damaged picture as well, to see that the
 * painter copes with whatever the decoder accepts. Each seed relaunches the app, builds the view
 * under an empty canvas, steps one frame and paints the resulting draw list on a surface shared by
 * all rounds.
 */
#include <gtest/gtest.h>

#include "desktop/painter.h"
#include "platform/base/files.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "tests/support/mutator.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Desktop {
namespace {

using namespace Testing;

// Brings together rotation, rounded corners, a half-transparent sprite and shrinking, wrapping
// text in three scripts, so that mutations can reach each of them.
constexpr std::string_view View = R"({
  "components": {"RectTransform": {"sizeDelta": [600, 400], "localScale": [1, 1, 1], "localRotation": [0, 0, 10]},
                 "Image": {"color": "#FF8000", "cornerRadius": 40}},
  "children": [
    {"components": {"RectTransform": {"sizeDelta": [300, 300], "pivot": [0.5, 0.5], "localScale": [1, 1, 1]},
                    "Image": {"sprite": "Picture", "color": "#FFFFFF80", "cornerRadius": 5}}},
    {"components": {"RectTransform": {"sizeDelta": [500, 200], "anchoredPosition": [0, 0]},
                    "Text": {"text": "Go 界 نسخه", "fontSize": 60, "minFontSize": 10, "wrap": true}}}]})";

TEST(MutatedView, IsPaintedWhateverItsShapeAndPicture) {
    TestApp app;
    const auto typesetter = std::make_shared<Typesetter>();
    // Every relaunch makes a new engine, so the typesetter is handed over on each launch. It is
    // the one the painter uses, which keeps measured and painted text in agreement.
    app.onLaunch.Add([&](Engine& engine) { engine.Provide<TextMeasurer>(typesetter); });
    Painter painter(*typesetter);
    const Surface surface = Painter::MakeSurface(100, 100);
    // Saving an empty list of items gives a valid 16 by 16 picture to start the mutations from.
    painter.SavePng({}, {16, 16}, app.AppFolder() / "Picture.png");
    const Bytes picture = ReadFile(app.AppFolder() / "Picture.png");

    size_t painted = 0;
    ForEachSeed(200, [&](Mutator& mutator) {
        // Written in every round, even when unchanged, so that damage from an earlier seed does
        // not stay in the file.
        app.WriteResource("Picture.png", mutator.OneIn(4) ? mutator.MutateBytes(picture) : picture);
        app.Relaunch();
        ShowCanvas(app, "");
        const DrawList& drawn = DrawList::Current();
        try {
            const auto view = ObjectTemplate::Decode({"View", mutator.MutateJson(View), BuiltInResources::Current()});
            view->Instantiate(FindActive("Canvas")->GetTransform());
        } catch (const DataError&) {
            return;
        }
        app.Step();
        painter.Paint(drawn.Items(), {1000, 1000}, *surface);
        painted += drawn.Items().size();
        app.TakeErrors();
    });
    EXPECT_GT(painted, 50U) << "Most mutations should leave something to paint";
}

}  // namespace
}  // namespace Mirel::Desktop
