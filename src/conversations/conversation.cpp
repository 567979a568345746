/*
 * Runs any conversation as a loop between two waits: for a tap on a question, taken by choose, and
 * for a tap on the prompt, taken by dismiss. choose puts up the answer and empties the entry in
 * entries_. dismiss saves the line that was on screen, advance decides from the flags what
 * follows, and check fires the effects of the topic whose translated answer equals the saved line.
 * Effects may write follow-ups into entries_, from which buildMenu fills the three rows again. The
 * animator does the timing: the prompt appears when the fade of a line completes.
 */
#include "conversations/conversation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "chapters/common/room.h"
#include "overlay/labels.h"
#include "overlay/scene.h"
#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr Point backgroundCentre{240, 160};
constexpr Size fullScreen{480, 320};

// The speaker's bubble grows out of his mouth to above the questions.
constexpr Point bubbleStart{396, 130};
constexpr Size bubbleStartSize{93, 32};
// The full bubble's lower right corner lies on the centre of the small one: 210 + 372 / 2 = 396
// and 65 + 130 / 2 = 130. Change one and the other has to follow, or the bubble no longer points
// at the mouth.
constexpr Point bubbleEnd{210, 65};
constexpr Size bubbleEndSize{372, 130};

constexpr Point playerBubbleCentre{160, 230};
constexpr Size playerBubbleSize{330, 216};

constexpr std::array<Point, 3> bulletCentres{{{30, 170}, {30, 214}, {30, 260}}};
constexpr Size bulletSize{25, 25};
// A bullet is placed by its centre, so with a width of 25 its right edge is at -17.5, wholly left
// of the screen.
constexpr double bulletOffScreen = -30;
constexpr std::array<Point, 3> rowTextAt{{{45, 160}, {45, 205}, {45, 245}}};
constexpr double rowTextWidth = 250;
// The strips meet without gap or overlap: 140 + 52 = 192 and 192 + 48 = 240. Each belongs to the
// bullet and text of the same index.
constexpr std::array<Area, 3> rowAreas{{{0, 140, 316, 52}, {0, 192, 316, 48}, {0, 240, 316, 48}}};

constexpr Point answerAt{60, 30};
constexpr double answerWidth = 260;
constexpr double lineSize = 12;

constexpr Point portraitCentre{400, 160};
constexpr Size portraitSize{160, 320};

constexpr Point promptAt{140, 102};
constexpr double promptSize = 20;
constexpr double promptWidth = 260;
constexpr Color promptFace{200, 200, 0};
constexpr std::string_view continueText = "-Tap To Continue-";

constexpr Point titleAt{50, 70};
constexpr Color titleEdge{255, 0, 0};
constexpr Color titleFace{225, 255, 255};

// Ends at y 135, above the first row strip at 140, so one tap cannot both continue and choose.
constexpr Area continueArea{40, 15, 300, 120};

constexpr double faded = 0.01;
constexpr Millis bubbleTime = 500;
// Equal to bubbleTime, so that a line starts to appear when its bubble has reached full size.
constexpr Millis lineDelay = 500;
constexpr Millis lineFade = 1000;
constexpr Millis menuTime = 500;
constexpr Millis menuDelay = 500;
constexpr Millis chosenFade = 1000;
constexpr Millis chosenDelay = 1000;
constexpr Millis portraitTime = 500;
constexpr Millis portraitDelay = 500;
constexpr Millis swayLeg = 500;

constexpr std::string_view clickSound = "audio/sounds/bagClick.wav";

// The static inside the function is built at the first call. ConversationScene objects in other
// source files register during static initialization, whose order between files is not fixed, so a
// plain global might not be built yet.
std::vector<const ConversationDefinition*>& registry() {
    static std::vector<const ConversationDefinition*> definitions;
    return definitions;
}

