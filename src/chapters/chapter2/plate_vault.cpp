/*
 * Carries out the vault's state changes. The checked way to seat a key is fit, which hands over to
 * setFitted; that writes the solved state untested, so a saved key can be restored directly.
 */
#include "chapters/chapter2/plate_vault.h"

#include <algorithm>
#include <cmath>

namespace peakhaven {

bool PlateVault::turnPlate(int plateNumber) {
    if (locked(plateNumber)) return false;
    int& at = plate[index(plateNumber)];
    // The remainder brings 315 + 45 back to 0, the only value fit accepts as upright.
    at = (at + plateStep) % 360;
    return true;
}

bool PlateVault::fit(Key k, Point centre) {
    const Slot& slot = slots[k];
    const bool near = std::abs(centre.x - slot.centre.x) <= reach && std::abs(centre.y - slot.centre.y) <= reach;
    const bool upright = rotation(slot.plates[0]) == 0 && rotation(slot.plates[1]) == 0;
    if (fitted[k] || !near || key[k] != slot.rotation || !upright) return false;
    setFitted(k);
    return true;
}

void PlateVault::setFitted(Key k) {
    const Slot& slot = slots[k];
    fitted[k] = true;
    key[k] = slot.rotation;
    for (const int p : slot.plates) {
        plate[index(p)] = 0;
        plateLocked[index(p)] = true;
    }
}

bool PlateVault::open() const {
    return std::ranges::all_of(fitted, [](bool f) { return f; });
}

}  // namespace peakhaven
