// The first scene of a new game: the soldier at the city's gate, in front of the arrival street. One question
// about the owl in the corner starts a tour of the owl's controls.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

// Sets up a conversation as static data: a table of questions and answers, handed to one scene
// object at the end that is built from it. Rows carry their consequences as effects, so control
// passes through the data: one row asks a follow-up topic, one starts the four-line owl tour, and
// one leaves for "1.1-1". The follow-up is referred to by address, so it has to be a named object
// declared before the table, and it has to last as long as the table does. Namespace-scope
// constants meet both needs.
const Topic whyStillHere{
    .question = "Then why are you still here?",
    .answer = "Someone has to guard the gate. Orders are orders, even when nobody is left to give them.",
};

// The chain counts from 1: the owl row enters at 1, the entries go on to 2, 3 and 4, and the last
// has no next, which ends the tour. Inserting or moving an entry means renumbering the links. The
// first three lines switch the owl to puzzleFake, while the last names no mode, and owlAfterLine
// holds the same pathFake the scene begins with. Each sway point lies a few units from its centre,
// such as {50, 100} to {60, 110}. The designators must keep the order in which the members are
// declared.
const ConversationDefinition soldierAtTheGate{
    .scene = "1.1-1start",
    .chapter = 1,
    .mapFlag = "map1-1",
    .resumeAt = "1.1-1start",
    .owl = OwlMode::pathFake,
    .background = "images/chapter1/1-1.jpg",
    .portrait = {.path = "images/chapter1/1-1-Character"},
    .greetings = {{"Welcome to Peakhaven, traveller. Mind the steps, and the silence. It takes some getting used to."}},
    .rows =
        {
            {
                .question = "What is that, far off in the distance?",
                .answer = "The mountain of the gods. On a clear day you can see the temple. Don't ask how I know.",
            },
            {
                .question = "I have come to find out why the gods have gone.",
                .answer = "Then you are in the right city. This is where they were last seen.",
            },
            {
                .question = "Why is the city so empty?",
                .answer = "When the gods went quiet, the people left. Nobody likes praying to an empty room.",
                .effects = {Ask{&whyStillHere}},
            },
            {
                .question = "What is that owl doing up in the corner?",
                .answer = "That is Athena's owl. She lends it to travellers who look lost. No offence.",
                .chain = 1,
            },
            {
                .question = "When did the gods disappear?",
                .answer = "Nobody noticed the day. The prayers just stopped being answered.",
            },
            {
                .question = "Is it safe to look around the city?",
                .answer = "Safe enough. The doors are locked and the locks are clever, but nothing bites. Much.",
            },
            {
                .question = "Thank you. I will be on my way.",
                .answer = "Good luck, traveller. Keep your eyes open. This city likes to hide things.",
                .effects = {Leave{"1.1-1"}},
            },
        },
    .title = "CHOOSE WHAT YOU WANT TO SAY TO THE SOLDIER.",
    .chain =
        {
            {
                .line = "If you get lost, just click on this magnifying glass and he will show you the way.",
                .picture = "images/chapter1/1-1start_arrow1.png",
                .size = {60, 70},
                .centre = {50, 100},
                .sway = Point{60, 110},
                .next = 2,
                .owl = OwlMode::puzzleFake,
            },
            {
                .line = "If you are looking at a puzzle, this button will describe what the objective of the "
                        "puzzle is.",
                .picture = "images/chapter1/1-1start_arrow2.png",
                .size = {90, 30},
                .centre = {145, 15},
                .sway = Point{155, 15},
                .next = 3,
                .owl = OwlMode::puzzleFake,
            },
            {
                .line = "Or this button will reset the puzzle.",
                .picture = "images/chapter1/1-1start_arrow3.png",
                .size = {50, 100},
                .centre = {50, 78},
                .rotation = -22,
                .sway = Point{52, 88},
                .next = 4,
                .owl = OwlMode::puzzleFake,
            },
            {
                .line = "But if you just can't figure one out, this magic wand will solve the puzzle for you.",
                .picture = "images/chapter1/1-1start_arrow1.png",
                .size = {60, 70},
                .centre = {50, 100},
                .sway = Point{60, 110},
            },
        },
    .owlAfterLine = OwlMode::pathFake,
};

// Objects in one file are initialised from top to bottom, so this must stay below the definition
// it is built from. The unnamed namespace lets the other conversation files use the name scene as
// well.
const ConversationScene scene{soldierAtTheGate};

}  // namespace
}  // namespace peakhaven
