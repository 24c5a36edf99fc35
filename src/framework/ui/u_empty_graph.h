#pragma once

#include "platform/toolkit/graphic.h"

namespace Mirel::Framework {

/// An area that pointers hit and that draws nothing, such as the margin of a small button.
class UEmptyGraph final : public Platform::Graphic {};

}  // namespace Mirel::Framework
