#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

// In the world and on the screen alike, x points right and y up; z points away from the viewer.

namespace Mirel::Platform {

class JsonNode;

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// The rotation by these degrees around z, then x, then y, and the way back.
Quaternion FromEulerAngles(Vector3 degrees);
Vector3 ToEulerAngles(Quaternion rotation);

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1; opaque white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

/// Vectors are arrays of numbers, a rotation is its three Euler angles, a colour is "#RRGGBB" or "#RRGGBBAA".
void FromJson(const JsonNode& node, Vector2& into);
void FromJson(const JsonNode& node, Vector3& into);
void FromJson(const JsonNode& node, Vector4& into);
void FromJson(const JsonNode& node, Quaternion& into);
void FromJson(const JsonNode& node, Color& into);

}  // namespace Mirel::Platform
