// The transfer and the copy of the documents selected in a list: the dialog, then one document
// generated per selected document by the documents layer (each one whole or not at all), each
// source locked for its turn, a progress window, and the documents generated offered to be
// opened or printed.
#pragma once

#include "core/Chaine.h"
#include "doclists/lists/ListCriteria.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <vector>

class CWnd;

namespace tx::doclists {

// The selection (positions, in grid order) of a list of `listKind`; the number of documents
// generated, whose positions go to `generatedOut` when given.
int TransferSelection(CWnd* parent, Side side, uint8_t listKind,
                      const std::vector<int32_t>& selection,
                      std::vector<int32_t>* generatedOut = nullptr);
// As TransferSelection, for copies; `lastDate` receives the copies' date when one was made.
int CopySelection(CWnd* parent, Side side, uint8_t listKind, const std::vector<int32_t>& selection,
                  EDate* lastDate);
// Offers the documents generated (positions in the documents table), to be opened or printed;
// stock documents are listed by their title alone. The question's texts are the lists' unless
// given (string ids), and the dialog's caption the transfer's unless given.
void OfferGenerated(CWnd* parent, const std::vector<int32_t>& generated, bool stock = false,
                    uint32_t textId = 0, uint32_t contentId = 0, const Chaine* caption = nullptr);

} // namespace tx::doclists
