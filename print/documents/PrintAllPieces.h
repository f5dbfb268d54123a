// The print of documents of the menu "&Impressions" > "&Pièces...": the documents of one kind
// over a period (and, on "Options", a range of numbers, those not printed yet; on the further
// pages, the customers, representatives, currencies and warehouses), each printed with the model
// chosen or its kind's default, into one output (printer, preview or one PDF).
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "print/documents/PrintPieces.h"
#include "print/options/DocumentRanges.h"
#include "print/options/OptionListePieces.h"
#include "print/options/OptionPrintPiece.h"

#include <cstdint>
#include <vector>

namespace tx::print {

// The job of the print of documents: the kind and period chosen, the options of the "Options"
// page when it was shown.
class SPrintAllPieces : public SPrintPiece {
public:
    SPrintAllPieces();

    // Whether the document record `record` is printed.
    bool IsInFilter(const unsigned char* record) const;
    // The positions of the documents printed, in the order chosen.
    std::vector<int32_t> Documents();

    DocumentListChoice Choice;
    EDate Start, End;
    PrintPieceOptions Options;
    bool OptionsShown = false;
    DocumentRanges Ranges;
};

// Runs the dialog and, when the user confirms, prints. False when cancelled or when no document
// was printed.
bool PrintAllPieces();

} // namespace tx::print
