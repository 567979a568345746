// The display tree onto a canvas: the stretched design surface, what is not drawn, the box of a missing picture,
// the choice of @2x pictures, texts at the screen's resolution.
#include "engine/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "platform/scratch.h"

namespace peakhaven {
namespace {

// Opaque black, what a render leaves wherever nothing is drawn.
constexpr Rgba blank{0, 0, 0, 255};
constexpr Rgba magenta{255, 0, 255, 255};

// Pictures by file name, each one pixel of a colour; it remembers what it decoded.
struct Pictures final : ImageDecoder {
    std::map<std::string, Color> colors;
    std::vector<std::string> decoded;

    std::optional<Bitmap> decode(const std::filesystem::path& file) override {
        const std::string name = file.filename().string();
        // Noted before the lookup, so failed attempts are recorded too. Names are compared without
        // their folder.
        decoded.push_back(name);
        const auto found = colors.find(name);
        if (found == colors.end()) return std::nullopt;
        // A single pixel is enough: drawn at any size it fills its box with one colour, so one
        // sample tells which picture was used.
        return Bitmap{1, 1, {premultiplied(found->second)}};
    }
};

// Every text is a block of its colour, 10 units a character wide and 10 high; it remembers the scales it was
// asked to draw at.
struct Blocks final : TextRasterizer {
    std::vector<double> scales;

    Size measure(std::string_view text, const TextStyle&) const override {
        return {10.0 * static_cast<double>(text.size()), 10};
    }
    Bitmap rasterize(std::string_view text, const TextStyle& style, double scale) override {
        // The record shows when the renderer asks for a new bitmap and when it reuses one. At
        // scale 2, "abc" becomes a block of 60 by 20 pixels.
        scales.push_back(scale);
        const Size size = measure(text, style);
        const int width = static_cast<int>(size.width * scale), height = static_cast<int>(size.height * scale);
        return {width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), premultiplied(style.color))};
    }
};

struct Render : testing::Test {
    Render() {
        // The files are empty; they exist so that the assets can find them. broken.png has no
        // colour below, so it is found but fails to decode. The two sprites differ in colour to
        // show which was picked.
        for (const char* name : {"red.png", "sprite.png", "sprite@2x.png", "broken.png"}) {
            scratch::writeFile(folder / name, "");
        }
        pictures.colors = {{"red.png", {255, 0, 0}}, {"sprite.png", {255, 0, 0}}, {"sprite@2x.png", {0, 255, 0}}};
        display.setTextMeasure(&text);
    }

    // Each call uses a new canvas but the same renderer, so whatever the renderer keeps between
    // frames carries over from one call to the next.
    Canvas draw(int width, int height) {
        Canvas canvas(width, height);
        renderer.render(display, canvas);
        return canvas;
    }

    static bool blankEverywhere(const Canvas& canvas) {
        return std::ranges::all_of(canvas.bitmap().pixels, [](std::uint32_t p) { return unpackPixel(p) == blank; });
    }

    // Order matters from here on: the assets read the folder's path, and the renderer is built on
    // the assets, pictures and text declared before it.
    scratch::ScratchFolder folder;
    Assets assets{folder.path(), nullptr};
    Pictures pictures;
    Blocks text;
    Renderer renderer{assets, pictures, text};
    Display display;
    Group stage = display.stage();
};

