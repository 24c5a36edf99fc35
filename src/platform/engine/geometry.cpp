/*
 * Converts between Euler angles and quaternions, and reads vectors, rotations and colours from
 * JSON, reporting malformed values through their node.
 */
#include "platform/engine/geometry.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace Mirel::Platform {

namespace {

template <class Vector>
void ReadVector(const JsonNode& node, Vector& into) {
    const auto numbers = node.As<std::vector<float>>();
    // The count is checked before the first number is stored, so a short array never leaves a
    // vector half filled.
    if (std::ssize(numbers) != Vector::length()) node.Fail(Format("expected {0} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) into[i] = numbers[i];
}

}  // namespace

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    Vector3 radians{};
    // The angles may differ from those that made the rotation: 100 degrees around x come back as
    // 80, with half turns around y and z.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

void FromJson(const JsonNode& node, Vector2& into) { ReadVector(node, into); }
void FromJson(const JsonNode& node, Vector3& into) { ReadVector(node, into); }
void FromJson(const JsonNode& node, Vector4& into) { ReadVector(node, into); }
void FromJson(const JsonNode& node, Quaternion& into) { into = FromEulerAngles(node.As<Vector3>()); }

void FromJson(const JsonNode& node, Color& into) {
    auto text = node.As<std::string>();
    if (text.size() == 7) text += "FF";
    uint32_t packed = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and fails
    // the comparison with `end`.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        node.Fail("expected #RRGGBB or #RRGGBBAA");
    }
    // Red sits in the top byte: "#FF8000" is packed as FF8000FF and gives 1, 128/255, 0 and 1.
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    into = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Mirel::Platform
