// The disk board in the room of the locked house: swap the white and the brown disks across the two squares, and
// the board slides away from the stone owl lying in its case.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "chapters/chapter1/disk_swap.h"
#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

// Separate from the solved flag: the board may be solved and left with the owl still in its case,
// and the owl is there on return.
constexpr Flag owlInCase{"1-4_owlinCase", 1};
// The step is booked under scene 3, the house room, whose hints ask for step 3 "solve puzzle" and
// point at the doorway.
constexpr PuzzleForm form{
    .instruction =
        "Move the brown disks to the brown side, and the white disks to the white side.  Pieces can move "
        "one space, or jump one piece.  No diagonal moves.",
    .solved = {"1-4_puzzleSolved"},
    .step = {1, 3, "solve puzzle"},
    .back = {.to = "1.1-3", .arrow = BackArrow::sharpLarge},
};
constexpr Step getOwl{1, 4, "get owl"};

constexpr Point boardCentre{240, 160};
// The board's centre goes from 240 to -107; at 384 wide, its right edge then stands at 85.
constexpr double boardSlide = 347;  // to the left, leaving only the board's right edge on screen
// Where the cells lie on the board picture, from 1; neighbouring corners of a square are 50 across and 50 down.
constexpr std::array<Point, DiskBoard::cells + 1> cellCentre{
    {{}, {190, 110}, {290, 110}, {140, 160}, {240, 160}, {340, 160}, {190, 210}, {290, 210}}};
// Neighbouring cells lie about 71 apart, so a disk dropped halfway, about 35 from the empty cell,
// goes back. It has to be carried past the middle.
constexpr double takenWithin = 32;            // a released disk's distance from the empty cell, straight
// The centre may go from 90 to 385 across and from 60 to 260 down, which takes in all the cells,
// at 140 to 340 and 110 to 210.
constexpr Area heldWithin{90, 60, 295, 200};  // where a held disk's centre may go
constexpr Size diskSize{70, 70};

// The cell here and the disk's place in DiskView's board describe the same thing and must change
// together. startCell and winCell serve the owl's reset and solve.
struct Disk {
    Node node;
    int cell;
    int startCell;
    int winCell;
    Millis owlGlide;  // the owl's solve and reset move the disks one after another
};

// Joins the rules in board to the disk pictures. A touch runs through pick, follow and release;
// release makes the move on the board and asks for the win. The win leads to glowAll and then
// slideAway, which uncovers the owl. One disk at a time can be held.
struct DiskView {
    explicit DiskView(Puzzle& p) : puzzle(p) {}

    Puzzle& puzzle;
    DiskBoard board = DiskBoard::start();
    Node boardPicture;
    std::array<Node, DiskBoard::cells + 1> glows;
    std::vector<Disk> disks;
    std::optional<std::size_t> held;
    Point heldOffset;

    Animator& animator() { return puzzle.world().shell.engine.animator; }
    Input& input() { return puzzle.world().shell.engine.input; }

    // Cancels what the disk was doing first, so that an older glide cannot pull it elsewhere.
    void glide(Disk& disk, Point to, Millis time, std::function<void()> then = {}) {
        animator().cancelFor(disk.node);
        animator().animate(disk.node, {.time = time, .x = to.x, .y = to.y, .onComplete = std::move(then)});
    }

    void glowsOff() {
        for (Node glow : glows) glow.hide();
    }

    void pick(std::size_t k, const TouchEvent& touch) {
        if (puzzle.solved() || held) return;
        Disk& disk = disks[k];
        animator().cancelFor(disk.node);  // a gliding disk is taken where it is, and returns to its cell
        input().setFocus(disk.node, touch.finger);
        disk.node.toFront();
        held = k;
        const Point at = disk.node.position();
        // The finger rarely lands on the exact centre. Pressed at (200, 115), a disk at (190, 110)
        // keeps the offset (10, 5), so with the finger at (250, 165) it stands at (240, 160) and
        // does not jump.
        heldOffset = {touch.position.x - at.x, touch.position.y - at.y};
        glows[disk.cell].show();
        // Six disks on seven cells leave one empty, so there is at most one target. A disk that
        // cannot reach it lights its own cell alone, and can still be dragged about.
        if (const auto to = board.target(disk.cell)) glows[*to].show();
    }

    void follow(std::size_t k, Point finger) {
        if (held != k) return;
        const Point wanted{finger.x - heldOffset.x, finger.y - heldOffset.y};
        disks[k].node.moveTo(std::clamp(wanted.x, heldWithin.left, heldWithin.left + heldWithin.width),
                             std::clamp(wanted.y, heldWithin.top, heldWithin.top + heldWithin.height));
    }

    void release(std::size_t k, const TouchEvent& touch) {
        if (held != k) return;
        input().releaseFocus(touch.finger);
        held.reset();
        glowsOff();
        Disk& disk = disks[k];
        const auto to = board.target(disk.cell);
        const Point at = disk.node.position();
        // No target, or dropped too far from it: the disk returns to its own cell and the board
        // stays as it was.
        if (!to || std::hypot(at.x - cellCentre[*to].x, at.y - cellCentre[*to].y) > takenWithin) {
            glide(disk, cellCentre[disk.cell], 100);
            return;
        }
        // The board is told the cell the disk leaves, so this must come before disk.cell changes.
        board.move(disk.cell);
        disk.cell = *to;
        glide(disk, cellCentre[disk.cell], 100);
        // The 200 ms let the 100 ms glide finish before the win. The board is asked then, not now.
        puzzle.after(200, [this] {
            if (board.solved()) puzzle.win();
        });
    }

