// The credits: one tall page that rises once behind the bottom bar, with Back below it and, rising at half its
// speed, the hidden button to the sound credits. The options' credits also open the diagnostic screen to a finger
// held on the top-left corner while the top-right one is tapped; the end-of-game credits lead to the main menu.
#include <array>

#include "menus/frame.h"

namespace peakhaven {
namespace {

constexpr Millis scrollTime = 15000;
constexpr double pageRise = 520;
constexpr Size pageSize{480, 810};

// The sound-credits button and its pressed look rise from below the screen to rest over the page's last entry.
constexpr Area soundButtonStart{60, 418, 360, 45};
constexpr double soundButtonEndY = 178;  // its centre at the end of the scroll
constexpr Point soundPressedStart{95, 442};

enum class CreditKind : std::uint8_t { title, heading, entry, soundCredits };

// The words on the page, by their top edge on it. Headings are translated; names are not. The last entry lies
// under the sound-credits button where the scroll leaves it (page rows 675.5 to 720.5).
struct Credit {
    double top;
    CreditKind kind;
    std::string_view text;
};

constexpr std::array credits{
    Credit{24, CreditKind::title, "Peakhaven"},
    Credit{86, CreditKind::heading, "A game by"},
    Credit{110, CreditKind::entry, "Oxlemark"},
    Credit{154, CreditKind::heading, "Made with"},
    Credit{178, CreditKind::entry, "C++20, built with CMake, Ninja and ccache"},
    Credit{200, CreditKind::entry, "SDL2, SDL2_image, SDL2_ttf and SDL2_mixer"},
    Credit{222, CreditKind::entry, "SQLite, CLI11, toml++ and fmt"},
    Credit{244, CreditKind::entry, "GoogleTest, Google Benchmark, ASan and UBSan"},
    Credit{288, CreditKind::heading, "Fonts"},
    Credit{312, CreditKind::entry, "Passero One and Caesar Dressing from Google Fonts"},
    Credit{334, CreditKind::entry, "Noto Sans and Noto Sans CJK"},
    Credit{356, CreditKind::entry, "under the SIL Open Font License"},
    Credit{400, CreditKind::heading, "Pictures"},
    Credit{424, CreditKind::entry, "POV-Ray, librsvg and ImageMagick"},
    Credit{468, CreditKind::heading, "Translations"},
    Credit{492, CreditKind::entry, "gettext PO files"},
    Credit{536, CreditKind::heading, "Sounds and music"},
    Credit{560, CreditKind::entry, "SoX, abc2midi, FluidSynth and LAME"},
    Credit{686, CreditKind::soundCredits, "Every sound and tune"},
    Credit{756, CreditKind::heading, "Thank you for playing!"},
};

void placeCredit(const Shell& shell, Group page, const Credit& credit) {
    switch (credit.kind) {
        case CreditKind::title:
            outlinedLabel(shell, page, credit.text, {0, credit.top},
                          {.size = 40, .width = 480, .align = Align::centre, .translate = false});
            break;
        case CreditKind::heading:
            outlinedLabel(shell, page, credit.text, {0, credit.top},
                          {.size = 22, .width = 480, .align = Align::centre});
            break;
        case CreditKind::entry:
            outlinedLabel(
                shell, page, credit.text, {20, credit.top},
                {.font = "Passero One", .size = 16, .width = 440, .align = Align::centre, .translate = false});
            break;
        case CreditKind::soundCredits:
            outlinedLabel(shell, page, credit.text, {130, credit.top}, {.size = 20, .width = 290});
            break;
    }
}

class CreditsScreen final : public MenuScreen {
public:
    CreditsScreen(World& w, bool endOfGame) : MenuScreen(w, {}), endOfGame_(endOfGame) {}

    void exit() override {
        world.shell.engine.input.setMultitouch(false);
        MenuScreen::exit();
    }

private:
    void build(Group view) override {
        world.shell.engine.input.setMultitouch(true);
        Group page = view.group();
        page.image("images/menu/menuCreditsMain.jpg", {pageSize.width / 2, pageSize.height / 2}, pageSize);
        for (const Credit& credit : credits) placeCredit(world.shell, page, credit);

        const auto soundCredits = menuButton(world, view,
                                             {.centre = soundPressedStart,
                                              .size = {50, 50},
                                              .picture = "",
                                              .pressedPicture = "images/menu/menuCreditsMenuPushed.jpg",
                                              .area = soundButtonStart},
                                             [this](MenuButton&) {
                                                 click();
                                                 go("sceneCreditsFX", TransitionKind::fromBottom);
                                             });
        view.image("images/menu/menuCreditsBottom.jpg", {240, 295}, {480, 50});
        const auto back = menuButton(
            world, view, {.centre = {120, 295}, .size = {200, 40}, .area = Area{0, 275, 200, 45}}, [this](MenuButton&) {
                click();
                if (endOfGame_) {
                    go("sceneMainMenuParallax", TransitionKind::fromTop);
                } else {
                    go("sceneOptions", TransitionKind::fromTop);
                }
            });
        outlinedLabel(world.shell, view, "Back", {65, 275}, {.size = 26, .width = 480});
        back->target.toFront();
        if (!endOfGame_) placeCorners(view);

        Animator& animator = world.shell.engine.animator;
        animator.animate(page, {.time = scrollTime, .y = -pageRise});
        animator.animate(soundCredits->target, {.time = scrollTime, .y = soundButtonEndY});
        animator.animate(soundCredits->pressed, {.time = scrollTime, .y = soundButtonEndY});
    }

    // The corners keep no focus: each hears only the phases of touches on it, so the top-left finger must still
    // be down on its corner when the top-right one is lifted.
    void placeCorners(Group view) {
        view.touchArea({0, 0, 50, 50}).onTouch([this](Node, const TouchEvent& event) {
            if (event.phase == Phase::began) topLeft_ = true;
            if (event.phase == Phase::ended || event.phase == Phase::cancelled) topLeft_ = false;
            return true;
        });
        view.touchArea({430, 0, 50, 50}).onTouch([this](Node, const TouchEvent& event) {
            if (event.phase == Phase::began) topRight_ = true;
            if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
                if (topLeft_ && topRight_) go("sceneCodeChange", TransitionKind::crossFade);
                topRight_ = false;
            }
            return true;
        });
    }

    bool endOfGame_;
    bool topLeft_ = false;
    bool topRight_ = false;
};

std::unique_ptr<Scene> optionsCredits(World& world) { return std::make_unique<CreditsScreen>(world, false); }
std::unique_ptr<Scene> endOfGameCredits(World& world) { return std::make_unique<CreditsScreen>(world, true); }

const SceneRegistration optionsCreditsScene{"sceneCredits", optionsCredits};
const SceneRegistration endOfGameCreditsScene{"sceneCreditsFinal", endOfGameCredits};

}  // namespace
}  // namespace peakhaven
