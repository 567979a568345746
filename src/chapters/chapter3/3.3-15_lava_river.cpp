// The river of lava inside the cave. The ring of wedges beside it lays the way across: until it is solved the
// river cannot be crossed; the first visit after the win shows the crossing come into view, and from then on it
// leads to the hall beyond.
#include <array>
#include <string_view>
#include <vector>

#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr std::array<std::string_view, 6> crossingPictures{
    "images/chapter3/3-16b.jpg", "images/chapter3/3-16c.jpg", "images/chapter3/3-16d.jpg",
    "images/chapter3/3-16e.jpg", "images/chapter3/3-16f.jpg", "images/chapter3/3-16g.jpg",
};
constexpr Point crossingPlace{261, 205};
constexpr Size crossingSize{250, 150};
constexpr Area farBank{260, 20, 200, 200};
constexpr Area nearStones{160, 120, 100, 80};
constexpr Area puzzle{110, 200, 120, 70};
constexpr Point backHint{260, 300};
constexpr Millis revealStep = 500;
constexpr std::string_view chime = "audio/sounds/itemPickUp2.wav";

// Each picture fades in after the one before; a chime at the start, and as the third and the fifth are whole.
void reveal(Room& room, const std::vector<Node>& crossing) {
    room.set(wedgesJustSolved, 0);
    room.sound(chime);
    for (std::size_t i = 0; i < crossing.size(); ++i) {
        const Millis delay = static_cast<Millis>(i + 1) * revealStep;
        const bool chimes = i == 2 || i == 4;
        room.fadeIn(crossing[i], revealStep, delay, [&room, chimes] {
            if (chimes) room.sound(chime);
        });
    }
}

void build(Room& room) {
    room.owns({wedgesSolved, wedgesJustSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-16a.jpg");
    auto& crossing = room.keep<std::vector<Node>>();
    for (std::string_view path : crossingPictures)
        crossing.push_back(room.picture(path, crossingPlace, crossingSize).hide());
    if (room.is(wedgesSolved)) {
        if (room.is(wedgesJustSolved)) {
            reveal(room, crossing);
        } else {
            crossing.back().show();
        }
    }
    // The way across answers once the last picture of the crossing is whole.
    const auto across = [&room, &crossing](Point at) {
        if (!room.is(wedgesSolved)) {
            room.say("You don't see an easy way to get across the river of lava.", Text::green);
        } else if (crossing.back().visible() && crossing.back().alpha() >= 1.0) {
            room.go("3.3-17", Walk::outdoors, at);
        }
    };
    room.onTap(room.area(farBank), across);
    room.onTap(room.area(nearStones), across);
    room.onTap(room.area(puzzle), [&room](Point at) {
        if (!room.is(wedgesSolved)) room.go("3.3-16", Walk::outdoors, at);
    });
    room.back({.to = "3.3-13", .walk = Walk::outdoors});
    room.hints({
        {scenes(17, 22), Point{350, 120}},
        {scene(16), Point{170, 240}},
        {scenesUpTo(15), backHint},
        {scenesFrom(23), backHint},
    });
}

const RoomScene scene{"3.3-15", build};

}  // namespace
}  // namespace peakhaven