TEST_F(Render, StretchesTheDesignSurfaceOverTheCanvasAxisByAxis) {
    stage.rect({10, 20, 30, 40}, {255, 0, 0});
    // The design surface is 480 by 320, so x doubles and y stays. The rect runs from 20 to 80
    // across and from 20 to 60 down, and the pixels just outside must stay blank.
    const Canvas canvas = draw(960, 320);  // two pixels a unit across, one down
    EXPECT_EQ(canvas.pixel(20, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(canvas.pixel(79, 59), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(canvas.pixel(19, 20), blank);
    EXPECT_EQ(canvas.pixel(80, 59), blank);
    EXPECT_EQ(canvas.pixel(79, 60), blank);
}

TEST_F(Render, GroupsMoveTurnAndFadeWhatTheyHold) {
    Group group = stage.group();
    // The turn sends (x, y) to (-y, x) about (100, 50), so the rect covers x 90 to 100 and y 50 to
    // 70. Pixel (105, 55) would be white had the group moved without turning. Half alpha over
    // black gives 128.
    group.moveTo(100, 50).setRotation(90).setAlpha(0.5);
    group.rect({0, 0, 20, 10}, white);  // turned a quarter about the group's origin: x from 90 to 100
    const Canvas canvas = draw(480, 320);
    EXPECT_NEAR(canvas.pixel(95, 65).r, 128, 2);
    EXPECT_EQ(canvas.pixel(105, 55), blank);
}

TEST_F(Render, DrawsNothingThatIsHiddenOrAllButClear) {
    struct Case {
        std::string name;
        bool nodeShown;
        bool groupShown;
        double nodeAlpha;
        double groupAlpha;
    };
    // Alphas multiply down the tree: 0.1 in a group at 0.1 comes to 0.01, the same as the row
    // above it, and that counts as clear.
    const std::vector<Case> cases = {
        {"hidden node", false, true, 1, 1},
        {"hidden group", true, false, 1, 1},
        {"node at alpha 0.01", true, true, 0.01, 1},
        {"0.1 in a group at 0.1", true, true, 0.1, 0.1},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty stage, so that one case's nodes cannot show in the next.
        stage.clear();
        Group group = stage.group();
        group.setVisible(c.groupShown).setAlpha(c.groupAlpha);
        group.rect({0, 0, 480, 320}, white).setVisible(c.nodeShown).setAlpha(c.nodeAlpha);
        group.image("red.png", {240, 160}, {480, 320}).setVisible(c.nodeShown).setAlpha(c.nodeAlpha);
        EXPECT_TRUE(blankEverywhere(draw(96, 64))) << c.name;
    }
    stage.clear();
    stage.image("red.png", {-30, 160}, {50, 50});  // wholly off the surface
    EXPECT_TRUE(blankEverywhere(draw(96, 64)));
    // Covers all the cases above as well as the picture off the surface: neither hiding, fading
    // nor clipping may cost a decode.
    EXPECT_TRUE(pictures.decoded.empty()) << "a picture is decoded when it is about to be seen";
}

TEST_F(Render, AMissingOrBrokenPictureShowsAMarkedBoxInItsPlace) {
    // Two ways to fail with one outcome: the first file does not exist, the second exists but the
    // decoder refuses it.
    for (const char* path : {"missing.png", "broken.png"}) {
        stage.clear();
        stage.image(path, {240, 160}, {100, 60});  // from (190, 130) to (290, 190)
        const Canvas canvas = draw(480, 320);
        EXPECT_EQ(canvas.pixel(190, 160), magenta) << path << ": its left side";
        EXPECT_EQ(canvas.pixel(289, 189), magenta) << path << ": a corner";
        // A looser check than for the sides, since the diagonals have smoothed edges and may cover
        // the centre pixel in part.
        EXPECT_GT(canvas.pixel(240, 160).r, 192) << path << ": the cross";
        EXPECT_EQ(canvas.pixel(240, 140), blank) << path << ": inside, off the cross";
        EXPECT_EQ(canvas.pixel(189, 160), blank) << path << ": outside";
    }
}

TEST_F(Render, TakesTheDoubledPictureFromTwoPixelsAUnit) {
    // A yellow tint leaves pure red and pure green as they are, so the colour still tells which
    // picture was drawn, tinted or not.
    stage.image("sprite.png", {240, 160}, {480, 320}).setTint({255, 255, 0});
    EXPECT_EQ(draw(480, 320).pixel(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(draw(960, 640).pixel(10, 10), (Rgba{0, 255, 0, 255}));
    // One and a half pixels a unit is not enough for the doubled picture. Drawn after the larger
    // canvas, it also shows that the choice is made anew for each size.
    EXPECT_EQ(draw(720, 480).pixel(10, 10), (Rgba{255, 0, 0, 255}));
}

TEST_F(Render, RasterisesTextsAtTheScreensResolutionInTheirAlignedBox) {
    const TextStyle style{.width = 100, .align = Align::right, .color = {0, 0, 255}};
    // Right alignment puts the text at x 170 to 200 and y 50 to 60. At two pixels a unit that is
    // columns 340 to 399 and rows 100 to 119, whose opposite corners are sampled below.
    Node label = stage.text("abc", {100, 50}, style);  // a box from x 100 to 200; the text 30 wide at its right
    Canvas canvas = draw(960, 640);
    EXPECT_EQ(canvas.pixel(2 * 170, 2 * 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(canvas.pixel(2 * 200 - 1, 2 * 60 - 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(canvas.pixel(2 * 170 - 1, 2 * 50), blank);
    label.moveTo(20, 20).setAlpha(0.5);
    draw(960, 640);
    EXPECT_EQ(text.scales, std::vector<double>{2}) << "a text that only moves is drawn from what was kept";
    // New wording needs a new bitmap at scale 2, and the smaller canvas after it needs one at
    // scale 1, which makes the three scales recorded.
    label.setText("abcd");
    draw(960, 640);
    draw(480, 320);
    EXPECT_EQ(text.scales, (std::vector<double>{2, 2, 1}));
}

}  // namespace
}  // namespace peakhaven
