/*
 * Turns a view path into a named instance under a parent. `LoadAsset` and `CreateCell` meet in
 * `LoadView`, which gets the instance from `Load` and throws when that is empty. Widget lookups
 * start from the root stored there, so they need a loaded view.
 */
#include "framework/ui/ui_base.h"

#include <filesystem>
#include <vector>

#include "platform/base/format.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/content_assets.h"
#include "platform/content/object_template.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/device/utils_device.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

namespace {

Ref<SceneObject> InstantiateBestVariant(const std::filesystem::path& path) {
    // The extension comes off so that the suffix can go before it: on a tablet "UI/Shop.prefab" is
    // tried as "UI/Shop_pad" and then as "UI/Shop".
    const std::string bare = path.parent_path() / path.stem();
    std::vector<std::string> variants{bare};
    if (UtilsDevice::IsPad()) variants.insert(variants.begin(), bare + "_pad");

    for (const std::string& variant : variants) {
        const std::string file = variant + path.extension().string();
        if (!ResourceHub::Exists(file)) continue;
        // Decoded first, and held while the hub takes it, so that a broken view throws what is wrong with it rather
        // than being logged as a failed load and then missed.
        const auto view = ContentAssets::Current().Load<ObjectTemplate>(file);
        return ResourceHub::LoadGameObject(file);
    }
    // Built-in views are looked up without an extension. Since this runs only when no variant is
    // in the content, a plain content file wins over a built-in "_pad" one.
    for (const std::string& variant : variants) {
        if (const auto builtIn = BuiltInResources::Current().Load<ObjectTemplate>(variant)) {
            return builtIn->Instantiate();
        }
    }
    return nullptr;
}

}  // namespace

void UIBase::LoadAsset(const Ref<Transform>& parent) { LoadView(AssetPath(), parent); }

Ref<Transform> UIBase::Load(std::string_view assetPath) {
    // Not every platform treats a backslash as a separator, and the split into folder and stem
    // depends on it.
    const std::filesystem::path path = ReplaceAll(assetPath, "\\", "/");
    const auto view = InstantiateBestVariant(path);
    if (!view) return nullptr;
    // The stem comes from the requested path, so a "_pad" variant carries the same name as the
    // plain view.
    view->SetName(path.stem());
    return view->GetTransform();
}

void UIBase::LoadView(std::string_view assetPath, const Ref<Transform>& parent) {
    // Stored before the check, so a failed load also drops the view that was held before.
    SetTransform(Load(assetPath));
    if (!_transform) {
        throw DataError(Format("{0}: there is no such view in the content or the built-in resources", assetPath));
    }
    TransformUtils::SetParent(_transform, parent);
}

void UIBase::ThrowNoWidget(const std::type_info& type, std::string_view path) const {
    throw DataError(Format("{0}: there is no {1} at {2}", _transform->Owner()->Name(), SimpleTypeName(type), path));
}

}  // namespace Mirel::Framework
