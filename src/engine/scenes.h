#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"

namespace peakhaven {

enum class TransitionKind : std::uint8_t { none, crossFade, slideUp, slideDown, fromTop, fromBottom, zoomInOutFade };

struct Transition {
    TransitionKind kind = TransitionKind::crossFade;
    Millis time = 500;
};

[[nodiscard]] std::optional<TransitionKind> transitionNamed(std::string_view name);

// A screen of the game. It is made afresh for every visit (its constructor does the module's load duties),
// builds its view in `create`, and is destroyed after the next screen has been entered.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    virtual void create(Group view) = 0;
    virtual void enter() {}
    virtual void exit() {}
    virtual void destroy() {}
};

// Makes the scene of a name, or nothing when there is no such scene.
using SceneLoader = std::function<std::unique_ptr<Scene>(std::string_view name)>;

// One scene change runs: the leaving scene's exit; the stashed timers and animations cancelled; the arriving
// scene made and created; the transition; the leaving scene destroyed and removed; the arriving scene's enter.
// No input is taken from the start to the end. A change asked for meanwhile follows it (the last one asked).
class SceneManager {
public:
    SceneManager(Display& display, Clock& clock, Animator& animator, Input& input, Group layer)
        : display_(display), clock_(clock), animator_(animator), input_(input), layer_(layer) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void setLoader(SceneLoader loader) { loader_ = std::move(loader); }
    // Whether the loader has a scene of that name; a change to an unknown scene leaves the current one alone.
    void setKnown(std::function<bool(std::string_view)> known) { known_ = std::move(known); }
    // Called with the name of a scene that the loader does not know; it may go elsewhere.
    void onUnknown(std::function<void(std::string_view)> handler) { unknown_ = std::move(handler); }

    void gotoScene(std::string_view name, Transition transition = {});
    // Ends the current scene without its exit, as when the game is dropped.
    void drop();

    [[nodiscard]] const std::string& current() const { return currentName_; }
    [[nodiscard]] Scene* currentScene() const { return current_.get(); }
    [[nodiscard]] bool changing() const { return changing_; }

private:
    struct Request {
        std::string name;
        Transition transition;
    };

    void start(const Request& request);
    void finish();

    Display& display_;
    Clock& clock_;
    Animator& animator_;
    Input& input_;
    Group layer_;
    SceneLoader loader_;
    std::function<bool(std::string_view)> known_;
    std::function<void(std::string_view)> unknown_;

    std::unique_ptr<Scene> current_;
    std::string currentName_;
    Group currentView_;
    std::unique_ptr<Scene> leaving_;
    Group leavingView_;
    bool changing_ = false;
    std::optional<Request> queued_;
    std::uint64_t changeNumber_ = 0;
};

}  // namespace peakhaven
