// The print of commercial documents: the job of one document (SPrintPiece), the report
// callback that plays a document into its model (header, lines with their components and
// memos, sub-totals, end of lines with the VAT summary and totals, payments), and the entries
// that print a document by its key, the documents of a list's selection, and the invoices of
// one day into one PDF file (the "PrintFact" verb).
#pragma once

#include "core/Chaine.h"
#include "documents/CPiece.h"
#include "print/framework/PrintJob.h"

#include <cstdint>
#include <memory>
#include <vector>

class CWnd;
struct sPieceKey;

namespace tx::print {

class SPrintPiece : public SPrintOption {
public:
    SPrintPiece();
    ~SPrintPiece() override;

    uint8_t EuroRubrique = 1;
    int16_t NbExemplaires = 1;
    int16_t NbExemplairesPiece2 = 1;
    int16_t NbExemplairesAcompte = 1;
    int32_t NumRecord = -1;
    bool ModeleDefaut = true;
    std::unique_ptr<CPiece> Pieces;
};

// The report callback of every document print.
uint32_t PrintPiecesReport(tx::report::SReport* context);

// Prints, previews (27252), sends to PDF (25161) or exports the document of `key` with the
// model of its kind; `outputPath` names the PDF file (empty: a temporary one the desktop
// opens). False when there is no such document. This is the entry the document window and the
// document lists call.
bool PrintDocument(const sPieceKey& key, int endCode, const Chaine& outputPath = Chaine());

// The documents at `positions` of the documents table, gathered into one output.
bool PrintPieces(const std::vector<int32_t>& positions, int endCode,
                 const Chaine& outputPath = Chaine());

// The invoices dated `daysBack` days before today into one PDF file in `folder`, named
// "Factures du <date>.pdf"; false when none was printed.
bool PrintInvoicesOfDay(const Chaine& folder, int daysBack);

// Installs the document print where the program reaches it: the print of a document list's
// selection.
void InstallDocumentPrint();

} // namespace tx::print
