#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"

namespace peakhaven {

struct World;

// The book of clue pages. What it holds is the table `clues`; the page shown is `notepad_notepadPage`.
struct Notepad {
    Group group;      // groupNotepad, the open notepad
    Group drawGroup;  // groupDraw, the small notepad and pencil that write a new page
    Node pageText;
    Node clueUp, clueUpPressed, clueDown, clueDownPressed;
    std::vector<Node> pages;
    std::vector<std::string> pageTexts;  // the text of a text page, "blank" for a picture page
    std::array<Node, 3> flipFrames;
    Node smallPad, writtenPad, pencil;
    int numberOfPages = 1;
    int pencilStep = 1;
    bool drawing = false;
    TimerId drawtimer;
    std::shared_ptr<Sound> soundTurn;
    std::shared_ptr<Sound> soundPencil;
};

void buildNotepad(World& world);

void drawClueInNotepad(World& world, std::string_view clue);
void eraseClueFromNotepad(World& world, std::string_view clue);
// Opens the notepad at the page shown last.
void makeClues(World& world);
void countClues(World& world);
[[nodiscard]] bool notepadOpen(const World& world);
[[nodiscard]] std::string getStringOfClues(const World& world);

}  // namespace peakhaven
