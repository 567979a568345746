// Every line of every conversation fits its place on screen in a language that runs a third longer than
// English: the speaker's lines in his bubble above the prompt, each question in two lines above the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversations/conversation.h"
#include "engine/sdl/text.h"
#include "overlay/labels.h"

namespace peakhaven {
namespace {

struct Place {
    const char* what;
    double width;
    double size;
    double tallest;
};

// The speaker's line starts at y 30 and must end above the prompt at y 102; a question starts 40 units above
// the next; the title starts at y 70 and must end above the first question at y 160.
constexpr Place spoken{"line", 260, 12, 70};
constexpr Place asked{"question", 250, 12, 40};
constexpr Place heading{"title", 260, 20, 90};

// Each word a third longer, as translations run.
std::string lengthened(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        out += word;
        out += word.substr(0, (word.size() + 2) / 3);
        if (end < text.size()) out += ' ';
        start = end + 1;
    }
    return out;
}

struct Line {
    std::string scene;
    std::string_view text;
    const Place* place;
};

std::vector<Line> linesOf(const ConversationDefinition& definition) {
    const std::string scene{definition.scene};
    std::vector<Line> lines;
    std::vector<const Topic*> topics;
    for (const Topic& row : definition.rows) topics.push_back(&row);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        for (const Effect& effect : topics[i]->effects) {
            if (const auto* ask = std::get_if<Ask>(&effect)) topics.push_back(ask->topic);
        }
    }
    for (const Topic* topic : topics) {
        lines.push_back({scene, topic->question, &asked});
        lines.push_back({scene, topic->answer, &spoken});
    }
    for (const Greeting& greeting : definition.greetings) lines.push_back({scene, greeting.line, &spoken});
    for (const ChainStep& step : definition.chain) lines.push_back({scene, step.line, &spoken});
    if (!definition.title.empty()) lines.push_back({scene, definition.title, &heading});
    return lines;
}

TEST(ConversationLines, FitTheirPlacesAThirdLonger) {
    SdlText text{std::filesystem::path{PEAKHAVEN_SOURCE_DIR} / "assets"};
    if (!text.hasFonts()) GTEST_SKIP() << "no font is installed";
    ASSERT_FALSE(conversationDefinitions().empty());
    for (const ConversationDefinition* definition : conversationDefinitions()) {
        for (const Line& line : linesOf(*definition)) {
            const TextStyle style{
                .font = std::string{systemFont}, .size = line.place->size, .width = line.place->width};
            const double height = text.measure(lengthened(line.text), style).height;
            EXPECT_LE(height, line.place->tallest) << line.scene << ", " << line.place->what << ": " << line.text;
        }
    }
}

}  // namespace
}  // namespace peakhaven
