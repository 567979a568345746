// Chapter 3 opens in Hephaestus's quarter with the guard again, before the first room of the chapter.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

// Describes a conversation with two follow-up topics, each hung on a different row by address, and
// a farewell that leads to "3.3-1". Neither topic has effects of its own, so both branches are one
// question deep.
const Topic readyForTheUnexpected{
    .question = "Shouldn't a guard be ready for the unexpected?",
    .answer = "I am. But you getting past that last gate was the biggest surprise I've had on duty.",
};

// Reached only through the row about the clues; without that Ask effect nothing in this file would
// refer to it.
const Topic didTheyFindOut{
    .question = "Did those travellers find out what is going on?",
    .answer = "Nobody has solved all the puzzles yet. Whoever made them must have been very clever.",
};

// Chapter 3 closes chapters up to 2. The scene name appears twice, as the scene and as the place
// to resume, and the two have to agree for a continued game to return to this talk. Only the last
// row has a Leave effect, so removing it would leave the table without an exit.
const ConversationDefinition guardWithoutAHelmet{
    .scene = "3.3-1start",
    .chapter = 3,
    .mapFlag = "map3-1",
    .resumeAt = "3.3-1start",
    .closesChaptersUpTo = 2,
    .background = "images/chapter3/3-1.jpg",
    .portrait = {.path = "images/chapter3/3-1-Character"},
    .greetings = {{"Still going? Good. I like a traveller who doesn't give up. I enjoy a challenge myself."}},
    .rows =
        {
            {
                .question = "Do you think someone has harmed the gods?",
                .answer = "Harm them? Why would anyone? Zeus is a father to us all, even on his grumpy days.",
            },
            {
                .question = "Where is your helmet?",
                .answer = "Far too hot down here for a metal helmet. I left it behind.",
                .effects = {Ask{&readyForTheUnexpected}},
            },
            {
                .question = "Did the people who lived here leave these clues?",
                .answer = "Perhaps. Other travellers have mentioned puzzles. Lots of puzzles.",
                .effects = {Ask{&didTheyFindOut}},
            },
            {
                .question = "I mean to get past every gate in this city.",
                .answer = "The gates! Right. I should get back to my duties. Good luck in there.",
                .effects = {Leave{"3.3-1"}},
            },
        },
};

// Takes the finished table, so it comes after it and after the topics whose addresses the table
// holds.
const ConversationScene scene{guardWithoutAHelmet};

}  // namespace
}  // namespace peakhaven
