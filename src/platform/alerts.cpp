/*
 * Draws alerts and one-line text fields into a single layer and routes touches and typed text to
 * them. Alerts wait in a queue whose front is the one on screen: show appends, build draws the
 * front, and choose takes it out, draws the next and then calls the handler. Fields share one
 * keyboard id, which decides where type, backspace and submit go. refresh redraws a field's label
 * and caret after its text or the keyboard changes.
 */
#include "platform/alerts.h"

#include <algorithm>

namespace peakhaven {
namespace {

// The look of a phone's alert, scaled to the 480 by 320 surface.
constexpr std::string_view systemFont = "Noto Sans";
constexpr double dimAlpha = 0.45;
constexpr double panelWidth = 270;
constexpr double padding = 14;
constexpr double titleGap = 6;
constexpr double buttonHeight = 36;
constexpr Color panelFill{242, 242, 242};
constexpr Color pressedFill{214, 214, 214};
constexpr Color lineColour{196, 196, 196};
constexpr Color titleColour{0, 0, 0};
constexpr Color messageColour{40, 40, 40};
constexpr Color buttonColour{0, 106, 224};

constexpr double fieldInset = 4;
constexpr double caretWidth = 1.5;

TextStyle systemStyle(double size, double width, Color colour) {
    return {.font = std::string{systemFont}, .size = size, .width = width, .align = Align::centre, .color = colour};
}

// Text nodes stand by their centre; layouts are written by the top-left corner.
void placeTopLeft(Node node, Point topLeft) {
    // The size must be final by now: a 100 by 20 label meant for (10, 10) gets its centre at (60,
    // 20).
    const Size size = node.size();
    node.moveTo(topLeft.x + size.width / 2, topLeft.y + size.height / 2);
}

// Weighted brightness in thousandths, from 0 to 255,000. White reaches 255,000 and is light;
// buttonColour gives 62,222 + 25,536 = 87,758 and is not.
bool light(Color c) { return 299 * c.r + 587 * c.g + 114 * c.b > 128'000; }

// The mask keeps the top two bits, which are 10 in every UTF-8 byte after a character's first. For
// "é", C3 A9, only A9 matches.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Drops the first character of a UTF-8 text.
void dropFirstCharacter(std::string& text) {
    // Starts at 1 so that at least one byte goes even from malformed text, which lets the
    // shrinking loop in refresh end.
    std::size_t length = 1;
    while (length < text.size() && isContinuationByte(text[length])) ++length;
    text.erase(0, length);
}

bool swallowTap(Node /*node*/, const TapEvent& /*tap*/) { return true; }

}  // namespace

void Alerts::show(Alert alert, std::function<void(int chosen)> chosen) {
    if (alert.buttons.empty()) alert.buttons.emplace_back("OK");  // an alert that cannot be closed would stop the game
    queue_.push_back({std::move(alert), std::move(chosen)});
    // Only an alert that finds the queue empty is drawn at once; a later one is built by choose
    // when its turn comes.
    if (queue_.size() == 1) build();
}

std::optional<Alert> Alerts::current() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().alert;
}

// Of two buttons with the same text the first is chosen. The index is worked out before choose
// moves the alert out of the queue, after which the list of buttons must not be read.
bool Alerts::answer(std::string_view button) {
    if (queue_.empty()) return false;
    const std::vector<std::string>& buttons = queue_.front().alert.buttons;
    const auto found = std::ranges::find(buttons, button);
    if (found == buttons.end()) return false;
    choose(static_cast<int>(found - buttons.begin()), false);
    return true;
}

void Alerts::build() {
    // A handler run by choose may show a new alert just after the catcher was laid; the dimmed
    // screen does that work from here on.
    catcher_.remove();
    press_ = {};
    buttons_.clear();
    const Alert& alert = queue_.front().alert;
    shown_ = layer_.group();

    // The dimmed screen takes every touch and tap that misses the buttons, so nothing below reacts.
    Node dim = shown_.rect({0, 0, designWidth, designHeight}, black);
    dim.setAlpha(dimAlpha);
    dim.onTouch([this](Node, const TouchEvent& event) {
        // Sliding off the buttons only removes the highlight. The press is kept, so sliding back
        // onto the same button lights it again, while lifting the finger out here drops it with
        // nothing chosen.
        if (event.finger == press_.finger) showPressed(-1);
        if (event.finger == press_.finger && (event.phase == Phase::ended || event.phase == Phase::cancelled)) {
            press_ = {};
        }
        return true;
    });
    dim.onTap(swallowTap);

    // Made before the texts so that it lies beneath them, and given its size further down, once
    // their heights are known.
    Node panel = shown_.rect({}, panelFill);
    panel.setStroke(lineColour, 1);
    const double inner = panelWidth - 2 * padding;
    Node title, message;
    if (!alert.title.empty()) title = shown_.text(alert.title, {}, systemStyle(16, inner, titleColour));
    if (!alert.message.empty()) message = shown_.text(alert.message, {}, systemStyle(13, inner, messageColour));
    const double titleHeight = title.size().height, messageHeight = message.size().height;
    // The gap counts only between two texts. With a title 20 high and a message 32 high this is
    // 58, and the box is 14 + 58 + 14 + 36 = 122 high.
    const double textHeight = titleHeight + messageHeight + (title && message ? titleGap : 0);
    const double height = padding + textHeight + padding + buttonHeight;
    // A box taller than the screen starts at 0 instead of above the top edge.
    const Area box{(designWidth - panelWidth) / 2, std::max(0.0, (designHeight - height) / 2), panelWidth, height};
    panel.moveTo(box.centre()).resize(box.width, box.height);
    placeTopLeft(title, {box.left + padding, box.top + padding});
    // Measured from the end of the text block, so the message lands below title and gap, or right
    // at the padding when there is no title.
    placeTopLeft(message, {box.left + padding, box.top + padding + textHeight - messageHeight});

    // The buttons share the full panel width: two get 135 each, three get 90. The list is never
    // empty here, because show adds a button when there is none.
    const double buttonWidth = panelWidth / static_cast<double>(alert.buttons.size());
    const double buttonsTop = box.top + box.height - buttonHeight;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const Area area{box.left + buttonWidth * static_cast<double>(i), buttonsTop, buttonWidth, buttonHeight};
        const int index = static_cast<int>(i);
        Node button = shown_.rect(area, panelFill);
        button.setStroke(lineColour, 1);
        button.onTouch([this, index](Node, const TouchEvent& event) { return touchButton(index, event); });
        button.onTap(swallowTap);
        buttons_.push_back(button);
        Node label = shown_.text(alert.buttons[i], {}, systemStyle(15, buttonWidth - 8, buttonColour));
        placeTopLeft(label, {area.left + 4, area.top + (area.height - label.size().height) / 2});
    }
}

