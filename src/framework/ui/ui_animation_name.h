#pragma once

namespace Mirel::Framework {

enum class UIAnimationType { Open, Close, HangUp, Resume };

/// The animator states that a panel plays: "open", "close", "hangup" and "resume". Each lasts as long as the clip of
/// the same name.
class UIAnimationName {
public:
    /// The hash of the state's name, or 0 for a type that has none.
    static int AnimationHash(UIAnimationType type);
};

}  // namespace Mirel::Framework
