// The chapter maps: their tables, where the picture and the marker stand, and the screen on the real game.
#include "overlay/maps/map.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/launch.h"

namespace peakhaven {

// Beside the types, where the failure messages look for them.
void PrintTo(Point p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }
void PrintTo(Size s, std::ostream* out) { *out << s.width << " by " << s.height; }

namespace {

const ChapterMap* const allMaps[] = {&chapter1Map, &chapter2Map, &chapter3Map, &chapter4Map};

// A point of the picture, measured from its top-left corner on the screen.
Point onPicture(const ChapterMap& map, const MapPan& pan, Point screen) {
    const Size size = onScreen(map, map.picture);
    return {screen.x - (pan.centre().x - size.width / 2), screen.y - (pan.centre().y - size.height / 2)};
}

TEST(MapTables, EachSceneStandsInOnePlaceAndEachPlaceListsItsOwnScene) {
    for (const ChapterMap* map : allMaps) {
        std::set<std::string> seen;
        int lastTile = 0;
        for (const MapPlace& place : map->places) {
            SCOPED_TRACE(fmt::format("map {} tile {}", map->chapter, place.tile));
            EXPECT_GT(place.tile, lastTile);  // in order, none twice
            lastTile = place.tile;
            EXPECT_EQ(place.scenes[0], std::to_string(place.tile));
            for (const std::string_view number : place.scenes) {
                if (number.empty()) continue;
                EXPECT_TRUE(seen.insert(std::string{number}).second) << number;
            }
            const Size picture = map->picture;
            EXPECT_GE(place.centre.x - place.size.width / 2, 0);
            EXPECT_LE(place.centre.x + place.size.width / 2, picture.width);
            EXPECT_GE(place.centre.y - place.size.height / 2, 0);
            EXPECT_LE(place.centre.y + place.size.height / 2, picture.height);
        }
    }
}

TEST(MapTables, EveryFlagIsNamedForItsTileButTheOneOfScene63) {
    std::vector<std::string> departures;
    for (const ChapterMap* map : allMaps) {
        for (const MapPlace& place : map->places) {
            const std::string flag = mapFlag(*map, place);
            if (flag != fmt::format("map{}-{}", map->chapter, place.tile)) {
                departures.push_back(fmt::format("{} {}", tilePicture(*map, place), flag));
            }
        }
    }
    EXPECT_EQ(departures, std::vector<std::string>{"images/map/map2/62.png map2-63"});
}

TEST(MapTables, PicturesAndPlacesOfEachChapter) {
    struct Case {
        const ChapterMap& map;
        std::string_view picture;
        std::size_t places;
        Size onScreen;
        Size marker;
    };
    const Case cases[] = {
        {chapter1Map, "images/map/map1/mapBG.jpg", 28, {810, 810}, {60, 60}},
        {chapter2Map, "images/map/map2/mapBG.jpg", 41, {770, 1000}, {40, 40}},
        {chapter3Map, "images/map/map3/mapBG.jpg", 22, {900, 870}, {40, 40}},
        {chapter4Map, "images/map/map4/mapBG.jpg", 31, {840, 900}, {40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(mapPicture(c.map), c.picture);
        EXPECT_EQ(c.map.places.size(), c.places);
        EXPECT_EQ(onScreen(c.map, c.map.picture), c.onScreen);
        EXPECT_EQ(onScreen(c.map, {40, 40}), c.marker);
    }
}

// The baked pictures against the tables: every tile is cut at its place's size on the screen, so that it covers
// its place and joins its neighbours, and every picture has its @2x at twice that. A missing file reads 0 by 0.
Size pictureSize(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path{PEAKHAVEN_SOURCE_DIR} / "assets" / name;
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) return {0, 0};
    const Size size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

TEST(MapPictures, EachPictureIsBakedAtItsSizeOnTheScreenAndTwiceThat) {
    const auto expectBaked = [](const std::string& name, Size size) {
        SCOPED_TRACE(name);
        const std::string doubled = name.substr(0, name.rfind('.')) + "@2x" + name.substr(name.rfind('.'));
        EXPECT_EQ(pictureSize(name), size);
        EXPECT_EQ(pictureSize(doubled), (Size{size.width * 2, size.height * 2}));
    };
    for (const ChapterMap* map : allMaps) {
        expectBaked(mapPicture(*map), onScreen(*map, map->picture));
        for (const MapPlace& place : map->places) expectBaked(tilePicture(*map, place), onScreen(*map, place.size));
    }
    for (int frame = 1; frame <= 14; ++frame)
        expectBaked(fmt::format("images/map/dot/Marker Animation2_{}.png", frame), {60, 60});
}

// The first place that lists exactly the name, and the marker's point on the picture.
TEST(MarkerLookup, FindsTheWholeNameAndItsPointOnThePicture) {
    struct Case {
        const ChapterMap& map;
        std::string_view scene;
        int tile;         // 0: none
        Point onPicture;  // where the marker stands, from the picture's top-left corner
    };
    const Case cases[] = {
        {chapter1Map, "1.1-1", 1, {472.5, 691.5}},
        {chapter1Map, "1.1-5", 1, {472.5, 691.5}},
        {chapter1Map, "1.1-31", 31, {571.5, 307.5}},
        {chapter1Map, "1.1-54", 53, {553.5, 112.5}},
        {chapter2Map, "2.2-2", 1, {448, 907}},
        {chapter2Map, "2.2-5", 3, {337, 895}},
        {chapter2Map, "2.2-33b", 32, {269, 515}},
        {chapter2Map, "2.2-63", 62, {349, 185}},
        {chapter3Map, "3.3-40", 39, {264, 114}},
        {chapter4Map, "4.4-36", 36, {597, 300}},
        {chapter4Map, "4.4-20b", 20, {118, 393}},
        {chapter4Map, "4.4-31b", 31, {373, 496}},
        {chapter2Map, "2.2-33B", 0, {}},
        {chapter2Map, "2.2-2 ", 0, {}},
        {chapter2Map, "2.2-7", 0, {}},
        {chapter2Map, "1.1-2", 0, {}},
        {chapter1Map, "1.1-1start", 0, {}},
        {chapter1Map, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const MapPlace* place = markerPlace(c.map, c.scene);
        EXPECT_EQ(place == nullptr ? 0 : place->tile, c.tile);
        if (c.tile == 0) continue;
        const MapPan pan{c.map, c.scene};
        const Point at = onPicture(c.map, pan, pan.marker());
        EXPECT_DOUBLE_EQ(at.x, c.onPicture.x);
        EXPECT_DOUBLE_EQ(at.y, c.onPicture.y);
    }
}

// Panned to bring the marker to the screen's centre, as far as the picture's edges allow.
TEST(MapPan, PansToTheMarkerWithinTheEdges) {
    struct Case {
        const ChapterMap& map;
        std::string_view scene;
        Point centre;
        Point marker;
    };
    const Case cases[] = {
        {chapter1Map, "1.1-1", {172.5, -85}, {240, 201.5}},
        {chapter2Map, "2.2-2", {177, -180}, {240, 227}},
        {chapter2Map, "2.2-47", {335, 247}, {240, 160}},
        // A name that no place lists: the picture's left edge at the screen's, its centre on the bottom edge.
        {chapter1Map, "1.1-0", {405, 320}, {165, 160}},
        {chapter2Map, "2.2-0", {385, 320}, {145, 160}},
        {chapter3Map, "3.3-0", {450, 320}, {210, 160}},
        {chapter4Map, "4.4-0", {420, 320}, {180, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const MapPan pan{c.map, c.scene};
        EXPECT_EQ(pan.centre(), c.centre);
        EXPECT_EQ(pan.marker(), c.marker);
    }
}

TEST(MapPan, StopsAtEachEdgeOfEachChapter) {
    struct Case {
        const ChapterMap& map;
        Point lowest;
        Point highest;
    };
    const Case cases[] = {
        {chapter1Map, {75, -85}, {405, 405}},
        {chapter2Map, {95, -180}, {385, 500}},
        {chapter3Map, {30, -115}, {450, 435}},
        {chapter4Map, {60, -130}, {420, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.chapter);
        MapPan pan{c.map, ""};
        pan.grab({240, 160});
        pan.follow({-5000, -5000});
        EXPECT_EQ(pan.centre(), c.lowest);
        pan.follow({5000, 5000});
        EXPECT_EQ(pan.centre(), c.highest);
    }
}

// The picture follows the finger one to one; past an edge it waits until the finger is back where it stopped.
TEST(MapPan, FollowsTheFingerAndWaitsForItPastAnEdge) {
    MapPan pan{chapter2Map, "2.2-47"};  // centre (335, 247): 50 units short of the left edge
    const Point markerFromCentre{pan.marker().x - pan.centre().x, pan.marker().y - pan.centre().y};
    pan.grab({100, 100});
    struct Step {
        Point finger;
        Point centre;
    };
    const Step steps[] = {
        {{120, 110}, {355, 257}}, {{150, 100}, {385, 247}},  // the left edge reached
        {{200, 100}, {385, 247}},                            // 50 past it
        {{160, 90}, {385, 237}},                             // on the way back, still past it across, free downwards
        {{150, 100}, {385, 247}}, {{140, 100}, {375, 247}},  // following again
        {{100, 100}, {335, 247}},
    };
    for (const Step& step : steps) {
        pan.follow(step.finger);
        EXPECT_EQ(pan.centre(), step.centre) << step.finger.x << ' ' << step.finger.y;
        EXPECT_EQ(pan.marker(), (Point{pan.centre().x + markerFromCentre.x, pan.centre().y + markerFromCentre.y}));
    }
    // A new touch takes the picture from where it stands.
    pan.grab({300, 300});
    pan.follow({290, 310});
    EXPECT_EQ(pan.centre(), (Point{325, 257}));
}

// ---- The screen on the real game

using testing::Launched;
using testing::TempFolder;

struct OnTheMap : ::testing::Test {
    TempFolder folder;
    Launched launched{folder.path};

    Game& game() const { return *launched.game; }
    void set(std::string_view key, Value value) { game().shell().myData.set(key, std::move(value)); }
    // Opens a map as the backpack's pocket does, once the title screen has settled.
    void open(std::string_view map) {
        launched.runFor(1000);
        game().engine().scenes.gotoScene(map, {TransitionKind::crossFade, 500});
    }

    // The topmost picture of that path in the current scene.
    Node picture(std::string_view path) {
        Node found;
        Display& display = game().engine().display;
        display.walk([&](const NodeData& node, int) {
            if (node.kind == NodeKind::image && node.path == path) found = Node{&display, node.self};
        });
        return found;
    }
    Node frame(int number) { return picture(fmt::format("images/map/dot/Marker Animation2_{}.png", number)); }
    std::vector<int> framesShown() {
        std::vector<int> shown;
        for (int i = 1; i <= 14; ++i) {
            if (frame(i).visible()) shown.push_back(i);
        }
        return shown;
    }
    void touch(Phase phase, Point at) { game().touch(phase, 1, at); }
};

TEST_F(OnTheMap, TheMarkerRunsItsFourteenFramesFromTheFirstDrawnScreen) {
    set("main_currentScene", std::string{"2.2-2"});
    open("map2");
    EXPECT_EQ(framesShown(), std::vector<int>{1});
    launched.runFor(1299);
    EXPECT_EQ(framesShown(), std::vector<int>{13});
    launched.runFor(1);
    EXPECT_EQ(framesShown(), std::vector<int>{14});
    launched.runFor(99);
    EXPECT_EQ(framesShown(), std::vector<int>{14});
    launched.runFor(1);
    EXPECT_EQ(framesShown(), std::vector<int>{1});
}

// Chapter 1's picture, and everything on it, is drawn half as large again as its base size; the others are not.
TEST_F(OnTheMap, PicturesTilesAndMarkerStandWhereTheyBelong) {
    struct Case {
        std::string_view scene, map, tile;
        Point centre;  // of the picture
        Size tileSize;
        Point tileAt;
        Point marker;
        Size markerSize;
    };
    const Case cases[] = {
        {"1.1-1", "map1", "2", {172.5, -85}, {129, 75}, {132, 198.5}, {240, 201.5}, {60, 60}},
        {"2.2-2", "map2", "78", {177, -180}, {92, 80}, {457, -542}, {240, 227}, {40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        set("main_currentScene", std::string{c.scene});
        open(c.map);
        launched.runFor(600);
        const std::string pictures = fmt::format("images/map/{}/", c.map);
        EXPECT_EQ(picture(pictures + "mapBG.jpg").position(), c.centre);
        const Node tile = picture(pictures + std::string{c.tile} + ".png");
        EXPECT_EQ(tile.size(), c.tileSize);
        EXPECT_EQ(tile.position(), c.tileAt);
        for (const int number : {1, 14}) {
            EXPECT_EQ(frame(number).position(), c.marker);
            EXPECT_EQ(frame(number).size(), c.markerSize);
        }
    }
}

TEST_F(OnTheMap, PictureTilesAndMarkerMoveTogetherWithTheFinger) {
    set("main_currentScene", std::string{"2.2-2"});
    open("map2");
    launched.runFor(600);
    const Node background = picture("images/map/map2/mapBG.jpg");
    const Node firstTile = picture("images/map/map2/1.png");  // the marker stands on its centre

    // A drag that begins on the marker, and one that begins on the X button, pan alike.
    struct Step {
        Phase phase;
        Point finger;
        Point centre;
    };
    const Step steps[] = {
        {Phase::began, {240, 227}, {177, -180}}, {Phase::moved, {290, 267}, {227, -140}},
        {Phase::moved, {470, 5}, {385, -180}},   {Phase::ended, {100, 300}, {385, -180}},
        {Phase::began, {440, 40}, {385, -180}},  {Phase::moved, {400, 60}, {345, -160}},
        {Phase::cancelled, {0, 0}, {345, -160}},
    };
    for (const Step& step : steps) {
        touch(step.phase, step.finger);
        const Point c = step.centre;
        EXPECT_EQ(background.position(), c) << step.finger.x << ' ' << step.finger.y;
        EXPECT_EQ(firstTile.position(), (Point{c.x + 63, c.y + 407}));
        EXPECT_EQ(frame(1).position(), (Point{c.x + 63, c.y + 407}));
        EXPECT_EQ(frame(7).position(), (Point{c.x + 63, c.y + 407}));
    }
    EXPECT_EQ(game().engine().scenes.current(), "map2");  // neither drag was a tap on the X button
}

TEST_F(OnTheMap, TheXButtonShowsTheFingerAndLeadsWhereTheStoreSaysAtTheTap) {
    set("main_currentScene", std::string{"1.1-1"});
    open("map1");
    launched.runFor(600);
    set("main_currentScene", std::string{"1.1-2"});
    touch(Phase::began, {430, 55});
    touch(Phase::ended, {430, 55});
    const Node finger = game().world().foreground.finger;
    EXPECT_TRUE(finger.visible());
    EXPECT_EQ(finger.position(), (Point{430, 55}));
    EXPECT_TRUE(game().engine().scenes.changing());
    launched.runFor(499);
    EXPECT_TRUE(game().engine().scenes.changing());
    launched.runFor(1);
    EXPECT_EQ(game().engine().scenes.current(), "1.1-2");
    EXPECT_FALSE(finger.visible());
    EXPECT_EQ(framesShown(), std::vector<int>{});  // gone with the map
}

}  // namespace
}  // namespace peakhaven
