#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Mirel::Platform {

/// The active objects of the running scene whose paths end in these whole names, like "Root/Title", depth first.
std::vector<Ref<SceneObject>> FindByPathEnd(std::string_view pathEnd);

}  // namespace Mirel::Platform
