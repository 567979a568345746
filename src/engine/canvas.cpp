#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace peakhaven {

namespace {

constexpr std::uint32_t lowLanes = 0x00ff00ffU;  // red and blue: two channels a multiply can carry at once

// a * b / 255, rounded, for channels.
constexpr std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel times k / 256, k from 0 to 256.
constexpr std::uint32_t scaled(std::uint32_t p, std::uint32_t k) {
    const std::uint32_t rb = ((p & lowLanes) * k >> 8) & lowLanes;
    const std::uint32_t ga = ((p >> 8) & lowLanes) * k & ~lowLanes;
    return rb | ga;
}

// From p towards q by w / 256, w from 0 to 256.
constexpr std::uint32_t mix(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = (((p & lowLanes) * v + (q & lowLanes) * w) >> 8) & lowLanes;
    const std::uint32_t ga = (((p >> 8) & lowLanes) * v + ((q >> 8) & lowLanes) * w) & ~lowLanes;
    return rb | ga;
}

// Channel by channel, stopping at 255.
constexpr std::uint32_t addSaturated(std::uint32_t p, std::uint32_t q) {
    std::uint32_t rb = (p & lowLanes) + (q & lowLanes);
    std::uint32_t ga = ((p >> 8) & lowLanes) + ((q >> 8) & lowLanes);
    rb = (rb | (0x01000100U - ((rb >> 8) & 0x00010001U))) & lowLanes;
    ga = (ga | (0x01000100U - ((ga >> 8) & 0x00010001U))) & lowLanes;
    return rb | ga << 8;
}

constexpr std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xffU; }

constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

std::uint32_t screen(std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t cs = channel(s, shift), cd = channel(d, shift);
        out |= (cs + cd - mul255(cs, cd)) << shift;
    }
    return out;
}

std::uint32_t multiply(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = channel(s, 24), da = channel(d, 24);
    std::uint32_t out = (sa + da - mul255(sa, da)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t cs = channel(s, shift), cd = channel(d, shift);
        // Where either side is clear the other shows through as it is.
        const std::uint32_t c = mul255(cs, cd) + mul255(cs, 255 - da) + mul255(cd, 255 - sa);
        out |= std::min<std::uint32_t>(c, 255) << shift;
    }
    return out;
}

void blendRow(std::uint32_t* dst, const std::uint32_t* src, int count, Blend blend) {
    switch (blend) {
        case Blend::normal:
            // Without a branch: an opaque source leaves nothing of what was under it, a clear one all of it.
            for (int i = 0; i < count; ++i) dst[i] = addSaturated(src[i], scaled(dst[i], 256 - (src[i] >> 24)));
            return;
        case Blend::add:
            for (int i = 0; i < count; ++i) {
                if (src[i] != 0) dst[i] = addSaturated(src[i], dst[i]);
            }
            return;
        case Blend::screen:
            for (int i = 0; i < count; ++i) {
                if (src[i] != 0) dst[i] = screen(src[i], dst[i]);
            }
            return;
        case Blend::multiply:
            for (int i = 0; i < count; ++i) {
                if (src[i] != 0) dst[i] = multiply(src[i], dst[i]);
            }
            return;
    }
}

void tintRow(std::uint32_t* pixels, int count, Color tint) {
    if (tint == white) return;
    // 255 becomes 256 so that a full channel multiplies exactly.
    const std::uint32_t r = tint.r + (tint.r >> 7U), g = tint.g + (tint.g >> 7U), b = tint.b + (tint.b >> 7U);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        pixels[i] = pack(channel(p, 0) * r >> 8, channel(p, 8) * g >> 8, channel(p, 16) * b >> 8, channel(p, 24));
    }
}

