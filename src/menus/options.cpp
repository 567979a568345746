// The options: the music and effects volumes on two sliders, and the ways to the reset, credits and language
// screens and back to the main menu.
#include <array>

#include "menus/frame.h"

namespace peakhaven {
namespace {

constexpr Point centre{240, 160};
constexpr Size full{480, 320};

// What one step of a slider moves: its drag area, its bar and its knob each by a distance of its own.
constexpr double areaStep = 18.5;
constexpr double barStep = 19;
constexpr double knobStep = 18.4;
constexpr double lowest = 0;
constexpr double highest = 10;

struct SliderLook {
    std::string_view key;
    double fallback;  // start-up writes the defaults; a key that holds no number reads as them
    const char* bar;
    const char* knob;
    double areaTop;
    bool clicks;  // the effects slider clicks at the level it has just set
};

constexpr std::array<SliderLook, 2> sliderLooks{{
    {"options_volumeMusic", 2, "images/menu/greenSlider1.png", "images/menu/volumeKnob1.png", 44, false},
    {"options_volumeFX", 8, "images/menu/greenSlider2.png", "images/menu/volumeKnob2.png", 112, true},
}};

struct ButtonLook {
    const char* label;
    Point labelAt;
    Point bullet;
    Area area;
    const char* scene;
    TransitionKind transition;
    bool shortIntro = false;  // the main menu plays its short intro from now on
};

constexpr std::array<ButtonLook, 4> buttonLooks{{
    {"Reset Game", {74, 195}, {143, 213}, {35, 190, 210, 50}, "sceneResetGame", TransitionKind::slideDown},
    {"Credits", {74, 247}, {143, 265}, {35, 240, 160, 50}, "sceneCredits", TransitionKind::slideUp},
    {"Language", {280, 195}, {350, 213}, {260, 190, 210, 50}, "sceneSelectLanguage", TransitionKind::slideDown},
    {"Main Menu",
     {280, 247},
     {350, 265},
     {260, 240, 190, 50},
     "sceneMainMenuParallax",
     TransitionKind::crossFade,
     true},
}};

class OptionsScreen final : public MenuScreen {
public:
    explicit OptionsScreen(World& w) : MenuScreen(w, {}) {}

private:
    struct Slider {
        const SliderLook* look;
        double value;
        Node bar, knob, area;
    };

    void build(Group view) override {
        view.rect({220, 50, 240, 120}, black);
        for (std::size_t i = 0; i < sliders_.size(); ++i) {
            Slider& slider = sliders_[i];
            slider.look = &sliderLooks[i];
            slider.value = world.shell.myData.number(slider.look->key, slider.look->fallback);
            slider.bar = view.image(slider.look->bar, {50 + barStep * slider.value, centre.y}, full);
        }
        // Only what the background leaves clear shows of the bars.
        view.image("images/menu/optionsBackground.png", centre, full);

        const LabelStyle volume{.size = 20, .width = 210, .align = Align::right};
        outlinedLabel(world.shell, view, "Music Volume", {0, 53}, volume);
        outlinedLabel(world.shell, view, "F/X Volume", {0, 120}, volume);
        for (const ButtonLook& look : buttonLooks) {
            outlinedLabel(world.shell, view, look.label, look.labelAt, {.size = 22, .width = 200});
        }
        for (Slider& slider : sliders_) {
            slider.knob = view.image(slider.look->knob, {100 + knobStep * slider.value, centre.y}, full);
        }
        std::vector<Node> targets;
        for (const ButtonLook& look : buttonLooks) {
            const auto button = menuButton(world, view, {.centre = look.bullet, .area = look.area},
                                           [this, &look](MenuButton&) { press(look); });
            targets.push_back(button->target);
        }
        for (Slider& slider : sliders_) {
            slider.area = view.touchArea({220 + areaStep * slider.value, slider.look->areaTop, 40, 55});
            slider.area.onTouch(
                [this, &slider](Node self, const TouchEvent& event) { return drag(slider, self, event); });
        }
        for (Node target : targets) target.toFront();
    }

    void press(const ButtonLook& look) {
        click();
        if (look.shortIntro) world.shell.globals.parallaxOn = 0;
        go(look.scene, look.transition);
    }

    // One step for a move of at least a step's length, however far the finger went: the anchor is where it was.
    bool drag(Slider& slider, Node self, const TouchEvent& event) {
        Input& input = world.shell.engine.input;
        switch (event.phase) {
            case Phase::began:
                anchor_ = event.position.x;
                input.setFocus(self, event.finger);
                break;
            case Phase::moved: {
                const double moved = event.position.x - anchor_;
                if (moved >= areaStep && slider.value < highest) {
                    step(slider, 1);
                    anchor_ = event.position.x;
                } else if (moved <= -areaStep && slider.value > lowest) {
                    step(slider, -1);
                    anchor_ = event.position.x;
                }
                break;
            }
            case Phase::ended:
            case Phase::cancelled:
                input.releaseFocus(event.finger);
                break;
        }
        return true;
    }

    void step(Slider& slider, int direction) {
        const double by = direction;
        for (const auto& [node, distance] :
             {std::pair{slider.area, areaStep}, std::pair{slider.bar, barStep}, std::pair{slider.knob, knobStep}}) {
            node.moveTo(node.position().x + by * distance, node.position().y);
        }
        slider.value += by;
        Store& store = world.shell.myData;
        store.set(slider.look->key, store.number(slider.look->key, slider.look->fallback) + by);
        setMyVolume(world.shell);
        if (slider.look->clicks) click();
    }

    std::array<Slider, 2> sliders_;
    double anchor_ = 0;  // one for both sliders: only one touch is followed at a time
};

const SceneRegistration options{"sceneOptions", makeScene<OptionsScreen>};

}  // namespace
}  // namespace peakhaven
