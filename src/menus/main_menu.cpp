// The main menu: the city zooms in, five entries slide in from the left, and a chosen entry is struck by
// lightning before the city zooms out again towards the next screen.
#include <fmt/format.h>

#include <array>

#include "menus/frame.h"
#include "menus/support.h"

namespace peakhaven {
namespace {

constexpr Point centre{240, 160};
constexpr Size full{480, 320};

// A layer of the city as it stands before the zoom in and again after the zoom out.
struct Layer {
    const char* picture;
    Point far;
    Size farSize;
};

constexpr Layer backgroundLayer{"images/intro/loading_bgLight.jpg", {237, 354}, {1080, 720}};
constexpr Layer towerLayer{"images/menu/menuParallaxTower.png", {300, 160}, {1200, 800}};
constexpr Layer frontLayerA{"images/menu/menuParallaxForeground2.png", {480, 60}, {960, 640}};
constexpr Layer frontLayerB{"images/menu/menuParallaxForeground.png", {480, 60}, {960, 640}};

enum class Entry : std::uint8_t { play, options, otherGames, rateUs, support };

struct EntryLook {
    Entry entry;
    const char* label;
    double y;
    double bulletStart;
};

// The row number ties several things together: row 2, Other Games, uses entries_[2] and
// choices_[2], whose pictures are lightningBoltChoice3a and 3b. Moving a row means renumbering
// those pictures. Rows stand 45 apart.
constexpr std::array<EntryLook, 5> entryLooks{{
    {Entry::play, "Start", 99, -60},
    {Entry::options, "Options", 144, -140},
    {Entry::otherGames, "Other Games", 189, -140},
    {Entry::rateUs, "Rate Us", 234, -140},
    {Entry::support, "Get Support", 279, -140},
}};

constexpr double bulletEnd = 120;
constexpr double labelStart = -20;  // the centre of every label copy's box before the slide
constexpr double labelEnd = 235;    // the face's, after it
constexpr double labelWidth = 360;
// Far enough for the widest node: a label box 360 wide centred here ends at -200 + 180 = -20, left
// of the screen.
constexpr double offScreen = -200;  // where the entries slide to when the menu is left

// When the intro's steps begin and how long they take, in ms from creation.
struct Intro {
    Millis backgroundTime;
    Millis layersDelay, layersTime;
    Millis fadeInB, fadeOutA;
    Millis entriesDelay;
};

// In the long intro the layers start at 1000 and take 3000, so they arrive with the background at
// 4000. In the short one they arrive at 500 + 1500 = 2000, half a second after it.
constexpr Intro longIntro{4000, 1000, 3000, 4000, 4500, 4000};
constexpr Intro shortIntro{1500, 500, 1500, 2000, 2500, 500};

constexpr Millis flashStep = 100;
// Must outlast the flash, whose last step comes at 5 * 100 = 500 ms, or the city would start to
// leave while the lightning is still on.
constexpr Millis choiceWait = 600;

// build places everything in its far or hidden state and starts the tweens inwards. A touch on an
// entry runs choose, which locks the entries, plays the flash and, after choiceWait, either calls
// leave, whose last tween changes the scene, or opens the support request and unlocks the entries.
class MainMenu final : public MenuScreen {
public:
    explicit MainMenu(World& w) : MenuScreen(w, {.cancelsStashes = true, .menuOwl = true, .closesTools = true}) {
        // A save without a chapter gets 0, which build reads as no game begun.
        world.shell.myData.setIfNew("currentChapter", 0);
        Audio& audio = world.shell.engine.audio;
        click_ = audio.loadSound("audio/sounds/bagClick.wav");
        thunder_ = audio.loadSound("audio/sounds/thunder.wav");
    }

private:
    struct EntryView {
        std::shared_ptr<MenuButton> button;
        Label label;
    };

