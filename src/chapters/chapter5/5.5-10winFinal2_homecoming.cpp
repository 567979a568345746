// The epilogue: the traveller's homecoming and the land changed by the gods' return, in slow fades, then "The End"
// as the music fades out, and the end-of-game rating screen.
#include <array>
#include <string>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Millis fadeTime = 2500;
constexpr Millis endAt = 36000;
constexpr Millis ratingAt = 43500;

struct Cue {
    Millis at;
    std::string_view picture;
};
// After the first picture, a picture fades in as the one before has, and one fade time passes between groups.
constexpr std::array<Cue, 10> fades{{
    {3500, "Win_1b"},
    {6000, "Win_1c"},
    {11000, "Win_2a"},
    {13500, "Win_2b"},
    {16000, "Win_2c"},
    {21000, "Win_3a"},
    {23500, "Win_3b"},
    {26000, "Win_3c"},
    {31000, "Win_4a"},
    {33500, "Win_4b"},
}};

Node pictureOf(Room& room, std::string_view name) {
    return room.background("images/chapter5/" + std::string{name} + ".jpg");
}

void build(Room& room) {
    pictureOf(room, "Win_1a");
    for (const Cue& cue : fades) {
        room.fadeIn(pictureOf(room, cue.picture), fadeTime, cue.at);
    }
    room.after(1000,
               [&room] { room.say("You make your way home, where everyone greets you as a hero.", Text::green); });
    room.after(6000, [&room] {
        room.say("The gods are back and the land is blooming again. That is reward enough.", Text::violet);
    });
    room.after(endAt, [&room] {
        room.say("The End", Text::cyan);
        musicTransition(room.world().shell, "stop");
    });
    room.after(ratingAt, [&room] { room.go("sceneRateUsFinal"); });
}

const RoomScene scene{"5.5-10winFinal2", build, SceneKind::cutScene};

}  // namespace
}  // namespace peakhaven
