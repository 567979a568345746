// After the earthquake, in the throne room, the guard tells who he is and what the journey was for. One question
// at a time: each answer brings the next, and the last leads to the finale.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

const Topic willIMeetThem{
    .question = "Where are the gods? Will I meet them?",
    .answer = "You are mortal, my friend. You must be gone before they return. Farewell.",
    .effects = {Leave{"5.5-10winFinal"}},
};

const Topic willTheyReturn{
    .question = "Will the gods return now?",
    .answer = "They will. Go home a hero, and tell everyone the gods are coming back.",
    .effects = {Ask{&willIMeetThem}},
};

const Topic whatTest{
    .question = "What test?",
    .answer = "The gods had nearly given up on mankind. You have shown them it is worth the trouble.",
    .effects = {Ask{&willTheyReturn}},
};

const Topic whyHide{
    .question = "Why did you hide who you were?",
    .answer = "Forgive me. The disguise was part of a test.",
    .effects = {Ask{&whatTest}},
};

const ConversationDefinition guardRevealed{
    .scene = "5.5-10winTalk",
    .chapter = 5,
    .mapFlag = "map5-8",
    .resumeAt = "5.5-10winTalk",
    .background = "images/chapter5/5-8a.jpg",
    .inFront = Picture{"images/chapter5/5-8b.jpg", {243, 273}, {80, 50}},
    .portrait = {.path = "images/chapter5/6-6-Character"},
    .greetings = {{"Well done, traveller! You have solved the mystery of the gods."}},
    .rows =
        {
            {
                .question = "You are no ordinary soldier, are you?",
                .answer = "No. I am Hermes, messenger of the gods. The winged helmet should have given it away.",
                .effects = {Ask{&whyHide}},
            },
            {},
            {},
            {},
        },
};

const ConversationScene scene{guardRevealed};

}  // namespace
}  // namespace peakhaven
