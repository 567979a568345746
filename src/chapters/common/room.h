#pragma once

// What a room, close-up or puzzle of a chapter is written in. A scene file states what is there; the forms here
// know what to do with it. Kept light: every scene file includes it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/geometry.h"

namespace peakhaven {

struct World;
class Room;

// A save key of a scene and its default, written with set-if-new when the scene is loaded.
struct Flag {
    std::string_view key;
    int initial = 0;
};

// A walkthrough step, as the owl's list has it.
struct Step {
    int chapter = 0;
    int scene = 0;
    std::string_view detail;
};

// The movement sounds of exits.
enum class Walk : std::uint8_t {
    silent = 0,
    outdoors = 1,
    indoors = 2,
    upstairs = 3,
    downstairs = 4,
    rope = 5,
    locked = 6,
    door = 7,
    ladder = 8
};

enum class Text : std::uint8_t { yellow = 0, green = 1, cyan = 2, violet = 3 };

// ---- Exits

enum class BackArrow : std::uint8_t {
    smooth,      // rooms and close-ups: the smooth arrow at the bottom centre
    sharp,       // puzzles of chapters 2 to 5: the sharp arrow at the bottom left
    sharpLarge,  // most puzzles of chapter 1
    sharpLargest,
    smoothLeft,  // side exits beside the down arrow
    smoothRight,
    smoothShifted,  // the smooth down arrow left of the bottom centre, where something there needs the place
};

struct Back {
    std::string_view to;
    Walk walk = Walk::silent;
    BackArrow arrow = BackArrow::smooth;
    bool finger = true;
};

// An exit through a doorway or into a close-up: an invisible area that answers a tap (or, with `touch`, the end
// of a touch that began on it).
struct Exit {
    Area area;
    std::string_view to;
    Walk walk = Walk::silent;
    bool touch = false;
    std::optional<Flag> onlyWhen;  // leads on only while this key holds 1
};

// ---- Hints

// Which hinted steps a rule answers: a range of scene numbers, every scene outside it, or one step of this scene.
struct HintWhen {
    int from = 0;
    int to = 0;
    std::string_view detail;  // empty: any detail
    bool outside = false;     // the rule answers the scenes outside the range
};

[[nodiscard]] constexpr HintWhen scenes(int from, int to) { return {from, to, {}}; }
[[nodiscard]] constexpr HintWhen scene(int number) { return {number, number, {}}; }
[[nodiscard]] constexpr HintWhen scenesFrom(int from) { return {from, 1'000'000, {}}; }
[[nodiscard]] constexpr HintWhen scenesUpTo(int to) { return {-1'000'000, to, {}}; }
// Every scene but this one: most close-ups send the player back for a step anywhere else.
[[nodiscard]] constexpr HintWhen scenesBut(int number) { return {number, number, {}, true}; }
[[nodiscard]] constexpr HintWhen step(int number, std::string_view detail) { return {number, number, detail}; }

inline constexpr bool withBackpack = true;

// Where the circle goes for the steps a rule answers: the centre of an area or a point; none places no circle.
struct Hint {
    HintWhen when;
    std::optional<Point> at;
    bool backpack = false;

    Hint(HintWhen w, Area area, bool bag = false) : when(w), at(area.centre()), backpack(bag) {}
    Hint(HintWhen w, Point point, bool bag = false) : when(w), at(point), backpack(bag) {}
    Hint(HintWhen w, std::nullopt_t) : when(w) {}
};

// ---- The standard forms

// A place that takes one item. `done` says what it does once used (nothing by default).
struct ItemUse {
    Area area;
    Flag used;
    std::string_view item;
    Step step;
    std::string_view emptyHand;  // the place's description
    Text emptyColor = Text::green;
    std::string_view result;  // shown when the item is used
    std::string_view sound;
    std::vector<Node> show;                      // shown once used
    std::vector<Node> hide;                      // hidden once used
    std::function<void(Room&, Point)> whenUsed;  // a tap once used, and where it fell
};

// An item lying somewhere. Either its own picture is the hotspot, hidden once taken, or an area over the item
// drawn in the background with an empty-spot patch shown once taken.
struct Pickup {
    Flag present;  // default 1
    std::string_view item;
    Step step;
    std::string_view picture;     // the item's picture in the scene
    Area area;                    // where it stands
    std::string_view emptyPatch;  // instead of a picture: the patch that shows the place empty
    std::string_view found;       // "You found a pair of scissors."
    enum class Zoom : std::uint8_t { none, grow, toCentre } zoom = Zoom::none;
    std::optional<Area> tapArea;  // where it takes taps, where that is not the picture's own box
};

// A door that takes a key. With an open picture it opens in place and leads on at the next tap; without one it
// opens and leads on at once.
struct LockedDoor {
    Area area;
    Flag open;
    std::string_view item;
    Step step;
    std::string_view to;
    std::string_view openPicture;
    Millis fadeDelay = 0;
    Text lockedColor = Text::green;
};

// A cover to move before what is behind it can be reached: the first touch reveals, the next leads on.
struct TwoStep {
    Area area;
    Flag moved;
    Step step;
    std::string_view sound;
    std::string_view revealed;
    bool fade = true;
    std::string_view text;
    std::string_view to;  // where the second touch leads, if anywhere
    Walk walk = Walk::silent;
    std::function<void(Room&)> second;  // or what it does instead
};

// Sockets that each take their item, in any order; when all are filled the lock opens and leads on.
struct Socket {
    Flag filled;
    std::vector<std::string_view> items;
    Step step;
    std::string_view picture;
    Area area;
};

struct SocketLock {
    Area area;  // one area for all sockets
    std::vector<Socket> sockets;
    std::string_view emptyHand;
    Flag open;
    std::string_view to;
};

// The altar that takes the chapter's offering and yields its medallion.
struct Altar {
    Area area;
    std::string_view offering;
    Flag used;
    Flag medallionTaken;
    Step useStep;
    Step getStep;
    std::string_view medallion;
    std::string_view offeringPicture, glowPicture, openPicture, medallionPicture;
    Area offeringAt, glowAt, medallionAt;  // the open altar fills the screen
    std::string_view placingText;
    std::string_view altarText;
};

// ---- The room

// One visit of a room, close-up or puzzle scene: its keys, its view, its exits and its hints. Everything a
// scene's build function calls is here; `world()` reaches the rest when a scene must write a handler itself.
class Room {
public:
    Room(World& world, std::string name, Group view);

