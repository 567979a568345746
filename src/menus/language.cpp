// The choice of language: ten entries, each named in its own language. The choice is stored at once, and this
// screen's title and Back turn into it at once.
#include <array>

#include "menus/frame.h"

namespace peakhaven {
namespace {

struct Choice {
    const char* name;   // as the language names itself
    const char* value;  // as stored under `options_setLanguage`
};

// Top to bottom in the left column, then in the right one.
constexpr std::array<Choice, 10> choices{{
    {"English", "english"},
    {"español", "spanish"},
    {"français", "french"},
    {"Deutsch", "german"},
    {"italiano", "italian"},
    {"Русский язык", "russian"},
    {"português", "portuguese"},
    {"中国[简体]", "chinese"},
    {"日本語", "japanese"},
    {"한국어", "korean"},
}};

constexpr std::size_t perColumn = 5;
constexpr Point firstEntry{130, 80};
constexpr double rowGap = 40;
constexpr double columnGap = 220;
constexpr Size bulletSize{220, 40};

// Entries fill a column downwards before the next begins. Entry 7 is in column 1, row 2, so its
// centre is 130 + 220 = 350 across and 80 + 2 * 40 = 160 down. An eleventh entry would land at
// 570, outside the 480 wide background.
constexpr Point entryCentre(std::size_t n) {
    const std::size_t column = n / perColumn, row = n % perColumn;
    return {firstEntry.x + columnGap * static_cast<double>(column), firstEntry.y + rowGap * static_cast<double>(row)};
}

class LanguageScreen final : public MenuScreen {
public:
    explicit LanguageScreen(World& w) : MenuScreen(w, {}) {
        // Only a missing key is written, so an earlier choice stays. It happens before build reads
        // the key, so a first visit finds English lit.
        world.shell.myData.setIfNew("options_setLanguage", "english");
    }

private:
    void build(Group view) override {
        view.image("images/menu/blankBackground.jpg", {240, 160}, {480, 320});
        const LabelStyle heading{.size = 32, .width = 360};
        title_ = outlinedLabel(world.shell, view, "Select Language", {100, 10}, heading);
        back_ = outlinedLabel(world.shell, view, "Back", {160, 260}, heading);
        menuButton(world, view, {.centre = {225, 285}}, [this](MenuButton&) {
            // The main menu plays its long intro only while this is 1.
            world.shell.globals.parallaxOn = 0;
            click();
            go("sceneOptions", TransitionKind::slideUp);
        });

        for (std::size_t n = 0; n < choices.size(); ++n) {
            const Point at = entryCentre(n);
            view.image("images/menu/buttons/menuBulletPoint.png", at, bulletSize);
            lit_[n] = view.image("images/menu/buttons/menuBulletPointSelected.png", at, bulletSize);
            lit_[n].hide();
            // The lit picture carries the entry's tap handler even while it is hidden, so it must
            // take part in hit testing then too.
            lit_[n].setHitTestable(true);
            lit_[n].onTap([this, n](Node, const TapEvent&) {
                choose(n);
                return true;
            });
            // The names stay in their own languages whatever the current choice is.
            outlinedLabel(world.shell, view, choices[n].name, {at.x - 65, at.y - 20},
                          {.kind = LabelKind::name, .size = 21, .width = 360, .translate = false});
        }
        const std::string stored = world.shell.myData.text("options_setLanguage", "");
        // The values differ, so at most one entry lights up; a stored value that is not in the
        // table lights none.
        for (std::size_t n = 0; n < choices.size(); ++n) lit_[n].setVisible(stored == choices[n].value);
    }

    // The order matters. The old value is compared before it is overwritten, so choosing the
    // current language again makes no click, and the labels are translated after the store, so
    // that they come out in the new language.
    void choose(std::size_t n) {
        for (Node lit : lit_) lit.hide();
        lit_[n].show();
        Store& store = world.shell.myData;
        if (store.text("options_setLanguage", "") != choices[n].value) click();
        store.set("options_setLanguage", choices[n].value);
        title_.setText(getTranslation(world.shell, "Select Language"));
        back_.setText(getTranslation(world.shell, "Back"));
    }

    Label title_, back_;
    std::array<Node, choices.size()> lit_;
};

// The Language button of the options screen goes to this name, so the two must change together.
const SceneRegistration language{"sceneSelectLanguage", makeScene<LanguageScreen>};

}  // namespace
}  // namespace peakhaven
