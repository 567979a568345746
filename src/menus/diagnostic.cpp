// The diagnostic screen, which the support desk talks a player to: it writes any save key with a typed value, or
// puts a typed item into the backpack. It stays in English.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "menus/frame.h"

namespace peakhaven {
namespace {

constexpr std::string_view warning =
    "This is a diagnostic screen used for troubleshooting errors in the game. If you found this screen on accident, "
    "hit back now. Misuse of this screen could crash your game. ";

// Measured as left, top, width and height. The value field ends at 360 and the button runs from
// 370 to 440, so the second row ends level with the code field, 100 + 340 = 440.
constexpr Area codeField{100, 80, 340, 25};
constexpr Area valueField{100, 110, 260, 25};
constexpr Area setCode{370, 110, 70, 30};

TextStyle system(double size, double width, Color color = white) {
    return {.font = std::string{systemFont}, .size = size, .width = width, .color = color};
}

// The casts here and in digit matter for bytes above 127, as in UTF-8 text: where char is signed
// they are negative, and the cctype functions are undefined for such values.
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number a value reads as wholly, blanks around it allowed: a decimal with optional sign, fraction and
// exponent, or a hexadecimal whole number after 0x.
std::optional<double> numberIn(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The sign is taken off by hand because from_chars accepts a minus but not a plus, and because
    // the hexadecimal branch needs it too. It is put back at each return.
    bool negative = false;
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // More than two characters means that something follows the prefix. A bare "0x" goes on to the
    // decimal check, which refuses its x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        double value = 0;
        for (const char c : digits) {
            const auto hex = static_cast<unsigned char>(c);
            if (std::isxdigit(hex) == 0) return std::nullopt;
            // For "-0x1F" the value goes from 1 to 1 * 16 + 15 = 31 and is returned as -31.
            // Lowering the letter first lets A and a both count as 10.
            value = value * 16 + (digit(c) ? c - '0' : std::tolower(hex) - 'a' + 10);
        }
        return negative ? -value : value;
    }
    // from_chars also reads "inf", "nan" and hexadecimal floats, which are no numbers here.
    const bool decimal = std::ranges::all_of(
        digits, [](char c) { return digit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; });
    // One sign is already gone, so a sign in front here is a second one. Without this test
    // from_chars would take the minus left over from "+-5". A value that was blank or a lone sign
    // has no digits left and ends here as well.
    if (digits.empty() || !decimal || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Reading must use up the whole text: "1.2.3" stops at the second point and is refused.
    // "1e999" is refused through the range error.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Typing in the fields changes nothing in the save. Only a tap on Set Code reads them, in
// setValue, which picks the kind of write from the value first and the key second.
class DiagnosticScreen final : public MenuScreen {
public:
    explicit DiagnosticScreen(World& w) : MenuScreen(w, {}) {}

    // The fields are the screen's, and go with it.
    void exit() override {
        Alerts& alerts = world.shell.platform.alerts;
        alerts.closeField(code_);
        alerts.closeField(value_);
        MenuScreen::exit();
    }

private:
    void build(Group view) override {
        view.image("images/menu/menuMusicCredits.jpg", {240, 160}, {480, 320});
        // With an empty picture menuButton makes no bullet, so the area has to be given: it is the
        // only touch target this button has.
        menuButton(world, view,
                   {.centre = {207, 278},
                    .size = {50, 50},
                    .picture = "",
                    .pressedPicture = "images/menu/menuMusicCreditsBack.png",
                    .area = Area{180, 255, 140, 50}},
                   [this](MenuButton&) {
                       click();
                       go("sceneOptions", TransitionKind::fromTop);
                   });
        view.rect({15, 18, 450, 60}, black);
        view.text(std::string{warning}, {20, 20}, system(14, 440));

        Alerts& alerts = world.shell.platform.alerts;
        // Both fields share this callback. It ignores the text it is handed and only puts the
        // keyboard away.
        const auto dismiss = [&alerts](std::string_view) { alerts.dismissKeyboard(); };
        const TextStyle typed = system(14, 0, black);
        view.text("CODE:", {40, 80}, system(18, 60));
        code_ = alerts.openField(codeField, typed, dismiss, false);
        view.text("VALUE:", {32, 110}, system(18, 65));
        value_ = alerts.openField(valueField, typed, dismiss, false);
        Node button = view.rect(setCode, {100, 0, 0});
        button.onTap([this](Node, const TapEvent&) {
            setValue();
            return true;
        });
        view.text("Set Code", {375, 115}, system(14, 100, {250, 250, 250}));
    }

    // The first case that fits decides. Key "item" with value "12" stores the number 12 under
    // "item", because numbers are tried first; "item" with "Rope" puts "rope" into the pockets;
    // "name" with "Rope" stores the text as typed. If either field is empty, nothing is stored and
    // both keep their contents.
    void setValue() {
        click();
        Alerts& alerts = world.shell.platform.alerts;
        const std::string key{alerts.fieldText(code_)};
        const std::string value{alerts.fieldText(value_)};
        if (key.empty() || value.empty()) return;
        if (const auto number = numberIn(value)) {
            world.shell.myData.set(key, *number);
        } else if (key == "item" || key == "Item" || key == "ITEM") {
            std::string item = value;
            std::ranges::transform(item, item.begin(), [](char c) {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            });
            world.shell.platform.saves.insert(Table::pockets, item);
        } else {
            world.shell.myData.set(key, value);
        }
        alerts.setFieldText(code_, "");
        alerts.setFieldText(value_, "");
        alerts.dismissKeyboard();
    }

    // Handed out by openField in build. setValue reads and clears the fields through them, and
    // exit closes them.
    FieldId code_, value_;
};

const SceneRegistration diagnostic{"sceneCodeChange", makeScene<DiagnosticScreen>};

}  // namespace
}  // namespace peakhaven
