// The layered door: a press turns one layer an eighth on, round past upright, and the door opens only with all
// four layers upright, which takes seventeen presses from the start however they are ordered.
#include "chapters/chapter4/layered_door.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

using Layer = LayeredDoor::Layer;
using Presses = std::vector<Layer>;

Presses repeated(Layer layer, int times) { return Presses(static_cast<std::size_t>(times), layer); }

// The left operand is taken by value, so the sum grows a copy and the sequence added to stays as
// it was.
Presses operator+(Presses a, const Presses& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LayeredDoor, PressesAndWhetherTheDoorOpens) {
    // Each count is what its layer lacks to eight eighths: the centre starts at 135 degrees, three
    // eighths, and needs 5; inner starts at four and needs 4, middle at six and needs 2, outer at
    // two and needs 6.
    const Presses seventeen = repeated(LayeredDoor::centre, 5) + repeated(LayeredDoor::inner, 4) +
                              repeated(LayeredDoor::middle, 2) + repeated(LayeredDoor::outer, 6);
    Presses interleaved;
    // Six rounds cover the outer layer, which needs the most presses, and the others drop out once
    // they have theirs.
    for (int i = 0; i < 6; ++i) {
        if (i < 5) interleaved.push_back(LayeredDoor::centre);
        if (i < 4) interleaved.push_back(LayeredDoor::inner);
        if (i < 2) interleaved.push_back(LayeredDoor::middle);
        interleaved.push_back(LayeredDoor::outer);
    }
    Presses oneShort = seventeen;
    // The press taken away is one of the outer layer's, which then stands at 315 degrees while the
    // other three are upright.
    oneShort.pop_back();
    struct Case {
        const char* name;
        Presses presses;
        bool open;
    };
    // Steps count round in eights: the middle layer's 2 + 8 presses from step six make sixteen,
    // upright again, while 2 + 1 leave it one eighth past.
    const std::vector<Case> cases{
        {"the start", {}, false},
        {"seventeen presses, layer by layer", seventeen, true},
        {"the same presses interleaved", interleaved, true},
        {"one press short", oneShort, false},
        {"a layer pressed past upright", seventeen + repeated(LayeredDoor::middle, 1), false},
        {"past upright and eight more round again", seventeen + repeated(LayeredDoor::middle, 8), true},
    };
    for (const Case& c : cases) {
        LayeredDoor door;
        for (Layer layer : c.presses) door.turn(layer);
        EXPECT_EQ(door.open(), c.open) << c.name;
    }
}

// An angle is the step times 45, and the step goes from seven back to zero, so the middle layer
// reads 270, 315, 0. The board lists centre, inner, middle, outer.
TEST(LayeredDoor, AnglesAreWholeEighthsFromTheStart) {
    LayeredDoor door;
    EXPECT_EQ(door.angle(LayeredDoor::centre), 135);
    EXPECT_EQ(door.angle(LayeredDoor::inner), 180);
    EXPECT_EQ(door.angle(LayeredDoor::middle), 270);
    EXPECT_EQ(door.angle(LayeredDoor::outer), 90);
    door.turn(LayeredDoor::middle);
    EXPECT_EQ(door.angle(LayeredDoor::middle), 315);
    door.turn(LayeredDoor::middle);
    EXPECT_EQ(door.angle(LayeredDoor::middle), 0) << "a whole turn comes back to upright, not 360";
    EXPECT_EQ(door.step, (LayeredDoor::Board{3, 4, 0, 2})) << "the other layers stay";
}

}  // namespace
}  // namespace peakhaven
