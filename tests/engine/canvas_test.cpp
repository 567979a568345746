// The compositor's pixels: blends, alpha and tint, anti-aliased coverage, and sampling when scaling.
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace peakhaven {
namespace {

// The pixel is packed as given, with no multiplication by its alpha.
Bitmap solid(int width, int height, Rgba pixel) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), packPixel(pixel))};
}

// Compares channel by channel with expectations, so one wrong pixel reports all its wrong channels
// at once. The tolerance leaves room for rounding.
void expectNear(Rgba actual, Rgba expected, int tolerance, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

// The sum of every pixel's alpha, in whole pixels: the area a shape covers.
double coveredArea(const Canvas& canvas) {
    double sum = 0;
    // A half-covered pixel adds about 0.5, so smoothed edges count by their share. The canvas must
    // start at alpha 0, or its background would be counted as well.
    for (const std::uint32_t p : canvas.bitmap().pixels) sum += unpackPixel(p).a / 255.0;
    return sum;
}

// One row of the blend table: the pixel already on the canvas, how the picture is drawn over it,
// and the result.
struct BlendCase {
    std::string name;
    Blend blend;
    double alpha;
    Color tint;
    Rgba under;
    Rgba expected;
};

TEST(Canvas, BlendsAPictureByItsModeAlphaAndTint) {
    constexpr Rgba under{200, 100, 50, 255};
    // The picture is (100, 200, 250). Screen gives red 200 + 100 - 200 * 100 / 255, about 222;
    // multiply gives 200 * 100 / 255, about 78, and at half alpha lands midway between 200 and 78,
    // at 139. The tint scales the picture first: green becomes 200 * 128 / 255, about 100. Over a
    // clear pixel at half alpha red is 50, not 100, because the canvas holds colours already
    // multiplied by their alpha.
    const std::vector<BlendCase> cases = {
        {"normal, opaque", Blend::normal, 1, white, under, {100, 200, 250, 255}},
        {"normal, half", Blend::normal, 0.5, white, under, {150, 150, 150, 255}},
        {"normal, half over clear", Blend::normal, 0.5, white, {}, {50, 100, 125, 128}},
        {"add, half", Blend::add, 0.5, white, under, {250, 200, 175, 255}},
        {"add saturates", Blend::add, 1, white, under, {255, 255, 255, 255}},
        {"screen", Blend::screen, 1, white, under, {222, 222, 251, 255}},
        {"screen, half", Blend::screen, 0.5, white, under, {211, 161, 151, 255}},
        {"multiply", Blend::multiply, 1, white, under, {78, 78, 49, 255}},
        {"multiply, half", Blend::multiply, 0.5, white, under, {139, 89, 50, 255}},
        {"tint", Blend::normal, 1, {255, 128, 0}, under, {100, 100, 0, 255}},
    };
    const Bitmap picture = solid(1, 1, {100, 200, 250, 255});
    for (const BlendCase& c : cases) {
        Canvas canvas(1, 1);
        // Lays the under colour on a fresh, clear canvas, which leaves it unchanged. The row with
        // an empty under colour stays clear.
        canvas.draw(solid(1, 1, c.under), {});
        canvas.draw(picture, {}, {.alpha = c.alpha, .tint = c.tint, .blend = c.blend});
        expectNear(canvas.pixel(0, 0), c.expected, 2, c.name);
    }
}

struct ShapeCase {
    std::string name;
    double angle;  // degrees
    bool ellipse;
    double stroke;  // 0 fills
    double area;    // in pixels
};

TEST(Canvas, ShapesCoverTheirAreaWithSmoothEdgesAtAnyAngle) {
    constexpr double pi = std::numbers::pi;
    // A stroke straddles the edge of its box. Two wide on a 20 by 20 box, it reaches one pixel out
    // and one in, so it covers 22 * 22 - 18 * 18 = 160 pixels. The circle of radius 10 likewise
    // leaves a ring between radii 9 and 11.
    const std::vector<ShapeCase> cases = {
        {"rect", 0, false, 0, 400},
        {"rect turned 30 degrees", 30, false, 0, 400},
        {"rect turned 45 degrees", 45, false, 0, 400},
        {"rect stroke", 0, false, 2, 22 * 22 - 18 * 18},
        {"turned rect stroke", 45, false, 2, 22 * 22 - 18 * 18},
        {"circle", 0, true, 0, pi * 100},
        {"circle stroke", 0, true, 2, pi * (11 * 11 - 9 * 9)},
    };
    for (const ShapeCase& c : cases) {
        Canvas canvas(100, 100);
        // Alpha 0 everywhere, so that the alpha summed afterwards comes from the shape alone.
        canvas.clear(black, 0);
        // A 20 by 20 box centred on (50, 50), turned about its centre.
        const double turn = c.angle * pi / 180;
        // The fields a, b, c, d, tx, ty map (x, y) to (a x + c y + tx, b x + d y + ty). The box is
        // centred on its own origin, so it turns in place and then moves to (50, 50).
        const Transform place{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 50, 50};
        const Area box{-10, -10, 20, 20};
        if (c.stroke > 0) {
            c.ellipse ? canvas.strokeEllipse(box, c.stroke, place, white)
                      : canvas.strokeRect(box, c.stroke, place, white);
        } else {
            c.ellipse ? canvas.fillEllipse(box, place, white) : canvas.fillRect(box, place, white);
        }
        EXPECT_NEAR(coveredArea(canvas), c.area, c.area * 0.02) << c.name;
        int partial = 0;
        // Each comparison adds 0 or 1, which counts the pixels that are neither clear nor fully
        // covered.
        for (const std::uint32_t p : canvas.bitmap().pixels) partial += unpackPixel(p).a > 0 && unpackPixel(p).a < 255;
        // The upright rects are left out: their edges fall on whole pixels, at 40 and 60 or,
        // stroked, at 39, 41, 59 and 61, so they need no partial coverage.
        if (c.angle != 0 || c.ellipse) {
            EXPECT_GT(partial, 0) << c.name << ": edges are smoothed";
        }
    }
}

TEST(Canvas, ATurnedRectLeavesTheCornersOfItsBoundingBoxClear) {
    Canvas canvas(100, 100);
    canvas.clear(black, 0);
    // Both the sine and the cosine of 45 degrees. The turned square becomes a diamond whose points
    // lie 14.14 from the centre, so its right point is at x 64.14: pixel 62 is inside and 65 is
    // outside.
    const double s = std::sqrt(0.5);
    canvas.fillRect({-10, -10, 20, 20}, {s, s, -s, s, 50, 50}, white);
    EXPECT_EQ(canvas.pixel(50, 50).a, 255);
    EXPECT_EQ(canvas.pixel(62, 50).a, 255);  // inside the diamond, near its right point
    EXPECT_EQ(canvas.pixel(41, 41).a, 0);    // inside the upright box, outside the diamond
    EXPECT_EQ(canvas.pixel(65, 50).a, 0);
}

// Pixel centres map back to source positions -0.25, 0.25, 0.75 and 1.25. The outer two lie beyond
// the source centres and take the edge value; the inner two mix, 255 * 0.25 being about 64. In the
// second row the same mix happens downwards too: 0.75 * 64 + 0.25 * 191 is about 96. Alpha stays
// 255 at the border because the edge is held rather than blended with clear.
TEST(Canvas, ScalesBilinearlyWithEdgesHeld) {
    constexpr Rgba k{0, 0, 0, 255}, w{255, 255, 255, 255};
    const Bitmap checks{2, 2, {packPixel(k), packPixel(w), packPixel(w), packPixel(k)}};
    Canvas canvas(4, 4);
    canvas.draw(checks, {2, 0, 0, 2, 0, 0});
    const int expected[4][4] = {{0, 64, 191, 255}, {64, 96, 159, 191}, {191, 159, 96, 64}, {255, 191, 64, 0}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const auto v = static_cast<std::uint8_t>(expected[y][x]);
            expectNear(canvas.pixel(x, y), {v, v, v, 255}, 2, "pixel " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

TEST(Canvas, QuarterAndHalfTurnsMovePixelsWithoutBlurringThem) {
    Bitmap picture{9, 6, {}};
    for (int i = 0; i < 9 * 6; ++i) {
        // 37 is odd, so its multiples differ modulo 256 for all 54 pixels. Together with the
        // uneven 9 by 6 size, this exposes a swapped axis or a mirrored picture.
        const auto v = static_cast<std::uint8_t>(i * 37 % 256);
        picture.pixels.push_back(packPixel({v, static_cast<std::uint8_t>(255 - v), 40, 255}));
    }
    struct Case {
        std::string name;
        Transform place;
        int (*x)(int i, int j);  // where source pixel (i, j) lands
        int (*y)(int i, int j);
    };
    // The quarter turn sends y to 12 - y across. Source row j spans j to j + 1, so it fills the
    // span from 11 - j to 12 - j, which is column 11 - j. The half turn loses one in the same way
    // on both axes.
    const std::vector<Case> cases = {
        {"quarter turn", {0, 1, -1, 0, 12, 3}, [](int, int j) { return 11 - j; }, [](int i, int) { return 3 + i; }},
        {"half turn", {-1, 0, 0, -1, 14, 13}, [](int i, int) { return 13 - i; }, [](int, int j) { return 12 - j; }},
    };
    for (const Case& c : cases) {
        Canvas canvas(16, 16);
        canvas.draw(picture, c.place);
        for (int j = 0; j < 6; ++j) {
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(canvas.pixel(c.x(i, j), c.y(i, j)),
                          unpackPixel(picture.pixels[static_cast<std::size_t>(j * 9 + i)]))
                    << c.name << ", pixel " << i << "," << j;
            }
        }
        // The picture is opaque, so a total of exactly 54 also rules out stray or partly covered
        // pixels around the copy.
        EXPECT_NEAR(coveredArea(canvas), 9 * 6, 1e-9) << c.name;
    }
}

TEST(Canvas, ShrinkingAveragesInsteadOfSkippingPixels) {
    // One-pixel stripes: sampled without a reduction step, a shrunk picture would show some stripes and drop
    // the others.
    Bitmap stripes = solid(64, 64, {0, 0, 0, 255});
    for (int y = 0; y < 64; ++y) {
        // Every other column is white, so the true average is 127.5 at any scale. All bits set is
        // opaque white whatever the channel order.
        for (int x = 1; x < 64; x += 2) stripes.pixels[static_cast<std::size_t>(y) * 64 + x] = 0xffffffffU;
    }
    for (const double scale : {0.5, 0.3, 0.25, 0.1}) {
        // Truncates: 64 * 0.3 = 19.2 becomes 19. The shrunk picture is then at least as wide as
        // the canvas, so no column is darkened by a partly covered edge.
        const int size = static_cast<int>(64 * scale);
        Canvas canvas(size, size);
        canvas.draw(stripes, {scale, 0, 0, scale, 0, 0});
        const int middle = size / 2;
        for (int x = 0; x < size; ++x) {
            EXPECT_NEAR(canvas.pixel(x, middle).r, 128, 12) << "scale " << scale << ", column " << x;
        }
    }
}

TEST(Canvas, ClipsWhatFallsOutside) {
    const Bitmap big = solid(300, 300, {255, 255, 255, 255});
    const double s = std::sqrt(0.5);
    // Each placement starts far outside the 40 by 30 canvas yet covers its middle: one by whole
    // pixels, one scaled with a fractional offset, one turned 45 degrees.
    for (const Transform& place : {Transform{1, 0, 0, 1, -100, -120}, Transform{1.5, 0, 0, 1.5, -100.5, -120.25},
                                   Transform{s, s, -s, s, 10, -200}}) {
        Canvas canvas(40, 30);
        canvas.draw(big, place);
        EXPECT_EQ(canvas.pixel(20, 15), (Rgba{255, 255, 255, 255}));
    }
    Canvas canvas(40, 30);
    // Overlaps just the bottom right 5 by 5 pixels, so the pixels on either side of the picture's
    // corner show where it begins.
    canvas.draw(big, {1, 0, 0, 1, 35, 25});
    EXPECT_EQ(canvas.pixel(34, 24).a, 0);
    EXPECT_EQ(canvas.pixel(39, 29).a, 255);
}

}  // namespace
}  // namespace peakhaven
