// Alerts and the text field, drawn in the window and driven by touches as a player would.
#include "platform/alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"

namespace peakhaven {
namespace {

// Shows alerts and text fields in a system group above a scene, and touches the places where their
// texts are drawn. The tests read two records: chosen takes the button indexes an alert reports,
// and below takes the touches that got through to the scene's backdrop. Positions come from
// walking the display for a text, so a button can be located only while its alert is shown.
const Alert supportRequest{"Support Request", "Do you want to send us a support request?", {"Yes", "No"}};
constexpr Point dimCorner{10, 10};

struct AlertScreen : testing::Test {
    // Members are built in this order: the input and both groups need the display, and the alerts
    // need the system group. The scene's group is made first and so lies beneath the system group.
    Display display;
    Input input{display};
    Group scene = display.stage().group();
    Group system = display.stage().group();
    Alerts alerts{system};
    std::vector<std::string> below;  // what reached the scene under the alert
    std::vector<int> chosen;

    AlertScreen() {
        Node backdrop = scene.rect({0, 0, designWidth, designHeight});
        // Moved and cancelled are both noted as "other", so an undisturbed touch reads "began",
        // "ended" and then "tap" from the handler below.
        backdrop.onTouch([this](Node, const TouchEvent& event) {
            below.emplace_back(event.phase == Phase::began ? "began" : event.phase == Phase::ended ? "ended" : "other");
            return true;
        });
        backdrop.onTap([this](Node, const TapEvent&) {
            below.emplace_back("tap");
            return true;
        });
    }

    void showAlert(const Alert& alert) {
        // Indexes count from 0 in the order of the alert's buttons: for the support request 0 is
        // Yes and 1 is No.
        alerts.show(alert, [this](int index) { chosen.push_back(index); });
    }

    // The area on the surface of the text node showing `text`, or nothing when none does.
    std::optional<Area> areaOf(std::string_view text) const {
        // The walk does not stop at a match, so of several nodes with the same text the last one
        // visited is returned.
        std::optional<Area> found;
        display.walk([&](const NodeData& node, int) {
            if (node.kind != NodeKind::text || node.text != text) return;
            const Area box = localBox(node);
            // Only the corner goes through the transform; width and height stay those of the local
            // box, which presumes that texts are drawn unscaled and upright.
            const Point corner = screenTransform(display, node).apply({box.left, box.top});
            found = Area{corner.x, corner.y, box.width, box.height};
        });
        return found;
    }

    Point centreOf(std::string_view text) const {
        const auto area = areaOf(text);
        EXPECT_TRUE(area.has_value()) << "no text \"" << text << "\" is shown";
        // The failed expectation does not end the test, so a point is still needed; this one lies
        // outside the backdrop and cannot add to below.
        return area ? area->centre() : Point{-100, -100};
    }

