/*
 * Keeps which slot each medallion stands in and which are locked. drop() fills an entry only for a
 * free slot in reach, takeBack() empties one that is not locked, and lockCheck() fixes those in
 * their own slots. solved() looks at the places and not at the locks, so it can be true before the
 * lock check has run.
 */
#include "chapters/chapter5/medallion_ring.h"

#include <algorithm>
#include <cmath>

#include "chapters/common/drag.h"

namespace peakhaven {

std::optional<int> MedallionRing::slotNear(Point centre) {
    // Neighbouring snap points lie over 40 units apart on one axis, so no two slots are ever in
    // reach together.
    for (int slot = 1; slot <= count; ++slot) {
        const Point snap = snaps[slot - 1];
        if (std::abs(centre.x - snap.x) <= reach && std::abs(centre.y - snap.y) <= reach) return slot;
    }
    return std::nullopt;
}

Point MedallionRing::grabbed(Point lying, Point finger) { return Drag::bounded({lying.x - grabShift, finger.y}); }

bool MedallionRing::occupied(int slot) const {
    return std::ranges::any_of(slotOf, [slot](const std::optional<int>& s) { return s == slot; });
}

MedallionRing::Drop MedallionRing::drop(int medallion, Point centre, std::optional<int>* slot) {
    const std::optional<int> near = slotNear(centre);
    // Written before the occupied test, so the caller learns the slot for a taken one too.
    if (slot != nullptr) *slot = near;
    if (!near) return Drop::missed;
    if (occupied(*near)) return Drop::taken;
    slotOf[medallion - 1] = near;
    return Drop::placed;
}

bool MedallionRing::takeBack(int medallion) {
    if (!canTakeBack(medallion)) return false;
    slotOf[medallion - 1].reset();
    return true;
}

std::vector<int> MedallionRing::lockCheck() {
    std::vector<int> newlyLocked;
    for (int n = 1; n <= count; ++n) {
        if (slotOf[n - 1] != n || locked[n - 1]) continue;
        locked[n - 1] = true;
        newlyLocked.push_back(n);
    }
    return newlyLocked;
}

void MedallionRing::solve() {
    for (int n = 1; n <= count; ++n) slotOf[n - 1] = n;
}

bool MedallionRing::solved() const {
    for (int n = 1; n <= count; ++n) {
        if (slotOf[n - 1] != n) return false;
    }
    return true;
}

}  // namespace peakhaven