    // At load: the scene's keys and where the game continues.
    void owns(std::initializer_list<Flag> flags);
    void resumesHere();
    void resumesAt(std::string_view scene);
    void marksMap();  // "map" + chapter + "-" + number
    void marksMap(std::string_view flag);

    // Keys.
    [[nodiscard]] bool is(Flag flag) const;
    [[nodiscard]] int value(Flag flag) const;
    void set(Flag flag, int value);

    // The view, bottom to top in the order of the calls.
    Node background(std::string_view picture);
    Node picture(std::string_view picture, Area area);
    Node picture(std::string_view picture, Point centre, Size size);
    Node area(Area area);  // an invisible area that takes touches
    void detail(Area area, std::string_view text);
    void details(std::initializer_list<std::pair<Area, std::string_view>> boxes);

    // Exits.
    // Returns the arrow's picture box, whose centre is where a hint circles the way back.
    Area back(const Back& back);
    [[nodiscard]] Area backArea() const { return backArea_; }    // where the back arrow takes touches
    [[nodiscard]] Area backArrow() const { return backArrow_; }  // its picture, where hints circle it
    void exit(const Exit& exit);

    // The forms.
    void itemUse(ItemUse use);
    void pickup(const Pickup& pickup);
    void lockedDoor(const LockedDoor& door);
    void twoStep(TwoStep cover);
    void socketLock(SocketLock lock);
    void altar(const Altar& altar);
    // Numbered frames shown one after another at one spot; `done` runs after the last.
    void frames(std::vector<Node> frames, Millis interval, std::function<void()> done, bool keepLast = true);
    void prizeZoom(Node picture, Pickup::Zoom zoom);

    void hints(std::initializer_list<Hint> rules);

    // The parts the forms are made of, for a scene that departs from a form.
    [[nodiscard]] bool holding(std::string_view item) const;
    [[nodiscard]] bool emptyHanded() const;
    void refuse();  // a wrong item: a refusal, and the hand empties
    void say(std::string_view text, Text color = Text::yellow);
    void take(std::string_view item);  // the item leaves the backpack
    void give(std::string_view item);  // into the backpack
    void clue(std::string_view page);  // into the notepad
    void done(const Step& step);
    void sound(std::string_view path);
    void walkSound(Walk walk);
    void finger(Point at);
    void go(std::string_view scene, Walk walk = Walk::silent, std::optional<Point> fingerAt = std::nullopt);
    void fadeIn(Node node, Millis time = 1000, Millis delay = 0, std::function<void()> then = {});
    void fadeOut(Node node, Millis time = 1000, Millis delay = 0, std::function<void()> then = {});
    TimerId after(Millis delay, std::function<void()> action);
    void cancel(TimerId timer);
    void onTap(Node node, std::function<void(Point)> action);
    void onTouch(Node node, std::function<void(Phase, Point)> action);

    // Something the scene keeps for its visit (a puzzle's board, its pieces), made here and gone with the scene,
    // so that handlers may hold plain references to it.
    template <typename T, typename... Args>
    T& keep(Args&&... args) {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *kept;
        kept_.push_back(std::move(kept));
        return result;
    }

    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] Group view() const { return view_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int chapter() const { return chapter_; }
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] const std::vector<Hint>& hintRules() const { return hints_; }
    // Places the circle for the hinted step, as the owl's hint asks.
    void displayHint();

private:
    World& world_;
    std::string name_;
    int chapter_ = 0;
    int number_ = 0;
    Group view_;
    std::vector<Hint> hints_;
    Area backArea_;
    Area backArrow_;
    std::vector<std::shared_ptr<void>> kept_;
};

// The exit duties of every chapter scene: the backpack closed and shown, arrows and circle cleared, the home
// button shown, the owl's events unhooked, the detail boxes removed.
void leaveScene(World& world);

// The kinds of chapter scene, with their duties. A cut scene plays by itself to its end and takes no input: the
// backpack is hidden and the owl is away, with no hints.
enum class SceneKind : std::uint8_t { room, closeUp, cutScene };

using BuildRoom = void (*)(Room& room);

// Registers a room or close-up: `const RoomScene scene{"1.1-2", build};`
struct RoomScene {
    RoomScene(std::string_view name, BuildRoom build, SceneKind kind = SceneKind::room);
};

}  // namespace peakhaven
