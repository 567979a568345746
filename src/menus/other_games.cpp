// The other-games screen: a picture and a few words on the maker's games, and Back to the main menu. What it
// says is the build's to set; a link for the picture is offered only when the build names one.
#include "menus/frame.h"

namespace peakhaven {
namespace {

class OtherGamesScreen final : public MenuScreen {
public:
    explicit OtherGamesScreen(World& w) : MenuScreen(w, {}) {}

private:
    void build(Group view) override {
        const Settings& settings = world.shell.platform.settings;
        view.image("images/menu/blankBackground.jpg", {240, 160}, {480, 320});
        outlinedLabel(world.shell, view, settings.otherGamesBlurb, {200, 70},
                      {.kind = LabelKind::shadowed, .font = systemFont, .size = 18, .width = 240});
        outlinedLabel(world.shell, view, "Try our other great games!", {0, 20},
                      {.size = 22, .width = 480, .align = Align::centre});
        outlinedLabel(world.shell, view, "Back", {65, 260}, {.size = 26, .width = 480});
        const auto back =
            menuButton(world, view, {.centre = {120, 280}, .size = {200, 40}, .area = Area{10, 256, 250, 50}},
                       [this](MenuButton&) {
                           world.shell.globals.parallaxOn = 0;
                           click();
                           go("sceneMainMenuParallax", TransitionKind::crossFade);
                       });
        view.image("images/menu/otherGame.png", {105, 150}, {170, 170});
        if (!settings.otherGamesLink.empty()) {
            Node link = view.touchArea({20, 60, 180, 180});
            link.onTap([this](Node, const TapEvent&) {
                world.shell.platform.links.open(world.shell.platform.settings.otherGamesLink);
                return true;
            });
        }
        back->pressed.toFront();
        back->target.toFront();
    }
};

const SceneRegistration otherGames{"sceneOtherGames", makeScene<OtherGamesScreen>};

}  // namespace
}  // namespace peakhaven