    void build(Group view) override {
        const bool longOne = world.shell.globals.parallaxOn == 1;
        const Intro& intro = longOne ? longIntro : shortIntro;
        background_ = place(view, backgroundLayer);
        tower_ = place(view, towerLayer);
        frontA_ = place(view, frontLayerA);
        frontB_ = place(view, frontLayerB);
        // frontB_ starts almost clear and fades in over frontA_. It is fully there after 500 ms,
        // at 4500 in the long intro and 2500 in the short one, which is just when frontA_ begins
        // to fade, so there is no moment without a foreground.
        frontB_.setAlpha(0.01);
        for (std::size_t i = 0; i < bolts_.size(); ++i) {
            bolts_[i] = view.image(fmt::format("images/menu/lightningBolt{}.png", i + 1), centre, full);
            bolts_[i].hide();
        }
        for (std::size_t n = 0; n < choices_.size(); ++n) {
            for (std::size_t half = 0; half < 2; ++half) {
                const char letter = half == 0 ? 'a' : 'b';
                choices_[n][half] =
                    view.image(fmt::format("images/menu/lightningBoltChoice{}{}.png", n + 1, letter), centre, full);
                choices_[n][half].hide();
            }
        }
        animate(background_, {.time = intro.backgroundTime,
                              .easing = Easing::outQuad,
                              .x = centre.x,
                              .y = centre.y,
                              .width = full.width,
                              .height = full.height});
        for (Node layer : {tower_, frontA_, frontB_}) {
            animate(layer, {.time = intro.layersTime,
                            .delay = intro.layersDelay,
                            .easing = Easing::outQuad,
                            .x = centre.x,
                            .y = centre.y,
                            .width = full.width,
                            .height = full.height});
        }
        animate(frontB_, {.time = 500, .delay = intro.fadeInB, .alpha = 1.0});
        animate(frontA_, {.time = 100, .delay = intro.fadeOutA, .alpha = 0.01});
        if (longOne) logMeIntoGameCenter(world.shell);

        // Must be known before the entries are built, since buildEntry picks the first label by
        // it.
        continues_ = world.shell.myData.whole("currentChapter", 0) != 0;
        for (std::size_t i = 0; i < entryLooks.size(); ++i) {
            // Each entry starts 100 ms after the one above it: from 4000 to 4400 in the long
            // intro, from 500 to 900 in the short one.
            buildEntry(view, entryLooks[i], i, longOne, intro.entriesDelay + 100 * static_cast<Millis>(i));
        }
        clearEarlierChapters(world);
        // The lightning was made before the entries and would lie beneath them, so it is raised
        // once they exist.
        for (Node bolt : bolts_) bolt.toFront();
        for (auto& pair : choices_) {
            for (Node choice : pair) choice.toFront();
        }
        musicStart(world.shell);
        musicTransition(world.shell, "menu");
    }

    static Node place(Group view, const Layer& layer) { return view.image(layer.picture, layer.far, layer.farSize); }
    void animate(Node node, Tween tween) { world.shell.engine.animator.animate(node, std::move(tween)); }

    void buildEntry(Group view, const EntryLook& look, std::size_t index, bool longOne, Millis delay) {
        EntryView& entry = entries_[index];
        const std::string_view text = look.entry == Entry::play && continues_ ? "Continue" : look.label;
        entry.button = menuButton(world, view, {.centre = {bulletEnd, look.y}},
                                  [this, index](MenuButton& button) { choose(index, button); });
        // menuButton has put both pictures at the resting place. Only the bullet is moved out to
        // slide in; the hidden pressed picture waits where the bullet will stop. The bullet is
        // also the touch target, so the target travels with it.
        entry.button->bullet.moveTo(look.bulletStart, look.y);
        // The label is placed by its left edge, 235 - 360 / 2 = 55, which puts the centre of its
        // box at labelEnd.
        entry.label = outlinedLabel(world.shell, view, text, {labelEnd - labelWidth / 2, look.y - 24},
                                    {.kind = LabelKind::glowing, .size = 32, .width = labelWidth});
        if (look.entry == Entry::play && longOne) {
            // The index relies on a glowing label having at least five copies. The shift has to
            // come before the loop below, which takes each copy's current place as the end of its
            // slide.
            Node drop = entry.label.copies[4];  // the black copy lies one further right in the long intro
            drop.moveTo(drop.position().x + 1, drop.position().y);
        }
        animate(entry.button->bullet, {.time = 500, .delay = delay, .easing = Easing::outQuad, .x = bulletEnd});
        for (Node copy : entry.label.copies) {
            // The copies lie slightly apart to form the outline, so each one's own place is noted
            // before all are moved to the same start. Sending them all to labelEnd would lose
            // those offsets.
            const double end = copy.position().x;
            copy.moveTo(labelStart, copy.position().y);
            animate(copy, {.time = 500, .delay = delay, .easing = Easing::outQuad, .x = end});
        }
    }

