// The print of commercial documents: the job of a document (SPrintPiece), the report callback
// that plays a document into its model (header, lines with their components, memos and
// images, sub-totals, end of lines with the VAT summary, totals and the amount in words,
// payments), and the entries that print the document open in a window or a list's selection
// through the document print dialog, a document by its key without a dialog, and the
// invoices of one day into one PDF file (the "PrintFact" verb). A print to the printer or the
// preview of several documents marks them printed; a document kept with its own model
// remembers the model it was printed with.
#pragma once

#include "core/Chaine.h"
#include "documents/CPiece.h"
#include "platform/report/PrintBase.h"
#include "print/framework/PrintJob.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CWnd;
struct sPieceKey;

namespace tx::print {

class SortedLines;

class SPrintPiece : public SPrintOption {
public:
    SPrintPiece();
    ~SPrintPiece() override;

    uint8_t EuroRubrique = 1;
    int16_t NbExemplaires = 1;
    int16_t NbExemplairesPiece2 = 1;
    int16_t NbExemplairesAcompte = 1;
    int32_t NumRecord = -1;
    bool Fax = false;
    bool OptionLot = false;
    bool ModeleDefaut = true;
    bool ModeleDefautPiece2 = true;
    std::unique_ptr<CPiece> Pieces;
    // Stock documents: the lines sorted on one key (item code, designation, family, location
    // or bar code), grouped by warehouse, with family or location sub-totals.
    bool AppliquerTri = false;
    bool TriCodeArticle = true;
    bool TriDesignation = false;
    bool TriFamille = false;
    bool TriLocalisation = false;
    bool TriCodeBarre = false;
    bool TriDepot = false;
    bool SousTotalFamille = false;
    bool SousTotalLocalisation = false;
    // The document's lines in the order asked for; null when they print in document order.
    std::unique_ptr<SortedLines> TableTri;
};

// The document a print starts from when it is open in its window (the entry window gives it):
// its kind and tax mode, its deposits, and its save before the print.
class PieceSource {
public:
    virtual ~PieceSource() = default;
    virtual int Kind() const = 0;
    virtual bool TaxIncluded() const = 0;
    // The deposits of the document once its payments are computed.
    virtual double Deposits() = 0;
    // A document with unsaved changes is saved first (an invoice's due dates brought into line
    // with its total); false when it could not be saved. The key of the document as saved.
    virtual bool SaveBeforePrint(sPieceKey& key) = 0;
};

// Print modes of PrintPieces.
enum PrintPiecesMode { kModePrint = 0, kModeFax = 1, kModeMail = 2 };

// The report callback of every document print.
uint32_t PrintPiecesReport(tx::report::SReport* context);

// The document print through its dialog: the document open in its window (`source`, the
// document's record in `record`) or the documents at `selection` in the documents table.
// False when the dialog was cancelled (nothing printed), true otherwise.
bool PrintPieces(CWnd* parent, const unsigned char* record, const std::vector<int32_t>* selection,
                 PieceSource* source, int mode);

// Prints, previews (27252), sends to PDF (25161) or exports the document of `key` with the
// model of its kind, without a dialog; `outputPath` names the PDF file (empty: a temporary one
// the desktop opens). False when there is no such document.
bool PrintDocument(const sPieceKey& key, int endCode, const Chaine& outputPath = Chaine());

// The documents at `positions` of the documents table, gathered into one output, without a
// dialog.
bool PrintPieces(const std::vector<int32_t>& positions, int endCode,
                 const Chaine& outputPath = Chaine());

// The documents at `positions` into one output titled `title` (empty: "Impression des pièces"),
// each with the model of `model` or, when `model.ModeleDefaut`, its kind's default;
// `model.NbExemplaires` copies each (0: the document's own). A print marks them printed, a
// preview does not. False when nothing went out.
bool PrintPiecesBatch(const SPrintPiece& model, const std::vector<int32_t>& positions, int endCode,
                      const Chaine& outputPath, const Chaine& title = Chaine());

// One document printed as another program asks for it: its kind, prefix and number, with
// `model` (empty: the kind's model; digits: the library's model of that identifier;
// "family@name"; a model file that exists; else a model of that name in the kind's family),
// `copies` (below 1: the document's own number), `printerId` (-1: the printer the print
// chooses for the kind). `end` is told when the job ends: at once, not printed, when there is no
// such document.
void PrintPiece(int kind, const Chaine& prefix, uint32_t number, int copies, const Chaine& model,
                int printerId, std::shared_ptr<tx::report::PrintEndNotification> end);

// The invoices dated `daysBack` days before today into one PDF file in `folder`, named
// "Factures du <date>.pdf"; false when none was printed.
bool PrintInvoicesOfDay(const Chaine& folder, int daysBack);

// The fax and e-mail dialog of a document (the mail part of the program installs it): its
// end code, the job receiving the recipients and texts; its caption titles the print.
using FaxMailDialog = std::function<int(CWnd* parent, SPrintPiece& job, const unsigned char* record,
                                        bool email, Chaine& caption)>;
void SetFaxMailDialog(FaxMailDialog dialog);
// What sends a document's file (in the format the dialog chose) once its print ended, with the
// recipients, subject, text and files the dialog put into the job (the mail part of the program
// installs it).
using DocumentMailer = std::function<void(const tx::report::SPrintBase& job, const Chaine& output)>;
void SetDocumentMailer(DocumentMailer mailer);

// Installs the document print where the program reaches it: the print of a document list's
// selection through the document print dialog.
void InstallDocumentPrint();

} // namespace tx::print