std::uint32_t alphaWeight(double alpha) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A part from 0 to 1 as a weight from 0 to 256. Rounded by hand, as it is never negative and runs for every pixel
// of an edge.
std::uint32_t weight(double part) {
    return static_cast<std::uint32_t>(clamp01(part) * 256 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

int floorToInt(double v) {
    const int whole = static_cast<int>(v);
    return whole - (v < whole ? 1 : 0);
}

bool nearZero(double v) { return std::abs(v) < 1e-9; }

// Where the canvas sees a box of a frame. `inverse` takes canvas points into the frame; gx and gy are how many
// frame units one canvas pixel spans across the box's vertical and horizontal edges, so that a distance in the
// frame divided by them is a distance in canvas pixels.
struct BoxView {
    BoxView(const Area& frameBox, const Transform& toFrame)
        : box(frameBox),
          inverse(toFrame),
          gx(std::hypot(toFrame.a, toFrame.c)),
          gy(std::hypot(toFrame.b, toFrame.d)),
          perGx(1 / gx),
          perGy(1 / gy) {}

    // The part of a canvas pixel, given by its centre's place in the frame, that lies inside the box: exact for
    // edges along the canvas axes, and a close estimate for turned ones.
    [[nodiscard]] double coverage(Point p) const {
        const double left = (p.x - box.left) * perGx, right = (box.left + box.width - p.x) * perGx;
        const double top = (p.y - box.top) * perGy, bottom = (box.top + box.height - p.y) * perGy;
        const double across = clamp01(left + 0.5) + clamp01(right + 0.5) - 1;
        const double down = clamp01(top + 0.5) + clamp01(bottom + 0.5) - 1;
        return across > 0 && down > 0 ? across * down : 0;
    }

    // The pixels of canvas row y that the box may touch, as [begin, end) within [0, width).
    [[nodiscard]] std::pair<int, int> span(int y, int width) const {
        const double yc = y + 0.5;
        double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
        // slope * X + offset must lie within [low, high], X being a pixel centre of the row.
        const auto within = [&](double slope, double offset, double low, double high) {
            if (nearZero(slope)) {
                if (offset < low || offset > high) lo = hi = 0;
                return;
            }
            double from = (low - offset) / slope, to = (high - offset) / slope;
            if (from > to) std::swap(from, to);
            lo = std::max(lo, from);
            hi = std::min(hi, to);
        };
        within(inverse.a, inverse.c * yc + inverse.tx, box.left - gx / 2, box.left + box.width + gx / 2);
        within(inverse.b, inverse.d * yc + inverse.ty, box.top - gy / 2, box.top + box.height + gy / 2);
        if (!(lo < hi)) return {0, 0};
        const int begin = static_cast<int>(std::max(0.0, std::ceil(lo - 0.5)));
        const int end = static_cast<int>(std::min(static_cast<double>(width), std::floor(hi - 0.5) + 1));
        return {begin, std::max(begin, end)};
    }

    Area box;
    Transform inverse;
    double gx;
    double gy;
    double perGx;
    double perGy;
};

// The ellipse that fills a box of a frame, as the canvas sees it. A pixel's part inside it follows from its
// distance to the outline in canvas pixels, estimated from how fast the ellipse's equation changes there; pixels
// clearly inside or outside skip the estimate.
struct EllipseView {
    explicit EllipseView(const BoxView& view)
        : inverse(view.inverse),
          rx(view.box.width / 2),
          ry(view.box.height / 2),
          cx(view.box.left + rx),
          cy(view.box.top + ry) {
        if (rx <= 0 || ry <= 0) return;
        // How fast the unit-circle coordinates change a canvas pixel, which bounds how fast the radius does.
        const double fastest = std::sqrt((inverse.a * inverse.a + inverse.c * inverse.c) / (rx * rx) +
                                         (inverse.b * inverse.b + inverse.d * inverse.d) / (ry * ry));
        const double inner = std::max(0.0, 1 - fastest / 2), outer = 1 + fastest / 2;
        innerSquared = inner * inner;
        outerSquared = outer * outer;
    }

    [[nodiscard]] double coverage(Point p) const {
        if (rx <= 0 || ry <= 0) return 0;
        const double qx = (p.x - cx) / rx, qy = (p.y - cy) / ry;
        const double squared = qx * qx + qy * qy;
        if (squared <= innerSquared) return 1;
        if (squared >= outerSquared) return 0;
        const double r = std::sqrt(squared);
        const double gradX = (qx / rx * inverse.a + qy / ry * inverse.b) / r;
        const double gradY = (qx / rx * inverse.c + qy / ry * inverse.d) / r;
        const double distance = (r - 1) / std::sqrt(gradX * gradX + gradY * gradY);
        return clamp01(0.5 - distance);
    }

    Transform inverse;
    double rx;
    double ry;
    double cx;
    double cy;
    double innerSquared = 0;
    double outerSquared = 0;
};

Area grown(const Area& box, double by) {
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

// Rows [first, last) of a canvas of `height` that a frame box may touch.
std::pair<int, int> rowsOf(const Area& box, const Transform& toCanvas, int height) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const Point corner :
         {Point{box.left, box.top}, Point{box.left + box.width, box.top}, Point{box.left, box.top + box.height},
          Point{box.left + box.width, box.top + box.height}}) {
        const double y = toCanvas.apply(corner).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const int first = static_cast<int>(std::max(0.0, std::floor(top - 1)));
    const int last = static_cast<int>(std::min(static_cast<double>(height), std::ceil(bottom + 1)));
    return {first, std::max(first, last)};
}

// How many source pixels to average into one along an axis that shows `canvasPerSource` canvas pixels for each
// source pixel: a power of two that leaves between one and two source pixels a canvas pixel, where bilinear
// sampling still uses every source pixel.
int reduction(double canvasPerSource) {
    int factor = 1;
    while (canvasPerSource > 0 && canvasPerSource * factor * 2 <= 1 + 1e-9 && factor < (1 << 14)) factor *= 2;
    return factor;
}

Bitmap reduced(const Bitmap& picture, int fx, int fy) {
    Bitmap out;
    out.width = (picture.width + fx - 1) / fx;
    out.height = (picture.height + fy - 1) / fy;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const int y0 = y * fy, y1 = std::min(picture.height, y0 + fy);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * fx, x1 = std::min(picture.width, x0 + fx);
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(sy) * picture.width];
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < 4; ++c) sum[c] += channel(row[sx], 8 * c);
                }
            }
            const auto count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                pack((sum[0] + count / 2) / count, (sum[1] + count / 2) / count, (sum[2] + count / 2) / count,
                     (sum[3] + count / 2) / count);
        }
    }
    return out;
}

