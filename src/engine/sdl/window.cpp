/*
 * Owns the window, its renderer and one streaming texture, and turns SDL's events into the game's
 * own. A finished canvas is copied into the texture and stretched over the window, so the last
 * frame can be shown again without drawing it anew. Each SDL event passes through translate, which
 * adds at most one event to pending_; waitEvent and pollEvents both take from that queue in order.
 * Positions are given in design units whatever the window's size, and mouse buttons and touches
 * alike become numbered fingers.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace peakhaven {

// Builds in steps, and a step that fails undoes the ones before it. The reason is written before
// that clean-up, while SDL's error text is still the one that matters.
std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* why) {
    const auto fail = [why](const char* what) -> std::unique_ptr<SdlWindow> {
        if (why != nullptr) *why = std::string{what} + ": " + SDL_GetError();
        return nullptr;
    };
    // Touches and the mouse are told apart here; neither should be dressed up as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before present makes one.
    // It smooths a canvas that is stretched to fit.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open a window");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Peakhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, options.width), std::max(1, options.height), flags);
    if (window == nullptr) {
        auto none = fail("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return none;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without accelerated drawing the game still runs, on a software renderer asked for without
    // waiting for the screen's refresh.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        auto none = fail("cannot draw in the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return none;
    }
    // From here the SdlWindow owns both handles, and its destructor releases them along with the
    // video subsystem.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

void SdlWindow::setIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = IMG_Load(picture.c_str());
    if (icon == nullptr) return;
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// The order matters: destroying the renderer also frees its textures, so the texture must go
// before it, and the window goes after the renderer that draws in it.
SdlWindow::~SdlWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::pixelSize() const {
    PixelSize size;
    // On a high-density screen the output has more pixels than the window has units: a window 800
    // wide may be 1600 pixels across. The window's size serves only when the renderer cannot tell.
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        SDL_GetWindowSize(window_, &size.width, &size.height);
    }
    return size;
}

void SdlWindow::present(const Canvas& canvas) {
    const Bitmap& bitmap = canvas.bitmap();
    if (bitmap.empty()) return;
    const PixelSize size{bitmap.width, bitmap.height};
    // The texture is reused from frame to frame and made again only when the canvas changes size.
    // If that fails texture_ stays null, so the next present tries once more.
    if (texture_ == nullptr || textureSize_ != size) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // RGBA32 names the bytes in memory order, as a Bitmap's pixels are laid out on every machine.
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
        if (texture_ == nullptr) return;
        // The canvas replaces what is beneath it; its alpha does not blend it with the black of
        // the clear.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureSize_ = size;
    }
    // The last argument is the length of a row in bytes: four a pixel, with no padding.
    SDL_UpdateTexture(texture_, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    showTexture();
}

// Also called for an exposed window, when there may be no texture yet; the window is then plain
// black.
void SdlWindow::showTexture() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // A canvas of another size than the drawable (for a frame while the window is resized) is stretched.
    if (texture_ != nullptr) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): the window's duty, though SDL keeps it for all
void SdlWindow::setTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Gives the oldest pending event, waiting for one if need be. A negative timeout waits without
// limit, zero takes only what has already come, and a positive one bounds the whole call. An SDL
// event that translates to nothing does not end the wait: with 100 ms allowed and such an event
// after 30, the next round waits 70.
std::optional<WindowEvent> SdlWindow::waitEvent(int timeoutMs) {
    const Uint64 start = SDL_GetTicks64();
    bool pumped = false;
    while (pending_.empty()) {
        SDL_Event event;
        int got = 0;
        const int left = timeoutMs - static_cast<int>(SDL_GetTicks64() - start);
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&event);
        } else if (left > 0) {
            got = SDL_WaitEventTimeout(&event, left);
        } else {
            // Out of time, what has come is still taken. Not through SDL_PollEvent, which stops short at the
            // mark it leaves in the queue on each pump.
            if (!pumped) SDL_PumpEvents();
            // Pumping once bounds the loop: it works through what had come by then, and does not
            // gather more on every round.
            pumped = true;
            got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ? 1 : 0;
        }
        // Nothing came, or the wait failed; either way pending_ is still empty and the caller gets
        // no event.
        if (got == 0) break;
        translate(event);
    }
    if (pending_.empty()) return std::nullopt;
    WindowEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

std::vector<WindowEvent> SdlWindow::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) translate(event);
    // Whatever was already pending comes before the events just translated, so the order of
    // arrival is kept.
    std::vector<WindowEvent> events(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
    return events;
}

// SDL gives mouse positions in window units, not drawable pixels, so the window's size is the one
// to divide by and not pixelSize. In a window 800 wide, x = 400 lands at half of designWidth. A
// window without area gives a default point, as there is nothing to divide by.
Point SdlWindow::designPoint(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return {};
    return {x * designWidth / width, y * designHeight / height};
}

// Gives a new finger a number as well as finding a known one's, so callers must first drop events
// of fingers that never went down. With fingers 1 and 2 held, lifting the first frees 1 for the
// next touch, while the other stays 2.
int SdlWindow::fingerFor(std::int64_t touchFinger) {
    if (auto found = touchFingers_.find(touchFinger); found != touchFingers_.end()) return found->second;
    // The lowest number not held by another finger, so that the first finger down is finger 1.
    int number = 1;
    while (std::ranges::any_of(touchFingers_, [number](const auto& held) { return held.second == number; })) {
        ++number;
    }
    touchFingers_.emplace(touchFinger, number);
    return number;
}

void SdlWindow::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also what SIGTERM and SIGINT become
            pending_.emplace_back(QuitEvent{});
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            setSuspended(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            setSuspended(false);
            return;
        case SDL_WINDOWEVENT:
            translateWindow(event.window.event);
            return;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: {
            // The texture is lost with the device; a resize makes the loop draw afresh.
            if (event.type == SDL_RENDER_DEVICE_RESET && texture_ != nullptr) {
                // With texture_ null, present makes a new one for the next frame. A reset of the
                // targets alone leaves the texture standing.
                SDL_DestroyTexture(texture_);
                texture_ = nullptr;
            }
            const PixelSize size = pixelSize();
            pending_.emplace_back(ResizeEvent{size.width, size.height});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            translateMouse(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateTouch(event.type, event.tfinger);
            return;
        case SDL_TEXTINPUT:
            pending_.emplace_back(TextInputEvent{event.text.text});
            return;
        case SDL_KEYDOWN:
            translateKey(event.key.keysym.sym);
            return;
        default:
            return;
    }
}

// Minimising and going to the background both end here. Comparing with suspended_ makes suspends
// and resumes strictly alternate, however many SDL events report the same change.
void SdlWindow::setSuspended(bool suspended) {
    if (suspended == suspended_) return;  // a restore that follows a maximise is no resume
    suspended_ = suspended;
    if (suspended) {
        pending_.emplace_back(SuspendEvent{});
    } else {
        pending_.emplace_back(ResumeEvent{});
    }
}

void SdlWindow::translateWindow(std::uint8_t what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setSuspended(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setSuspended(false);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The size is asked for afresh because the event carries window units, while
            // ResizeEvent takes drawable pixels.
            const PixelSize size = pixelSize();
            pending_.emplace_back(ResizeEvent{size.width, size.height});
            return;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            // Nothing in the game changed: the window shows again what it last showed.
            showTexture();
            return;
        default:
            return;
    }
}

void SdlWindow::translateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // A finger has no hover, so motion counts only while the left button is held.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        pending_.emplace_back(FingerEvent{Phase::moved, 1, designPoint(event.motion.x, event.motion.y)});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) return;  // made from a touch, which comes on its own
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Phase phase = down ? Phase::began : Phase::ended;
    const Point at = designPoint(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_LEFT) {
        if (down == mouseDown_) return;  // a press that began outside the window, or a doubled one
        mouseDown_ = down;
        pending_.emplace_back(FingerEvent{phase, 1, at});
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        // The right button stands for a second finger. Its state is not kept in mouseDown_, so it
        // begins and ends but never moves.
        pending_.emplace_back(FingerEvent{phase, 2, at});
    }
}

void SdlWindow::translateTouch(std::uint32_t type, const SDL_TouchFingerEvent& touch) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;  // made from the mouse, which comes on its own
    // A move or lift with no press on record is dropped here; fingerFor would otherwise hand out a
    // number for a finger that never began.
    if (type != SDL_FINGERDOWN && !touchFingers_.contains(touch.fingerId)) return;
    const int finger = fingerFor(touch.fingerId);
    const Phase phase = type == SDL_FINGERDOWN ? Phase::began : type == SDL_FINGERUP ? Phase::ended : Phase::moved;
    // The number was read above, so the ended event still carries it, while erasing the entry
    // frees it for the next touch.
    if (phase == Phase::ended) touchFingers_.erase(touch.fingerId);
    // SDL gives touches as fractions of the window, so 0.5 across is half of designWidth and the
    // window's size is not needed.
    pending_.emplace_back(FingerEvent{phase, finger, {touch.x * designWidth, touch.y * designHeight}});
}

// Covers editing and control keys only; typed characters come as SDL_TEXTINPUT. Repeats are not
// filtered out, so holding backspace sends one event after another.
void SdlWindow::translateKey(std::int32_t key) {
    switch (key) {
        case SDLK_BACKSPACE:
            pending_.emplace_back(KeyEvent{Key::backspace});
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            pending_.emplace_back(KeyEvent{Key::enter});
            return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            pending_.emplace_back(KeyEvent{Key::escape});
            return;
        default:
            return;
    }
}

}  // namespace peakhaven
