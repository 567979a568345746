#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"

namespace peakhaven {

// A text field's handle; it stays safe to use after the field is closed.
struct FieldId {
    std::uint64_t value = 0;
    [[nodiscard]] explicit operator bool() const { return value != 0; }
    friend bool operator==(const FieldId&, const FieldId&) = default;
};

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

    // Text fields of one line each. At most one has the keyboard, and what is typed goes there; a touch on a field
    // gives it the keyboard, and Return submits it. A field opened with the keyboard takes it from the one that had it.
    FieldId openField(Area area, TextStyle style, std::function<void(std::string_view text)> submitted,
                      bool keyboard = true);
    void closeField(FieldId id);
    void closeField();  // every field, as when the screen that opened them goes
    [[nodiscard]] bool fieldOpen() const { return findField(keyboard_) != nullptr; }  // a field has the keyboard
    [[nodiscard]] std::string_view fieldText() const { return fieldText(keyboard_); }
    [[nodiscard]] std::string_view fieldText(FieldId id) const;
    void setFieldText(FieldId id, std::string_view text);
    void giveKeyboard(FieldId id);
    void dismissKeyboard() { giveKeyboard({}); }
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

    struct Field {
        FieldId id;
        Group group;
        Node label;
        Node caret;
        Area area;
        std::string text;
        TextStyle style;
        std::function<void(std::string_view)> submitted;
    };

    void build();
    void choose(int index, bool byTouch);
    bool touchButton(int index, const TouchEvent& event);
    void showPressed(int index);
    [[nodiscard]] const Field* findField(FieldId id) const;
    [[nodiscard]] Field* findField(FieldId id);
    void refresh(Field& field) const;

    Group layer_;
    Group shown_;
    std::vector<Pending> queue_;
    std::vector<Node> buttons_;
    Press press_;
    Node catcher_;  // takes the tap of the touch that closed the last alert
    std::vector<Field> fields_;
    FieldId keyboard_;
    std::uint64_t lastField_ = 0;
};

}  // namespace peakhaven
