/*
 * Sets up the tools that lie over the scenes and ties them to the shell. The constructor makes
 * their groups and loads a click sound, buildOverlay and buildTools fill the World, and openMap
 * goes to a map scene.
 */
#include "overlay/world.h"

#include "shell/registry.h"

namespace peakhaven {

namespace {

OverlayGroups makeGroups(Group layer) {
    OverlayGroups g;
    for (Group* group : {&g.foreground, &g.backpack, &g.owl, &g.owlAsk, &g.owlAskSolve, &g.owlAskNeedHint,
                         &g.owlAskNeedSolve, &g.notepad, &g.draw}) {
        *group = layer.group();
    }
    return g;
}

}  // namespace

World::World(Shell& s, unsigned seed, std::function<std::int64_t()> clock)
    : shell(s), random(seed), wallSeconds(std::move(clock)), groups(makeGroups(s.engine.layers.overlay)) {
    // Calling an empty std::function throws, so a World made without a clock reads a constant 0.
    if (!wallSeconds) wallSeconds = [] { return std::int64_t{0}; };
    soundItemSelect = shell.engine.audio.loadSound("audio/sounds/bagClick.wav");
}

void buildOverlay(World& world) { buildForeground(world); }

void buildTools(World& world) {
    buildOwl(world);
    setOwl(world, OwlMode::menu);
    buildNotepad(world);
    buildBag(world);
    // What a complete reset wipes, the tools forget too.
    world.shell.afterReset = [&world] {
        forgetWalkthrough(world);
        countClues(world);
        makeBackpack(world);
    };
}

void openMap(World& world) {
    const std::string scene = world.shell.myData.text("main_currentScene", "");
    if (scene.empty()) return;
    // The first character names the chapter: a saved scene starting with '3' leads to "map3".
    const std::string map = std::string{"map"} + scene.front();
    if (findScene(map) == nullptr) return;  // chapter 5 has no map
    world.shell.engine.scenes.gotoScene(map, {TransitionKind::crossFade, world.shell.globals.transitionSpeed});
}

}  // namespace peakhaven