// What dismissing a line compares with: every topic that sets something off, the rows first and then the
// follow-ups in the order they are reached.
std::vector<const Topic*> rulesOf(const ConversationDefinition& definition) {
    std::vector<const Topic*> reached;
    for (const Topic& row : definition.rows) reached.push_back(&row);
    // The list grows while it is walked, so it is read by index; push_back could invalidate an
    // iterator. The search before adding keeps a topic from entering twice, which also ends the
    // walk when follow-ups lead back to an earlier question.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Effect& effect : reached[i]->effects) {
            const auto* ask = std::get_if<Ask>(&effect);
            if (ask == nullptr || ask->topic == nullptr) continue;
            if (std::ranges::find(reached, ask->topic) == reached.end()) reached.push_back(ask->topic);
        }
    }
    std::erase_if(reached, [](const Topic* topic) { return topic->effects.empty(); });
    return reached;
}

class Conversation final : public WorldScene {
public:
    Conversation(World& w, const ConversationDefinition& definition) : WorldScene(w), definition_(definition) {
        Audio& audio = world.shell.engine.audio;
        click_ = audio.loadSound(clickSound);
        for (std::size_t i = 0; i < talk_.size(); ++i) {
            talk_[i] = audio.loadSound(fmt::format("audio/sounds/talk{}.wav", i + 1));
        }
        Store& store = world.shell.myData;
        for (const KeyValue& key : definition_.defaults) store.setIfNew(key.key, key.value);
        if (definition_.chapter) store.set("currentChapter", *definition_.chapter);
        if (!definition_.mapFlag.empty()) store.setIfNew(definition_.mapFlag, 1);
        if (!definition_.resumeAt.empty()) store.set("main_currentScene", std::string{definition_.resumeAt});
    }

    void create(Group view) override {
        // Comes before build and growBubble, which start tweens of their own that a later cancel
        // could take away.
        cancelAllTimers(world.shell);
        cancelAllTransitions(world.shell);
        invisibleBackpack(world, true);
        makeHomeButton(world, false);
        setOwl(world, definition_.owl);
        for (int chapter = 1; chapter <= definition_.closesChaptersUpTo; ++chapter) clearChapterHints(world, chapter);

        // Conditions are tested once, here: a key set during the talk neither adds nor removes a
        // row. A row with an empty question is taken in too and serves as a free slot for a
        // follow-up.
        for (const Topic& row : definition_.rows) {
            if (holds(row.when)) entries_.push_back({std::string{row.question}, std::string{row.answer}, row.chain});
        }
        rules_ = rulesOf(definition_);
        build(view);

        // If no greeting holds, the line is empty, but the bubble and the prompt still come and a
        // tap is still needed to reach the questions.
        const auto greeting =
            std::ranges::find_if(definition_.greetings, [this](const Greeting& g) { return holds(g.when); });
        answer_.setText(greeting == definition_.greetings.end() ? std::string{} : tr(greeting->line));
        answer_.setAlpha(faded);
        greeting_ = true;
        growBubble();
        speak();
    }

    void exit() override { leaveScene(world); }

private:
    struct Entry {
        std::string question;  // English; empty once asked
        std::string answer;
        int chain = 0;
    };

    struct Row {
        bool filled = false;
        std::size_t index = 0;
        std::string answer;  // translated
        Node bullet, text;
    };

