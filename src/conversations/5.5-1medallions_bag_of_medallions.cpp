// Straight after chapter 5's opening the guard hands over the medallions that the last puzzle takes. Continue
// comes back to the opening, not here.
#include "conversations/conversation.h"

namespace peakhaven {
namespace {

const ConversationDefinition bagOfMedallions{
    .scene = "5.5-1medallions",
    .chapter = 5,
    .mapFlag = "map5-1",
    .resumeAt = "5.5-1start",
    .background = "images/chapter5/5-1.jpg",
    .portrait = {.path = "images/chapter5/5-1-Character5", .still = true},
    .greetings = {{"One more thing. I locked the gates behind you and found these medallions. Take them."}},
    .rows =
        {
            {
                .question = "Thank you. I'll take them, to be on the safe side.",
                .answer = "Wise. I added a few more I had lying around. Good luck up there.",
                .effects = {ShowBackpack{}, Give{"bag of medallions"}, Leave{"5.5-1"}},
            },
        },
};

const ConversationScene scene{bagOfMedallions};

}  // namespace
}  // namespace peakhaven
