/*
 * Steps one part's variant within 1 to 4: 3 gives 4, 4 gives 1.
 */
#include "chapters/chapter3/gate_tablet.h"

namespace peakhaven {

void GateTablet::turn(std::size_t figure, std::size_t row) {
    int& part = variant.at(figure).at(row);
    part = part % variants + 1;
}

}  // namespace peakhaven
