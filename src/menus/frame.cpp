/*
 * Runs the duties common to the front-end screens around the view each one builds, and handles the
 * touches on their buttons. A screen is prepared according to its duties before its build is
 * called, and exit restores the home button and, if asked, tidies the tools. A button's handler
 * follows one finger from press to release and then runs the screen's action.
 */
#include "menus/frame.h"

namespace peakhaven {

void MenuScreen::create(Group view) {
    // Old timers and transitions are cancelled before build, so the ones that build starts are
    // left running.
    if (duties_.cancelsStashes) {
        cancelAllTimers(world.shell);
        cancelAllTransitions(world.shell);
    }
    invisibleBackpack(world, true);
    makeHomeButton(world, duties_.showsHome);
    if (duties_.menuOwl) setOwl(world, OwlMode::menu);
    build(view);
}

void MenuScreen::exit() {
    makeHomeButton(world, true);
    if (!duties_.closesTools) return;
    bagMoveScene(world);
    clearArrows(world);
    invisibleBackpack(world, false);
}

std::shared_ptr<MenuButton> menuButton(World& world, Group view, const MenuButtonLook& look,
                                       std::function<void(MenuButton&)> act) {
    auto button = std::make_shared<MenuButton>();
    if (!look.picture.empty()) button->bullet = view.image(look.picture, look.centre, look.size);
    button->pressed = view.image(look.pressedPicture, look.centre, look.size);
    button->pressed.hide();
    button->target = look.area ? view.touchArea(*look.area) : button->bullet;
    Input& input = world.shell.engine.input;
    // The handler shares ownership of the button, so callers may drop the returned pointer, as
    // DiagnosticScreen does.
    button->target.onTouch([button, act = std::move(act), &input](Node self, const TouchEvent& event) {
        if (!button->enabled) return true;
        if (event.phase == Phase::began) {
            button->finger = event.finger;
            button->pressed.show();
            input.setFocus(self, event.finger);
        } else if ((event.phase == Phase::ended || event.phase == Phase::cancelled) && event.finger == button->finger) {
            button->finger = 0;
            input.releaseFocus(event.finger);
            act(*button);
        }
        return true;
    });
    return button;
}

}  // namespace peakhaven
