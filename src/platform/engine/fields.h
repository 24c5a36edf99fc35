#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/numbers.h"
#include "platform/base/type_name.h"
#include "platform/engine/asset.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"

namespace Mirel::Platform {

/// What an authored field can refer to: other objects by their path from `owner`, and assets by their own path.
struct FieldContext {
    SceneObject& owner;
    AssetSource& assets;

    /// The object at the path that `node` holds. Throws `DataError` when there is none.
    SceneObject& ObjectAt(const JsonNode& node) const;
};

/// From each object and component of a copied tree to its copy.
using CopyMap = std::map<const Object*, Object*>;

/// How a field of type `T` is read and copied. Plain values need only `FromJson`.
template <class T>
struct FieldTraits {
    static void Read(const JsonNode& node, T& into, const FieldContext&) { FromJson(node, into); }
    static T Copy(const T& original, const CopyMap&) { return original; }
};

/// A reference into the copied tree follows the copy; one that leaves the tree stays as it is.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const JsonNode& node, Ref<T>& into, const FieldContext& context) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            into = &context.ObjectAt(node);
        } else {
            into = context.ObjectAt(node).template GetComponent<T>();
            if (!into) node.Fail("that object has no " + SimpleTypeName(typeid(T)));
        }
    }
    static Ref<T> Copy(const Ref<T>& original, const CopyMap& copies) {
        const auto copy = copies.find(original.Get());
        return copy == copies.end() ? original : dynamic_cast<T*>(copy->second);
    }
};

template <std::derived_from<Asset> T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(const JsonNode& node, std::shared_ptr<T>& into, const FieldContext& context) {
        into = context.assets.Load<T>(node.As<std::string>());
        if (!into) node.Fail("there is no " + SimpleTypeName(typeid(T)) + " at " + node.As<std::string>());
    }
    static std::shared_ptr<T> Copy(const std::shared_ptr<T>& original, const CopyMap&) { return original; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const JsonNode& node, std::vector<T>& into, const FieldContext& context) {
        into.clear();
        for (const JsonNode& item : node.Items()) FieldTraits<T>::Read(item, into.emplace_back(), context);
    }
    static std::vector<T> Copy(const std::vector<T>& original, const CopyMap& copies) {
        std::vector<T> copy;
        for (const T& item : original) copy.push_back(FieldTraits<T>::Copy(item, copies));
        return copy;
    }
};

/// One authored field of one component. It points into the component and must not outlive it.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : _name(name), _value(&value), _operations(&OperationsOf<T>) {}

    std::string_view Name() const { return _name; }

    void Read(const JsonNode& node, const FieldContext& context) const { _operations->read(_value, node, context); }

    /// `original` is the same field of another component of the same type.
    void CopyFrom(const Field& original, const CopyMap& copies) const {
        _operations->copy(_value, original._value, copies);
    }

    /// Sets a number, flag, vector, colour or rotation from as many of `numbers` as it has room for. Answers false
    /// for a field of any other type.
    bool Animate(Vector4 numbers) const { return _operations->animate(_value, numbers); }

private:
    struct Operations {
        void (*read)(void* value, const JsonNode&, const FieldContext&);
        void (*copy)(void* value, const void* original, const CopyMap&);
        bool (*animate)(void* value, Vector4 numbers);
    };

    template <class T>
    static bool Assign([[maybe_unused]] T& value, [[maybe_unused]] Vector4 numbers) {
        if constexpr (std::is_same_v<T, bool>) {
            value = numbers.x >= 0.5f;
        } else if constexpr (std::is_integral_v<T>) {
            value = ToInteger<T>(std::nearbyint(numbers.x));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = numbers.x;
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            value = FromEulerAngles(numbers);
        } else if constexpr (std::is_same_v<T, Color>) {
            value = {numbers.r, numbers.g, numbers.b, numbers.a};
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
            value = T(numbers);
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static constexpr Operations OperationsOf{
        [](void* value, const JsonNode& node, const FieldContext& context) {
            FieldTraits<T>::Read(node, *static_cast<T*>(value), context);
        },
        [](void* value, const void* original, const CopyMap& copies) {
            *static_cast<T*>(value) = FieldTraits<T>::Copy(*static_cast<const T*>(original), copies);
        },
        [](void* value, Vector4 numbers) { return Assign(*static_cast<T*>(value), numbers); }};

    std::string_view _name;
    void* _value;
    const Operations* _operations;
};

/// The authored fields of a component, which it lists once, in `DescribeFields`. Reading a template, copying an
/// object and playing an animation all go through this list.
///
///     void Lamp::DescribeFields(Fields& fields) {
///         fields("color", _color);
///         fields("switch", _switch);
///     }
class Fields {
public:
    explicit Fields(Component& component);

    /// `name` must be a literal.
    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.emplace_back(name, value);
    }

    /// Null when the component has no such field.
    const Field* Find(std::string_view name) const;

    /// In the order in which they are listed: "enabled" first, then those of the base classes.
    std::vector<std::string_view> Names() const;

    /// Sets the fields that the object `node` names. Throws `DataError` for a bad value, and for an unknown name with
    /// the names that there are.
    void Read(const JsonNode& node, const FieldContext& context) const;

    void CopyFrom(const Fields& original, const CopyMap& copies) const;

private:
    std::vector<Field> _fields;
};

}  // namespace Mirel::Platform
