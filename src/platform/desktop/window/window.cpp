/*
 * Turns SDL's events into the engine's input and focus, and paces the frames. `PumpEvents` updates
 * the `Screen` size before it passes on events, because touch positions are scaled by that size.
 * `Send` sorts the events by type, and mouse and fingers both end up in `SendTouch`, so the game
 * sees a single kind of pointer. `Present` swaps the buffers and then sleeps for what is left of
 * the period.
 */
#include "platform/desktop/window/window.h"

#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace skidline {
namespace {

// Fingers are numbered from one above this, so none can be taken for the mouse.
constexpr int kMouseTouch = 0;
constexpr int kSmallestSide = 240;

// By position, so that WASD is the same four keys on every layout.
constexpr std::array<std::pair<SDL_Scancode, Key>, 16> kKeys{{
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
}};

void SetIcon(SDL_Window* window) {
    constexpr int kSide = 128;
    constexpr std::string_view kAsset = "art/app_icon.svg";
    const std::string svg = Assets::Read(kAsset);
    // The stream reads straight from `svg`, which must outlive it. The loader leaves the stream
    // open, so it is closed here whether or not loading worked.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(stream, kSide, kSide);
    SDL_RWclose(stream);
    if (!icon) throw FatalError(fmt::format("{}: {}", kAsset, IMG_GetError()));
    SDL_SetWindowIcon(window, icon);
    // SDL has made its own copy of the icon by now.
    SDL_FreeSurface(icon);
}

/// `place` runs from 0 to 1 across and down the window.
void SendTouch(int id, Touch::Phase phase, Vec2 place) {
    // SDL counts down from the top, the game up from the bottom. On a screen of 1080 by 1920, a
    // place of (0.5, 0.25) becomes (540, 1440).
    Input::Current().Send(
        Input::TouchEvent{id, phase, Vec2(place.x, 1 - place.y) * Screen::Current().Size()});
}

void SendMouse(SDL_Window* window, Touch::Phase phase, Vec2 position) {
    glm::ivec2 size;  // In the mouse's units, which on a dense display are not pixels.
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Dividing by the size in the same units cancels them: x = 100 in a window 400 wide gives 0.25
    // at any pixel density.
    SendTouch(kMouseTouch, phase, position / Vec2(size));
}

void SendFinger(const SDL_TouchFingerEvent& finger, Touch::Phase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    constexpr SDL_FingerID kIdBits = 0xffffff;
    // SDL's finger ids have 64 bits. The low 24 fit an int with room for the offset, so finger 5
    // becomes touch 6.
    SendTouch(kMouseTouch + 1 + static_cast<int>(finger.fingerId & kIdBits), phase, {finger.x, finger.y});
}

void SendKey(const SDL_KeyboardEvent& event) {
    const auto* entry = std::ranges::find(kKeys, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
    if (entry == kKeys.end()) return;
    const Key key = entry->second;
    if (event.repeat) {
        if (key != Key::Backspace) return;
        // A release goes out ahead of the press below, so each repeat counts as a new press.
        // Repeats of other keys are dropped.
        Input::Current().Send(Input::KeyEvent{key, false});  // Held down, it goes on deleting.
    }
    Input::Current().Send(Input::KeyEvent{key, event.state == SDL_PRESSED});
}

void SendFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus don't arrive here, so without
        // this a held key or touch would stay down.
        Input::Current().ReleaseAll();
        World::Current().SetFocus(false);
    }
}

void Send(SDL_Window* window, const SDL_Event& event) {
    using enum Touch::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            SendMouse(window, event.button.state == SDL_PRESSED ? Began : Ended,
                      {event.button.x, event.button.y});
            break;
        // Sent whether or not a button is down.
        case SDL_MOUSEMOTION: SendMouse(window, Moved, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEWHEEL: Input::Current().Send(Input::WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: SendFinger(event.tfinger, Began); break;
        case SDL_FINGERMOTION: SendFinger(event.tfinger, Moved); break;
        case SDL_FINGERUP: SendFinger(event.tfinger, Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: SendKey(event.key); break;
        case SDL_TEXTINPUT: Input::Current().Send(Input::TextEvent{event.text.text}); break;
        case SDL_WINDOWEVENT: SendFocus(event.window); break;
        default: break;
    }
}

std::chrono::duration<double> RefreshPeriod(SDL_Window* window) {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
    // SDL gives a rate of 0 when it doesn't know it. That, like a failed query, counts as 60 Hz,
    // which also avoids dividing by zero.
    return std::chrono::duration<double>(1.0 /
                                         (isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate));
}

}  // namespace

Window::Window(glm::ivec2 size, bool shrinkToFit, bool paced)
    : surface(GlSurface::Kind::Visible, "Skidline", size, shrinkToFit), paced(paced) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Or each finger would come twice.
    SDL_SetWindowMinimumSize(surface.Handle(), kSmallestSide, kSmallestSide);
    SetIcon(surface.Handle());
    SDL_GL_SetSwapInterval(paced ? 1 : 0);
}

bool Window::PumpEvents() {
    SDL_PumpEvents();
    Screen& screen = Screen::Current();
    // In pixels, unlike the window size that `SendMouse` uses, and read on every call so that a
    // resize takes effect at once.
    SDL_GL_GetDrawableSize(surface.Handle(), &screen.width, &screen.height);

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events queued behind the quit are not passed on.
        if (event.type == SDL_QUIT) return false;
        Send(surface.Handle(), event);
    }
    return true;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    // A minimized window skips the swap but, if paced, still sleeps below, so the game loop does
    // not spin.
    if (!IsMinimized()) SDL_GL_SwapWindow(surface.Handle());
    if (!paced) return;
    // Many drivers accept a swap interval and then do not wait. Sleeping a little less than a period paces
    // those, and never makes one that does wait miss a refresh.
    constexpr double kShareOfPeriod = 0.97;
    // At 60 Hz the period is 16.67 ms, so this wakes about 16.17 ms after the last present. If
    // that moment has passed, as on the first call, it returns at once.
    std::this_thread::sleep_until(lastPresent + RefreshPeriod(surface.Handle()) * kShareOfPeriod);
    // Taken after the sleep, so a late frame moves the schedule along and the next ones don't rush
    // to catch up.
    lastPresent = std::chrono::steady_clock::now();
}

}  // namespace skidline
