/*
 * Gives chapter scenes their common vocabulary: saved keys, pictures, touch areas, sounds, exits
 * and hints, each a thin layer over the shell and the owl. A room takes its chapter and number
 * from its scene name. The scene wrapper creates the room, clears old timers, runs the build
 * function and only then connects the hints. Leaving undoes what the scene put into the shared
 * world, including the owl's callbacks, which point into the scene.
 */
#include "chapters/common/room.h"

#include <fmt/format.h>

#include <charconv>

#include "overlay/scene.h"
#include "overlay/world.h"

namespace peakhaven {

namespace {

// "1.1-31" is scene 31 of chapter 1; names with a suffix ("1.1-1start") give their number before it.
std::pair<int, int> numberOf(std::string_view name) {
    int chapter = 0, number = 0;
    const auto dot = name.find('.');
    const auto dash = name.find('-');
    // A name without a dot or a dash gives chapter 0 and number 0.
    if (dot == std::string_view::npos || dash == std::string_view::npos) return {0, 0};
    std::from_chars(name.data(), name.data() + dot, chapter);
    // Parsing stops at the first character that is no digit, so "1.1-1start" gives 1; if no digit
    // follows the dash, the number stays 0.
    std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
    return {chapter, number};
}

// The drawn box and the touched one are separate. The smooth arrow is drawn 75 by 75 around (260,
// 300) and so reaches below the 320 high screen, while its touch area ends exactly at the edge.
struct ArrowPlace {
    ArrowStyle style;
    ArrowDirection direction;
    Point centre;
    Size size;
    Area area;
};

ArrowPlace placeOf(BackArrow arrow) {
    switch (arrow) {
        case BackArrow::smooth:
            return {ArrowStyle::smooth, ArrowDirection::down, {260, 300}, {75, 75}, {220, 270, 80, 50}};
        case BackArrow::sharp:
            return {ArrowStyle::sharp, ArrowDirection::down, {35, 280}, {80, 80}, {0, 250, 70, 70}};
        case BackArrow::sharpLarge:
            return {ArrowStyle::sharp, ArrowDirection::down, {45, 270}, {100, 100}, {0, 230, 90, 90}};
        case BackArrow::sharpLargest:
            return {ArrowStyle::sharp, ArrowDirection::down, {55, 260}, {120, 120}, {0, 200, 120, 120}};
        case BackArrow::smoothLeft:
            return {ArrowStyle::smooth, ArrowDirection::left, {25, 160}, {75, 75}, {0, 120, 50, 90}};
        case BackArrow::smoothRight:
            return {ArrowStyle::smooth, ArrowDirection::right, {455, 160}, {75, 75}, {430, 120, 50, 90}};
        case BackArrow::smoothShifted:
            return {ArrowStyle::smooth, ArrowDirection::down, {160, 300}, {75, 75}, {120, 270, 80, 50}};
    }
    // Reached only by a value outside the listed arrows, which then gets the smooth one.
    return placeOf(BackArrow::smooth);
}

// A cancelled touch counts as let go, so an exit works even when the system ends the touch.
bool ends(Phase phase) { return phase == Phase::ended || phase == Phase::cancelled; }

}  // namespace

Room::Room(World& world, std::string name, Group view) : world_(world), name_(std::move(name)), view_(view) {
    // Reads the member, because the parameter has been moved from by now.
    std::tie(chapter_, number_) = numberOf(name_);
}

// ---- Keys

void Room::owns(std::initializer_list<Flag> flags) {
    // Writes a starting value only where the key has none yet, so progress from earlier visits
    // survives.
    for (const Flag& flag : flags) world_.shell.myData.setIfNew(flag.key, flag.initial);
}

void Room::resumesHere() { resumesAt(name_); }
void Room::resumesAt(std::string_view scene) { world_.shell.myData.set("main_currentScene", std::string{scene}); }
void Room::marksMap() { marksMap(fmt::format("map{}-{}", chapter_, number_)); }
void Room::marksMap(std::string_view flag) { world_.shell.myData.setIfNew(flag, 1); }

// Only exactly 1 counts as true. A key not stored yet reads as its initial value, so this also
// works before `owns` has run.
bool Room::is(Flag flag) const { return world_.shell.myData.number(flag.key, flag.initial) == 1; }
int Room::value(Flag flag) const { return world_.shell.myData.whole(flag.key, flag.initial); }
void Room::set(Flag flag, int value) { world_.shell.myData.set(flag.key, value); }

// ---- View

Node Room::background(std::string_view picture) { return view_.image(std::string{picture}, {240, 160}, {480, 320}); }
// Turns a box given by its corner into the centre and size that the display wants.
Node Room::picture(std::string_view picture, Area area) {
    return view_.image(std::string{picture}, area.centre(), {area.width, area.height});
}
Node Room::picture(std::string_view picture, Point centre, Size size) {
    return view_.image(std::string{picture}, centre, size);
}
Node Room::area(Area area) { return view_.touchArea(area); }

void Room::detail(Area area, std::string_view text) { addDetailBox(world_, area, std::string{text}); }
void Room::details(std::initializer_list<std::pair<Area, std::string_view>> boxes) {
    for (const auto& [area, text] : boxes) detail(area, text);
}

// ---- Small parts

bool Room::holding(std::string_view item) const { return peakhaven::holding(world_, item); }
// An empty hand is stored as holding the special `noItem`.
bool Room::emptyHanded() const { return peakhaven::holding(world_, noItem); }
void Room::refuse() { setInfoText(world_, "wrong"); }
void Room::say(std::string_view text, Text color) {
    setInfoText(world_, text, infoColorNumber(static_cast<int>(color)));
}
void Room::take(std::string_view item) { dropItem(world_, item); }
void Room::give(std::string_view item) { pickupItem(world_, item); }
void Room::clue(std::string_view page) { drawClueInNotepad(world_, page); }
void Room::done(const Step& step) { hintCompleted(world_, step.chapter, step.scene, step.detail); }
void Room::sound(std::string_view path) {
    // An empty path is allowed and silent, so forms can leave their sound out.
    if (!path.empty()) world_.shell.engine.audio.play(world_.shell.engine.audio.loadSound(path));
}
void Room::walkSound(Walk walk) { transitionsound(world_.shell, static_cast<int>(walk)); }
void Room::finger(Point at) { fingerPush(world_, at); }

// Sound and finger mark come before the scene change, while this scene is still the current one.
// Without a position no finger is drawn.
void Room::go(std::string_view scene, Walk walk, std::optional<Point> fingerAt) {
    walkSound(walk);
    if (fingerAt) finger(*fingerAt);
    world_.shell.engine.scenes.gotoScene(scene, {TransitionKind::crossFade, world_.shell.globals.transitionSpeed});
}

void Room::fadeIn(Node node, Millis time, Millis delay, std::function<void()> then) {
    // Takes effect at once, not after the delay: the node is on display at 0.01 while it waits,
    // and its earlier alpha is lost.
    node.setAlpha(0.01).show();
    world_.shell.engine.animator.animate(node,
                                         {.time = time, .delay = delay, .alpha = 1.0, .onComplete = std::move(then)});
}

// The node ends at alpha 0.01 but is not hidden. A caller that needs it gone must hide it in
// `then`, which runs after delay plus time.
void Room::fadeOut(Node node, Millis time, Millis delay, std::function<void()> then) {
    world_.shell.engine.animator.animate(node,
                                         {.time = time, .delay = delay, .alpha = 0.01, .onComplete = std::move(then)});
}

// The timer does not outlive the room: building the next one cancels all timers, so an action that
// must happen cannot wait here.
TimerId Room::after(Millis delay, std::function<void()> action) {
    return world_.shell.engine.clock.after(delay, std::move(action));
}

void Room::cancel(TimerId timer) { world_.shell.engine.clock.cancel(timer); }

void Room::onTap(Node node, std::function<void(Point)> action) {
    node.onTap([action = std::move(action)](Node, const TapEvent& tap) {
        action(tap.position);
        return true;
    });
    // Touches are reported as not handled, so a tap area does not swallow them; only the tap
    // itself is.
    node.onTouch([](Node, const TouchEvent&) { return false; });
}

// Passes on each phase and claims them all, so the action must pick the phases it wants.
void Room::onTouch(Node node, std::function<void(Phase, Point)> action) {
    node.onTouch([action = std::move(action)](Node, const TouchEvent& touch) {
        action(touch.phase, touch.position);
        return true;
    });
}

// ---- Exits

Area Room::back(const Back& back) {
    const ArrowPlace place = placeOf(back.arrow);
    backArea_ = place.area;
    // The corner of the drawn arrow: for the smooth one 260 - 37.5 = 222.5 and 300 - 37.5 = 262.5.
    backArrow_ = {place.centre.x - place.size.width / 2, place.centre.y - place.size.height / 2, place.size.width,
                  place.size.height};
    foregroundarrow(world_, place.style, place.direction, place.centre, place.size);
    Node target = area(place.area);
    // The name is copied into a string of its own, which the handler keeps for as long as it may
    // be touched.
    const std::string to{back.to};
    onTouch(target, [this, place, to, back](Phase phase, Point at) {
        if (phase == Phase::began) foregroundarrowpressed(world_, place.style, place.direction);
        if (!ends(phase)) return;
        go(to, back.walk, back.finger ? std::optional<Point>{at} : std::nullopt);
    });
    // The drawn box is returned, not the touch area, so a hint circle placed on its centre
    // surrounds the arrow.
    return backArrow_;
}

void Room::exit(const Exit& exit) {
    Node target = area(exit.area);
    const std::string to{exit.to};
    // The condition is read at each touch, so an exit opens as soon as its key is set, without
    // rebuilding the room.
    const auto leads = [this, exit] { return !exit.onlyWhen || is(*exit.onlyWhen); };
    // The touch form marks the finger on the press and leaves on the release; the other form does
    // both on the tap.
    if (exit.touch) {
        onTouch(target, [this, to, exit, leads](Phase phase, Point at) {
            if (!leads()) return;
            if (phase == Phase::began) finger(at);
            if (ends(phase)) go(to, exit.walk, at);
        });
        return;
    }
    onTap(target, [this, to, exit, leads](Point at) {
        if (leads()) go(to, exit.walk, at);
    });
}

// ---- Hints

void Room::hints(std::initializer_list<Hint> rules) { hints_.assign(rules.begin(), rules.end()); }

// Rules are tried in order and the first match decides, so narrow rules must come before wide
// ones. The old circle is cleared first, so without a match none is shown.
void Room::displayHint() {
    clearHintCircle(world_);
    const Owl& owl = world_.owl;
    for (const Hint& rule : hints_) {
        const bool inRange =
            (owl.owlHintScene >= rule.when.from && owl.owlHintScene <= rule.when.to) != rule.when.outside;
        // A rule without a detail fits every step of its scenes.
        const bool detail = rule.when.detail.empty() || rule.when.detail == owl.owlHintDetail;
        if (!inRange || !detail) continue;
        // A matching rule without a place still ends the search, which lets a room keep a step
        // free of any circle.
        if (rule.at) setHintCircle(world_, *rule.at, {120, 120}, rule.backpack);
        return;
    }
}

// ---- The scene

void leaveScene(World& world) {
    // Shared by rooms and puzzles. Backpack and home button are put back here, since a puzzle or a
    // cut scene may have hidden them.
    bagMoveScene(world);
    clearArrows(world);
    invisibleBackpack(world, false);
    makeHomeButton(world, true);
    clearHintCircle(world);
    // These callbacks hold a pointer to the scene being left, so they must be cleared before it
    // goes away.
    world.owl.owlEventHint = nullptr;
    world.owl.owlEventSolve = nullptr;
    world.owl.owlEventReset = nullptr;
    removeDetailBox(world);
}

namespace {

class RoomSceneImpl final : public WorldScene {
public:
    RoomSceneImpl(World& w, std::string name, BuildRoom build, SceneKind kind)
        : WorldScene(w), name_(std::move(name)), build_(build), kind_(kind) {}

