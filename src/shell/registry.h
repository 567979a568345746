#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scenes.h"

namespace peakhaven {

struct World;  // what a scene is given; the overlay defines it

using SceneFactory = std::function<std::unique_ptr<Scene>(World& world)>;

// Every scene of the game by name. Scenes add themselves by a static object in their own file, so that adding
// a scene is adding a file.
struct RegisteredScene {
    std::string name;
    SceneFactory make;
};

[[nodiscard]] const std::vector<RegisteredScene>& registeredScenes();
[[nodiscard]] const RegisteredScene* findScene(std::string_view name);

// Registers at static initialisation; a second scene of the same name is a fault that start-up reports.
struct SceneRegistration {
    SceneRegistration(std::string name, SceneFactory make);
};

[[nodiscard]] std::vector<std::string> duplicateSceneNames();

}  // namespace peakhaven
