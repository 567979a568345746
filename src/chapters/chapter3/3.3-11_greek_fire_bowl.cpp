// The deep wooden bowl on the workshop table, where the Greek fire is made. Once the recipe is known it takes the
// four ingredients in any order, each showing its layers; the fourth mixes them, and the bundle is taken as a bomb.
#include <array>
#include <string_view>
#include <vector>

#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag pitchUsed{"3-9_pitchUsed"};
constexpr Flag shavingsUsed{"3-9_shavingsUsed"};
constexpr Flag saltpeterUsed{"3-9_saltpeterUsed"};
constexpr Flag sulphurUsed{"3-9_sulphurUsed"};
constexpr Area bowlArea{140, 50, 240, 200};
constexpr Point layerCentre{250, 160};
constexpr Size layerSize{250, 320};
// The mixture, the lid and the tied bundle rise one after another.
constexpr Millis riseTime = 700;
// Each rise ends 700 before the next begins: the mixture runs from 0 to 700, the lid from 1400 to
// 2100, the bundle from 2800 to 3500.
constexpr Millis lidDelay = 1400;
constexpr Millis tiedDelay = 2800;

// Ties an item to the flag that remembers its use, the step it completes and the pictures it adds
// to the bowl.
struct Ingredient {
    std::string_view item;
    Flag used;
    Step step;
    std::vector<Node> layers;
};

// Kept by the room rather than on build's stack, because the tap handler goes on using it by
// reference after build returns.
struct Bowl {
    Node empty, base, mixed, lid, tied;
    std::array<Ingredient, 4> ingredients;

    // Reads the saved flags, not the visible layers, so ingredients put in on an earlier visit
    // count too.
    [[nodiscard]] bool full(const Room& room) const {
        for (const Ingredient& ingredient : ingredients)
            if (!room.is(ingredient.used)) return false;
        return true;
    }
    void hideAll() const {
        for (const Node& node : {empty, base, mixed, lid, tied}) node.hide();
        for (const Ingredient& ingredient : ingredients)
            for (const Node& layer : ingredient.layers) layer.hide();
    }
};

// The flag is set before the pictures rise, so leaving midway loses nothing: build then shows the
// tied bundle at once.
void mix(Room& room, Bowl& bowl) {
    room.sound("audio/sounds/makeBomb.wav");
    room.set(bombMade, 1);
    bowl.empty.hide();
    for (const Ingredient& ingredient : bowl.ingredients)
        for (const Node& layer : ingredient.layers) layer.hide();
    room.fadeIn(bowl.mixed, riseTime);
    room.fadeIn(bowl.lid, riseTime, lidDelay);
    room.fadeIn(bowl.tied, riseTime, tiedDelay);
}

// The flags are tested from the latest stage back: a bowl already emptied ignores the tap, a
// finished bomb is taken whatever is in hand, and only then can an ingredient go in. One tap does
// at most one of these.
void tapBowl(Room& room, Bowl& bowl) {
    if (room.is(bombPickedUp)) return;
    if (room.is(bombMade)) {
        room.set(bombPickedUp, 1);
        room.give("greek fire bomb");
        room.done({3, 11, "get greek fire"});
        bowl.hideAll();
        return;
    }
    for (Ingredient& ingredient : bowl.ingredients) {
        if (!room.holding(ingredient.item)) continue;
        // Tested before the item is taken, so without the recipe the ingredient stays with the
        // player and no flag changes.
        if (!room.is(pipePuzzleSolved)) {
            room.say("I'd look for a recipe or something before putting that in.", Text::cyan);
            return;
        }
        room.take(ingredient.item);
        room.set(ingredient.used, 1);
        room.done(ingredient.step);
        bowl.base.show();
        for (const Node& layer : ingredient.layers) layer.show();
        // Must follow the setting of this ingredient's flag, or the fourth one would not be
        // counted and the mixing would never start.
        if (bowl.full(room)) mix(room, bowl);
        return;
    }
    // Reached only when no ingredient is in hand, so anything still held is a wrong item.
    if (!room.emptyHanded()) {
        room.refuse();
    } else {
        room.say("It looks like a deep round wooden bowl, maybe to mix powders or chemicals in.", Text::cyan);
    }
}

void build(Room& room) {
    room.owns({bombMade, bombPickedUp, pitchUsed, shavingsUsed, saltpeterUsed, sulphurUsed, pipePuzzleSolved});
    room.resumesHere();
    room.background("images/chapter3/3-11tableOnly.jpg");
    const auto layer = [&room](std::string_view name) {
        Node node = room.picture(std::string{"images/chapter3/3-11"} + std::string{name}, layerCentre, layerSize);
        node.hide();
        return node;
    };
    Bowl& bowl = room.keep<Bowl>();
    bowl.empty = layer("empty.jpg");
    bowl.base = layer("_base.jpg");
    // The order of these calls is the stacking order, later pictures lying over earlier ones. The
    // tops come in the reverse order of their bottoms, with pitch, which has a single layer, in
    // the middle.
    const Node sulphurBottom = layer("_baseSulphurBottom.png");
    const Node shavingsBottom = layer("_baseShavingsBottom.png");
    const Node saltpeterBottom = layer("_baseSaltpeterBottom.png");
    const Node pitchBottom = layer("_basePitchBottom.png");
    const Node saltpeterTop = layer("_baseSaltpeterTop.png");
    const Node shavingsTop = layer("_baseShavingsTop.png");
    const Node sulphurTop = layer("_baseSulphurTop.png");
    bowl.mixed = layer("_baseMixed.png");
    bowl.lid = layer("lid.jpg");
    bowl.tied = layer("tied.jpg");
    bowl.ingredients = {{
        {"pitch", pitchUsed, {3, 11, "use pitch"}, {pitchBottom}},
        {"sulphur", sulphurUsed, {3, 11, "use sulphur"}, {sulphurBottom, sulphurTop}},
        {"saltpeter", saltpeterUsed, {3, 11, "use saltpeter"}, {saltpeterBottom, saltpeterTop}},
        {"metal shavings", shavingsUsed, {3, 11, "use shavings"}, {shavingsBottom, shavingsTop}},
    }};
    // Rebuilds the bowl from the flags: the tied bundle if it waits to be taken, the bowl with the
    // layers used so far if nothing is mixed yet, and only the bare table once the bomb is gone.
    if (room.is(bombMade) && !room.is(bombPickedUp)) {
        bowl.tied.show();
    } else if (!room.is(bombMade)) {
        bowl.empty.show();
        for (const Ingredient& ingredient : bowl.ingredients) {
            if (!room.is(ingredient.used)) continue;
            bowl.base.show();
            for (const Node& shown : ingredient.layers) shown.show();
        }
    }
    room.onTap(room.area(bowlArea), [&room, &bowl](Point) { tapBowl(room, bowl); });
    const Area back = room.back({.to = "3.3-9"});
    room.hints({
        {scenesBut(11), back},
        {step(11, "use sulphur"), Point{250, 120}, withBackpack},
        {step(11, "use saltpeter"), Point{250, 120}, withBackpack},
        {step(11, "use pitch"), Point{250, 120}, withBackpack},
        {step(11, "use shavings"), Point{250, 120}, withBackpack},
        {step(11, "get greek fire"), Point{250, 120}},
    });
}

const RoomScene scene{"3.3-11", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
