/*
 * Keeps a window that stands in for a screen of a given size: it paints draw items into a picture
 * of its own, copies that to the window's surface, and turns SDL events into calls on the engine,
 * the pointer input and the keyboard. The window is given the picture's size, and ToScreen maps
 * the mouse back through the same picture, so the two must change together. Show skips its work
 * unless the items differ from the last ones or _stale is set. By member order, the video
 * subsystem starts before the window is made and ends after it is destroyed.
 */
#include "desktop/window.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/device/keyboard.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/pointer_input.h"

namespace Mirel::Desktop {

namespace {

constexpr float ShareOfDisplay = 0.9f;
constexpr float WheelUnitsPerNotch = 60;

// Scales by one factor, at most 1, so the screen keeps its shape up to rounding. A 1080 by 1920
// screen on a usable area of 1920 by 1000 has fits of 1.6 and 0.46875; the smaller wins, and the
// picture is 506 by 900.
Surface PictureFor(Vector2 screenSize) {
    SDL_Rect display{};
    CheckSdl(SDL_GetDisplayUsableBounds(0, &display) == 0, "The display has no size");
    const Vector2 fit = Vector2(display.w, display.h) * ShareOfDisplay / screenSize;
    // Neither side may round down to zero, because ToScreen divides by both.
    const Vector2 size = glm::max(glm::round(screenSize * std::min({fit.x, fit.y, 1.0f})), 1.0f);
    return Painter::MakeSurface(ToInteger<int>(size.x), ToInteger<int>(size.y));
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // A graphics driver would outweigh the whole app.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise fall back on a driver that shows nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw IoError("There is no display; use --headless");
    // At default priority the list gives way to a driver named in the SDL_VIDEODRIVER environment
    // variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "The display cannot be used");
}

Window::Window(const std::string& title, Vector2 screenSize)
    : _screenSize(screenSize),
      _picture(PictureFor(screenSize)),
      _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _picture->w, _picture->h,
                               0)) {
    CheckSdl(_window != nullptr, "The window cannot be opened");
}

void Window::PassOnEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) PassOn(event);
}

void Window::Show(const std::vector<DrawItem>& items, Vector2 screenSize, Painter& painter) {
    if (std::exchange(_screenSize, screenSize) != screenSize) {
        _picture = PictureFor(screenSize);
        SDL_SetWindowSize(_window.get(), _picture->w, _picture->h);
        _stale = true;
    }
    // The exchange stands first so that it clears the flag on each call; a stale window is painted
    // again even when its items are the same.
    if (!std::exchange(_stale, false) && items == _shown) return;
    _shown = items;
    painter.Paint(items, screenSize, *_picture);
    // Fetched for each painting, because SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    CheckSdl(surface != nullptr, "The window cannot be drawn in");
    SDL_BlitSurface(_picture.get(), nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(_window.get());
}

void Window::PassOn(const SDL_Event& event) {
    PointerInput& input = PointerInput::Current();
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            return PassOn(event.window);
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped. SDL's code for a letter key is its lower-case
            // character, so the A key arrives as 'a' with or without Shift.
            if (event.key.repeat == 0) Keyboard::Current().Press(static_cast<char32_t>(event.key.keysym.sym));
            return;
        case SDL_MOUSEMOTION:
            return input.Move(MousePointerId, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.TurnWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                   Vector2(event.wheel.preciseX, event.wheel.preciseY) * WheelUnitsPerNotch);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vector2 point = ToScreen(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? input.Press(MousePointerId, point)
                                                     : input.Release(MousePointerId, point);
        }
        default:
            return;
    }
}

void Window::PassOn(const SDL_WindowEvent& event) {
    Engine& engine = Engine::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return engine.NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release may never reach a window without focus, so the press is given
            // up here.
            PointerInput::Current().Cancel(MousePointerId);
            return engine.NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            _minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
            return engine.NotifyPause(_minimised);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window's content can no longer be relied on, so the next Show paints even if
            // nothing else has changed.
            _stale = true;
            return;
        default:
            return;
    }
}

// SDL counts y downwards and the screen upwards, hence the flip; the half aims at the pixel's
// centre. With a 506 by 900 picture of a 1080 by 1920 screen, the bottom left pixel (0, 899)
// becomes (0.5, 0.5) and then about (1.07, 1.07).
Vector2 Window::ToScreen(int x, int y) const {
    return (Vector2(x, _picture->h - 1 - y) + 0.5f) * _screenSize / Vector2(_picture->w, _picture->h);
}

}  // namespace Mirel::Desktop
