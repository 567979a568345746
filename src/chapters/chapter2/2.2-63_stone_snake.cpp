// The column with the stone snake wrapped around it. The ruby apple in the hole above the snake sets it moving,
// and when it comes to rest the big yellow gem lies in its coils.
#include <string>
#include <vector>

#include "chapters/common/room.h"

namespace peakhaven {
namespace {

// Two flags give the column three states: no apple yet, apple in and gem waiting, gem taken. A tap
// on the hole with the apple in hand sets the first flag and starts the snake's frames, whose end
// opens the gem to taps; taking it clears the second. build() restores any of these states from
// the flags, without replaying the movement.
constexpr Flag appleInHole{"2-63_appleInHole"};
// Starts at 1, before the gem can be seen, so build() reads it only together with appleInHole.
constexpr Flag gemInHole{"2-63_gemInHole", 1};
constexpr Area hole{220, 60, 60, 60};
constexpr Area snake{200, 130, 80, 80};
constexpr Area gem{220, 150, 60, 60};
constexpr Point snakePlace{243, 142};
constexpr Size snakeSize{100, 220};
constexpr int snakeFrames = 9;  // "2-63_2.jpg" to "2-63_10.jpg"
constexpr Millis frameTime = 200;
struct Column {
    Node apple, snakeArea, gemArea, gemTaken;
    std::vector<Node> frames;
};

// The gem's area lies within the snake's, so the snake stops taking taps first. The gem takes them
// only once the last frame is reached.
void moveSnake(Room& room, Column& column) {
    room.sound("audio/sounds/stoneOnStone.wav");
    column.snakeArea.setHitTestable(false);
    room.frames(column.frames, frameTime, [gemArea = column.gemArea] { gemArea.setHitTestable(true); });
}

// The flag is tested before the hand, so once the apple is in, no held item is refused here or
// used up.
void tapHole(Room& room, Column& column) {
    if (room.is(appleInHole)) {
        room.say("The apple has served its purpose. You think you should leave it there.", Text::green);
    } else if (room.holding("ruby apple")) {
        room.take("ruby apple");
        room.set(appleInHole, 1);
        room.done({2, 63, "use apple"});
        column.apple.show();
        moveSnake(room, column);
    } else if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("There's a hole in the column here, but you're not sure what goes there.", Text::cyan);
    }
}

// Swaps the last frame, which shows the gem, for a picture of the same place and size without it.
void takeGem(Room& room, Column& column) {
    if (!room.is(gemInHole)) return;
    column.gemArea.setHitTestable(false);
    room.give("big yellow gem");
    room.set(gemInHole, 0);
    room.done({2, 63, "get gem"});
    column.frames.back().hide();
    column.gemTaken.show();
}

void build(Room& room) {
    room.owns({appleInHole, gemInHole});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-63_1a.jpg");
    // Kept by the room because the tap handlers hold references to it after build() returns.
    Column& column = room.keep<Column>();
    const bool placed = room.is(appleInHole);
    const bool gemThere = room.is(gemInHole);
    column.apple = room.picture("images/chapter2/2-63_1b.jpg", {250, 87}, {70, 70});
    column.apple.setVisible(placed);
    // Runs from 2 to 10, so frames[0] holds picture 2 and frames.back() picture 10.
    for (int frame = 2; frame < 2 + snakeFrames; ++frame) {
        Node picture = room.picture("images/chapter2/2-63_" + std::to_string(frame) + ".jpg", snakePlace, snakeSize);
        picture.hide();
        column.frames.push_back(picture);
    }
    // With the apple in, either this frame or gemTaken shows, never both; without it, neither
    // does.
    column.frames.back().setVisible(placed && gemThere);
    column.gemTaken = room.picture("images/chapter2/2-63_10b.jpg", snakePlace, snakeSize);
    column.gemTaken.setVisible(placed && !gemThere);
    column.gemArea = room.area(gem);
    column.gemArea.setHitTestable(placed && gemThere);
    room.onTap(column.gemArea, [&room, &column](Point) { takeGem(room, column); });
    room.onTap(room.area(hole), [&room, &column](Point) { tapHole(room, column); });
    column.snakeArea = room.area(snake);
    column.snakeArea.setHitTestable(!placed);
    room.onTap(column.snakeArea, [&room](Point) {
        room.say("It's a stone snake wrapped around the column. It looks hungry.", Text::cyan);
    });
    const Area back = room.back({.to = "2.2-61", .walk = Walk::outdoors});
    room.detail({300, 130, 150, 140}, "The vase is covered in spider webs, but empty all the same.");
    room.hints({
        {scenesBut(63), back},
        {step(63, "use apple"), Point{250, 90}, withBackpack},
        {step(63, "get gem"), Point{250, 180}},
    });
}

const RoomScene scene{"2.2-63", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
