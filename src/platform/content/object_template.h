#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/scene.h"

// Templates and scenes describe objects in the same way. Every member may be left out.
//
//     {
//       "name": "Lamp", "active": true, "tag": "Ignore", "layer": "UI", "keepAcrossScenes": false,
//       "components": { "Transform": {"localScale": [2, 2, 1]}, "Glow": {"color": "#FFD060", "bulb": "Bulb"} },
//       "children": [ {"name": "Bulb"} ]
//     }
//
// Components go by their names in the `ComponentRegistry`, with the fields that they describe. An object with
// "from": "<path of a template>" starts as a copy of that template; the components and children that it names again
// are changed, and the others are added.
//
// Everything is checked when the file is loaded, so using it afterwards cannot fail.

namespace Mirel::Platform {

/// A file that describes one object with all below it.
class ObjectTemplate final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".template"};
    static std::shared_ptr<ObjectTemplate> Decode(AssetFile file);

    /// A new copy in the running scene, whose creation hooks have run.
    Ref<SceneObject> Instantiate(const Ref<Transform>& parent = {}) const;

    /// The original that instances are copied from.
    const SceneObject& Root() const { return *_root; }

private:
    Scene _scene{Scene::Kind::Dormant};
    Ref<SceneObject> _root;
};

/// A file that describes the top-level objects of a scene: {"objects": [...]}.
class SceneFile final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".scene"};
    static std::shared_ptr<SceneFile> Decode(AssetFile file);

    /// Replaces what the running scene holds, except the objects kept across scenes.
    void Open() const;

private:
    Scene _scene{Scene::Kind::Dormant};
};

}  // namespace Mirel::Platform