    void tapAt(Point point) {
        // Both phases carry the same touch id, 1, which makes them one touch.
        input.touch(Phase::began, 1, point);
        input.touch(Phase::ended, 1, point);
    }
};

TEST_F(AlertScreen, TappingAButtonChoosesItOnceAndNothingBelowHearsIt) {
    showAlert(supportRequest);
    // Taken before the tap, because the text is gone once the alert has closed.
    const Point no = centreOf("No");
    tapAt(no);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(alerts.open());
    EXPECT_EQ(areaOf("No"), std::nullopt);
    EXPECT_EQ(below, std::vector<std::string>{});
    tapAt(no);  // the alert is gone: the scene has its screen back
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(below, (std::vector<std::string>{"began", "ended", "tap"}));
}

TEST_F(AlertScreen, OnlyATouchThatBeganAndEndedOnAButtonChoosesIt) {
    struct Case {
        std::string_view what;
        std::vector<std::pair<Phase, std::string_view>> steps;  // a button's text, or "" for the dimmed corner
        std::vector<int> chosen;
    };
    // An empty last list means that nothing is chosen and the alert stays open. What counts is
    // where the touch began and where it ended: sliding from Yes to No chooses neither, while
    // leaving Yes and coming back before lifting chooses index 0.
    const Case cases[] = {
        {"on the dimmed screen", {{Phase::began, ""}, {Phase::ended, ""}}, {}},
        {"on the message", {{Phase::began, supportRequest.message}, {Phase::ended, supportRequest.message}}, {}},
        {"onto a button", {{Phase::began, ""}, {Phase::ended, "Yes"}}, {}},
        {"off a button", {{Phase::began, "Yes"}, {Phase::ended, ""}}, {}},
        {"from one button to the other", {{Phase::began, "Yes"}, {Phase::moved, "No"}, {Phase::ended, "No"}}, {}},
        {"cancelled", {{Phase::began, "Yes"}, {Phase::cancelled, "Yes"}}, {}},
        {"away and back",
         {{Phase::began, "Yes"}, {Phase::moved, ""}, {Phase::moved, "Yes"}, {Phase::ended, "Yes"}},
         {0}},
    };
    for (const Case& c : cases) {
        // Both records belong to the fixture and live through the whole loop, so each case has to
        // start them anew.
        AlertScreen::chosen.clear();
        below.clear();
        showAlert(supportRequest);
        for (const auto& [phase, target] : c.steps) {
            // The target is looked up at each step, while the alert is still open; after the step
            // that closes it there would be no text to find.
            input.touch(phase, 1, target.empty() ? dimCorner : centreOf(target));
        }
        EXPECT_EQ(AlertScreen::chosen, c.chosen) << c.what;
        EXPECT_EQ(below, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(alerts.open(), c.chosen.empty()) << c.what;
        if (alerts.open()) {
            // A case that chose nothing leaves its alert open. Unless it is closed here, the next
            // case's alert would wait behind it, and the tap below would not reach the scene.
            ASSERT_TRUE(alerts.answer("No"));
        }
        tapAt(dimCorner);  // whatever happened, the next touch reaches the scene whole
        EXPECT_EQ(below, (std::vector<std::string>{"began", "ended", "tap"})) << c.what;
    }
}

TEST_F(AlertScreen, AnswerChoosesByTheButtonsText) {
    EXPECT_FALSE(alerts.answer("OK"));  // nothing open
    showAlert(supportRequest);
    // A text that matches no button leaves the alert open, and case matters: "no" is not "No".
    EXPECT_FALSE(alerts.answer("Maybe"));
    EXPECT_FALSE(alerts.answer("no"));
    EXPECT_TRUE(alerts.open());
    EXPECT_TRUE(alerts.answer("No"));
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(alerts.open());
    EXPECT_FALSE(alerts.answer("No"));
    tapAt(dimCorner);
    EXPECT_EQ(below, (std::vector<std::string>{"began", "ended", "tap"}));
}

TEST_F(AlertScreen, AlertsWaitTheirTurn) {
    // Counted before the first alert, so that the comparison at the end shows any node an alert
    // failed to remove.
    const std::size_t nodesBefore = display.liveCount();
    std::vector<std::string> heard;
    alerts.show({"First", "", {"OK"}}, [&](int index) {
        heard.push_back("First " + std::to_string(index));
        // Shown from inside the first alert's handler, while the support request is already
        // waiting. It joins the end of the queue, so the order is First, Second, Third, and it
        // does not jump ahead.
        alerts.show({"Third", "shown after the one already waiting", {"Fine"}},
                    [&](int i) { heard.push_back("Third " + std::to_string(i)); });
    });
    alerts.show(supportRequest, [&](int index) { heard.push_back("Second " + std::to_string(index)); });
    EXPECT_EQ(alerts.current()->title, "First");
    EXPECT_EQ(areaOf("Yes"), std::nullopt);  // one at a time

    tapAt(centreOf("OK"));
    EXPECT_EQ(alerts.current()->title, "Support Request");
    tapAt(centreOf("Yes"));
    EXPECT_EQ(alerts.current()->title, "Third");
    tapAt(centreOf("Fine"));
    EXPECT_FALSE(alerts.open());
    EXPECT_EQ(heard, (std::vector<std::string>{"First 0", "Second 0", "Third 0"}));
    EXPECT_EQ(below, std::vector<std::string>{});
    EXPECT_EQ(display.liveCount(), nodesBefore);  // nothing of them is left behind
}

TEST_F(AlertScreen, PanelIsCentredWithItsTextsAboveItsButtonsInARow) {
    showAlert({"Title", "A message long enough to take more than one line of the panel.", {"A", "B", "C"}});
    const Area title = *areaOf("Title"), message = *areaOf(alerts.current()->message);
    const Area a = *areaOf("A"), b = *areaOf("B"), c = *areaOf("C");
    EXPECT_DOUBLE_EQ(title.centre().x, designWidth / 2);
    // With three buttons the middle one sits on the panel's centre line, which is why B is
    // compared and not A or C.
    EXPECT_DOUBLE_EQ(b.centre().x, designWidth / 2);
    // Compares the space above the title with the space under the buttons. On a height of 320, a
    // title at 100 and buttons ending at 220 give -60 on both sides, so a difference of 0; up to
    // 12 is accepted.
    EXPECT_NEAR(title.top - designHeight / 2, designHeight / 2 - (a.top + a.height), 12);  // about centred
    EXPECT_LE(title.top + title.height, message.top);
    EXPECT_LE(message.top + message.height, a.top);
    EXPECT_LT(a.left + a.width, b.left);
    EXPECT_LT(b.left + b.width, c.left);
    EXPECT_DOUBLE_EQ(a.top, c.top);
}

TEST_F(AlertScreen, AnAlertWithoutButtonsCanStillBeClosed) {
    // An empty button list gets an "OK" button, and tapping it reports index 0 like any first
    // button.
    showAlert({"Saved game damaged", "", {}});
    tapAt(centreOf("OK"));
    EXPECT_EQ(chosen, std::vector<int>{0});
}

TEST_F(AlertScreen, TextFieldShowsWhatIsTypedAndSubmitsIt) {
    std::vector<std::string> submitted;
    const Area area{100, 80, 120, 25};
    alerts.openField(area, {.font = "Noto Sans", .size = 14, .color = black},
                     [&](std::string_view text) { submitted.emplace_back(text); });
    // Line feed, tab and delete are control characters and are dropped, which leaves "abc".
    alerts.type("ab\n\tc\x7F");
    alerts.type("é");
    EXPECT_EQ(alerts.fieldText(), "abcé");
    EXPECT_TRUE(areaOf("abcé").has_value());
    alerts.backspace();  // one character, two bytes
    EXPECT_EQ(alerts.fieldText(), "abc");
    // Submitting hands the text over but neither clears nor closes the field, so the long text
    // typed next is added to "abc".
    alerts.submit();
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});
    EXPECT_TRUE(alerts.fieldOpen());

