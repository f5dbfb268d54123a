// The commands of a menu resource, its sub-menus' included, in their order.
#pragma once

#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace tx::test {

inline void CollectMenuCommands(CMenu& menu, std::vector<unsigned>& ids) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const int id = menu.GetMenuItemID(i);
        if (id == -1)
            CollectMenuCommands(*menu.GetSubMenu(i), ids);
        else if (id > 0)
            ids.push_back(unsigned(id));
    }
}

inline std::vector<unsigned> MenuItems(UINT menuId) {
    CMenu menu;
    EXPECT_TRUE(menu.LoadMenu(menuId));
    std::vector<unsigned> ids;
    CollectMenuCommands(menu, ids);
    return ids;
}

} // namespace tx::test
