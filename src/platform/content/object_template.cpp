#include "platform/content/object_template.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/scope_exit.h"
#include "platform/content/component_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

namespace {

// The templates being read, outermost first. One that is made from itself would otherwise never end.
struct TemplatesInProgress {
    std::vector<std::string> paths;
};

// Builds all objects first and reads the fields afterwards, so that a field may refer to any object of the file.
class ObjectReader {
public:
    ObjectReader(Scene& scene, AssetSource& assets) : _scene(scene), _assets(assets) {}

    Ref<SceneObject> Build(const JsonNode& node, const Ref<Transform>& parent = {}) {
        Ref<SceneObject> object;
        if (const auto from = node.Find("from")) {
            const auto original = _assets.Load<ObjectTemplate>(from->As<std::string>());
            if (!original) from->Fail("there is no such template");
            object = _scene.Instantiate(original->Root(), parent);
        } else {
            object = _scene.CreateObject("", TransformFactory(node));
            object->GetTransform()->SetParent(parent, false);
        }
        Apply(node, *object);
        return object;
    }

    void ReadFields() const {
        for (const auto& [component, node] : _authored) Fields(*component).Read(node, {*component->Owner(), _assets});
    }

private:
    static const ComponentRegistry::Entry& TypeNamed(std::string_view name, const JsonNode& node) {
        const auto* type = ComponentRegistry::Current().Find(name);
        if (!type) {
            node.Fail(
                "there is no such type of component; a game adds its own to the ComponentRegistry before it loads "
                "a template that names them");
        }
        return *type;
    }

    static ComponentFactory TransformFactory(const JsonNode& node) {
        if (const auto components = node.Find("components")) {
            for (const auto& [name, fields] : components->Members()) {
                if (const auto& type = TypeNamed(name, fields); type.isTransform) return type.factory;
            }
        }
        return &MakeComponent<Transform>;
    }

    void Apply(const JsonNode& node, SceneObject& object) {
        for (const auto& [key, value] : node.Members()) {
            if (key == "name") {
                object.SetName(value.As<std::string>());
            } else if (key == "active") {
                object.SetActive(value.As<bool>());
            } else if (key == "tag") {
                object.SetTag(value.As<std::string>());
            } else if (key == "layer") {
                object.SetLayer(LayerIndex(value.As<std::string>()));
            } else if (key == "keepAcrossScenes") {
                if (value.As<bool>()) object.KeepAcrossScenes();
            } else if (key == "components") {
                for (const auto& [name, fields] : value.Members()) ApplyComponent(name, fields, object);
            } else if (key == "children") {
                ApplyChildren(value, object.GetTransform());
            } else if (key != "from") {
                value.Fail("an object has no such member");
            }
        }
    }

    void ApplyComponent(std::string_view name, const JsonNode& fields, SceneObject& object) {
        const auto& type = TypeNamed(name, fields);
        const auto& present = object.Components();
        const auto same = std::ranges::find_if(present, [name](const Ref<Component>& component) {
            const Component& target = *component;
            return SimpleTypeName(typeid(target)) == name;
        });
        if (same == present.end() && type.isTransform) fields.Fail("the object has another transform already");
        _authored.emplace_back(same == present.end() ? object.AddComponent(type.factory) : *same, fields);
    }

    void ApplyChildren(const JsonNode& children, const Ref<Transform>& parent) {
        const std::vector inherited = parent->Children();
        for (const JsonNode& child : children.Items()) {
            std::string name;
            child.Read("name", name);
            const auto same =
                std::ranges::find_if(inherited, [&](const auto& c) { return c->Owner()->Name() == name; });
            if (same == inherited.end()) {
                Build(child, parent);
            } else if (const auto from = child.Find("from")) {
                from->Fail("the object already comes from its parent's template");
            } else {
                Apply(child, *(*same)->Owner());
            }
        }
    }

    Scene& _scene;
    AssetSource& _assets;
    std::vector<std::pair<Ref<Component>, JsonNode>> _authored;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Decode(AssetFile file) {
    auto& inProgress = Engine::Current().State<TemplatesInProgress>().paths;
    if (std::ranges::count(inProgress, file.path) > 0) throw DataError(file.path + ": the template contains itself");
    inProgress.push_back(file.path);
    const ScopeExit done([&] { inProgress.pop_back(); });

    auto result = std::make_shared<ObjectTemplate>();
    const JsonNode document = JsonNode::Parse(file.bytes, file.path);
    ObjectReader reader(result->_scene, file.source);
    result->_root = reader.Build(document);
    reader.ReadFields();
    if (!document.Find("name")) result->_root->SetName(std::filesystem::path(file.path).stem());
    return result;
}

Ref<SceneObject> ObjectTemplate::Instantiate(const Ref<Transform>& parent) const {
    return Engine::Current().GetScene().Instantiate(*_root, parent);
}

std::shared_ptr<SceneFile> SceneFile::Decode(AssetFile file) {
    auto result = std::make_shared<SceneFile>();
    ObjectReader reader(result->_scene, file.source);
    for (const JsonNode& object : JsonNode::Parse(file.bytes, file.path).At("objects").Items()) reader.Build(object);
    reader.ReadFields();
    return result;
}

void SceneFile::Open() const { Engine::Current().GetScene().Load(_scene); }

}  // namespace Mirel::Platform
