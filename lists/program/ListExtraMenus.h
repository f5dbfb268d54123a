// The menu each table's list adds to its context menu (its commands are the list window's,
// by table); 0 for a table without one.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>

UINT ListExtraMenu(uint32_t table);
