// The record of a customer or supplier held by a window for as long as it is open, so that one
// workstation at a time works on that party.
#pragma once

#include "platform/engine/EDataTable.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CWnd;

// The party `code` of `side` (0 customers, 2 suppliers) locked in a table object of its own;
// nullptr after telling the user over `parent` that another workstation holds it. A party that
// is not found is not locked, and its table object is still given.
std::unique_ptr<EDataTable> LockPartyOrSay(uint8_t side, std::string_view code, CWnd* parent);