// A source texel coordinate split into the two neighbours to mix and the weight of the second, clamped at the
// picture's edges.
struct Tap {
    int first;
    int second;
    std::uint32_t weight;  // 0 to 256
};

Tap tapAt(double u, int size) {
    const double t = u - 0.5;
    const int first = floorToInt(t);
    const auto w = static_cast<std::uint32_t>((t - first) * 256 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), w};
}

std::uint32_t sample(const Bitmap& picture, Point p) {
    const Tap x = tapAt(p.x, picture.width), y = tapAt(p.y, picture.height);
    const std::uint32_t* row0 = &picture.pixels[static_cast<std::size_t>(y.first) * picture.width];
    const std::uint32_t* row1 = &picture.pixels[static_cast<std::size_t>(y.second) * picture.width];
    return mix(mix(row0[x.first], row0[x.second], x.weight), mix(row1[x.first], row1[x.second], x.weight), y.weight);
}

bool nearWhole(double v) { return std::abs(v - std::round(v)) < 1e-3; }

// Sprites are mostly clear around what they show: rows with nothing in them are not drawn at all.
bool allClear(const std::uint32_t* row, int from, int to) {
    return std::all_of(row + from, row + to, [](std::uint32_t p) { return p == 0; });
}

}  // namespace

std::uint32_t premultiplied(Color color, double alpha) {
    const auto a = static_cast<std::uint32_t>(std::lround(clamp01(alpha) * 255));
    return pack(mul255(color.r, a), mul255(color.g, a), mul255(color.b, a), a);
}

void Canvas::resize(int width, int height) {
    target_.width = std::max(0, width);
    target_.height = std::max(0, height);
    target_.pixels.assign(static_cast<std::size_t>(target_.width) * static_cast<std::size_t>(target_.height), 0);
    row_.assign(static_cast<std::size_t>(target_.width), 0);
}

Rgba Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) return {};
    return unpackPixel(target_.pixels[static_cast<std::size_t>(y) * target_.width + x]);
}

void Canvas::clear(Color color, double alpha) { std::ranges::fill(target_.pixels, premultiplied(color, alpha)); }

void Canvas::finishRow(int y, int begin, int end, const Paint& paint) {
    if (begin >= end) return;
    tintRow(&row_[begin], end - begin, paint.tint);
    blendRow(&target_.pixels[static_cast<std::size_t>(y) * target_.width + begin], &row_[begin], end - begin,
             paint.blend);
}

