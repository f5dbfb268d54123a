#include "lists/program/ListExtraMenus.h"

#include <utility>

UINT ListExtraMenu(uint32_t table) {
    static constexpr std::pair<uint32_t, UINT> kMenus[] = {
        {1116, 4078},   // items
        {1190, 4475},   // customers
        {1362, 20637},  // warehouses
        {1379, 4639},   // item families
        {1427, 4506},   // suppliers
        {2118, 28126},  // representatives
        {4761, 4637},   // customer families
        {10059, 4638},  // supplier families
        {14086, 20629}, // activity codes
        {14565, 4640},  // workstation connections
        {15431, 20638}, // customs codes
        {16094, 4863},  // deal states
        {16128, 4864},  // objects
        {16473, 4866},  // till shortcuts
        {22613, 20634}, // recycling scales
        {25760, 28130}, // restaurant tables
        {26914, 28131}, // service zones
        {29011, 28193}, // accounting-transfer history
    };
    for (const auto& [listed, menu] : kMenus)
        if (listed == table)
            return menu;
    return 0;
}
