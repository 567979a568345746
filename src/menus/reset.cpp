// The reset screen: asks before all progress is deleted. OK wipes the game, keeping the volumes and the language,
// and leads to the main menu a second later; Cancel goes back to the options.
#include "menus/frame.h"

namespace peakhaven {
namespace {

constexpr Point centre{240, 160};
constexpr Size full{480, 320};
constexpr Millis resettingShown = 1000;

// The handles kept in the fields are set once in build and used again in reset, which swaps the
// question for the notice and switches both buttons off.
class ResetScreen final : public MenuScreen {
public:
    explicit ResetScreen(World& w) : MenuScreen(w, {}) {}

private:
    void build(Group view) override {
        view.image("images/menu/menuSmallTwoButtonBackground.jpg", centre, full);
        // Each button's pressed picture covers the whole screen, so it is the area alone that
        // separates the two. OK takes x from 245 to 445 and Cancel x from 40 to 240, both with y
        // from 180 to 240, which leaves a gap of 5 units between them.
        const MenuButtonLook okLook{.centre = centre,
                                    .size = full,
                                    .picture = "",
                                    .pressedPicture = "images/menu/menuSmallTwoButtonRight.png",
                                    .area = Area{245, 180, 200, 60}};
        const MenuButtonLook cancelLook{.centre = centre,
                                        .size = full,
                                        .picture = "",
                                        .pressedPicture = "images/menu/menuSmallTwoButtonLeft.png",
                                        .area = Area{40, 180, 200, 60}};
        ok_ = menuButton(world, view, okLook, [this](MenuButton&) { reset(); });
        cancel_ = menuButton(world, view, cancelLook, [this](MenuButton&) {
            click();
            go("sceneOptions", TransitionKind::slideUp);
        });

        const LabelStyle button{.size = 22, .width = 240, .align = Align::centre};
        outlinedLabel(world.shell, view, "Reset Game", {0, 100}, {.size = 22, .width = 480, .align = Align::centre});
        question_ = outlinedLabel(
            world.shell, view, "Reset Game?  This will delete all your progress! \n Are You Sure?", {35, 135},
            {.kind = LabelKind::prompt, .font = systemFont, .size = 16, .width = 415, .align = Align::centre});
        // This shares the question's place and width, so only one of the two may be visible at a
        // time: it starts hidden, and reset shows it as it hides the question.
        resetting_ = view.text(getTranslation(world.shell, "RESETTING..."), {35, 135},
                               {.font = std::string{systemFont}, .size = 32, .width = 415, .align = Align::centre});
        resetting_.hide();
        outlinedLabel(world.shell, view, "Cancel", {20, 192}, button);
        outlinedLabel(world.shell, view, "OK", {225, 192}, button);
        // The labels were added after the buttons, so the touch targets are raised above them
        // again.
        for (const auto& each : {cancel_, ok_}) each->target.toFront();
    }

    // Once the game is reset, the screen only waits for the main menu: another OK or a Cancel is not heard.
    void reset() {
        // Both buttons go off before any other step, since a second OK would wipe again and start
        // a second timer, and a Cancel would leave for the options during the wait.
        ok_->enabled = false;
        cancel_->enabled = false;
        resetting_.show();
        question_.setVisible(false);
        Shell& shell = world.shell;
        shell.globals.parallaxOn = 0;
        click();

        Store& store = shell.myData;
        // The three settings have to be read before the wipe and written after it. One that was
        // not stored is skipped below, so it gets no value from here.
        const auto music = store.get("options_volumeMusic");
        const auto effects = store.get("options_volumeFX");
        const auto language = store.get("options_setLanguage");
        ResetGameCompletely(shell);
        store.setIfNew("main_currentScene", "1.1-1start");
        if (music) store.setIfNew("options_volumeMusic", *music);
        if (effects) store.setIfNew("options_volumeFX", *effects);
        if (language) store.setIfNew("options_setLanguage", *language);
        // From here a new game's starting values are stored. The chapter is 0 until play sets it;
        // the resume screen accepts 1 to 5 and plays chapter 1's music for 0.
        store.setIfNew("SecondsPlayedSoFar", 0);
        store.setIfNew("playedForFirstTime", 1);
        store.setIfNew("notepad_notepadPage", 1);
        // The page count is held in the world's notepad as well as the page in the store, so it is
        // set by hand to agree with page 1.
        world.notepad.numberOfPages = 1;
        store.setIfNew("currentChapter", 0);

        shell.engine.clock.after(resettingShown, [this] { go("sceneMainMenuParallax", TransitionKind::crossFade); });
    }

    std::shared_ptr<MenuButton> ok_, cancel_;
    Label question_;
    Node resetting_;
};

const SceneRegistration reset{"sceneResetGame", makeScene<ResetScreen>};

}  // namespace
}  // namespace peakhaven