void Canvas::draw(const Bitmap& picture, const Transform& toCanvas, const Paint& paint) {
    if (picture.empty() || target_.empty() || paint.alpha <= 0) return;
    if (picture.pixels.size() < static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return;
    }
    const int fx = reduction(std::hypot(toCanvas.a, toCanvas.b));
    const int fy = reduction(std::hypot(toCanvas.c, toCanvas.d));
    if (fx > 1 || fy > 1) {
        const Bitmap smaller = reduced(picture, fx, fy);
        // The smaller picture covers exactly the frame of the whole one.
        const Transform stretch{static_cast<double>(picture.width) / smaller.width,   0, 0,
                                static_cast<double>(picture.height) / smaller.height, 0, 0};
        draw(smaller, stretch.then(toCanvas), paint);
        return;
    }
    const bool upright = nearZero(toCanvas.b) && nearZero(toCanvas.c) && toCanvas.a > 0 && toCanvas.d > 0;
    if (upright && std::abs(toCanvas.a - 1) < 1e-9 && std::abs(toCanvas.d - 1) < 1e-9 && nearWhole(toCanvas.tx) &&
        nearWhole(toCanvas.ty)) {
        drawCopy(picture, static_cast<int>(std::lround(toCanvas.tx)), static_cast<int>(std::lround(toCanvas.ty)),
                 paint);
    } else if (upright) {
        drawAxisAligned(picture, toCanvas, paint);
    } else {
        drawTurned(picture, toCanvas, paint);
    }
}

void Canvas::drawCopy(const Bitmap& picture, int left, int top, const Paint& paint) {
    const int x0 = std::max(0, left), x1 = std::min(target_.width, left + picture.width);
    const int y0 = std::max(0, top), y1 = std::min(target_.height, top + picture.height);
    if (x0 >= x1) return;
    const std::uint32_t k = alphaWeight(paint.alpha);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* src = &picture.pixels[static_cast<std::size_t>(y - top) * picture.width + (x0 - left)];
        if (allClear(src, 0, x1 - x0)) continue;
        if (k == 256) {
            std::memcpy(&row_[x0], src, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        } else {
            for (int x = x0; x < x1; ++x) row_[x] = scaled(src[x - x0], k);
        }
        finishRow(y, x0, x1, paint);
    }
}

void Canvas::drawAxisAligned(const Bitmap& picture, const Transform& toCanvas, const Paint& paint) {
    const double left = toCanvas.tx, right = toCanvas.tx + toCanvas.a * picture.width;
    const double top = toCanvas.ty, bottom = toCanvas.ty + toCanvas.d * picture.height;
    const int x0 = static_cast<int>(std::max(0.0, std::floor(left)));
    const int x1 = static_cast<int>(std::min(static_cast<double>(target_.width), std::ceil(right)));
    const int y0 = static_cast<int>(std::max(0.0, std::floor(top)));
    const int y1 = static_cast<int>(std::min(static_cast<double>(target_.height), std::ceil(bottom)));
    if (x0 >= x1 || y0 >= y1) return;

    // The columns are the same on every row: look them up once.
    struct Column {
        Tap tap;
        std::uint32_t cover;
    };
    std::vector<Column> columns(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const double inside = std::min(x + 1.0, right) - std::max(static_cast<double>(x), left);
        columns[x - x0] = {tapAt((x + 0.5 - left) / toCanvas.a, picture.width), weight(inside)};
    }
    const int firstColumn = columns.front().tap.first, lastColumn = columns.back().tap.second;
    // Each row mixes its two source rows once, over the columns it uses; then every canvas pixel mixes two
    // neighbours of that.
    std::vector<std::uint32_t> between(static_cast<std::size_t>(picture.width));
    enum class Seen : std::uint8_t { unknown, clear, shown };
    std::vector<Seen> rows(static_cast<std::size_t>(picture.height), Seen::unknown);
    const auto clearRow = [&](int row) {
        Seen& seen = rows[static_cast<std::size_t>(row)];
        if (seen == Seen::unknown) {
            const std::uint32_t* pixels = &picture.pixels[static_cast<std::size_t>(row) * picture.width];
            seen = allClear(pixels, firstColumn, lastColumn + 1) ? Seen::clear : Seen::shown;
        }
        return seen == Seen::clear;
    };
    const std::uint32_t k = alphaWeight(paint.alpha);
    for (int y = y0; y < y1; ++y) {
        const double inside = std::min(y + 1.0, bottom) - std::max(static_cast<double>(y), top);
        const std::uint32_t rowWeight = weight(inside) * k >> 8;
        const Tap tap = tapAt((y + 0.5 - top) / toCanvas.d, picture.height);
        if (clearRow(tap.first) && (tap.weight == 0 || clearRow(tap.second))) continue;
        const std::uint32_t* row0 = &picture.pixels[static_cast<std::size_t>(tap.first) * picture.width];
        const std::uint32_t* row1 = &picture.pixels[static_cast<std::size_t>(tap.second) * picture.width];
        const std::uint32_t* source = row0;
        if (tap.weight != 0 && tap.first != tap.second) {
            for (int i = firstColumn; i <= lastColumn; ++i) between[i] = mix(row0[i], row1[i], tap.weight);
            source = between.data();
        }
        for (int x = x0; x < x1; ++x) {
            const Column& c = columns[x - x0];
            const std::uint32_t p = mix(source[c.tap.first], source[c.tap.second], c.tap.weight);
            const std::uint32_t cover = c.cover * rowWeight >> 8;
            row_[x] = cover == 256 ? p : scaled(p, cover);
        }
        finishRow(y, x0, x1, paint);
    }
}

