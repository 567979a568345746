// The rate-us screens: a star rating or a review in the store, the maker's profile, and a share text posted to
// one of two social services. The main menu's screen warns to ask for support before a bad review; the one at the
// end of the game leads to the credits instead and brings back the chapter-5 music.
#include <fmt/format.h>

#include <array>
#include <random>
#include <tuple>

#include "menus/frame.h"
#include "platform/social.h"

namespace peakhaven {
namespace {

constexpr Point centre{240, 160};
constexpr Size full{480, 320};
constexpr Color warningRed{220, 0, 0};

constexpr std::array<std::string_view, 12> shareTexts{
    "Loving this game, #Peakhaven by #Oxlemark",
    "Have you tried playing #Peakhaven by #Oxlemark",
    "#Peakhaven by #Oxlemark is turning out to be really cool!",
    "I don't post about games often, but #Peakhaven by #Oxlemark is awesome!",
    "#Peakhaven by #Oxlemark is super fun!",
    "For a cool adventure, play #Peakhaven by #Oxlemark",
    "Kill a few hours playing the fun #Peakhaven by #Oxlemark",
    "Wasting time, having fun, playing #Peakhaven by #Oxlemark",
    "Love, love, love #Peakhaven by #Oxlemark",
    "#Peakhaven by #Oxlemark ROCKS!",
    "#Peakhaven by #Oxlemark is the best adventure I've played in a long while.",
    "Trust me when I say, #Peakhaven by #Oxlemark is worth your time.",
};

// The two services, by the number the social layer knows them by and the name the failure alert gives them.
struct Service {
    int number;
    std::string_view name;
};
constexpr Service firstService{1, "twitter"};
constexpr Service secondService{2, "sinaWeibo"};

constexpr std::string_view supportWarning =
    "If you encountered a problem, please contact us via the support button on the main menu before leaving a "
    "negative review. We have no way of contacting you from a review.";

// The warning's black edge: eight copies around the red face, one unit apart.
constexpr std::array<Point, 8> warningEdge{
    {{31, 121}, {31, 119}, {29, 121}, {29, 119}, {30, 121}, {30, 119}, {31, 120}, {29, 120}}};
constexpr Point warningFace{30, 120};

struct HighlightLook {
    const char* picture;
    Point centre;
};
constexpr HighlightLook leftHighlight{"images/menu/menuRateUs_buttonleft.png", centre};
constexpr HighlightLook rightHighlight{"images/menu/menuRateUs_buttonright.png", centre};
constexpr HighlightLook socialHighlight{"images/menu/menuRateUs_buttonright.png", {250, 223}};

class RateUsScreen final : public MenuScreen {
public:
    RateUsScreen(World& w, bool endOfGame) : MenuScreen(w, {.menuOwl = true}), endOfGame_(endOfGame) {}

private:
    void build(Group view) override {
        view.image("images/menu/menuRateUs_buttons.jpg", centre, full);
        placeLabels(view);
        const auto back =
            menuButton(world, view, {.centre = {120, 280}, .size = {200, 40}, .area = Area{15, 255, 210, 50}},
                       [this](MenuButton&) {
                           world.shell.globals.parallaxOn = 0;
                           click();
                           go("sceneMainMenuParallax", TransitionKind::crossFade);
                       });
        if (endOfGame_) {
            menuButton(world, view, {.centre = {255, 149}, .size = {200, 40}, .area = Area{150, 125, 170, 45}},
                       [this](MenuButton&) {
                           click();
                           go("sceneCreditsFinal", TransitionKind::crossFade);
                       });
        }
        highlighted(view, leftHighlight, {30, 180, 200, 55}, [this] { starRating(); });
        highlighted(view, rightHighlight, {250, 180, 200, 55}, [this] { ratingPopUp(); });
        // The three social buttons light one picture between them.
        const auto profile = highlighted(view, socialHighlight, {285, 245, 50, 50}, [this] { openProfile(); });
        for (const auto& [area, first, second] : {std::tuple{Area{335, 245, 47, 50}, firstService, secondService},
                                                  std::tuple{Area{382, 245, 60, 50}, secondService, firstService}}) {
            const auto share = highlighted(view, socialHighlight, area, [this, first, second] { post(first, second); });
            share->pressed.remove();
            share->pressed = profile->pressed;
        }
        back->target.toFront();
        if (endOfGame_) {
            musicStart(world.shell);
            musicTransition(world.shell, "chapter5");
        }
    }

