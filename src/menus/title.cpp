// The title screen, first of every launch: the maker's splash, the title assembling from three pieces, then
// lightning and a pulsing prompt until a tap leads to the main menu.
#include <array>
#include <random>

#include "menus/frame.h"

namespace peakhaven {
namespace {

// Plays a fixed timeline of delayed animations, then runs two endless loops until a tap ends the
// scene. The pictures needed later are made at once, nearly transparent or off the screen, so the
// intro only has to change alpha, place and size. Two animations that end at 7000 ms hand over:
// one starts the lightning, the other starts the prompt and lets taps through. The tap fades the
// title, and the end of that fade changes the scene.
constexpr Point centre{240, 160};
constexpr Size full{480, 320};

class TitleScreen final : public MenuScreen {
public:
    explicit TitleScreen(World& w) : MenuScreen(w, {.cancelsStashes = true, .menuOwl = true, .closesTools = true}) {}

private:
    void build(Group view) override {
        background_ = view.image("images/intro/loading_bg.jpg", centre, full);
        splash_ = view.image("images/oxlemark/oxlemarkSplash16.jpg", centre, full);
        splash_.setAlpha(0.01);
        lit_ = view.image("images/intro/loading_bgLight.jpg", centre, full);
        lit_.setAlpha(0.01);
        loading_ = view.image("images/intro/loadingText.png", {241, 280}, {146, 24});
        struct Bolt {
            const char* picture;
            Point at;
            Size size;
        };
        // Entry i is bolt i + 1. The first flashes in the intro alone; nextBolt draws from the
        // other four.
        constexpr std::array<Bolt, 5> bolts{{
            {"images/intro/Loading_lightning1.png", {228, 31}, {152, 62}},
            {"images/intro/loading_Lightning2.png", {231, 93}, {108, 186}},
            {"images/intro/loading_Lightning3.png", {176, 128}, {145, 258}},
            {"images/intro/loading_Lightning4.png", {245, 120}, {202, 242}},
            {"images/intro/loading_Lightning5.png", {302, 105}, {240, 210}},
        }};
        for (std::size_t i = 0; i < bolts.size(); ++i) {
            bolts_[i] = view.image(bolts[i].picture, bolts[i].at, bolts[i].size);
            bolts_[i].setAlpha(0.01);
        }
        mist_ = view.image("images/intro/loading_mist.png", {240, 190}, {480, 144});
        mist_.setAlpha(0.01);
        initial_ = view.image("images/intro/titleInitial.png", {238, 208}, {120, 130});
        word_ = view.image("images/intro/titleWord.png", {680, 223}, {370, 110});
        smallWord_ = view.image("images/intro/titleSmallWord.png", {238, -40}, {266, 72});
        prompt_ = view.image("images/intro/tapAnywhere.png", {246, 288}, {374, 32});
        prompt_.setAlpha(0.01);
        tapArea_ = view.touchArea({0, 0, 480, 320});
        // Stays off until the mist has come in at 7000 ms, so a tap during the intro cannot start
        // the way out.
        tapArea_.setHitTestable(false);
        tapArea_.onTap([this](Node, const TapEvent&) {
            tap();
            return true;
        });
        playIntro();
    }

    Animator& animator() { return world.shell.engine.animator; }
    void animate(Node node, Tween tween) { animator().animate(node, std::move(tween)); }
    // On, off and on again within 100 ms: with `at` 0 the bolt lights at 500, drops at 550 and
    // lights at 600. It is left lit, so the caller has to add the fade, which starts at `at` +
    // 700.
    void flash(Node bolt, Millis at) {
        animate(bolt, {.time = 1, .delay = at + 500, .alpha = 1.0});
        animate(bolt, {.time = 1, .delay = at + 550, .alpha = 0.01});
        animate(bolt, {.time = 1, .delay = at + 600, .alpha = 1.0});
    }

