#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/display.h"

namespace peakhaven {

struct World;

enum class OwlMode : std::uint8_t { none, menu, path, pathFake, puzzle, puzzleFake };

[[nodiscard]] std::string_view owlModeName(OwlMode mode);

struct WalkthroughStep {
    int chapter;
    int scene;
    std::string_view detail;
};

// One step of the walkthrough as the owl points at it: the row, from 1.
struct OpenStep {
    int row = 0;
    WalkthroughStep step{0, 0, ""};
};

// The owl's questions in its dialog box.
enum class OwlQuestion : std::uint8_t { solve, needHint, needSolve };

// The owl in the top-left corner: its hint in rooms, its solve, reset and question in puzzles, its prompts when
// the player seems stuck, and the walkthrough it knows.
struct Owl {
    Group group;                                     // groupOwl
    Group ask, askSolve, askNeedHint, askNeedSolve;  // the question box and its three questions
    Node hintBar, solveBar, meterCover, topBar, hintOwl, solveOwl;
    Node hintCircle, solveCircle, hintBagCircle;
    Node questionButton, resetButton, solveButton, hintButton;
    Node yesPressed, noPressed;
    std::array<Node, 2> dontAskPressed;

    OwlMode owlStatus = OwlMode::none;
    std::string owlText;
    bool owlHintRunning = false;
    int owlHintScene = 0;
    std::string owlHintDetail;
    int solveCharge = 120;
    int hintCharge = 60;
    int visitPuzzleTime = 0;
    bool pulsing = false;
    Size pulseSize{120, 120};
    AnimationId circleAnimation, bagCircleAnimation;

    std::vector<int> owlListComplete;  // the done flags of the walkthrough, by row from 0

    std::deque<std::string> allScenes, menuScenes, puzzleScenes, pathScenes;

    // The listeners of the current scene: a scene hooks them when it is created and unhooks them when it exits.
    std::function<void()> owlEventHint;
    std::function<void()> owlEventSolve;
    std::function<void()> owlEventReset;

    std::shared_ptr<Sound> soundSolve;
};

inline constexpr int solveChargeFull = 120;
inline constexpr int hintChargeFull = 60;

void buildOwl(World& world);

void setOwl(World& world, OwlMode mode);
void setHintCircle(World& world, Point centre, Size grown, bool backpack);
void clearHintCircle(World& world);
// The owl's abilities, as its buttons and its prompts run them.
void tapHintButton(World& world);
void tapSolveButton(World& world);
void runSolve(World& world);
void hideOwlQuestions(World& world);

// The walkthrough.
[[nodiscard]] const std::vector<WalkthroughStep>& walkthroughSteps();
void hintCompleted(World& world, int chapter, int scene, std::string_view detail);
void clearChapterHints(World& world, int chapter);
// Every chapter before the current one marked done, as the menus do.
void clearEarlierChapters(World& world);
// The first step not yet done; when every step is done, the last one.
[[nodiscard]] OpenStep firstOpenStep(const World& world);
[[nodiscard]] bool allStepsDone(const World& world);
// Every done flag back to 0, as a complete reset leaves them.
void forgetWalkthrough(World& world);

}  // namespace peakhaven
