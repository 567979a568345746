#pragma once

// The chapter maps: a picture of the chapter's part of the city, larger than the screen, with a tile laid over
// each place the player has visited and a marker where play continues. The player drags the picture about and
// leaves by the X button; nothing on the map leads anywhere else.
//
// What a chapter's map shows is a plain table (map1.cpp to map4.cpp); where it stands is `MapPan`; the screen
// that shows both is in map.cpp.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "shell/registry.h"

namespace peakhaven {

// One place of a chapter map: the tile that reveals it and the scenes that stand there. Sizes and positions are
// in the base units of the chapter's picture, which the chapter's scale turns into design units.
struct MapPlace {
    int tile = 0;                              // its number, which names its picture and its flag
    Size size;                                 // of the tile
    Point centre;                              // of the tile, from the picture's top-left corner
    std::array<std::string_view, 4> scenes{};  // scene numbers: "33b" stands for "2.2-33b" in chapter 2
    Point marker;                              // where the marker stands for those scenes, from the tile's centre
    std::string_view flag{};                   // its map flag where that is not "map" + chapter + "-" + tile
};

struct ChapterMap {
    int chapter = 0;
    double scale = 1;
    Size picture;                      // in base units
    std::span<const MapPlace> places;  // bottom to top; the marker is looked up in this order
};

extern const ChapterMap chapter1Map;
extern const ChapterMap chapter2Map;
extern const ChapterMap chapter3Map;
extern const ChapterMap chapter4Map;

[[nodiscard]] std::string mapPicture(const ChapterMap& map);
[[nodiscard]] std::string tilePicture(const ChapterMap& map, const MapPlace& place);
[[nodiscard]] std::string mapFlag(const ChapterMap& map, const MapPlace& place);
[[nodiscard]] std::string placeScene(const ChapterMap& map, std::string_view number);
// The first place that lists exactly that scene name, if any.
[[nodiscard]] const MapPlace* markerPlace(const ChapterMap& map, std::string_view scene);
// Base units in design units.
[[nodiscard]] Size onScreen(const ChapterMap& map, Size base);

// Where a map's picture stands on the screen. Its centre is kept where the picture covers the whole screen, and
// the marker keeps its point of the picture wherever the picture goes.
class MapPan {
public:
    // Panned so that the marker's point for `scene` comes as near the screen's centre as the edges allow. A scene
    // that no place lists puts the marker at the picture point that the screen's top-left corner shows before
    // any panning.
    MapPan(const ChapterMap& map, std::string_view scene);

    [[nodiscard]] Point centre() const { return centre_; }
    [[nodiscard]] Point marker() const { return {centre_.x + marker_.x, centre_.y + marker_.y}; }
    [[nodiscard]] Point tile(const MapPlace& place) const;

    // A finger went down: the picture keeps its offset from the finger while it moves.
    void grab(Point finger);
    void follow(Point finger);

private:
    void moveTo(Point centre);

    const ChapterMap* map_;
    Size size_;
    Point centre_{designWidth / 2, designHeight / 2};
    Point marker_;  // from the centre
    Point grip_;    // the finger's offset from the centre, kept from when it went down
};

// The scene "map" + chapter: `const SceneRegistration scene{"map1", mapScreen(chapter1Map)};`
[[nodiscard]] SceneFactory mapScreen(const ChapterMap& map);

}  // namespace peakhaven
