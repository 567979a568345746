#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/display.h"

namespace peakhaven {

struct World;

// The backpack: a button at the bottom right whose column of six pockets slides in from the right edge. What
// it holds is the table `pockets`; the hand, the page and whether it is open live only while the game runs.
struct Bag {
    Group group;  // groupBackpack: at x 0 when closed, x -48 when open
    Node backpack;
    Node backpack2;
    Node textShadow;
    Node text;
    Node strip;
    std::array<Node, 6> pockets;
    Node selection;
    Node upArrow;
    Node downArrow;

    std::string inHand = "blank";
    int selectedSpot = 0;
    bool open = false;
    bool moving = false;
    bool reopenAfterSlide = false;  // an opening asked for while it closes follows the closing
    bool closeAfterSlide = false;   // and a closing asked for while it opens follows the opening
    int page = 1;
    int pages = 1;
    std::array<std::string, 6> spot;

    std::shared_ptr<Sound> soundBag;
    std::shared_ptr<Sound> soundBag2;
    std::shared_ptr<Sound> soundPickupItem;
};

inline constexpr std::string_view noItem = "blank";

void buildBag(World& world);

void pickupItem(World& world, std::string_view item);
void dropItem(World& world, std::string_view item);
// Closes the backpack if it is open; every scene does so when it is left.
void bagMoveScene(World& world);
void invisibleBackpack(World& world, bool hide);
void setBagText(World& world, std::string_view text);
void slideOutBackpack(World& world);
// The hand emptied and the pockets rebuilt, the backpack left as it is (a refusal does this).
void emptyHand(World& world);
[[nodiscard]] const std::string& inHand(const World& world);
[[nodiscard]] bool holding(const World& world, std::string_view item);
[[nodiscard]] std::string getStringOfBag(const World& world);

// The pockets of the page shown, rebuilt from the table.
void makeBackpack(World& world);

}  // namespace peakhaven
