// Chapter 4 opens in Poseidon's quarter with the guard again, before the first place of the chapter.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

// Describes a conversation with three follow-up topics, two of which form a chain: a row asks one
// topic, whose own answer asks the next. The links are addresses, so the topics are declared from
// the end of the chain backwards, then the table, then the scene.
const Topic youAlwaysTurnUp{
    .question = "You turn up every time I open a gate.",
    .answer = "I am very fast. It comes with the job.",
};

// The end of the chain, with no effects. It stands before feastDays because that topic takes its
// address.
const Topic peopleNeedThemNow{
    .question = "Surely people can see now how much we need the gods.",
    .answer = "They would have to find them first. Nobody has managed that yet.",
};

// A topic may carry effects just as a row does, which is how a branch grows deeper: the row about
// the gods leaving asks this, and this asks peopleNeedThemNow.
const Topic feastDays{
    .question = "Unrewarded? There are feast days for the gods!",
    .answer = "Plenty of people feast. Few remember whom for. Many think the gods are just a legend.",
    .effects = {Ask{&peopleNeedThemNow}},
};

// Closes chapters up to 3, one below its own number. The row about the light dress has no effects,
// so its answer opens nothing further; the last row leads on to "4.4-1".
const ConversationDefinition guardInLightDress{
    .scene = "4.4-1start",
    .chapter = 4,
    .mapFlag = "map4-1",
    .resumeAt = "4.4-1start",
    .closesChaptersUpTo = 3,
    .background = "images/chapter4/4-1.jpg",
    .portrait = {.path = "images/chapter4/4-1-Character"},
    .greetings = {{"You again! I thought you would have gone home by now."}},
    .rows =
        {
            {
                .question = "You do a fine job of guarding these gates.",
                .answer = "I do, don't I? But why should that matter to you?",
                .effects = {Ask{&youAlwaysTurnUp}},
            },
            {
                .question = "Would the gods really just leave us?",
                .answer = "Watching over mortals is an unrewarded task. I wouldn't blame them for giving it up.",
                .effects = {Ask{&feastDays}},
            },
            {
                .question = "You are dressed very lightly for a guard.",
                .answer = "Heavy armour and sea air don't mix. Please don't tell my commander.",
            },
            {
                .question = "I must go on, for the sake of my village.",
                .answer = "Then go well, traveller. Your village is lucky to have you. Goodbye.",
                .effects = {Leave{"4.4-1"}},
            },
        },
};

// Stays below the table it is constructed from.
const ConversationScene scene{guardInLightDress};

}  // namespace
}  // namespace peakhaven
