// The guard in the Armory door: he lets in officers only, and takes the military scroll from the safe as a pass.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

// Runs a conversation whose greeting and questions depend on two saved keys. The defaults give the
// state of a first visit, the conditions on greetings and rows read the keys, and the effects of a
// chosen row write them, so the talk changes from one visit to the next. This key is named once
// because five places below use it, and a misspelt literal would still compile as a different key.
constexpr std::string_view spokeWithGuard = "2-53_spokeWithGuard";
// Starts at 1; the scroll question needs 0, and no effect in this file writes that.
constexpr std::string_view scrollInSafe = "2-51_ScrollInSafe";

// At the defaults, four of the five rows meet their conditions. Asking why entry is forbidden sets
// the first key to 1, which closes both opening questions and the "Halt!" greeting; asking only
// what is inside leaves them open. The scroll row lists Leave after the key change, the item and
// the completed step.
const ConversationDefinition armoryGuard{
    .scene = "2.2-53soldier",
    .defaults = {{spokeWithGuard, 0}, {scrollInSafe, 1}},
    .resumeAt = "2.2-53soldier",
    .background = "images/chapter2/2-53a.jpg",
    .portrait = {.path = "images/chapter2/2-53-Character", .frames = 2},
    .greetings =
        {
            {"Halt! Stop right there. I cannot let you in.", KeyValue{spokeWithGuard, 0}},
            {"Oh, it's you again. I remember you."},
        },
    .rows =
        {
            {
                .question = "Why not? What is in there?",
                .answer = "This is the Armory. It holds the weapons and armour of the city guard.",
                .when = KeyValue{spokeWithGuard, 0},
            },
            {
                .question = "Why may I not go in?",
                .answer = "Only officers of the military may enter. Rules are rules.",
                .effects = {SetKey{spokeWithGuard, 1}},
                .when = KeyValue{spokeWithGuard, 0},
            },
            {
                .question = "I found this military scroll. Will it get me into the Armory?",
                .answer = "A captain's scroll! Then you outrank me, sir. Please, go in.",
                .effects = {SetKey{"2-53_soldierGuarding", 0}, Take{"military scroll"}, Complete{{2, 53, "use scroll"}},
                            Leave{"2.2-54"}},
                .when = KeyValue{scrollInSafe, 0},
            },
            {
                .question = "Can I just have a quick look inside?",
                .answer = "Not a chance. If my commander found out, I'd be in real trouble.",
            },
            {
                .question = "Never mind. I'll look around somewhere else.",
                .answer = "You do that. Good day to you.",
                .effects = {Leave{"2.2-53"}},
            },
        },
};

// Built from the definition above, so it stays last.
const ConversationScene scene{armoryGuard};

}  // namespace
}  // namespace peakhaven
