// The sound credits: the lines rise one after another through the window between the top and the bottom bar, a
// second apart, once; Back always returns to the options' credits.
#include "menus/frame.h"
#include "menus/sound_credit_lines.h"

namespace peakhaven {
namespace {

constexpr Point lineStart{40, 280};  // every line's top-left corner before it rises
constexpr double lineEndTop = -150;
constexpr Millis lineGap = 1000;
constexpr Millis lineRise = 8000;

class SoundCreditsScreen final : public MenuScreen {
public:
    explicit SoundCreditsScreen(World& w) : MenuScreen(w, {}) {}

private:
    void build(Group view) override {
        view.image("images/menu/menuMusicCredits.jpg", {240, 160}, {480, 320});
        Animator& animator = world.shell.engine.animator;
        const TextStyle lineStyle{.font = "Passero One", .size = 16, .width = 400};
        Millis start = lineGap;
        for (const std::string_view text : soundCreditLines) {
            const Node line = view.text(std::string{text}, lineStart, lineStyle);
            const double halfHeight = line.size().height / 2;
            animator.animate(line, {.time = lineRise, .delay = start, .y = lineEndTop + halfHeight});
            start += lineGap;
        }
        view.image("images/menu/menuCreditsBottom.jpg", {240, 286}, {480, 68});
        view.image("images/menu/menuFXCreditsTop.jpg", {240, 34}, {480, 68});
        const auto back = menuButton(
            world, view, {.centre = {120, 295}, .size = {200, 40}, .area = Area{0, 275, 200, 45}}, [this](MenuButton&) {
                click();
                go("sceneCredits", TransitionKind::fromTop);
            });
        outlinedLabel(world.shell, view, "Back", {65, 275}, {.font = "Passero One", .size = 26, .width = 480});
        back->target.toFront();
    }
};

const SceneRegistration soundCredits{"sceneCreditsFX", makeScene<SoundCreditsScreen>};

}  // namespace
}  // namespace peakhaven
