#pragma once

// The conversation scene: the place behind, the speaker's portrait at the right, a bubble that grows out of him
// for every line he says, and at the lower left up to three questions for the player to choose from. What is
// said, when a question is offered and what an answer sets off is a definition's data; this one scene holds
// every conversation of the game.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "overlay/owl.h"

namespace peakhaven {

struct Topic;

// A save key and a value: a default written at load, or a condition that the key holds the value.
struct KeyValue {
    std::string_view key;
    int value = 0;
};

// What dismissing an answer sets off, in the order listed.
struct Ask {  // a follow-up question, written into the first entry of the list whose question has been asked
    const Topic* topic = nullptr;
};
struct SetKey {
    std::string_view key;
    int value = 0;
};
struct Take {  // out of the backpack, by name
    std::string_view item;
};
struct Give {  // into the backpack
    std::string_view item;
};
struct ShowBackpack {};
struct Complete {
    WalkthroughStep step;
};
struct Leave {  // a cross-fade to the scene; nothing reacts any more
    std::string_view scene;
};
using Effect = std::variant<Ask, SetKey, Take, Give, ShowBackpack, Complete, Leave>;

// A question the player may ask and the speaker's answer. An entry whose question is empty is asked already.
struct Topic {
    std::string_view question;
    std::string_view answer;
    std::vector<Effect> effects;   // when the answer is dismissed
    std::optional<KeyValue> when;  // a row of the definition is taken in at creation only while this holds
    int chain = 0;                 // the answer leads into the chain at this step; 0: back to the questions
};

// A line of the speaker's that does not answer a question, shown while its condition holds (the first that does).
struct Greeting {
    std::string_view line;
    std::optional<KeyValue> when;
};

// A step of the chain that one answer starts: a line with a picture pointing at something.
struct ChainStep {
    std::string_view line;
    std::string_view picture;
    Size size;
    Point centre;
    double rotation = 0;
    std::optional<Point> sway;   // the picture moves to here and back for as long as the scene runs
    int next = 0;                // 0: back to the questions
    std::optional<OwlMode> owl;  // set when this step is dismissed
};

struct Picture {
    std::string_view path;
    Point centre;
    Size size;
};

// The speaker: frames 1 to `frames` are the path followed by the number and ".png"; a still one is the path and
// ".png" for every frame.
struct Portrait {
    std::string_view path;
    int frames = 4;
    bool still = false;
};

struct ConversationDefinition {
    std::string_view scene;

    // At load, in this order.
    std::vector<KeyValue> defaults;  // set-if-new
    std::optional<int> chapter;      // written to `currentChapter`
    std::string_view mapFlag;        // set-if-new to 1
    std::string_view resumeAt;       // written to `main_currentScene`

    // At creation.
    int closesChaptersUpTo = 0;  // the walkthrough steps of chapters 1 to this are marked done
    OwlMode owl = OwlMode::menu;

    std::string_view background;
    std::optional<Picture> inFront;  // in front of the background, behind everything else
    Portrait portrait;
    std::vector<Greeting> greetings;
    std::vector<Topic> rows;
    std::string_view title;  // above the first questions, until the first is asked
    std::vector<ChainStep> chain;
    std::optional<OwlMode> owlAfterLine;  // set after every line a chain step's own mode does not override
};

// Registers the conversation under its scene name: `const ConversationScene scene{chapter1Opening};`
struct ConversationScene {
    explicit ConversationScene(const ConversationDefinition& definition);
};

// Every definition registered, in no particular order.
[[nodiscard]] const std::vector<const ConversationDefinition*>& conversationDefinitions();

}  // namespace peakhaven