    // A second entry chosen while the first one leads away is not heard.
    void choose(std::size_t index, MenuButton& button) {
        // The handler in menuButton still swallows touches on a disabled button, so nothing behind
        // the entries reacts during the flash.
        for (EntryView& entry : entries_) entry.button->enabled = false;
        Audio& audio = world.shell.engine.audio;
        audio.play(click_);
        audio.play(thunder_);
        const Entry entry = entryLooks[index].entry;
        // Taken now and captured by value, so that the music and the scene chosen 600 ms later
        // follow the same answer.
        const bool continuing = continues_;
        if (entry == Entry::play) playMusic(continuing);
        // These three lose their pressed picture at once. Start and Options stay lit through the
        // flash, and leave slides their pressed picture out with the rest.
        if (entry == Entry::otherGames || entry == Entry::rateUs || entry == Entry::support) button.pressed.hide();
        flash(index);
        after(choiceWait, [this, entry, continuing] {
            switch (entry) {
                case Entry::play:
                    leave(continuing ? world.shell.myData.text("main_currentScene", "") : "1.1-1start");
                    break;
                case Entry::options:
                    leave("sceneOptions");
                    break;
                case Entry::otherGames:
                    leave("sceneOtherGames");
                    break;
                case Entry::rateUs:
                    leave("sceneRateUs");
                    break;
                case Entry::support:
                    world.shell.engine.audio.play(click_);
                    supportRequest(world);
                    // Support is the one choice that stays on this screen, so only it has to make
                    // the entries work again.
                    for (EntryView& each : entries_) each.button->enabled = true;
                    break;
            }
        });
    }

    void playMusic(bool continuing) {
        if (!continuing) {
            musicTransition(world.shell, "chapter1");
            return;
        }
        const int chapter = world.shell.myData.whole("currentChapter", 0);
        // Chapter 3 gives "chapter3". A number outside 1 to 5 starts no transition, and the music
        // stays as it is.
        if (chapter >= 1 && chapter <= 5) musicTransition(world.shell, fmt::format("chapter{}", chapter));
    }

    void after(Millis delay, std::function<void()> action) { world.shell.engine.clock.after(delay, std::move(action)); }

    void flash(std::size_t index) {
        const std::array<Node, 2>& choice = choices_[index];
        // Each row holds what to hide and what to show at its step, and an empty Node stands for
        // nothing. The three bolts come first, then the two halves that belong to the chosen
        // entry.
        const std::array<std::pair<Node, Node>, 6> steps{{
            {{}, bolts_[0]},
            {bolts_[0], bolts_[1]},
            {bolts_[1], bolts_[2]},
            {bolts_[2], choice[0]},
            {choice[0], choice[1]},
            {choice[1], {}},
        }};
        bolts_[0].show();
        // Row 0 has just been carried out directly, so the timers begin with row 1 at 100 ms and
        // end with row 5 at 500 ms. Each one copies its two nodes, because the table is gone when
        // it fires.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            after(flashStep * static_cast<Millis>(i), [hidden = steps[i].first, shown = steps[i].second] {
                hidden.hide();
                shown.show();
            });
        }
    }

    void leave(const std::string& scene) {
        animate(background_, {.time = 1500,
                              .easing = Easing::outQuad,
                              .x = backgroundLayer.far.x,
                              .y = backgroundLayer.far.y,
                              .width = backgroundLayer.farSize.width,
                              .height = backgroundLayer.farSize.height,
                              .onComplete = [this, scene] { go(scene, TransitionKind::crossFade); }});
        for (const auto& [node, layer] :
             {std::pair{tower_, towerLayer}, std::pair{frontA_, frontLayerA}, std::pair{frontB_, frontLayerB}}) {
            animate(node, {.time = 1250,
                           .easing = Easing::outQuad,
                           .x = layer.far.x,
                           .y = layer.far.y,
                           .width = layer.farSize.width,
                           .height = layer.farSize.height});
        }
        for (EntryView& entry : entries_) {
            // A copy of the list, so adding the two button pictures leaves the label's own copies
            // alone. The pressed picture is a separate node and would stay behind if it were not
            // moved as well.
            std::vector<Node> sliding = entry.label.copies;
            sliding.push_back(entry.button->bullet);
            sliding.push_back(entry.button->pressed);
            for (Node node : sliding) animate(node, {.time = 500, .easing = Easing::outQuad, .x = offScreen});
        }
    }

    std::shared_ptr<Sound> click_, thunder_;
    Node background_, tower_, frontA_, frontB_;
    std::array<Node, 3> bolts_;
    std::array<std::array<Node, 2>, 5> choices_;
    std::array<EntryView, 5> entries_;
    bool continues_ = false;  // the first entry reads "Continue": a game was begun when the menu was made
};

// The options screen returns here by this name, so a change has to be made in both places.
const SceneRegistration mainMenu{"sceneMainMenuParallax", makeScene<MainMenu>};

}  // namespace
}  // namespace peakhaven
