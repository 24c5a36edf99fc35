#pragma once

#include <string>

namespace Mirel::Platform {

/// The keys of a keyboard, where there is one. A key goes by the character that it types without shift. The host
/// reports presses; the app reads them as of the start of the frame.
class Keyboard {
public:
    Keyboard();

    static Keyboard& Current();

    void Press(char32_t key) { _next.push_back(key); }

    /// Whether the key went down in this frame.
    bool WasPressed(char32_t key) const { return _pressed.find(key) != std::u32string::npos; }

private:
    std::u32string _next, _pressed;
};

}  // namespace Mirel::Platform
