// The journal of an accounting transfer ("Transfert Comptable"): the entries a transfer prepared,
// one line each, under a heading per journal, with a total per journal and per currency; each
// entry followed by its analytic breakdown (a sub-total per analytic account) and, when the
// dossier is linked to an accounting dossier, by its amount distributed over the analytic grids
// of its three axes. Nothing is written.
#pragma once

#include "print/framework/PrintJob.h"

class GDataTable;

namespace tx::print {

class SPrintTransfert : public SPrintOption {
public:
    static constexpr const char* kFamily = "Transfert Comptable";

    // Over the entries and analytic lines a transfer prepared; they outlive the print.
    SPrintTransfert(GDataTable& ecritures, GDataTable& analytiques);

    GDataTable& Ecritures;
    GDataTable& Analytiques;
    // The transfer goes to a linked accounting dossier: its grids distribute the entries.
    bool Lie = false;
};

uint32_t PlayTransfertCompta(tx::report::SReport* context);

// Prints the entries of a transfer for the end code of the transfer dialog (preview, print,
// PDF, export); false for any other end code or when nothing went out.
bool PrintTransfertCompta(int endCode, GDataTable& ecritures, GDataTable& analytiques);

} // namespace tx::print
