// The controller of a table's list: the one that restricts that table's records (by party,
// kind, nature, status, country...) and fills its another combo, the generic controller for
// the other tables.
#pragma once

#include "lists/browse/BrowseGridMethod.h"

#include <cstdint>
#include <memory>

class CWnd;

// `owner` is the list window or the lookup dialog that shows the list.
std::unique_ptr<CBrowseGridMethod> MakeBrowseGridMethod(uint32_t tableId, CWnd* owner);
