// The room of the grinding wheel. An iron bar lies on the stump beside it; held to the wheel, the bar is ground
// into a pile of metal shavings in a shower of sparks.
#include <array>
#include <string>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"
#include "overlay/bag.h"
#include "overlay/owl.h"

namespace peakhaven {
namespace {

constexpr Area wheel{200, 70, 100, 120};
constexpr Area stumpBar{278, 190, 80, 80};
constexpr Millis sparkTime = 200;
// The spark pictures in the order they flash, a full turn and half again.
constexpr std::array<int, 9> sparkOrder{0, 1, 2, 3, 4, 5, 0, 1, 2};

struct Grinding {
    bool running = false;
};

// While the sparks fly the bar is still in the backpack but the hand is empty; the wheel takes it only once.
void grind(Room& room, const std::vector<Node>& sparks, Grinding& grinding) {
    grinding.running = true;
    room.sound("audio/sounds/grindingWheel.wav");
    clearHintCircle(room.world());
    bagMoveScene(room.world());
    sparks[sparkOrder[0]].show();
    for (std::size_t i = 1; i < sparkOrder.size(); ++i) {
        room.after(static_cast<Millis>(i) * sparkTime, [sparks, i] {
            sparks[sparkOrder[i - 1]].hide();
            sparks[sparkOrder[i]].show();
        });
    }
    room.after(static_cast<Millis>(sparkOrder.size()) * sparkTime, [&room, sparks, &grinding] {
        sparks[sparkOrder.back()].hide();
        grinding.running = false;
        room.take("iron bar");
        room.give("metal shavings");
        room.done({3, 4, "use bar"});
        room.say("You now have a pile of metal shavings.", Text::cyan);
    });
}

void build(Room& room) {
    room.owns({barOnStump});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-4a.jpg");
    room.picture("images/chapter3/3-4b.jpg", stumpBar).setVisible(room.is(barOnStump));
    std::vector<Node> sparks;
    for (int frame = 1; frame <= 6; ++frame) {
        sparks.push_back(
            room.picture("images/chapter3/3-4sparks" + std::to_string(frame) + ".jpg", Point{267, 88}, Size{170, 176}));
        sparks.back().hide();
    }
    Grinding& grinding = room.keep<Grinding>();
    room.onTap(room.area(wheel), [&room, sparks, &grinding](Point) {
        if (room.holding("iron bar") && !grinding.running) {
            grind(room, sparks, grinding);
        } else {
            room.say("It's an old grinding wheel.", Text::green);
        }
    });
    room.exit({.area = stumpBar, .to = "3.3-5", .walk = Walk::indoors, .onlyWhen = barOnStump});
    const Area back = room.back({.to = "3.3-2", .walk = Walk::outdoors});
    room.hints({
        {scene(5), Point{320, 220}},
        {scenesUpTo(3), back},
        {scenesFrom(6), back},
        {step(4, "use bar"), Point{250, 110}, withBackpack},
    });
}

const RoomScene scene{"3.3-4", build};

}  // namespace
}  // namespace peakhaven
