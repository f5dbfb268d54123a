// What the list commands open: the list windows are built by the lists library, which installs
// its implementation at start-up. Until it has, the list commands say that they wait for it.
#pragma once

#include "lists/program/PartyChoice.h"

#include <cstdint>
#include <functional>

namespace tx::shell {

class ListWindows {
public:
    virtual ~ListWindows() = default;
    // The list window of the dictionary table `table`; false when nothing opened.
    virtual bool OpenTableList(uint32_t table) = 0;
    // The contacts or addresses list (`table`) of customers (`parties` 0) or suppliers (2).
    virtual bool OpenContactList(uint32_t table, int parties) = 0;
    // The list of the documents of `kind` (a sales, purchase or stock kind).
    virtual bool OpenDocumentList(uint8_t kind) = 0;
    // The list of `table` opened to choose the third party of `choice`; `ended` runs when it
    // closes. False when nothing opened.
    virtual bool OpenChoiceList(uint32_t table, PartyChoice choice,
                                std::function<void()> ended) = 0;
    // The list opened for `choice` brought forward.
    virtual void ShowChoiceList(PartyChoice choice) = 0;
};

} // namespace tx::shell
