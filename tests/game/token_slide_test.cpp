// The token slide rules: a token slides along a link into the gap, and four moves are the shortest way home.
#include "chapters/chapter1/token_slide.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace peakhaven {
namespace {

TEST(TokenBoard, ATokenSlidesOnlyAlongALinkIntoTheGap) {
    struct Case {
        std::vector<Token> before;
        Token token;
        std::optional<int> to;
    };
    const Case cases[] = {
        {{}, Token::blue, 1},                                       // right to top, along the ring
        {{}, Token::green, 1},                                      // left to top
        {{}, Token::red, std::nullopt},                             // bottom: its links lead right and left, both taken
        {{}, Token::yellow, std::nullopt},                          // centre: right and left, both taken
        {{Token::blue}, Token::red, 2},                             // into the cell just left
        {{Token::blue}, Token::yellow, 2},                          // centre to right
        {{Token::blue, Token::yellow}, Token::red, std::nullopt},   // bottom never into the centre
        {{Token::blue, Token::yellow}, Token::blue, std::nullopt},  // top never into the centre
    };
    for (const Case& c : cases) {
        TokenBoard board = TokenBoard::start();
        for (Token moving : c.before) ASSERT_TRUE(board.move(moving));
        EXPECT_EQ(board.target(c.token), c.to) << "token " << static_cast<int>(c.token);
    }
}

TEST(TokenBoard, ReachableLayoutsKeepTheirParityAndOneWayHomeTakesFourMoves) {
    std::map<std::array<int, TokenBoard::tokens>, std::pair<int, int>> reached{{TokenBoard::start().cellOf, {0, 1}}};
    std::queue<TokenBoard> open;
    open.push(TokenBoard::start());
    while (!open.empty()) {
        const TokenBoard board = open.front();
        open.pop();
        const auto [here, ways] = reached[board.cellOf];
        for (int token = 0; token < TokenBoard::tokens; ++token) {
            TokenBoard next = board;
            if (!next.move(static_cast<Token>(token))) continue;
            auto [it, fresh] = reached.try_emplace(next.cellOf, here + 1, 0);
            if (it->second.first == here + 1) it->second.second += ways;  // shortest ways counted
            if (fresh) open.push(next);
        }
    }
    EXPECT_EQ(reached.size(), 60U);
    const auto home = reached.at(TokenBoard::solution().cellOf);
    EXPECT_EQ(home.first, 4);
    EXPECT_EQ(home.second, 1);

    TokenBoard board = TokenBoard::start();
    for (Token token : {Token::blue, Token::red, Token::green, Token::yellow}) ASSERT_TRUE(board.move(token));
    EXPECT_TRUE(board.solved());
}

}  // namespace
}  // namespace peakhaven
