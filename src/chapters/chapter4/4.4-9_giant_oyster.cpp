// The giant oyster on the shore, close up. The dagger prises it open, and the pearl inside can be taken.
#include <vector>

#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag clamOpen{"4-9_clamOpen"};
constexpr Flag pearlInClam{"4-9_pearlInClam", 1};
constexpr Area oyster{110, 90, 240, 130};
constexpr Area pearlSpot{190, 110, 75, 70};
constexpr Point pearlAt{230, 150};
constexpr Point bladeAt{315, 165};
constexpr Size bladeSize{110, 50};
constexpr Millis bladeStep = 150;

void build(Room& room) {
    room.owns({clamOpen, pearlInClam});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-9a.jpg");
    Node open = room.picture("images/chapter4/4-9b.jpg", Point{235, 115}, Size{270, 230});
    Node pearl = room.picture("images/chapter4/4-9c.jpg", pearlAt, Size{60, 60});
    // The blade working at the shell: three frames, the middle one again on the way back.
    Node blade1 = room.picture("images/chapter4/4-9_frame1.jpg", bladeAt, bladeSize);
    Node blade2 = room.picture("images/chapter4/4-9_frame2.jpg", bladeAt, bladeSize);
    Node blade3 = room.picture("images/chapter4/4-9_frame3.jpg", bladeAt, bladeSize);
    Node blade4 = room.picture("images/chapter4/4-9_frame2.jpg", bladeAt, bladeSize);
    for (Node blade : {blade1, blade2, blade3, blade4}) blade.hide();
    Node shell = room.area(oyster);
    Node pearlArea = room.area(pearlSpot);

    const bool opened = room.is(clamOpen);
    const bool hasPearl = opened && room.is(pearlInClam);
    open.setVisible(opened);
    pearl.setVisible(hasPearl);
    shell.setHitTestable(!opened);
    pearlArea.setHitTestable(hasPearl);

    room.onTap(shell, [&room, shell, open, pearl, pearlArea, blade1, blade2, blade3, blade4](Point) {
        if (room.holding("dagger")) {
            shell.setHitTestable(false);
            room.take("dagger");
            room.set(clamOpen, 1);
            room.done({4, 9, "use dagger"});
            room.sound("audio/sounds/knifeOnClam.wav");
            // Twice round the blade's frames and the first once more; the open shell is the last picture.
            room.frames({blade1, blade2, blade3, blade4, blade1, blade2, blade3, blade4, blade1, open}, bladeStep,
                        [pearl, pearlArea] {
                            pearl.show();
                            pearlArea.setHitTestable(true);
                        });
        } else if (!room.emptyHanded()) {
            room.refuse();
        } else {
            room.say("That is the biggest Oyster you've ever seen.", Text::green);
        }
    });
    room.onTap(pearlArea, [&room, pearl, pearlArea](Point) {
        pearlArea.setHitTestable(false);
        pearl.hide();
        room.give("pearl");
        room.done({4, 9, "get pearl"});
        room.set(pearlInClam, 0);
    });
    const Area back = room.back({.to = "4.4-8", .walk = Walk::outdoors});
    room.hints({
        {step(9, "use dagger"), Point{240, 160}, withBackpack},
        {step(9, "get pearl"), pearlAt},
        {scenesBut(9), back},
    });
}

const RoomScene scene{"4.4-9", build};

}  // namespace
}  // namespace peakhaven