void Canvas::drawTurned(const Bitmap& picture, const Transform& toCanvas, const Paint& paint) {
    const auto toPicture = toCanvas.inverse();
    if (!toPicture) return;
    const Area box{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    const BoxView view(box, *toPicture);
    // Inside this smaller box a pixel is wholly covered and its four source pixels all lie within the picture,
    // so it is sampled in fixed point without clamping. The margin allows for a span's own widening by half a
    // pixel and for the fixed point's drift along a row.
    const double marginX = std::max(0.5, view.gx / 2) + view.gx / 2 + 0.05;
    const double marginY = std::max(0.5, view.gy / 2) + view.gy / 2 + 0.05;
    const Area core{marginX, marginY, box.width - 2 * marginX, box.height - 2 * marginY};
    const std::optional<BoxView> inner =
        core.width > 0 && core.height > 0 ? std::optional<BoxView>{BoxView(core, *toPicture)} : std::nullopt;
    constexpr double unit = 65536;  // fixed point: 16 bits of fraction
    const auto stepX = static_cast<std::int64_t>(std::llround(toPicture->a * unit));
    const auto stepY = static_cast<std::int64_t>(std::llround(toPicture->b * unit));

    const auto [first, last] = rowsOf(box, toCanvas, target_.height);
    const std::uint32_t k = alphaWeight(paint.alpha);
    for (int y = first; y < last; ++y) {
        const auto [begin, end] = view.span(y, target_.width);
        auto [coreBegin, coreEnd] = inner ? inner->span(y, target_.width) : std::pair{0, 0};
        coreBegin = std::clamp(coreBegin, begin, end);
        coreEnd = std::clamp(coreEnd, coreBegin, end);
        const auto edge = [&](int from, int to) {
            Point p = toPicture->apply({from + 0.5, y + 0.5});
            for (int x = from; x < to; ++x, p.x += toPicture->a, p.y += toPicture->b) {
                const std::uint32_t cover = weight(view.coverage(p)) * k >> 8;
                row_[x] = cover == 0 ? 0 : scaled(sample(picture, p), cover);
            }
        };
        edge(begin, coreBegin);
        if (coreBegin < coreEnd) {
            const Point p = toPicture->apply({coreBegin + 0.5, y + 0.5});
            auto u = static_cast<std::int64_t>(std::llround((p.x - 0.5) * unit));
            auto v = static_cast<std::int64_t>(std::llround((p.y - 0.5) * unit));
            for (int x = coreBegin; x < coreEnd; ++x, u += stepX, v += stepY) {
                const auto column = static_cast<std::size_t>(u >> 16), line = static_cast<std::size_t>(v >> 16);
                const auto wx = static_cast<std::uint32_t>((u >> 8) & 0xff),
                           wy = static_cast<std::uint32_t>((v >> 8) & 0xff);
                const std::uint32_t* top = &picture.pixels[line * picture.width + column];
                const std::uint32_t* bottom = top + picture.width;
                const std::uint32_t sampled = mix(mix(top[0], top[1], wx), mix(bottom[0], bottom[1], wx), wy);
                row_[x] = k == 256 ? sampled : scaled(sampled, k);
            }
        }
        edge(coreEnd, end);
        finishRow(y, begin, end, paint);
    }
}

void Canvas::fillShape(Shape shape, const Area& outer, const Area* inner, const Transform& toCanvas, Color color,
                       const Paint& paint) {
    if (target_.empty() || paint.alpha <= 0 || outer.width <= 0 || outer.height <= 0) return;
    if (shape == Shape::rect && nearZero(toCanvas.b) && nearZero(toCanvas.c)) {
        fillUprightRect(outer, inner, toCanvas, color, paint);
        return;
    }
    const auto toFrame = toCanvas.inverse();
    if (!toFrame) return;
    const BoxView view(outer, *toFrame);
    const EllipseView round(view);
    std::optional<BoxView> hole;
    std::optional<EllipseView> roundHole;
    if (inner != nullptr && inner->width > 0 && inner->height > 0) {
        hole.emplace(*inner, *toFrame);
        roundHole.emplace(*hole);
    }
    const auto coverage = [shape](const BoxView& box, const EllipseView& ellipse, Point p) {
        return shape == Shape::rect ? box.coverage(p) : ellipse.coverage(p);
    };
    const std::uint32_t solid = pack(color.r, color.g, color.b, 255);
    const std::uint32_t k = alphaWeight(paint.alpha);
    const auto [first, last] = rowsOf(outer, toCanvas, target_.height);
    for (int y = first; y < last; ++y) {
        const auto [begin, end] = view.span(y, target_.width);
        Point p = toFrame->apply({begin + 0.5, y + 0.5});
        for (int x = begin; x < end; ++x, p.x += toFrame->a, p.y += toFrame->b) {
            double cover = coverage(view, round, p);
            if (hole && cover > 0) cover = std::max(0.0, cover - coverage(*hole, *roundHole, p));
            row_[x] = scaled(solid, weight(cover) * k >> 8);
        }
        finishRow(y, begin, end, paint);
    }
}

void Canvas::fillUprightRect(const Area& outer, const Area* inner, const Transform& toCanvas, Color color,
                             const Paint& paint) {
    // Upright, a rectangle covers each pixel by its column's part times its row's: the whole screen of a fade
    // costs no more than a copy.
    struct Edges {
        double left, right, top, bottom;
    };
    const auto edgesOf = [&toCanvas](const Area& box) {
        const Point a = toCanvas.apply({box.left, box.top});
        const Point b = toCanvas.apply({box.left + box.width, box.top + box.height});
        return Edges{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    };
    const auto overlap = [](int at, double from, double to) {
        return clamp01(std::min(at + 1.0, to) - std::max(static_cast<double>(at), from));
    };
    const Edges out = edgesOf(outer);
    const bool holed = inner != nullptr && inner->width > 0 && inner->height > 0;
    const Edges in = holed ? edgesOf(*inner) : Edges{0, 0, 0, 0};
    const int x0 = static_cast<int>(std::max(0.0, std::floor(out.left)));
    const int x1 = static_cast<int>(std::min(static_cast<double>(target_.width), std::ceil(out.right)));
    const int y0 = static_cast<int>(std::max(0.0, std::floor(out.top)));
    const int y1 = static_cast<int>(std::min(static_cast<double>(target_.height), std::ceil(out.bottom)));
    if (x0 >= x1 || y0 >= y1) return;
    // Weights from 0 to 256 a column and a row; a pixel's is their product.
    std::vector<std::uint32_t> across(static_cast<std::size_t>(x1 - x0)), holeAcross(across.size(), 0);
    for (int x = x0; x < x1; ++x) {
        across[x - x0] = weight(overlap(x, out.left, out.right));
        if (holed) holeAcross[x - x0] = weight(overlap(x, in.left, in.right));
    }
    const std::uint32_t solid = pack(color.r, color.g, color.b, 255);
    const std::uint32_t k = alphaWeight(paint.alpha);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t down = weight(overlap(y, out.top, out.bottom));
        const std::uint32_t holeDown = holed ? weight(overlap(y, in.top, in.bottom)) : 0;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t cover = (across[x - x0] * down - holeAcross[x - x0] * holeDown) >> 8;
            row_[x] = scaled(solid, cover * k >> 8);
        }
        finishRow(y, x0, x1, paint);
    }
}

void Canvas::fillRect(const Area& box, const Transform& toCanvas, Color color, const Paint& paint) {
    fillShape(Shape::rect, box, nullptr, toCanvas, color, paint);
}

void Canvas::fillEllipse(const Area& box, const Transform& toCanvas, Color color, const Paint& paint) {
    fillShape(Shape::ellipse, box, nullptr, toCanvas, color, paint);
}

void Canvas::strokeRect(const Area& box, double width, const Transform& toCanvas, Color color, const Paint& paint) {
    if (width <= 0) return;
    const Area hole = grown(box, -width / 2);
    fillShape(Shape::rect, grown(box, width / 2), &hole, toCanvas, color, paint);
}

void Canvas::strokeEllipse(const Area& box, double width, const Transform& toCanvas, Color color, const Paint& paint) {
    if (width <= 0) return;
    const Area hole = grown(box, -width / 2);
    fillShape(Shape::ellipse, grown(box, width / 2), &hole, toCanvas, color, paint);
}

}  // namespace peakhaven