    void playIntro() {
        flash(bolts_[0], 0);
        animate(bolts_[0], {.time = 1000, .delay = 700, .alpha = 0.01});
        animate(loading_, {.time = 500, .delay = 1000, .alpha = 0.01});
        animate(initial_, {.time = 500, .delay = 1500, .x = 50.0, .y = 270.0, .width = 80.0, .height = 80.0});
        animate(splash_, {.time = 1000, .delay = 2000, .alpha = 1.0});
        // The lit picture was made after the splash and has the same size, so once it is opaque at
        // 6000 ms it covers the splash, which needs no fade of its own.
        animate(lit_, {.time = 1000, .delay = 5000, .alpha = 1.0});
        // Grows to 2.25 times the screen. With its centre at y 354 and a height of 720 its top
        // edge is at -6, so the screen stays covered and shows the upper part.
        animate(lit_, {.time = 1500,
                       .delay = 6000,
                       .easing = Easing::inOutQuad,
                       .x = 237.0,
                       .y = 354.0,
                       .width = 1080.0,
                       .height = 720.0});
        animate(initial_, {.time = 1000, .delay = 6000, .x = 68.0, .y = 208.0, .width = 120.0, .height = 130.0});
        // The word waits with its left edge at 680 - 185 = 495, just past the 480 wide screen, and
        // slides in from there.
        animate(word_, {.time = 1000, .delay = 6000, .x = 279.0});
        animate(smallWord_, {.time = 1000, .delay = 6000, .y = 171.0, .onComplete = [this] { nextBolt(); }});
        animate(mist_, {.time = 1000, .delay = 6000, .alpha = 1.0, .onComplete = [this] {
                            tapArea_.setHitTestable(true);
                            pulsePrompt(true);
                        }});
    }

    // Each fade starts the opposite one when it ends, so a full pulse takes two seconds and goes
    // on without a timer.
    void pulsePrompt(bool in) {
        animate(prompt_,
                {.time = 1000, .easing = Easing::inOutQuad, .alpha = in ? 1.0 : 0.01, .onComplete = [this, in] {
                     pulsePrompt(!in);
                 }});
    }

    // One turn of the lightning: a bolt other than the last, after two to three seconds, added or screened.
    void nextBolt() {
        std::mt19937& random = world.random;
        // Draws again until the number differs from the last. The starting value 1 is outside 2 to
        // 5, so the first draw is taken as it comes.
        int bolt = lastBolt_;
        while (bolt == lastBolt_) bolt = std::uniform_int_distribution<int>{2, 5}(random);
        lastBolt_ = bolt;
        const Millis delay = std::uniform_int_distribution<Millis>{2000, 3000}(random);
        const Blend blend = std::uniform_int_distribution<int>{0, 1}(random) == 0 ? Blend::add : Blend::screen;
        // The bolt before has finished its fade when this runs, so the blend changes while the
        // four are all nearly transparent.
        for (std::size_t i = 1; i < bolts_.size(); ++i) bolts_[i].setBlend(blend);
        Node chosen = bolts_[static_cast<std::size_t>(bolt - 1)];
        flash(chosen, delay);
        // The next turn hangs on this fade, so turns never overlap: with a delay of 2000 the bolt
        // lights at 2500, fades from 2700 and the next turn begins at 3700.
        animate(chosen, {.time = 1000, .delay = delay + 700, .alpha = 0.01, .onComplete = [this] { nextBolt(); }});
    }

    void tap() {
        if (tapped_) return;
        // The tap area stays active during the 500 ms fade; without this flag a second tap would
        // ask for the scene change twice.
        tapped_ = true;
        click();
        for (Node gone : {background_, loading_, splash_}) gone.hide();
        for (Node fading : {bolts_[0], initial_, word_, smallWord_}) animate(fading, {.time = 500, .alpha = 0.01});
        // Lasts as long as the other fades, so the scene is left when they are done.
        animate(mist_, {.time = 500, .alpha = 0.01, .onComplete = [this] {
                            go("sceneMainMenuParallax", TransitionKind::crossFade);
                        }});
    }

    Node background_, splash_, lit_, loading_, mist_, initial_, word_, smallWord_, prompt_, tapArea_;
    std::array<Node, 5> bolts_;
    int lastBolt_ = 1;
    bool tapped_ = false;
};

const SceneRegistration title{"sceneTapAnywherToBegin", makeScene<TitleScreen>};

}  // namespace
}  // namespace peakhaven
