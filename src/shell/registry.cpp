/*
 * Collects the scenes that static SceneRegistration objects add before main, and finds them by
 * name afterwards.
 */
#include "shell/registry.h"

#include <algorithm>

namespace peakhaven {

namespace {

// A static inside a function is built on first use, so registrations from other files work in
// whatever order their statics are initialised.
std::vector<RegisteredScene>& table() {
    static std::vector<RegisteredScene> scenes;  // filled once, before main, and only read afterwards
    return scenes;
}

}  // namespace

const std::vector<RegisteredScene>& registeredScenes() { return table(); }

// The pointer leads into the vector, so a later registration could invalidate it. Of two scenes
// with one name, the first registered is found.
const RegisteredScene* findScene(std::string_view name) {
    const auto& scenes = table();
    const auto found = std::ranges::find(scenes, name, &RegisteredScene::name);
    return found != scenes.end() ? &*found : nullptr;
}

SceneRegistration::SceneRegistration(std::string name, SceneFactory make) {
    table().push_back({std::move(name), std::move(make)});
}

std::vector<std::string> duplicateSceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : table()) names.push_back(scene.name);
    std::ranges::sort(names);
    std::vector<std::string> twice;
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Sorting puts equal names side by side; the test of `twice.back()` lists a name
        // registered three times only once.
        if (names[i] == names[i - 1] && (twice.empty() || twice.back() != names[i])) twice.push_back(names[i]);
    }
    return twice;
}

}  // namespace peakhaven