    // A disk held when the puzzle is won or the owl moves the disks is let go, back on its cell.
    void letGo() {
        if (!held) return;
        input().releaseFocus();
        Disk& disk = disks[*held];
        held.reset();
        glowsOff();
        // disk.cell changes on an accepted release and not while dragging, so it still names the
        // cell the disk came from.
        glide(disk, cellCentre[disk.cell], 100);
    }

    void glowAll() {
        letGo();
        for (Node glow : glows) glow.show();
        puzzle.after(500, [this] {
            glowsOff();
            slideAway();
        });
    }

    void slideAway() {
        puzzle.sound("audio/sounds/Drawer_Wood_Roll_Close.wav");
        animator().animate(boardPicture, {.time = 1500, .x = boardCentre.x - boardSlide});
        // The disks are separate pictures and must travel with the board: same distance, same
        // time. Each is first put exactly on its cell, so that one caught in a glide does not ride
        // along out of place.
        for (Disk& disk : disks) {
            animator().cancelFor(disk.node);
            const Point at = cellCentre[disk.cell];
            disk.node.moveTo(at);
            animator().animate(disk.node, {.time = 1500, .x = at.x - boardSlide});
        }
    }

    // Moves the pictures and their cells but not board, which the caller sets to the matching
    // position first. All glides start together and last 100 to 600 ms; the last disk has the
    // longest, so done comes when all have arrived.
    void moveAll(bool toWin, std::function<void()> done) {
        for (std::size_t k = 0; k < disks.size(); ++k) {
            Disk& disk = disks[k];
            disk.cell = toWin ? disk.winCell : disk.startCell;
            const bool last = k + 1 == disks.size();
            glide(disk, cellCentre[disk.cell], disk.owlGlide, last ? done : std::function<void()>{});
        }
    }
};

void build(Puzzle& puzzle) {
    puzzle.owns({owlInCase});
    DiskView& view = puzzle.keep<DiskView>(puzzle);
    puzzle.background("images/chapter1/1-4cB.jpg");
    Node owl = puzzle.picture("images/chapter1/1-4silverOwl.png", boardCentre, {220, 220});
    view.boardPicture = puzzle.picture("images/chapter1/1-4board.jpg", boardCentre, {384, 274});
    for (int cell = 1; cell <= DiskBoard::cells; ++cell) {
        view.glows[cell] = puzzle.picture("images/chapter1/1-4glow.png", cellCentre[cell], {115, 115});
        view.glows[cell].hide();
    }
    // Start and winning cell of each disk. Cell 4 is empty at both ends. The pairs must agree with
    // DiskBoard::start() and DiskBoard::swapped(), because the owl sets the board from those and
    // the pictures from these.
    const std::array<std::pair<int, int>, 6> whitesThenBrowns{{{1, 7}, {3, 2}, {6, 5}, {2, 1}, {5, 3}, {7, 6}}};
    for (std::size_t k = 0; k < whitesThenBrowns.size(); ++k) {
        const auto [start, win] = whitesThenBrowns[k];
        // The first three entries are the white disks, so the order of the list decides the
        // colours.
        const char* colour = k < 3 ? "images/chapter1/1-4white.png" : "images/chapter1/1-4brown.png";
        Node node = puzzle.picture(colour, cellCentre[start], diskSize);
        view.disks.push_back({node, start, start, win, static_cast<Millis>(k + 1) * 100});
        // Captures the index, not a reference to the Disk: the vector still grows in this loop,
        // and growing can move its elements.
        node.onTouch([&view, k](Node, const TouchEvent& touch) {
            if (touch.phase == Phase::began) view.pick(k, touch);
            if (touch.phase == Phase::moved) view.follow(k, touch.position);
            // A cancelled touch is a release too, otherwise held would stay set and block every
            // later pick.
            if (touch.phase == Phase::ended || touch.phase == Phase::cancelled) view.release(k, touch);
            return true;
        });
    }

    // Solved on an earlier visit: the board stands where slideAway leaves it, with no animation.
    if (puzzle.solved()) {
        for (Disk& disk : view.disks) disk.node.hide();
        view.boardPicture.moveTo(boardCentre.x - boardSlide, boardCentre.y);
    }
    owl.setVisible(puzzle.is(owlInCase));
    puzzle.onTap(owl, [&puzzle, owl](Point) {
        // The owl lies in the case from the start, so a tap has to be refused until the board is
        // solved, and again once the owl is taken.
        if (!puzzle.solved() || !puzzle.is(owlInCase)) return;
        puzzle.give("stone owl");
        puzzle.done(getOwl);
        puzzle.set(owlInCase, 0);
        owl.setHitTestable(false);
        puzzle.world().shell.engine.animator.animate(owl,
                                                     {.time = 700, .width = 360.0, .height = 360.0, .alpha = 0.01});
    });

    puzzle.shows([&view] { view.glowAll(); });
    puzzle.onStop([&view] { view.letGo(); });
    puzzle.onSolve([&view, &puzzle](std::function<void()> done) {
        view.board = DiskBoard::swapped();
        view.moveAll(true, {});
        // The longest glide takes 600 ms, so the solved board is seen for another 400 before done.
        // That is why moveAll gets no callback here.
        puzzle.after(1000, std::move(done));
    });
    puzzle.onReset([&view](std::function<void()> done) {
        view.board = DiskBoard::start();
        view.moveAll(false, std::move(done));
    });
    puzzle.hints({
        {scenesFrom(5), puzzle.backArrow()},
        {step(4, getOwl.detail), boardCentre},
    });
}

const PuzzleScene scene{"1.1-4", form, build};

}  // namespace
}  // namespace peakhaven