// A button is chosen by a touch that began on it and ends on it; ended touches are only routed to what lies under
// them, so reaching here with the finger of the press is enough.
bool Alerts::touchButton(int index, const TouchEvent& event) {
    switch (event.phase) {
        case Phase::began:
            // The latest finger down owns the press; events of an earlier finger then fail the
            // finger tests below.
            press_ = {index, event.finger};
            showPressed(index);
            break;
        case Phase::moved:
            // Over any button but the pressed one, no button is lit.
            if (event.finger == press_.finger) showPressed(press_.button == index ? index : -1);
            break;
        case Phase::ended:
            if (event.finger != press_.finger) break;
            if (press_.button == index) {
                choose(index, true);
                // Leaves at once: choose has removed these buttons and may have built the next
                // alert, whose state must not be changed from here.
                return true;
            }
            showPressed(-1);
            press_ = {};
            break;
        case Phase::cancelled:
            if (event.finger != press_.finger) break;
            showPressed(-1);
            press_ = {};
            break;
    }
    return true;
}

void Alerts::showPressed(int index) {
    // An index of -1 matches no button and so clears every highlight.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].setFill(static_cast<int>(i) == index ? pressedFill : panelFill);
    }
}

void Alerts::choose(int index, bool byTouch) {
    // The alert leaves the queue before its handler runs, so the handler may call show again, and
    // the local copy keeps the handler alive while it runs.
    Pending done = std::move(queue_.front());
    queue_.erase(queue_.begin());
    shown_.remove();
    buttons_.clear();
    press_ = {};
    // The next alert's dimmed screen takes the leftover tap itself, so a catcher is needed only
    // when the queue is empty. One chosen through answer has no touch behind it and needs none.
    if (!queue_.empty()) {
        build();
    } else if (byTouch) {
        // The tap of this touch is routed after it, to whatever lies below by then: it belongs to the alert.
        catcher_ = layer_.touchArea({0, 0, designWidth, designHeight});
        catcher_.onTouch([](Node self, const TouchEvent& event) {
            if (event.phase == Phase::began) self.remove();  // a new touch: it and its tap go on below
            return false;
        });
        catcher_.onTap([](Node self, const TapEvent&) {
            self.remove();
            return true;
        });
    }
    if (done.chosen) done.chosen(index);
}

// ---- The text fields