    void build(Group view) {
        view.image(std::string{definition_.background}, backgroundCentre, fullScreen);
        if (const auto& front = definition_.inFront) view.image(std::string{front->path}, front->centre, front->size);
        speakerBubble_ = view.image("images/extraStuff/characterTalkBubble.png", bubbleStart, bubbleStartSize);
        speakerBubble_.setAlpha(faded);
        playerBubble_ = view.image("images/extraStuff/userTalkBubble.png", playerBubbleCentre, playerBubbleSize);
        playerBubble_.setAlpha(faded);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].bullet = view.image("images/extraStuff/userTalkChoiceButton.png", bulletCentres[i], bulletSize);
            rows_[i].bullet.hide();
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].text = view.text("", rowTextAt[i], lineStyle(rowTextWidth));
        }
        answer_ = view.text("", answerAt, lineStyle(answerWidth));

        const Portrait& portrait = definition_.portrait;
        for (int frame = 1; frame <= portrait.frames; ++frame) {
            const std::string path =
                portrait.still ? fmt::format("{}.png", portrait.path) : fmt::format("{}{}.png", portrait.path, frame);
            frames_.push_back(view.image(path, portraitCentre, portraitSize));
            // Only the last frame starts opaque. stepPortrait finds the current frame by its
            // alpha, so no other may be at 1.
            if (frame < portrait.frames) frames_.back().setAlpha(faded);
        }

        prompt_ = copies(view, continueText, promptAt,
                         {{{1, 0}, black}, {{-1, 0}, black}, {{0, -1}, black}, {{0, 1}, black}, {{0, 0}, promptFace}});
        prompt_.setVisible(false);
        if (!definition_.title.empty()) {
            title_ = copies(view, definition_.title, titleAt,
                            {{{2, 2}, black},
                             {{1, 0}, titleEdge},
                             {{-1, 0}, titleEdge},
                             {{0, 1}, titleEdge},
                             {{0, -1}, titleEdge},
                             {{0, 0}, titleFace}});
            for (Node copy : title_.copies) copy.setAlpha(faded);
        }

        for (std::size_t i = 0; i < rows_.size(); ++i) {
            // The areas are there from the start; choose itself turns away taps on an unfilled row
            // or after a question has been taken.
            view.touchArea(rowAreas[i]).onTap([this, i](Node, const TapEvent&) {
                choose(i);
                return true;
            });
        }
        // Every step gets a hidden picture at its own index, so step n, counted from 1, is
        // chainPictures_[n - 1].
        for (const ChainStep& step : definition_.chain) {
            Node picture = view.image(std::string{step.picture}, step.centre, step.size);
            picture.setRotation(step.rotation).hide();
            chainPictures_.push_back(picture);
        }
        view.touchArea(continueArea).onTap([this](Node, const TapEvent&) {
            dismiss();
            return true;
        });
        if (std::ranges::any_of(definition_.chain, [](const ChainStep& step) { return step.sway.has_value(); })) {
            sway(true);
        }
    }

    static TextStyle lineStyle(double width) {
        return {.font = std::string{systemFont}, .size = lineSize, .width = width, .color = black};
    }

    // A text drawn once for each offset from `at`, in its colour; the last copy is the face.
    Label copies(Group view, std::string_view text, Point at, const std::vector<std::pair<Point, Color>>& offsets) {
        Label label;
        const std::string shown = tr(text);
        for (const auto& [offset, color] : offsets) {
            const TextStyle style{
                .font = std::string{systemFont}, .size = promptSize, .width = promptWidth, .color = color};
            label.copies.push_back(view.text(shown, {at.x + offset.x, at.y + offset.y}, style));
        }
        return label;
    }

    // The chain's pictures move to their sway points and back, together, for as long as the scene runs.
    void sway(bool out) {
        for (std::size_t i = 0; i < chainPictures_.size(); ++i) {
            const ChainStep& step = definition_.chain[i];
            // A picture without a sway point is tweened to its own centre and so stands still, but
            // it still takes part, because the last picture has to carry the completion.
            const Point to = out && step.sway ? *step.sway : step.centre;
            Tween leg{.time = swayLeg, .easing = Easing::inOutQuad, .x = to.x, .y = to.y};
            // Only one tween starts the next leg. If each did, the number of running tweens would
            // multiply at every turn.
            if (i + 1 == chainPictures_.size()) leg.onComplete = [this, out] { sway(!out); };
            animator().animate(chainPictures_[i], std::move(leg));
        }
    }

    // ---- The speaker

    void growBubble() {
        speakerBubble_.setAlpha(1).resize(bubbleStartSize.width, bubbleStartSize.height).moveTo(bubbleStart);
        // In a chain, dismiss has just started fading this bubble over the same bubbleTime. Both
        // tweens run, and this one, added later, is applied last at each step, so its alpha of 1
        // wins. Without that target the bubble would fade away behind the new line.
        animator().animate(speakerBubble_, {.time = bubbleTime,
                                            .x = bubbleEnd.x,
                                            .y = bubbleEnd.y,
                                            .width = bubbleEndSize.width,
                                            .height = bubbleEndSize.height,
                                            .alpha = 1.0,
                                            .onComplete = [this] {
                                                world.shell.engine.audio.play(talk_[talkCounter_]);
                                                talkCounter_ = (talkCounter_ + 1) % static_cast<int>(talk_.size());
                                            }});
    }

    // The line on the answer text comes up as the bubble finishes growing; then the prompt to continue.
    void speak() {
        // The prompt comes 500 + 1000 = 1500 ms after this call. dismiss ignores taps until then,
        // so a line cannot be skipped before it is fully shown.
        fadeTo(answer_, 1, lineFade, lineDelay, [this] { showPrompt(); });
    }

    void showPrompt() {
        for (Node copy : prompt_.copies) {
            copy.setAlpha(faded).show();
            fadeTo(copy, 1, lineFade);
        }
    }

    // A tap to continue, once the prompt has come up.
    void dismiss() {
        // The prompt is hidden again below, so a second tap stops here until the next line has
        // come up.
        if (!prompt_.face().visible()) return;
        click();
        // Has to be saved before the text is emptied, because check finds the effects by comparing
        // with it.
        dismissed_ = std::string{answer_.text()};
        prompt_.setVisible(false);
        answer_.hide().setText("");
        fadeTo(speakerBubble_, faded, bubbleTime);
        advance();
    }

    // The dismissed line was the greeting, the answer to entries_[current_] or a chain step. The
    // greeting is tested first: until a question is chosen current_ is 0, which would name an
    // entry nobody asked.
    void advance() {
        if (greeting_) {
            greeting_ = false;
            for (Node copy : title_.copies) fadeTo(copy, 1, menuTime, menuDelay);
            backToQuestions();
            return;
        }
        if (!inChain_) {
            // A chain of 2 goes on to definition_.chain[1]; 0 goes back to the questions.
            const int chain = entries_[current_].chain;
            if (chain == 0) {
                backToQuestions();
                return;
            }
            inChain_ = true;
            sayChainStep(chain);
            return;
        }
        const int next = definition_.chain[chainStep_ - 1].next;
        if (next == 0) {
            inChain_ = false;
            backToQuestions();
            for (Node picture : chainPictures_) picture.hide();
            return;
        }
        sayChainStep(next);
    }

    // check comes first because an Ask writes its follow-up into entries_, which buildMenu then
    // reads, and because a Leave sets leaving_, after which no new menu may come up during the
    // cross-fade.
    void backToQuestions() {
        check(dismissed_);
        if (leaving_) return;
        clearRows();
        buildMenu();
    }

    // Expects a step from 1 to the size of the chain. The new text may be set before check runs,
    // since check is given the saved line and not the one on screen.
    void sayChainStep(int step) {
        chainStep_ = step;
        const ChainStep& said = definition_.chain[static_cast<std::size_t>(step - 1)];
        answer_.setText(tr(said.line)).setAlpha(faded).show();
        check(dismissed_);
        growBubble();
        click();
        speak();
        for (Node picture : chainPictures_) picture.hide();
        chainPictures_[static_cast<std::size_t>(step - 1)].show();
    }

    // ---- What a dismissed line sets off

    void check(const std::string& line) {
        // Without owlAfterLine the steps' own modes are never read. With it, the mode of the step
        // just dismissed, if it has one, takes the place of the general one.
        if (definition_.owlAfterLine) {
            OwlMode mode = *definition_.owlAfterLine;
            for (const ChainStep& step : definition_.chain) {
                if (step.owl && tr(step.line) == line) {
                    mode = *step.owl;
                    break;
                }
            }
            setOwl(world, mode);
        }
        // Topics are matched by translated text and the first match alone fires, rows before
        // follow-ups. Two topics with effects therefore need different answers in every language,
        // or the later one's effects are never set off.
        const auto rule = std::ranges::find_if(rules_, [&](const Topic* topic) { return tr(topic->answer) == line; });
        if (rule == rules_.end()) return;
        for (const Effect& effect : (*rule)->effects) fire(effect);
    }

    void fire(const Effect& effect) {
        Store& store = world.shell.myData;
        // choose has emptied the chosen entry, so there is a slot to fill. With four questions and
        // the second one chosen first, entry 1 is empty and takes the follow-up, which then stands
        // second in the menu. If several entries are empty the lowest is used; if none is, the
        // follow-up is dropped. Its `when` is not looked at.
        if (const auto* ask = std::get_if<Ask>(&effect)) {
            const auto empty = std::ranges::find_if(entries_, [](const Entry& e) { return e.question.empty(); });
            if (empty != entries_.end() && ask->topic != nullptr) {
                *empty = {std::string{ask->topic->question}, std::string{ask->topic->answer}, ask->topic->chain};
            }
        } else if (const auto* set = std::get_if<SetKey>(&effect)) {
            store.set(set->key, set->value);
        } else if (const auto* take = std::get_if<Take>(&effect)) {
            dropItem(world, take->item);
        } else if (const auto* give = std::get_if<Give>(&effect)) {
            pickupItem(world, give->item);
        } else if (std::holds_alternative<ShowBackpack>(effect)) {
            invisibleBackpack(world, false);
        } else if (const auto* complete = std::get_if<Complete>(&effect)) {
            hintCompleted(world, complete->step.chapter, complete->step.scene, complete->step.detail);
        } else if (const auto* leave = std::get_if<Leave>(&effect)) {
            // This keeps the menu from being rebuilt, but does not end the loop in check: effects
            // listed after a Leave still fire.
            leaving_ = true;
            world.shell.engine.scenes.gotoScene(leave->scene,
                                                {TransitionKind::crossFade, world.shell.globals.transitionSpeed});
        }
    }

    // ---- The player's questions

    void clearRows() {
        // choose leaves the bullets hidden and the chosen row faded, so both are reset. With
        // `filled` false a row ignores taps until buildMenu fills it.
        for (Row& row : rows_) {
            row.bullet.hide().setAlpha(1);
            row.text.hide().setAlpha(1).setText("");
            row.answer.clear();
            row.index = 0;
            row.filled = false;
            row.text.show();
        }
    }

    // The first three questions not yet asked, in list order.
    void buildMenu() {
        answer_.setText("").setAlpha(1);
        spot_ = 0;
        // Rows and entries drift apart: if entry 1 of four is asked and not replaced, the rows
        // show entries 0, 2 and 3. row.index keeps those numbers, so that choose marks the right
        // entry.
        for (std::size_t i = 0; i < entries_.size() && spot_ < static_cast<int>(rows_.size()); ++i) {
            if (entries_[i].question.empty()) continue;
            Row& row = rows_[static_cast<std::size_t>(spot_++)];
            row.answer = tr(entries_[i].answer);
            row.index = i;
            row.text.setText(tr(entries_[i].question)).setTextColor(black);
            row.filled = true;
        }
        showMenu();
    }

    void showMenu() {
        // From here taps on the rows count again, even while the questions are still fading in.
        busy_ = false;
        fadeTo(playerBubble_, 1, menuTime);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            Row& row = rows_[i];
            // With fewer than three questions left, the remaining rows have no text and get no
            // bullet.
            if (row.text.text().empty()) continue;
            row.bullet.setAlpha(faded).show().moveTo(bulletOffScreen, bulletCentres[i].y);
            animator().animate(row.bullet,
                               {.time = menuTime, .delay = menuDelay, .x = bulletCentres[i].x, .alpha = 1.0});
            row.text.setAlpha(faded).show();
            fadeTo(row.text, 1, menuTime, menuDelay);
        }
    }

    void choose(std::size_t k) {
        Row& row = rows_[k];
        // `filled` stays true after a choice, so it is busy_ that holds off a second question
        // until showMenu.
        if (!row.filled || busy_) return;
        busy_ = true;
        for (Row& each : rows_) each.bullet.hide();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (i != k) rows_[i].text.setText("");
        }
        answer_.setText(row.answer).setAlpha(faded).show();
        // Marks the question as asked and frees its slot for a follow-up. The entry's answer and
        // chain stay, and advance still reads the chain through current_.
        entries_[row.index].question.clear();
        current_ = row.index;
        growBubble();
        click();
        // Nothing shows the title again, so it is gone from the first question on.
        title_.setVisible(false);
        speak();
        fadeTo(row.text, faded, chosenFade, chosenDelay);
        fadeTo(playerBubble_, faded, chosenFade, chosenDelay);
        // The bullet is hidden already: its fade only times the speaker's turn.
        fadeTo(row.bullet, faded, chosenFade, chosenDelay, [this] { stepPortrait(); });
    }

    // The portrait steps back a frame for every question chosen: with four frames 4, 3, 2, 1, 4.
    void stepPortrait() {
        if (frames_.empty()) return;
        // Halfway through a cross-fade no frame is this opaque, and the call then changes nothing.
        const auto shown = std::ranges::find_if(frames_, [](Node frame) { return frame.alpha() >= 0.999; });
        if (shown == frames_.end()) return;
        const Node previous = shown == frames_.begin() ? frames_.back() : *(shown - 1);
        // With a single frame, previous and shown are the same node, and the two fades would work
        // against each other.
        if (previous == *shown) return;
        fadeTo(previous, 1, portraitTime, portraitDelay);
        fadeTo(*shown, faded, portraitTime, portraitDelay);
    }

    // ---- Small parts

    [[nodiscard]] bool holds(const std::optional<KeyValue>& condition) const {
        return !condition || world.shell.myData.whole(condition->key, 0) == condition->value;
    }

    [[nodiscard]] std::string tr(std::string_view text) const { return getTranslation(world.shell, text); }

    Animator& animator() { return world.shell.engine.animator; }

    // Only alpha gets a target, so a fade can run beside a tween that moves the same node.
    void fadeTo(Node node, double alpha, Millis time, Millis delay = 0, std::function<void()> then = {}) {
        animator().animate(node, {.time = time, .delay = delay, .alpha = alpha, .onComplete = std::move(then)});
    }

    void click() { world.shell.engine.audio.play(click_); }

    // Held by reference, and rules_ points into it, so the definition has to outlive the scene.
    // The namespace-level constants do.
    const ConversationDefinition& definition_;
    std::shared_ptr<Sound> click_;
    std::array<std::shared_ptr<Sound>, 5> talk_;

    // After create, entries are emptied and refilled but never added or removed, so the indexes in
    // rows_ and current_ stay valid.
    std::vector<Entry> entries_;
    std::vector<const Topic*> rules_;
    std::array<Row, 3> rows_;
    int spot_ = 0;
    std::size_t current_ = 0;  // the entry of the question last chosen
    int chainStep_ = 0;        // the step of the chain on screen, from 1
    bool busy_ = false;        // a row of the open menu has been taken
    bool greeting_ = false;    // the greeting is the line on screen
    bool inChain_ = false;     // a chain step is the line on screen
    bool leaving_ = false;
    std::string dismissed_;  // the line on screen when the player last tapped to continue
    int talkCounter_ = 0;

    Node speakerBubble_, playerBubble_, answer_;
    std::vector<Node> frames_;
    std::vector<Node> chainPictures_;
    Label prompt_, title_;
};

}  // namespace

// The address of the definition is kept in the registry and in the factory, so it must be an
// object that lasts as long as the program, not a temporary.
ConversationScene::ConversationScene(const ConversationDefinition& definition) {
    registry().push_back(&definition);
    static_cast<void>(
        SceneRegistration{std::string{definition.scene}, [&definition](World& world) -> std::unique_ptr<Scene> {
                              // Each call builds a new Conversation, so asked questions and flags
                              // do not carry over from an earlier visit; only what went into the
                              // store does.
                              return std::make_unique<Conversation>(world, definition);
                          }});
}

const std::vector<const ConversationDefinition*>& conversationDefinitions() { return registry(); }

}  // namespace peakhaven
