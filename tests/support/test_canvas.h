#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/rect_transform.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Testing {

/// Opens a scene with an event system and a canvas "Canvas" whose units are the pixels of a screen of 1000 by 1000,
/// and runs a frame. `children` is the JSON of the objects on it, separated by commas.
void ShowCanvas(TestApp& app, std::string_view children);

/// The component of an active object, which must be there.
template <class T>
Platform::Ref<T> At(std::string_view path) {
    return FindActive(path)->GetComponent<T>();
}

/// Where an object is on such a canvas, as "left,top widthxheight" from its parent's upper left corner.
std::string PlaceOf(std::string_view path);

}  // namespace Mirel::Testing
