#pragma once

#include <vector>

#include "desktop/painter.h"

namespace Mirel::Desktop {

/// The phone's screen as a window, made smaller when the display needs it.
class Window {
public:
    /// Throws `IoError` when there is no display.
    Window(const std::string& title, Vector2 screenSize);

    /// Hands what has happened to the current engine: the mouse as a pointer, the wheel, focus, minimising as a pause,
    /// and closing as a request to quit.
    void PassOnEvents();
    bool IsMinimised() const { return _minimised; }

    /// Paints only when there is something new to show.
    void Show(const std::vector<DrawItem>& items, Vector2 screenSize, Painter& painter);

private:
    void PassOn(const SDL_Event& event);
    void PassOn(const SDL_WindowEvent& event);
    Vector2 ToScreen(int x, int y) const;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video _video;
    Vector2 _screenSize;
    Surface _picture;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    std::vector<DrawItem> _shown;
    bool _stale = true;
    bool _minimised = false;
};

}  // namespace Mirel::Desktop