FieldId Alerts::openField(Area area, TextStyle style, std::function<void(std::string_view text)> submitted,
                          bool keyboard) {
    Field field;
    // Ids count up from 1 and are not reused, so 0 can mean no field and an old handle cannot
    // reach a newer field.
    field.id = FieldId{++lastField_};
    field.area = area;
    field.style = std::move(style);
    field.style.width = 0;  // one line, however long
    field.style.align = Align::left;
    field.submitted = std::move(submitted);

    field.group = layer_.group();
    // The frame contrasts with the text: white text gets the dark fill, black text the white one.
    Node frame = field.group.rect(area, light(field.style.color) ? Color{32, 32, 32} : white);
    frame.setStroke(Color{128, 128, 128}, 1);
    // Captures the id, not a pointer, because fields_ moves its elements as it grows or shrinks.
    frame.onTouch([this, id = field.id](Node, const TouchEvent& event) {
        if (event.phase == Phase::began) giveKeyboard(id);
        return true;
    });
    frame.onTap(swallowTap);
    field.label = field.group.text("", {area.left + fieldInset, area.top}, field.style);
    field.caret = field.group.rect({}, field.style.color);
    fields_.push_back(std::move(field));
    if (shown_.alive()) shown_.toFront();  // an open alert stays above everything
    if (keyboard) keyboard_ = fields_.back().id;
    // All of them, since the field that just lost the keyboard must hide its caret.
    for (Field& each : fields_) refresh(each);
    return fields_.back().id;
}

void Alerts::closeField(FieldId id) {
    const auto found = std::ranges::find(fields_, id, &Field::id);
    if (found == fields_.end()) return;
    found->group.remove();
    fields_.erase(found);
    // The keyboard passes to no other field; typing is ignored until one is given it.
    if (keyboard_ == id) keyboard_ = {};
}

void Alerts::closeField() {
    while (!fields_.empty()) closeField(fields_.back().id);
}

// The pointer holds only until a field is opened or closed.
const Alerts::Field* Alerts::findField(FieldId id) const {
    const auto found = std::ranges::find(fields_, id, &Field::id);
    return found != fields_.end() && id ? &*found : nullptr;
}

Alerts::Field* Alerts::findField(FieldId id) {
    const auto found = std::ranges::find(fields_, id, &Field::id);
    return found != fields_.end() && id ? &*found : nullptr;
}

// The view points into the field's own text, so copy it before the field is edited or closed. An
// unknown id gives an empty view.
std::string_view Alerts::fieldText(FieldId id) const {
    const Field* field = findField(id);
    return field != nullptr ? std::string_view{field->text} : std::string_view{};
}

void Alerts::setFieldText(FieldId id, std::string_view text) {
    Field* field = findField(id);
    if (field == nullptr) return;
    // The new string is built before the assignment, so the argument may be a view of this same
    // field's text.
    field->text = std::string{text};
    refresh(*field);
}

// The caret shows which field has the keyboard; no field at all dismisses it.
void Alerts::giveKeyboard(FieldId id) {
    keyboard_ = findField(id) != nullptr ? id : FieldId{};
    for (Field& field : fields_) refresh(field);
}

void Alerts::type(std::string_view text) {
    Field* field = findField(keyboard_);
    if (field == nullptr) return;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 characters stay whole. The unsigned cast matters, as a
        // signed char would make them negative and drop them.
        if (byte >= 0x20 && byte != 0x7F) field->text += c;  // a single line: no control characters
    }
    refresh(*field);
}

void Alerts::backspace() {
    Field* field = findField(keyboard_);
    if (field == nullptr || field->text.empty()) return;
    std::string& text = field->text;
    while (text.size() > 1 && isContinuationByte(text.back())) text.pop_back();
    // Takes the character's first byte after the loop has taken the rest: 61 C3 A9 loses A9, then
    // C3, and leaves "a".
    text.pop_back();
    refresh(*field);
}

void Alerts::submit() {
    const Field* field = findField(keyboard_);
    if (field == nullptr || !field->submitted) return;
    // Copied because the handler receives a view, which must stay valid if it closes or changes
    // the field.
    const std::string text = field->text;
    const auto submitted = field->submitted;  // the handler may close the field
    submitted(text);
}

// Shows the end of the text that fits, as a field scrolls to its caret.
void Alerts::refresh(Field& field) const {
    const Area& area = field.area;
    // Keeps space for the caret after the text: a field 100 wide leaves 90.5, so the caret ends at
    // 4 + 90.5 + 1.5 = 96, just at the right inset.
    const double room = area.width - 2 * fieldInset - caretWidth;
    std::string shown = field.text;
    field.label.setText(shown);
    // Only the shown copy is shortened; field.text keeps everything for submit and fieldText.
    while (!shown.empty() && field.label.size().width > room) {
        dropFirstCharacter(shown);
        field.label.setText(shown);
    }
    const Size label = field.label.size();
    // A size of 16 asks for 19.2, but a field 24 high caps the caret at 16.
    const double lineHeight = std::min(area.height - 2 * fieldInset, field.style.size * 1.2);
    placeTopLeft(field.label, {area.left + fieldInset, area.top + (area.height - label.height) / 2});
    field.caret.resize(caretWidth, lineHeight).setVisible(field.id == keyboard_);
    placeTopLeft(field.caret, {area.left + fieldInset + label.width, area.top + (area.height - lineHeight) / 2});
}

}  // namespace peakhaven
