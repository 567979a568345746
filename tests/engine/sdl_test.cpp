// The machine's backends: pictures in and out, text measuring, the mixer and the window, on SDL's dummy drivers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/image.h"
#include "engine/sdl/text.h"
#include "engine/sdl/window.h"
#include "platform/scratch.h"

namespace peakhaven {
namespace {

using scratch::ScratchFolder;

// SDL's dummy drivers, unless the run names others: the tests need neither a screen nor a sound card.
void useDummyDrivers() {
    // The last argument 0 keeps a value that is already set, so a run can name its own driver. SDL
    // reads the variable when it starts the subsystem, so this has to run before a window or the
    // mixer is opened.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// PNG stores straight alpha, so writing divides each colour by its alpha and reading multiplies it
// back. Both steps round, so colours may differ by 1 while alpha has to match exactly. The
// pictures cover opaque, half-transparent and wholly transparent pixels.
TEST(SdlImage, PngKeepsPremultipliedPixelsThroughARoundTrip) {
    ScratchFolder folder;
    const Bitmap picture{3,
                         2,
                         {premultiplied({255, 0, 0}), premultiplied({0, 128, 255}, 0.5), 0,
                          premultiplied({10, 20, 30}, 0.25), premultiplied(white), premultiplied({0, 255, 0}, 0.8)}};
    ASSERT_TRUE(writePng(picture, folder / "shot.png"));
    SdlImageDecoder decoder;
    const auto back = decoder.decode(folder / "shot.png");
    ASSERT_TRUE(back.has_value());
    // The size is asserted, not just expected, because the loop below indexes the decoded pixels
    // by the length of the original.
    ASSERT_EQ(back->width, 3);
    ASSERT_EQ(back->height, 2);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgba want = unpackPixel(picture.pixels[i]), got = unpackPixel(back->pixels[i]);
        EXPECT_EQ(got.a, want.a) << "pixel " << i;
        EXPECT_NEAR(got.r, want.r, 1) << "pixel " << i;
        EXPECT_NEAR(got.g, want.g, 1) << "pixel " << i;
        EXPECT_NEAR(got.b, want.b, 1) << "pixel " << i;
    }
}

TEST(SdlImage, DecodesJpegAndRefusesWhatIsNoPicture) {
    ScratchFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    // IMG_SaveJPG returns 0 on success.
    ASSERT_EQ(IMG_SaveJPG(surface, (folder / "photo.jpg").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // The name promises a PNG but the content is text, so the decoder has to refuse it by what it
    // holds.
    scratch::writeFile(folder / "notes.png", "not a picture");

    SdlImageDecoder decoder;
    const auto photo = decoder.decode(folder / "photo.jpg");
    ASSERT_TRUE(photo.has_value());
    // In a picture 8 wide, pixel 27 is row 3, column 3 (3 * 8 + 3), away from the edges. JPEG is
    // lossy, hence the tolerance of 4. It has no alpha channel, so the result must be fully
    // opaque.
    const Rgba p = unpackPixel(photo->pixels[27]);
    EXPECT_NEAR(p.r, 200, 4);
    EXPECT_NEAR(p.g, 100, 4);
    EXPECT_NEAR(p.b, 50, 4);
    EXPECT_EQ(p.a, 255);
    EXPECT_FALSE(decoder.decode(folder / "notes.png").has_value());
    EXPECT_FALSE(decoder.decode(folder / "nowhere.png").has_value());
}

// The members are built before SetUp runs, so the font check there sees a finished SdlText. A skip
// in SetUp also keeps the test body from running.
struct SdlTextTest : testing::Test {
    void SetUp() override {
        if (!text.hasFonts()) GTEST_SKIP() << "no font is installed";
    }
    // Must stay declared before text, whose initialiser uses its path.
    ScratchFolder folder;
    SdlText text{folder.path()};
};

TEST_F(SdlTextTest, MeasuresLinesAndWrapsAtTheWidth) {
    const TextStyle style{.font = "Passero One", .size = 14};
    const Size word = text.measure("Peakhaven", style);
    // The bounds are loose because the glyphs may come from different fonts: nine letters at size
    // 14 must take between 42 and 126 units, so a letter averages more than a third of the size
    // and less than the whole of it.
    EXPECT_GT(word.width, 14 * 3);
    EXPECT_LT(word.width, 14 * 9);
    EXPECT_GT(word.height, 14 * 0.9);
    EXPECT_LT(word.height, 14 * 2);
    // Height grows by exactly one line height for each line, with no extra gap between or around
    // them.
    EXPECT_DOUBLE_EQ(text.measure("Peakhaven\nPeakhaven", style).height, 2 * word.height);

    struct Case {
        std::string name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"words", "The owl looks down from the tower and sees the path up to the old mill"},
        {"Cyrillic", "Сова смотрит вниз с башни и видит тропу к старой мельнице"},
        {"Chinese, without spaces", "猫头鹰从塔上往下看，看见了通往老磨坊的小路和山上的房子"},
        {"one word longer than a line", "Kaiserschmarrnpfannenwenderhalterungsschraube"},
    };
    TextStyle narrow = style;
    // The width is what turns wrapping on; the same style without it leaves each text on one line.
    narrow.width = 100;
    for (const Case& c : cases) {
        const Size oneLine = text.measure(c.text, style);
        const Size wrapped = text.measure(c.text, narrow);
        EXPECT_LE(wrapped.width, 100) << c.name;
        EXPECT_GE(wrapped.height, 2 * word.height) << c.name;
        // Guards the case itself: a text that fitted into 100 units would prove nothing about
        // wrapping.
        EXPECT_GT(oneLine.width, 100) << c.name;
    }
}

TEST_F(SdlTextTest, RasterisesAtTheScreensScaleInTheStylesColour) {
    const TextStyle style{.size = 14, .color = {255, 0, 0}};
    const Size box = text.measure("Peakhaven", style);
    for (const double scale : {1.0, 2.0, 3.5}) {
        const Bitmap bitmap = text.rasterize("Peakhaven", style, scale);
        // The slack is 2 pixels for rounding plus 5 percent, since glyphs need not scale exactly.
        // A box 60 wide at scale 2 should give 120 pixels, give or take 8.
        EXPECT_NEAR(bitmap.width, box.width * scale, 2 + box.width * scale * 0.05) << "scale " << scale;
        EXPECT_NEAR(bitmap.height, box.height * scale, 2 + box.height * scale * 0.05) << "scale " << scale;
        int solid = 0;
        for (const std::uint32_t pixel : bitmap.pixels) {
            const Rgba p = unpackPixel(pixel);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.r, p.a) << "red, premultiplied";
            // Counts fully covered pixels. Without it a wholly transparent bitmap would pass the
            // colour checks above, as 0 equals 0.
            solid += p.a == 255;
        }
        EXPECT_GT(solid, 0) << "scale " << scale;
    }
}

TEST(SdlTextWithoutFonts, EstimatesAndDrawsNothing) {
    ScratchFolder folder;
    // Naming font files that don't exist makes the result independent of the fonts installed on
    // the machine.
    SdlText text{folder.path(), {.sans = folder / "none.ttf", .cjk = folder / "none.ttc"}};
    EXPECT_FALSE(text.hasFonts());
    // Measuring still gives a usable size without a font: two lines at size 10 come out more than
    // 20 high.
    const Size size = text.measure("abcd\nab", {.size = 10});
    EXPECT_GT(size.width, 10);
    EXPECT_GT(size.height, 20);
    EXPECT_TRUE(text.rasterize("abcd", {.size = 10}, 2).empty());
}

// Silence of the given length, 16-bit mono at 8 kHz, as a WAV file.
void writeSilence(const std::filesystem::path& file, int milliseconds) {
    // 8 samples a millisecond at 2 bytes each: 2000 ms make 16000 samples and 32000 bytes.
    const int samples = 8 * milliseconds, bytes = 2 * samples;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int size) {
        // WAV numbers are little-endian, so the lowest byte goes first: 8000, or 0x1F40, in 4
        // bytes becomes 40 1F 00 00.
        for (int i = 0; i < size; ++i) wav += static_cast<char>(value >> (8 * i) & 0xffU);
    };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header, then the samples.
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // samples a second
    // Bytes a second, 8000 * 2; the next two fields are the bytes in one sample frame and the bits
    // in a sample.
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav += std::string(static_cast<std::size_t>(bytes), '\0');
    scratch::writeFile(file, wav);
}

TEST(SdlAudio, PlaysAndStopsEffectsOnTheirChannels) {
    useDummyDrivers();
    std::string why;
    auto audio = openSdlAudio(&why);
    ASSERT_NE(audio, nullptr) << why;
    ScratchFolder folder;
    // Two seconds outlast the checks below, so an effect found silent was stopped and did not
    // simply run out.
    writeSilence(folder / "tick.wav", 2000);
    const auto tick = audio->loadEffect(folder / "tick.wav");
    ASSERT_TRUE(tick.has_value());
    EXPECT_FALSE(audio->loadEffect(folder / "none.wav").has_value());
    EXPECT_FALSE(audio->openStream(folder / "none.ogg"));

    for (const int channel : {2, 15}) {
        audio->setVolume(channel, 0.5);
        audio->playEffect(channel, *tick, 0);
        EXPECT_TRUE(audio->playing(channel)) << channel;
        // The neighbouring channel must stay silent, which shows that the effect went to the
        // channel asked for.
        EXPECT_FALSE(audio->playing(channel == 2 ? 3 : 14));
        audio->stop(channel);
        EXPECT_FALSE(audio->playing(channel)) << channel;
    }
    audio->playEffect(16, *tick, 0);  // no such channel: nothing, and no harm
    // One past the only effect loaded, so the number belongs to none and channel 2 has to stay
    // silent.
    audio->playEffect(2, *tick + 1, 0);
    EXPECT_FALSE(audio->playing(2));
}

TEST(SdlAudio, IsNothingWithoutASoundCard) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string kept = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-card", 1);
    std::string why;
    // EXPECT, not ASSERT: a failure must still reach the restoring code below. A bad name left
    // behind would survive useDummyDrivers, which doesn't overwrite, and spoil later tests.
    EXPECT_EQ(openSdlAudio(&why), nullptr);
    EXPECT_FALSE(why.empty());
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

struct SdlWindowTest : testing::Test {
    void SetUp() override {
        useDummyDrivers();
        std::string why;
        window = SdlWindow::open({}, &why);
        if (window == nullptr) GTEST_SKIP() << why;
        (void)window->pollEvents();  // whatever the window said of itself on opening
    }

