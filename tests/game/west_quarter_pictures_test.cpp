// The west quarter's courtyard and the west house on the real game: every picture their scenes place, shown or
// kept hidden for a later state, is baked at the size it is drawn at and as @2x at twice that.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/launch.h"

namespace peakhaven {

// Beside the type, where the failure messages look for it.
void PrintTo(Size s, std::ostream* out) { *out << s.width << " by " << s.height; }

namespace {

using testing::Launched;
using testing::TempFolder;

// The pixel size of a baked file; 0 by 0 when it is missing.
Size fileSize(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path{PEAKHAVEN_SOURCE_DIR} / "assets" / name;
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) return {0, 0};
    const Size size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

struct ScenePicture {
    std::string path;
    Size size;
};

struct WestQuarter : ::testing::Test {
    TempFolder folder;
    Launched launched{folder.path};

    Game& game() const { return *launched.game; }

    // The chapter's pictures that a scene places, each once, as it stands after the change to it.
    std::vector<ScenePicture> picturesOf(std::string_view scene) {
        launched.runFor(1000);
        game().engine().scenes.gotoScene(scene, {TransitionKind::crossFade, 100});
        launched.runFor(600);
        std::vector<ScenePicture> found;
        game().engine().display.walk([&](const NodeData& node, int) {
            if (node.kind != NodeKind::image || !node.path.starts_with("images/chapter1/")) return;
            for (const ScenePicture& known : found) {
                if (known.path == node.path) return;
            }
            found.push_back({node.path, {node.width, node.height}});
        });
        return found;
    }
};

TEST_F(WestQuarter, EveryPictureOfItsScenesIsBakedAtItsSizeAndTwiceThat) {
    // Each scene with the number of the chapter's pictures it places in every state.
    struct Case {
        std::string_view scene;
        std::size_t pictures;
    };
    const Case cases[] = {
        {"1.1-11", 4}, {"1.1-12", 6}, {"1.1-13", 1}, {"1.1-15", 2}, {"1.1-16", 2},
        {"1.1-17", 4}, {"1.1-19", 1}, {"1.1-20", 2}, {"1.1-21", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::vector<ScenePicture> pictures = picturesOf(c.scene);
        EXPECT_EQ(pictures.size(), c.pictures);
        for (const ScenePicture& picture : pictures) {
            SCOPED_TRACE(picture.path);
            const std::string& name = picture.path;
            const std::string doubled = name.substr(0, name.rfind('.')) + "@2x" + name.substr(name.rfind('.'));
            EXPECT_EQ(fileSize(name), picture.size);
            EXPECT_EQ(fileSize(doubled), (Size{picture.size.width * 2, picture.size.height * 2}));
        }
    }
}

}  // namespace
}  // namespace peakhaven
