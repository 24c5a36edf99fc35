#pragma once

#include <boost/describe/enum.hpp>

namespace Mirel::Platform {

/// How a change is spread over its time. "In" starts gently, "Out" ends gently; `Back` and `Elastic` overshoot.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
                        InSine, OutSine, InOutSine,
                        InQuad, OutQuad, InOutQuad,
                        InCubic, OutCubic, InOutCubic,
                        InQuart, OutQuart, InOutQuart,
                        InQuint, OutQuint, InOutQuint,
                        InExpo, OutExpo, InOutExpo,
                        InCirc, OutCirc, InOutCirc,
                        InElastic, OutElastic, InOutElastic,
                        InBack, OutBack, InOutBack,
                        InBounce, OutBounce, InOutBounce)
// clang-format on

/// How much of a change is done after that fraction of its time: exactly 0 up to 0, and exactly 1 from 1 on. A value
/// that is no enumerator is linear.
float Eased(Ease ease, float fraction);

}  // namespace Mirel::Platform
