// The chapter map screen, one for each of chapters 1 to 4 on its own table. The screen reads the map flags and
// the scene to continue at, and writes nothing: the scene returned to is built afresh, as on any visit.
#include "overlay/maps/map.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "overlay/scene.h"

namespace peakhaven {

namespace {

constexpr Point screenCentre{designWidth / 2, designHeight / 2};
constexpr Point closeButtonAt{440, 40};
constexpr Size closeButtonSize{100, 100};
constexpr std::size_t markerFrames = 14;
constexpr Millis markerFrameTime = 100;
constexpr Size markerSize{40, 40};  // in base units

std::string continueScene(const World& world) { return world.shell.myData.text("main_currentScene", ""); }

class MapScreen final : public WorldScene {
public:
    MapScreen(World& w, const ChapterMap& map) : WorldScene(w), map_(map) {}

    void create(Group view) override {
        // What the scene left behind stops here; the owl keeps the mode that scene gave it.
        cancelAllTimers(world.shell);
        cancelAllTransitions(world.shell);
        invisibleBackpack(world, true);
        makeHomeButton(world, false);

        picture_ = view.image(mapPicture(map_), screenCentre, onScreen(map_, map_.picture));
        for (const MapPlace& place : map_.places) {
            Node tile = view.image(tilePicture(map_, place), screenCentre, onScreen(map_, place.size));
            tile.setVisible(world.shell.myData.isOne(mapFlag(map_, place)));
            tiles_.push_back(tile);
        }
        pan_.emplace(map_, continueScene(world));

        // The whole screen pans; the X button above it answers taps only, so a drag that begins on it pans too.
        view.touchArea({0, 0, designWidth, designHeight}).onTouch([this](Node, const TouchEvent& touch) {
            drag(touch);
            return true;
        });
        view.image("images/buttons/Xbutton1.png", closeButtonAt, closeButtonSize)
            .onTap([this](Node, const TapEvent& tap) {
                close(tap.position);
                return true;
            });
        // The marker lets touches through to what lies below it.
        for (std::size_t i = 0; i < markerFrames; ++i) {
            frames_[i] = view.image(fmt::format("images/map/dot/Marker Animation2_{}.png", i + 1), screenCentre,
                                    onScreen(map_, markerSize));
            frames_[i].hide();
        }
        place();
        nextFrame();
    }

    void exit() override {
        bagMoveScene(world);
        makeHomeButton(world, true);
        clearArrows(world);
        invisibleBackpack(world, false);
    }

private:
    void place() {
        picture_.moveTo(pan_->centre());
        for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i].moveTo(pan_->tile(map_.places[i]));
        for (Node frame : frames_) frame.moveTo(pan_->marker());
    }

    void drag(const TouchEvent& touch) {
        if (touch.phase == Phase::began) pan_->grab(touch.position);
        if (touch.phase != Phase::moved) return;
        pan_->follow(touch.position);
        place();
    }

    // Frames run 1 to 14 and round again until the scene's timers are cancelled by the next scene change.
    void nextFrame() {
        for (Node frame : frames_) frame.hide();
        frames_[frame_].show();
        frame_ = (frame_ + 1) % markerFrames;
        world.shell.engine.clock.after(markerFrameTime, [this] { nextFrame(); });
    }

    // Back to where play continues, read now, since the map itself never records a scene.
    void close(Point at) {
        fingerPush(world, at);
        world.shell.engine.scenes.gotoScene(continueScene(world),
                                            {TransitionKind::crossFade, world.shell.globals.transitionSpeed});
    }

    const ChapterMap& map_;
    std::optional<MapPan> pan_;
    Node picture_;
    std::vector<Node> tiles_;
    std::array<Node, markerFrames> frames_;
    std::size_t frame_ = 0;
};

}  // namespace

std::string mapPicture(const ChapterMap& map) { return fmt::format("images/map/map{}/mapBG.jpg", map.chapter); }

std::string tilePicture(const ChapterMap& map, const MapPlace& place) {
    return fmt::format("images/map/map{}/{}.png", map.chapter, place.tile);
}

std::string mapFlag(const ChapterMap& map, const MapPlace& place) {
    if (!place.flag.empty()) return std::string{place.flag};
    return fmt::format("map{}-{}", map.chapter, place.tile);
}

std::string placeScene(const ChapterMap& map, std::string_view number) {
    return fmt::format("{}.{}-{}", map.chapter, map.chapter, number);
}

const MapPlace* markerPlace(const ChapterMap& map, std::string_view scene) {
    for (const MapPlace& place : map.places) {
        for (const std::string_view number : place.scenes) {
            if (!number.empty() && placeScene(map, number) == scene) return &place;
        }
    }
    return nullptr;
}

Size onScreen(const ChapterMap& map, Size base) { return {base.width * map.scale, base.height * map.scale}; }

MapPan::MapPan(const ChapterMap& map, std::string_view scene) : map_(&map), size_(onScreen(map, map.picture)) {
    Point target{0, 0};
    if (const MapPlace* place = markerPlace(map, scene)) {
        const Point tileCentre = tile(*place);
        const Size offset = onScreen(map, {place->marker.x, place->marker.y});
        target = {tileCentre.x + offset.width, tileCentre.y + offset.height};
    }
    marker_ = {target.x - screenCentre.x, target.y - screenCentre.y};
    moveTo({designWidth - target.x, designHeight - target.y});
}

Point MapPan::tile(const MapPlace& place) const {
    return {centre_.x - size_.width / 2 + place.centre.x * map_->scale,
            centre_.y - size_.height / 2 + place.centre.y * map_->scale};
}

void MapPan::grab(Point finger) { grip_ = {finger.x - centre_.x, finger.y - centre_.y}; }

void MapPan::follow(Point finger) { moveTo({finger.x - grip_.x, finger.y - grip_.y}); }

// The picture's edges never come inside the screen: left, right, top, bottom, in that order.
void MapPan::moveTo(Point centre) {
    centre.x = std::min(centre.x, size_.width / 2);
    centre.x = std::max(centre.x, designWidth - size_.width / 2);
    centre.y = std::min(centre.y, size_.height / 2);
    centre.y = std::max(centre.y, designHeight - size_.height / 2);
    centre_ = centre;
}

SceneFactory mapScreen(const ChapterMap& map) {
    return [&map](World& world) -> std::unique_ptr<Scene> { return std::make_unique<MapScreen>(world, map); };
}

}  // namespace peakhaven
