/*
 * Turns the JSON of template and scene files into objects of a dormant scene, from which copies go
 * to the running scene. `Decode` makes an `ObjectReader`, which walks the document to create or
 * copy objects, set their plain members and add components, and notes the JSON fields of each
 * component with the path of its object. `ReadFields` must follow once the walk is over, as it
 * works off those notes. Both steps keep the path of object names current, so that a `DataError`
 * can say where it arose.
 */
#include "platform/content/object_template.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/format.h"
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

    /// An object at the top of the file, whose name is the first part of the paths that errors give.
    Ref<SceneObject> BuildTop(const JsonNode& node, std::string name) {
        return Within(std::move(name), [&] { return Build(node); });
    }

    // Creates the object, or copies it from the template under "from", and then applies the node's
    // members over it, so that what the node says wins over the template. A top object has an
    // empty `parent`.
    Ref<SceneObject> Build(const JsonNode& node, const Ref<Transform>& parent = {}) {
        Ref<SceneObject> object;
        if (const auto from = node.Find("from")) {
            const auto original = _assets.Load<ObjectTemplate>(from->As<std::string>());
            if (!original) from->Fail(Format("there is no such template as \"{0}\"", from->As<std::string>()));
            object = _scene.Instantiate(original->Root(), parent);
        } else {
            // The type of transform is chosen now, since `ApplyComponent` refuses to add one to an
            // object that has another.
            object = _scene.CreateObject("", TransformFactory(node));
            object->GetTransform()->SetParent(parent, false);
        }
        Apply(node, *object);
        return object;
    }

    // The path comes from the note, because `Within` has popped its names by now. For a component
    // copied from a template, only the fields that this file names are read.
    void ReadFields() {
        for (const auto& [component, node, path] : _authored) {
            _path = path;
            auto read = [&] { Fields(*component).Read(node, {*component->Owner(), _assets}); };
            Naming(read);
        }
    }

private:
    struct Authored {
        Ref<Component> component;
        JsonNode fields;
        std::vector<std::string> path;
    };

    // Runs `read` on the object of that name below the current one.
    template <class Read>
    std::invoke_result_t<Read&> Within(std::string name, Read read) {
        // The name is popped only after `Naming` has caught an error, so the message has the whole
        // path.
        _path.push_back(std::move(name));
        const ScopeExit leave([this] { _path.pop_back(); });
        return Naming(read);
    }

    // An error that leaves the innermost object gets the object's path in the file, as a number in a list is hard to
    // count.
    template <class Read>
    std::invoke_result_t<Read&> Naming(Read& read) {
        try {
            return read();
        } catch (const DataError& error) {
            // Each enclosing `Within` catches the error again on its way out. Only the first,
            // which is the innermost, adds the path, such as "Lamp/Bulb"; the others find `_named`
            // set and pass it on.
            if (std::exchange(_named, true)) throw;
            std::string path;
            for (const std::string& part : _path) path += (path.empty() ? "" : "/") + part;
            throw DataError(Format("{0}, in the object {1}", error.what(), path));
        }
    }

    static const ComponentRegistry::Entry& TypeNamed(std::string_view name, const JsonNode& node) {
        const auto* type = ComponentRegistry::Current().Find(name);
        if (!type) {
            node.Fail(
                "there is no such type of component; a game adds its own to the ComponentRegistry before it loads "
                "a template that names them");
        }
        return *type;
    }

    // Gives the first transform type that "components" names, or the plain `Transform` where there
    // is none. An unknown type that comes before it fails here already.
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
        // A component that the object already has, such as its transform or one copied from a
        // template, is changed in place; otherwise one is added. "Transform" on a plain object
        // thus finds the one from `TransformFactory`.
        const auto same = std::ranges::find_if(present, [name](const Ref<Component>& component) {
            const Component& target = *component;
            return SimpleTypeName(typeid(target)) == name;
        });
        if (same == present.end() && type.isTransform) fields.Fail("the object has another transform already");
        _authored.push_back({same == present.end() ? object.AddComponent(type.factory) : *same, fields, _path});
    }

    void ApplyChildren(const JsonNode& children, const Ref<Transform>& parent) {
        // A copy taken before the loop, since `Build` adds children to the parent. A child is
        // matched only with those from the template, so two new children of the same name are both
        // built.
        const std::vector inherited = parent->Children();
        size_t index = 0;
        for (const JsonNode& child : children.Items()) {
            std::string name;
            child.Read("name", name);
            // A nameless child goes by its place among all the children: the second one is "[1]".
            Within(name.empty() ? Format("[{0}]", index) : name, [&] {
                const auto same =
                    std::ranges::find_if(inherited, [&](const auto& c) { return c->Owner()->Name() == name; });
                if (same == inherited.end()) {
                    Build(child, parent);
                } else if (const auto from = child.Find("from")) {
                    from->Fail("the object already comes from its parent's template");
                } else {
                    Apply(child, *(*same)->Owner());
                }
            });
            ++index;
        }
    }

    Scene& _scene;
    AssetSource& _assets;
    std::vector<Authored> _authored;
    std::vector<std::string> _path;  ///< The names of the objects from the top of the file to the one being read.
    bool _named = false;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Decode(AssetFile file) {
    auto& inProgress = Engine::Current().State<TemplatesInProgress>().paths;
    // If a.template is made from b.template and that from a.template, the list holds both when
    // a.template comes up again, and this throws instead of recursing.
    if (std::ranges::count(inProgress, file.path) > 0) throw DataError(file.path + ": the template contains itself");
    inProgress.push_back(file.path);
    const ScopeExit done([&] { inProgress.pop_back(); });

    auto result = std::make_shared<ObjectTemplate>();
    const JsonNode document = JsonNode::Parse(file.bytes, file.path);
    ObjectReader reader(result->_scene, file.source);
    // The name falls back to the file's: "props/lamp.template" gives "lamp".
    std::string name = std::filesystem::path(file.path).stem();
    document.Read("name", name);
    result->_root = reader.BuildTop(document, name);
    reader.ReadFields();
    // Needed for a file without a "name", as `Apply` has not given its root the file's name.
    result->_root->SetName(name);
    return result;
}

Ref<SceneObject> ObjectTemplate::Instantiate(const Ref<Transform>& parent) const {
    return Engine::Current().GetScene().Instantiate(*_root, parent);
}

std::shared_ptr<SceneFile> SceneFile::Decode(AssetFile file) {
    auto result = std::make_shared<SceneFile>();
    ObjectReader reader(result->_scene, file.source);
    size_t index = 0;
    for (const JsonNode& object : JsonNode::Parse(file.bytes, file.path).At("objects").Items()) {
        std::string name;
        object.Read("name", name);
        reader.BuildTop(object, name.empty() ? Format("objects[{0}]", index) : name);
        ++index;
    }
    reader.ReadFields();
    return result;
}

void SceneFile::Open() const { Engine::Current().GetScene().Load(_scene); }

}  // namespace Mirel::Platform
