// The finale: the traveller is carried out of the temple and, as it vanishes, sees the gods come home. The game is
// over here, so the saved progress is wiped at once, before anything shows: whichever way the player leaves from
// now on, the next start begins a new game. The options and the answer about rating stay as they were.
#include <array>
#include <string>

#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Millis fadeTime = 500;
constexpr Millis epilogueAt = 31250;

// Each sight of the gods comes in six pictures, one fading in as the one before has, with a magic sound once the
// first has come.
struct Sight {
    std::string_view name;
    Millis at;
    std::string_view sound;
};
constexpr std::array<Sight, 3> sights{{
    {"Win_0b", 13000, "audio/sounds/magic2.wav"},
    {"Win_0c", 18250, "audio/sounds/magic1.wav"},
    {"Win_0d", 23500, "audio/sounds/magic2.wav"},
}};
constexpr std::array<std::string_view, 6> sightParts{"", "_1", "_2", "_3", "_4", "_full"};
constexpr Millis lastPictureAt = 28750;

Node unseenPicture(Room& room, std::string_view name) {
    Node picture = room.background("images/chapter5/" + std::string{name} + ".jpg");
    picture.setAlpha(0.01);
    return picture;
}

void build(Room& room) {
    room.marksMap("map5-8");
    room.resumesHere();
    ResetGameCompletely(room.world().shell);

    room.background("images/chapter5/5-8a.jpg");
    for (const Sight& sight : sights) {
        for (std::size_t part = 0; part < sightParts.size(); ++part) {
            Node picture = unseenPicture(room, std::string{sight.name} + std::string{sightParts[part]});
            const Millis at = sight.at + static_cast<Millis>(part) * fadeTime;
            if (part > 0) {
                room.fadeIn(picture, fadeTime, at);
                continue;
            }
            room.fadeIn(picture, fadeTime, at, [&room, sound = sight.sound] { room.sound(sound); });
        }
    }
    room.fadeIn(unseenPicture(room, "Win_0e"), fadeTime, lastPictureAt);

    room.after(1000,
               [&room] { room.say("A strange force lifts you up and carries you out of the temple.", Text::violet); });
    room.after(8000, [&room] {
        room.say("As the temple fades away, you catch a last glimpse of the gods coming home.", Text::cyan);
    });
    room.after(epilogueAt, [&room] { room.go("5.5-10winFinal2"); });
    musicTransition(room.world().shell, "ending");
}

const RoomScene scene{"5.5-10winFinal", build, SceneKind::cutScene};

}  // namespace
}  // namespace peakhaven
