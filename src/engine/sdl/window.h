#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/window_events.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace peakhaven {

struct WindowOptions {
    int width = 960;  // pixels
    int height = 640;
    bool fullscreen = false;  // fills the desktop at its own resolution
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The game's window, titled "Peakhaven" and resizable. It shows a canvas stretched over its drawable area and
// turns the machine's events into WindowEvents.
class SdlWindow {
public:
    // Nothing, with the reason in `why`, when no display can be opened.
    [[nodiscard]] static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* why);
    // Shows the picture as the window's icon; a picture that cannot be read leaves the desktop's own.
    void setIcon(const std::filesystem::path& picture);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The drawable area in pixels, which on a high-density screen is larger than the window's size: a canvas of
    // this size is shown pixel for pixel.
    [[nodiscard]] PixelSize pixelSize() const;
    void present(const Canvas& canvas);
    void setFullscreen(bool fullscreen);
    // Whether typed text is reported (and, on a phone, the keyboard shown).
    void setTextInput(bool on);

    // Waits up to `timeoutMs` (for ever when negative) for an event that means something to the game.
    [[nodiscard]] std::optional<WindowEvent> waitEvent(int timeoutMs);
    // Every event that has come, without waiting.
    [[nodiscard]] std::vector<WindowEvent> pollEvents();

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    void translate(const SDL_Event& event);
    void translateWindow(std::uint8_t what);
    void translateMouse(const SDL_Event& event);
    void translateTouch(std::uint32_t type, const SDL_TouchFingerEvent& touch);
    void translateKey(std::int32_t key);
    void setSuspended(bool suspended);
    [[nodiscard]] Point designPoint(int x, int y) const;
    [[nodiscard]] int fingerFor(std::int64_t touchFinger);
    void showTexture();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    PixelSize textureSize_;
    std::deque<WindowEvent> pending_;
    std::map<std::int64_t, int> touchFingers_;  // the machine's finger ids to ours
    bool mouseDown_ = false;
    bool suspended_ = false;
};

}  // namespace peakhaven
