// The screen that a suspended game comes back to: a tap goes on where the player last stood, the home button
// leads to the main menu. It is silent while it is shown.
#include <fmt/format.h>

#include "menus/frame.h"

namespace peakhaven {
namespace {

// The home button's strip along the bottom stays outside the tap area.
constexpr Area tapArea{0, 0, 480, 270};

class ResumeScreen final : public MenuScreen {
public:
    explicit ResumeScreen(World& w) : MenuScreen(w, {.closesTools = true, .showsHome = true}) {}

    void exit() override {
        MenuScreen::exit();
        setMyVolume(world.shell);
    }

private:
    void build(Group view) override {
        setMyVolume(world.shell, true);
        view.image("images/menu/blankBackground.jpg", {240, 160}, {480, 320});
        Node area = view.touchArea(tapArea);
        area.onTouch([this](Node self, const TouchEvent& event) { return touch(self, event); });
        outlinedLabel(world.shell, view, "-Tap To Continue-", {0, 140},
                      {.size = 24, .width = 480, .align = Align::centre});
        // A question the owl asked before the suspension is not left open.
        hideOwlQuestions(world);
        clearEarlierChapters(world);
    }

    bool touch(Node self, const TouchEvent& event) {
        Shell& shell = world.shell;
        if (event.phase == Phase::began) {
            began_ = true;
            click();
            shell.engine.input.setFocus(self, event.finger);
            return true;
        }
        if (event.phase == Phase::moved || !began_) return true;
        began_ = false;
        shell.engine.input.releaseFocus(event.finger);
        shell.globals.parallaxOn = 0;
        const int chapter = shell.myData.whole("currentChapter", 1);
        musicTransition(shell, fmt::format("chapter{}", chapter >= 1 && chapter <= 5 ? chapter : 1));
        go(shell.myData.text("main_currentScene", ""), TransitionKind::crossFade);
        return true;
    }

    bool began_ = false;  // a touch that began on the home button does not continue the game
};

const SceneRegistration resume{"sceneResumeFromSuspend", makeScene<ResumeScreen>};

}  // namespace
}  // namespace peakhaven