    // Stays null when opening failed, but then SetUp has skipped the test.
    std::unique_ptr<SdlWindow> window;
};

// Saves and restores the variable as the test without a sound card does, telling an unset variable
// from an empty one.
TEST(SdlWindowWithoutDisplay, SaysWhy) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = before != nullptr ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string why;
    EXPECT_EQ(SdlWindow::open({}, &why), nullptr);
    EXPECT_FALSE(why.empty());
    if (before != nullptr) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

// Positions are in window pixels. SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes
// from touches.
SDL_Event mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Carries no button, so telling a drag from a hover takes the presses seen before it.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Unlike the mouse, a finger's x and y are fractions of the window, from 0 to 1.
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

TEST_F(SdlWindowTest, TurnsTheMachinesEventsIntoTheGames) {
    EXPECT_EQ(window->pixelSize(), (PixelSize{960, 640}));
    Canvas canvas(960, 640);
    canvas.clear({30, 60, 90});
    window->present(canvas);

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "ж", sizeof typed.text.text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    struct Case {
        std::string name;
        SDL_Event event;
        std::vector<WindowEvent> expected;
    };
    // The cases are one sequence and their order matters, since the window remembers fingers and
    // suspension between them. The window has 960 by 640 pixels and the game 480 by 320 units, so
    // a press at (480, 320) lands at (240, 160), and a touch at (0.5, 0.25) at (240, 80). The left
    // button is finger 1 and the right is 2. Touches take the lowest free number: 40 gets 1, 41
    // gets 2, and once 40 lifts, 42 gets 1.
    const std::vector<Case> cases = {
        {"hover", mouseMotion(10, 10), {}},
        {"left press", mouseButton(true, SDL_BUTTON_LEFT, 480, 320), {FingerEvent{Phase::began, 1, {240, 160}}}},
        {"drag", mouseMotion(96, 64), {FingerEvent{Phase::moved, 1, {48, 32}}}},
        {"right press", mouseButton(true, SDL_BUTTON_RIGHT, 0, 0), {FingerEvent{Phase::began, 2, {0, 0}}}},
        {"right release", mouseButton(false, SDL_BUTTON_RIGHT, 0, 0), {FingerEvent{Phase::ended, 2, {0, 0}}}},
        {"left release", mouseButton(false, SDL_BUTTON_LEFT, 96, 64), {FingerEvent{Phase::ended, 1, {48, 32}}}},
        {"motion after release", mouseMotion(20, 20), {}},
        {"a mouse press made from a touch", mouseButton(true, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), {}},
        {"touch", touch(SDL_FINGERDOWN, 40, 0.5F, 0.25F), {FingerEvent{Phase::began, 1, {240, 80}}}},
        {"second touch", touch(SDL_FINGERDOWN, 41, 0.25F, 0.5F), {FingerEvent{Phase::began, 2, {120, 160}}}},
        {"first lifts", touch(SDL_FINGERUP, 40, 0.5F, 0.5F), {FingerEvent{Phase::ended, 1, {240, 160}}}},
        {"second moves", touch(SDL_FINGERMOTION, 41, 0, 0), {FingerEvent{Phase::moved, 2, {0, 0}}}},
        {"a new touch takes the free number", touch(SDL_FINGERDOWN, 42, 0, 0), {FingerEvent{Phase::began, 1, {0, 0}}}},
        {"a touch made from the mouse", touch(SDL_FINGERDOWN, 43, 0, 0, SDL_MOUSE_TOUCHID), {}},
        {"motion of a finger never down", touch(SDL_FINGERMOTION, 44, 0, 0), {}},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), {SuspendEvent{}}},
        {"minimised again", windowEvent(SDL_WINDOWEVENT_MINIMIZED), {}},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), {ResumeEvent{}}},
        {"restored from a maximised size", windowEvent(SDL_WINDOWEVENT_RESTORED), {}},
        {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {ResizeEvent{960, 640}}},
        {"text", typed, {TextInputEvent{"ж"}}},
        {"backspace", key(SDLK_BACKSPACE), {KeyEvent{Key::backspace}}},
        {"return", key(SDLK_RETURN), {KeyEvent{Key::enter}}},
        {"escape", key(SDLK_ESCAPE), {KeyEvent{Key::escape}}},
        {"another key", key(SDLK_a), {}},
        {"closed", quit, {QuitEvent{}}},
    };
    for (const Case& c : cases) {
        SDL_Event event = c.event;
        // SDL_PushEvent returns 1 when the event was queued. Polling after each push ties a wrong
        // result to its case.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        EXPECT_EQ(window->pollEvents(), c.expected) << c.name;
    }
}

TEST_F(SdlWindowTest, WaitingEndsWithAnEventOrTheTimeout) {
    const Uint64 start = SDL_GetTicks64();
    // Relies on the queue that SetUp emptied; a leftover event could end this wait early.
    EXPECT_FALSE(window->waitEvent(30).has_value());
    EXPECT_GE(SDL_GetTicks64() - start, 30U);
    // The A key yields no game event, so waitEvent has to pass over it and go on to the press
    // behind it.
    SDL_Event ignored = key(SDLK_a), press = mouseButton(true, SDL_BUTTON_RIGHT, 960, 640);
    SDL_PushEvent(&ignored);
    SDL_PushEvent(&press);
    EXPECT_EQ(window->waitEvent(1000), (WindowEvent{FingerEvent{Phase::began, 2, {480, 320}}}));
    SDL_PushEvent(&ignored);
    SDL_PushEvent(&press);
    // A timeout of 0 must still work through what is already queued; only the next call finds
    // nothing.
    EXPECT_EQ(window->waitEvent(0), (WindowEvent{FingerEvent{Phase::began, 2, {480, 320}}})) << "without waiting";
    EXPECT_FALSE(window->waitEvent(0).has_value());
}

}  // namespace
}  // namespace peakhaven
