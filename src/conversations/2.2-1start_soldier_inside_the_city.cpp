// Chapter 2 opens inside the city: the soldier of the gate again, before the first place of Ares's quarter.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

// Describes a four-row conversation in which one answer opens a follow-up question and the
// farewell leads to "2.2-1". The topic comes first because the table takes its address, and the
// scene object comes last because it is built from the table.
const Topic whatDidYouMean{
    .question = "No, really. What did you mean?",
    .answer = "Nothing at all. Soldiers talk. It passes the time.",
};

// The number of closed chapters is one less than the chapter itself: 2 opens here, so everything
// up to 1 is closed. The resume name equals the scene's own name, so a rename has to change both;
// the place the farewell leads to is a separate name.
const ConversationDefinition soldierInsideTheCity{
    .scene = "2.2-1start",
    .chapter = 2,
    .mapFlag = "map2-1",
    .resumeAt = "2.2-1start",
    .closesChaptersUpTo = 1,
    .background = "images/chapter2/2-1.jpg",
    .portrait = {.path = "images/chapter2/2-1-Character"},
    .greetings = {{"Well, well. All the way in here already? I had a bet with myself that you'd never get this "
                   "far."}},
    .rows =
        {
            {
                .question = "What do you mean by that?",
                .answer = "Only that the gates are not easy. Most travellers give up at the first one.",
                .effects = {Ask{&whatDidYouMean}},
            },
            {
                .question = "Shouldn't you be guarding the front gate?",
                .answer = "The front gate is locked. It guards itself. I like to stretch my legs.",
            },
            {
                .question = "Where are you going next?",
                .answer = "Here and there. I get around more than you would think.",
            },
            {
                .question = "I must keep going. Goodbye.",
                .answer = "Off you go, then. And mind the statues of Ares. They only look friendly.",
                .effects = {Leave{"2.2-1"}},
            },
        },
};

// Must follow the definition, which has to be initialised before it is passed in.
const ConversationScene scene{soldierInsideTheCity};

}  // namespace
}  // namespace peakhaven