    void placeLabels(Group view) {
        const Shell& shell = world.shell;
        // The paragraphs are in the system font, one copy a unit down and right of where they are placed.
        const auto paragraph = [](double size, Color face) {
            return LabelStyle{.kind = LabelKind::plain,
                              .font = systemFont,
                              .size = size,
                              .width = 420,
                              .align = Align::centre,
                              .face = face};
        };
        outlinedLabel(shell, view, "If you enjoyed our game, please take a moment to rate or review it.", {30, 70},
                      paragraph(20, black));
        if (endOfGame_) {
            outlinedLabel(shell, view, "Credits", {200, 130}, {.size = 24, .width = 200});
        } else {
            for (const Point at : warningEdge) outlinedLabel(shell, view, supportWarning, at, paragraph(14, black));
            outlinedLabel(shell, view, supportWarning, warningFace, paragraph(14, warningRed));
        }
        outlinedLabel(shell, view, "Rate Our Game", {0, 30}, {.size = 24, .width = 480, .align = Align::centre});
        outlinedLabel(shell, view, "Back", {65, 260}, {.size = 26, .width = 480});
        outlinedLabel(shell, view, "Give a Star Rating", {8, 195}, {.size = 14, .width = 232, .align = Align::centre});
        outlinedLabel(shell, view, "Write a Review", {235, 195}, {.size = 14, .width = 232, .align = Align::centre});
    }

    // A button whose pressed look is a highlight over the whole screen; the highlight goes out when it acts.
    std::shared_ptr<MenuButton> highlighted(Group view, const HighlightLook& look, Area area,
                                            std::function<void()> act) {
        return menuButton(
            world, view,
            {.centre = look.centre, .size = full, .picture = "", .pressedPicture = look.picture, .area = area},
            [this, act = std::move(act)](MenuButton& button) {
                button.pressed.hide();
                click();
                act();
            });
    }

    void starRating() {
        if (world.shell.globals.loggedIntoGC) {
            achievementsView();
        } else {
            ratingPopUp();
        }
    }

    // The game service lives on this machine, so its view of the achievements is a list in an alert.
    void achievementsView() {
        std::string list;
        for (const std::string& id : world.shell.platform.gameService.unlocked()) list += id + "\n";
        if (list.empty()) list = getTranslation(world.shell, "None yet.");
        world.shell.platform.alerts.show({getTranslation(world.shell, "Achievements"), list, {"OK"}}, [](int) {});
    }

    // A desktop build is sold in no store, so its rating pop-up is the game's own page, where the build names one.
    void ratingPopUp() { world.shell.platform.links.open(world.shell.globals.reDirectedURLbyDevice); }

    void openProfile() { world.shell.platform.links.open(world.shell.platform.settings.socialProfile); }

    // Each post picks its text afresh; when neither service can post, the alert names the one tried first.
    void post(Service first, Service second) {
        std::uniform_int_distribution<std::size_t> pick{0, shareTexts.size() - 1};
        const std::string text = getTranslation(world.shell, shareTexts[pick(world.random)]);
        const bool firstCan = canPost(first.number);
        const bool secondCan = canPost(second.number);
        if (firstCan || secondCan) {
            const SharePost share{.service = firstCan ? first.number : second.number,
                                  .text = text,
                                  .images = {"icon_200x200.png", "logo_300x300.png"},
                                  .link = world.shell.globals.reDirectedURLbyDevice};
            static_cast<void>(peakhaven::post(share));
            return;
        }
        world.shell.platform.alerts.show(
            {fmt::format("Cannot send {} message.", first.name),
             fmt::format("Please setup your {} account or check your network connection", first.name),
             {"OK"}},
            [](int) {});
    }

    bool endOfGame_;
};

std::unique_ptr<Scene> menuRateUs(World& world) { return std::make_unique<RateUsScreen>(world, false); }
std::unique_ptr<Scene> endOfGameRateUs(World& world) { return std::make_unique<RateUsScreen>(world, true); }

const SceneRegistration rateUs{"sceneRateUs", menuRateUs};
const SceneRegistration rateUsFinal{"sceneRateUsFinal", endOfGameRateUs};

}  // namespace
}  // namespace peakhaven
