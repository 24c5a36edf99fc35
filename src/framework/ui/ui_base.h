#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/type_name.h"
#include "platform/engine/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// The code behind a view that is loaded from a template: a panel, a HUD widget, a cell of a list. Keep it in a
/// `shared_ptr`; delegates to its methods then fall silent once it is gone.
class UIBase : public std::enable_shared_from_this<UIBase> {
public:
    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;
    virtual ~UIBase() = default;

    /// The path of the view's template.
    virtual std::string AssetPath() const = 0;

    /// Loads the view and places it under `parent`, if there is one. Throws `DataError` when there is no such view, or
    /// one that says what is wrong with a view that cannot be read.
    virtual void LoadAsset(const Ref<Transform>& parent);

    /// A new instance of a view, named after its file; empty when there is none. Downloaded content goes before the
    /// built-in resources, and in each a tablet prefers the file whose name ends in "_pad".
    static Ref<Transform> Load(std::string_view assetPath);

    /// A new `T` over the view at `assetPath`, whatever its own `AssetPath` says.
    template <std::derived_from<UIBase> T>
    static std::shared_ptr<T> CreateCell(std::string_view assetPath, const Ref<Transform>& parent) {
        auto cell = std::make_shared<T>();
        static_cast<UIBase&>(*cell).LoadView(assetPath, parent);
        return cell;
    }

    /// The root of the view. Empty until it is loaded, and once it has been destroyed.
    const Ref<Transform>& GetTransform() const { return _transform; }
    Ref<RectTransform> GetRectTransform() const { return _transform.As<RectTransform>(); }
    void SetTransform(Ref<Transform> transform) { _transform = std::move(transform); }

protected:
    /// The `T` at a path below the root. Throws a `DataError` that names the view and the path when there is none.
    template <std::derived_from<Component> T>
    Ref<T> Widget(std::string_view path) const {
        const auto found = _transform->Find(path);
        if (auto widget = found ? found->Owner()->GetComponent<T>() : nullptr) return widget;
        ThrowNoWidget(typeid(T), path);
    }

private:
    void LoadView(std::string_view assetPath, const Ref<Transform>& parent);
    [[noreturn]] void ThrowNoWidget(const std::type_info& type, std::string_view path) const;

    Ref<Transform> _transform;
};

}  // namespace Mirel::Framework
