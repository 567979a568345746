#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"

namespace peakhaven {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // shown left to right
};

// The native alerts and text fields of a phone, drawn in the window above everything else. An open alert takes
// every touch until a button is chosen. Texts come already translated.
class Alerts {
public:
    explicit Alerts(Group layer) : layer_(layer) {}

    // `chosen` hears the button's index from 0, once.
    void show(Alert alert, std::function<void(int chosen)> chosen);
    [[nodiscard]] bool open() const { return !queue_.empty(); }
    [[nodiscard]] std::optional<Alert> current() const;
    // Chooses a button by its text, as a player's tap on it would; false when no open alert has it.
    bool answer(std::string_view button);

    // One text field with the keyboard: what is typed goes there; Return submits it.
    void openField(Area area, TextStyle style, std::function<void(std::string_view text)> submitted);
    void closeField();
    [[nodiscard]] bool fieldOpen() const { return field_.alive(); }
    [[nodiscard]] std::string_view fieldText() const { return fieldText_; }
    void type(std::string_view text);
    void backspace();
    void submit();

private:
    struct Pending {
        Alert alert;
        std::function<void(int)> chosen;
    };
    // The button a finger went down on, while that finger is down.
    struct Press {
        int button = -1;
        int finger = 0;
    };

    void build();
    void choose(int index, bool byTouch);
    bool touchButton(int index, const TouchEvent& event);
    void showPressed(int index);
    void refreshField();

    Group layer_;
    Group shown_;
    std::vector<Pending> queue_;
    std::vector<Node> buttons_;
    Press press_;
    Node catcher_;  // takes the tap of the touch that closed the last alert
    Group field_;
    Node fieldLabel_;
    Node caret_;
    Area fieldArea_;
    std::string fieldText_;
    TextStyle fieldStyle_;
    std::function<void(std::string_view)> submitted_;
};

}  // namespace peakhaven
