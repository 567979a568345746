#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scenes.h"
#include "overlay/labels.h"
#include "overlay/scene.h"
#include "overlay/world.h"

namespace peakhaven {

// What a front-end screen does besides hiding the backpack and the home button.
struct MenuDuties {
    bool cancelsStashes = false;  // the title screen and the main menu start from nothing
    bool menuOwl = false;         // sets the owl to its menu mode
    bool closesTools = false;     // on exit: closes the backpack, clears the arrows, shows the backpack again
    bool showsHome = false;       // the resume screen keeps the home button
};

// The front-end screens: their create, enter and exit duties written once. A screen builds its view.
class MenuScreen : public WorldScene {
public:
    MenuScreen(World& w, MenuDuties duties) : WorldScene(w), duties_(duties) {}

    void create(Group view) final;
    void exit() override;

protected:
    virtual void build(Group view) = 0;
    [[nodiscard]] Millis transitionSpeed() const { return world.shell.globals.transitionSpeed; }
    void go(std::string_view scene, TransitionKind kind) {
        world.shell.engine.scenes.gotoScene(scene, {kind, transitionSpeed()});
    }
    void click() { world.shell.engine.audio.play(world.soundItemSelect); }

private:
    MenuDuties duties_;
};

// A menu button: a bullet picture, its pressed picture at the same place, and a touch target (the bullet or an
// area over bullet and label). A touch that begins on the target shows the pressed picture and keeps the focus;
// when it ends or is cancelled, wherever the finger is, the button acts; a touch that began elsewhere and ends on
// it does nothing. A button that is not enabled still takes its touches, so nothing behind it hears them, and does
// nothing with them.
struct MenuButton {
    Node bullet;
    Node pressed;
    Node target;
    bool enabled = true;
    int finger = 0;  // the finger whose touch began on it, while it is down
};

struct MenuButtonLook {
    Point centre;
    Size size{220, 40};
    std::string picture = "images/menu/buttons/menuBulletPoint.png";  // none: the button is its pressed picture
    std::string pressedPicture = "images/menu/buttons/menuBulletPointSelected.png";
    std::optional<Area> area;  // the touch target; the bullet itself when none
};

std::shared_ptr<MenuButton> menuButton(World& world, Group view, const MenuButtonLook& look,
                                       std::function<void(MenuButton&)> act);

}  // namespace peakhaven
