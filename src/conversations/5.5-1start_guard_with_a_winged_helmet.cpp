// Chapter 5 opens at the foot of the temple path with the guard again, now in a winged helmet. His farewell
// leads into the talk in which he hands over the medallions.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

const Topic aGodsHelmet{
    .question = "Did it belong to one of the gods?",
    .answer = "If it did, that god has very fine taste.",
};

const Topic somethingDifferent{
    .question = "There is something different about you.",
    .answer = "Are you saying I am pretending to be someone else?",
};

const ConversationDefinition guardWithAWingedHelmet{
    .scene = "5.5-1start",
    .chapter = 5,
    .mapFlag = "map5-1",
    .resumeAt = "5.5-1start",
    .closesChaptersUpTo = 4,
    .background = "images/chapter5/5-1.jpg",
    .portrait = {.path = "images/chapter5/5-1-Character"},
    .greetings = {{"Congratulations, traveller. You have nearly made it."}},
    .rows =
        {
            {
                .question = "Will I find out where the gods went?",
                .answer = "The temple is up this path. Only going there will tell you.",
            },
            {
                .question = "Where did you get that winged helmet?",
                .answer = "Oh, this? I came across it. Somewhere around here.",
                .effects = {Ask{&aGodsHelmet}},
            },
            {
                .question = "Are you really only a guard?",
                .answer = "Only a guard? What do you mean by that?",
                .effects = {Ask{&somethingDifferent}},
            },
            {
                .question = "I hope to solve the riddle of the missing gods.",
                .answer = "If anyone can, it's you. Now off you go.",
                .effects = {Leave{"5.5-1medallions"}},
            },
        },
};

const ConversationScene scene{guardWithAWingedHelmet};

}  // namespace
}  // namespace peakhaven
