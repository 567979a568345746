#pragma once

#include <memory>
#include <string_view>

#include "engine/scenes.h"
#include "overlay/world.h"
#include "shell/registry.h"

namespace peakhaven {

// A scene of the game with the world it plays in. Entering it clears the finger mark of the touch that led here
// (the scene manager has already removed the scene before it).
class WorldScene : public Scene {
public:
    explicit WorldScene(World& w) : world(w) {}
    void enter() override { clearFinger(world); }

protected:
    World& world;
};

// Makes a scene of type S for the registry: `const SceneRegistration title{"name", makeScene<TitleScreen>};`
template <typename S>
std::unique_ptr<Scene> makeScene(World& world) {
    return std::make_unique<S>(world);
}

}  // namespace peakhaven