    const std::string longText(60, 'x');
    alerts.type(longText);
    EXPECT_EQ(alerts.fieldText(), "abc" + longText);
    std::string tail;
    display.walk([&](const NodeData& node, int) {
        // The empty text is ruled out because each string ends with it; a node without text would
        // otherwise pass for the tail.
        const bool endOfTheText = !node.text.empty() && alerts.fieldText().ends_with(node.text);
        if (node.kind == NodeKind::text && endOfTheText) tail = node.text;
    });
    ASSERT_LT(tail.size(), alerts.fieldText().size()) << "only the end of a long text is shown";
    const Area shown = *areaOf(tail);
    EXPECT_GE(shown.left, area.left);
    EXPECT_LE(shown.left + shown.width, area.left + area.width);
    // Being inside the field is not enough: a tail of one letter would pass that too, so it must
    // also fill more than half of the width.
    EXPECT_GT(shown.width, area.width / 2);

    tapAt(area.centre());
    EXPECT_EQ(below, std::vector<std::string>{});  // the field takes its touches

    alerts.closeField();
    EXPECT_FALSE(alerts.fieldOpen());
    // Without an open field, typing and submitting are ignored: the text reads as empty and the
    // handler is not called a second time.
    alerts.type("more");
    alerts.submit();
    EXPECT_EQ(alerts.fieldText(), "");
    EXPECT_EQ(submitted.size(), 1U);
    EXPECT_EQ(display.liveCount(), 4U);  // the stage, the scene with its backdrop, and the system layer
}

TEST_F(AlertScreen, OfSeveralFieldsTheOneTouchedLastHasTheKeyboard) {
    std::vector<std::string> submitted;
    const Area codeArea{100, 80, 200, 25}, valueArea{100, 110, 200, 25};
    // The last argument, false, opens the field without giving it the keyboard; the fields opened
    // without that argument take typing at once.
    const FieldId code = alerts.openField(
        codeArea, {}, [&](std::string_view text) { submitted.emplace_back(text); }, false);
    const FieldId value = alerts.openField(
        valueArea, {}, [&](std::string_view) { alerts.dismissKeyboard(); }, false);
    alerts.type("lost");
    EXPECT_FALSE(alerts.fieldOpen());  // no field has the keyboard until one is touched

    tapAt(codeArea.centre());
    alerts.type("key");
    tapAt(valueArea.centre());
    alerts.type("3");
    EXPECT_EQ(alerts.fieldText(code), "key");
    EXPECT_EQ(alerts.fieldText(value), "3");
    // Without a handle, fieldText reads the field that has the keyboard, here the value field.
    EXPECT_EQ(alerts.fieldText(), "3");
    // The handler changes the keyboard's owner while submit is still running, so submit has to
    // cope with that.
    alerts.submit();  // its handler dismisses the keyboard
    EXPECT_FALSE(alerts.fieldOpen());
    alerts.type("4");
    EXPECT_EQ(alerts.fieldText(value), "3");
    EXPECT_TRUE(submitted.empty());  // each field submits to its own handler

    // Touching the field again brings back the keyboard and keeps the text typed earlier, so "key"
    // is what gets submitted.
    tapAt(codeArea.centre());
    alerts.submit();
    EXPECT_EQ(submitted, std::vector<std::string>{"key"});
    // Setting a text goes by handle and works on either field, whichever has the keyboard.
    alerts.setFieldText(code, "");
    alerts.setFieldText(value, "");
    EXPECT_EQ(alerts.fieldText(code), "");
    EXPECT_EQ(alerts.fieldText(value), "");
    EXPECT_EQ(below, std::vector<std::string>{});

    // The code field had the keyboard. It does not pass on to the remaining field, so the "x"
    // typed next is lost.
    alerts.closeField(code);
    EXPECT_FALSE(alerts.fieldOpen());  // the keyboard went with its field
    alerts.type("x");
    EXPECT_EQ(alerts.fieldText(value), "");
    tapAt(codeArea.centre());  // nothing is left there: the scene hears it
    EXPECT_EQ(below, (std::vector<std::string>{"began", "ended", "tap"}));
    alerts.giveKeyboard(value);
    alerts.type("y");
    EXPECT_EQ(alerts.fieldText(value), "y");
    alerts.closeField(code);  // a closed field's handle does nothing
    alerts.setFieldText(code, "z");
    EXPECT_EQ(alerts.fieldText(code), "");
    // Closes the field with the keyboard, the value field; the count of 4 then shows that neither
    // field left nodes behind.
    alerts.closeField();
    EXPECT_EQ(display.liveCount(), 4U);
}

TEST_F(AlertScreen, AnOpenAlertStaysAboveAFieldOpenedLater) {
    showAlert(supportRequest);
    // Laid exactly over the Yes button and opened after the alert, so order of opening alone would
    // put the field on top.
    alerts.openField(*areaOf("Yes"), {}, [](std::string_view) {});
    const Point yes = centreOf("Yes");
    EXPECT_EQ(input.hitsAt(yes).front().text(), "Yes");
    tapAt(yes);
    EXPECT_EQ(chosen, std::vector<int>{0});
}

}  // namespace
}  // namespace peakhaven
