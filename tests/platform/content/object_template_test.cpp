#include "platform/content/object_template.h"

#include <gmock/gmock.h>

#include "platform/content/built_in_resources.h"
#include "platform/content/component_registry.h"
#include "platform/content/text_asset.h"
#include "platform/engine/fields.h"
#include "tests/support/test_app.h"

namespace Mirel::Platform {
namespace {

struct Lamp : Component {
    void DescribeFields(Fields& fields) override {
        fields("watts", watts);
        fields("color", color);
        fields("twin", twin);
        fields("manual", manual);
    }
    void OnCreate() override { twinWattsAtCreation = twin ? twin->watts : 0; }

    int watts = 40;
    Color color;
    Ref<Lamp> twin;
    std::shared_ptr<TextAsset> manual;
    int twinWattsAtCreation = -1;
};

struct TemplateTest : testing::Test {
    TemplateTest() {
        ComponentRegistry::Current().Add<Lamp>();
        app.WriteResource("Manual.txt", "Screw it in.");
        app.WriteResource("Pair.template", R"({
            "components": {"Lamp": {"twin": "Other", "color": "#FF000000", "manual": "Manual"}},
            "children": [{"name": "Other", "active": false, "components": {"Lamp": {"watts": 60, "twin": ".."}}}]
        })");
    }

    static auto Load(std::string_view path) { return BuiltInResources::Current().Require<ObjectTemplate>(path); }

    Testing::TestApp app;
};

TEST_F(TemplateTest, InstancesAndTheirCopiesReferToTheirOwnParts) {
    const auto first = Load("Pair")->Instantiate();
    const auto lamp = first->GetComponent<Lamp>();
    EXPECT_EQ(first->Name(), "Pair");
    EXPECT_EQ(lamp->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(lamp->manual->Contents(), "Screw it in.");
    EXPECT_EQ(lamp->twinWattsAtCreation, 60);

    lamp->watts = 5;
    const auto copy = first->GetScene().Instantiate(*first, first->GetTransform())->GetComponent<Lamp>();
    EXPECT_EQ(copy->twin->twinWattsAtCreation, 5);
    EXPECT_EQ(copy->twin->GetTransform()->Path(), "Pair/Pair/Other");
    EXPECT_EQ(copy->twin->twin, copy);
}

TEST_F(TemplateTest, OneMadeFromAnotherChangesWhatItNamesAgain) {
    app.WriteResource("Bright.template", R"({
        "from": "Pair", "children": [{"name": "Other", "components": {"Lamp": {"watts": 100}}}, {"name": "Shade"}]
    })");
    const auto bright = Load("Bright")->Instantiate();
    EXPECT_EQ(bright->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(bright->GetComponent<Lamp>()->twinWattsAtCreation, 100);
    EXPECT_EQ(Load("Pair")->Instantiate()->GetComponent<Lamp>()->twinWattsAtCreation, 60);
}

TEST_F(TemplateTest, AnErrorNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "Bad.template:1:2: not valid JSON"},
        {"{\n  \"name\": \"Bad\",\n  oops\n}", "Bad.template:3:3: not valid JSON"},
        {"[]", "Bad.template: expected an object"},
        {R"({"nmae": "x"})", "Bad.template: nmae: an object has no such member"},
        {R"({"components": {"Lump": {}}})",
         "components.Lump: there is no such type of component; a game adds its own to the ComponentRegistry"},
        {R"({"components": {"Lamp": {"volts": 1}}})",
         "components.Lamp.volts: the component has no such field; it has enabled, watts, color, twin, manual"},
        {R"({"children": [{}, {"components": {"Lamp": {"watts": 3e9}}}]})",
         "children[1].components.Lamp.watts: the number is out of range, in the object Bad/[1]"},
        {R"({"children": [{"name": "Arm", "children": [{"name": "Hand", "components": {"Lump": {}}}]}]})",
         "children[0].children[0].components.Lump: there is no such type of component; a game adds its own to the "
         "ComponentRegistry before it loads a template that names them, in the object Bad/Arm/Hand"},
        {R"({"name": "Body", "children": [{"name": "Arm", "components": {"Lamp": {"twin": "Leg"}}}]})",
         "Lamp.twin: there is no object at Leg, in the object Body/Arm"},
        {R"({"components": {"Lamp": {"color": "red"}}})", "Lamp.color: expected #RRGGBB"},
        {R"({"components": {"Lamp": {"twin": "Nobody"}}})", "Lamp.twin: there is no object at Nobody"},
        {R"({"components": {"Lamp": {"manual": "../resources/Manual"}}})", "Lamp.manual: there is no TextAsset"},
        {R"({"children": [{"from": "Bad"}]})", "Bad.template: the template contains itself"},
    };
    for (const auto& [text, message] : cases) {
        app.WriteResource("Bad.template", text);
        EXPECT_THAT([] { Load("Bad"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    EXPECT_THAT([] { Load("Gone"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("Gone.template")));
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 0u);
}

TEST_F(TemplateTest, OpeningASceneSparesOnlyWhatIsKept) {
    app.WriteResource("One.scene", R"({"objects": [{"name": "Kept", "keepAcrossScenes": true}, {"name": "Lost"}]})");
    app.WriteResource("Two.scene", R"({"objects": [{"name": "New", "from": "Pair"}]})");
    for (const char* path : {"One", "Two"}) BuiltInResources::Current().Require<SceneFile>(path)->Open();
    const Scene& scene = app.GetEngine().GetScene();
    EXPECT_TRUE(scene.FindObject("Kept"));
    EXPECT_FALSE(scene.FindObject("Lost"));
    EXPECT_EQ(scene.FindComponent<Lamp>()->Owner()->Name(), "New");
}

}  // namespace
}  // namespace Mirel::Platform