    void create(Group view) override {
        // The room can be created only now, because it needs the view; this is why it is held as
        // an optional.
        room_.emplace(world, name_, view);
        // Must come before the build function, whose own timers and fades would otherwise be
        // cancelled too.
        cancelAllTimers(world.shell);
        cancelAllTransitions(world.shell);
        const bool cut = kind_ == SceneKind::cutScene;
        invisibleBackpack(world, cut);
        setOwl(world, cut ? OwlMode::menu : OwlMode::path);
        build_(*room_);
        // A cut scene neither draws a running hint nor answers the owl's hint event.
        if (cut) return;
        if (world.owl.owlHintRunning) room_->displayHint();
        world.owl.owlEventHint = [this] { room_->displayHint(); };
    }

    void exit() override { leaveScene(world); }

private:
    std::string name_;
    BuildRoom build_;
    SceneKind kind_;
    std::optional<Room> room_;
};

}  // namespace

// Only registers a factory under the name; the scene itself is made when the factory is called.
// The name is copied, so the caller's text need not last.
RoomScene::RoomScene(std::string_view name, BuildRoom build, SceneKind kind) {
    const std::string scene{name};
    static_cast<void>(SceneRegistration{scene, [scene, build, kind](World& world) -> std::unique_ptr<Scene> {
                                            return std::make_unique<RoomSceneImpl>(world, scene, build, kind);
                                        }});
}

}  // namespace peakhaven
