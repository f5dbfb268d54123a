/*
 * Runs the print of many documents of one kind, from the dialog to the batch. The dialog's pages
 * write straight into the SPrintAllPieces job or are copied there by ValidateOptions;
 * PrintAllPieces then settles the output, has the job list the matching positions and hands them
 * to PrintPiecesBatch. The key range and condition narrow the walk over the table, while
 * IsInFilter and the job's Ranges decide record by record. Documents relies on what
 * ValidateOptions stored, so it comes after the dialog.
 */
#include "print/documents/PrintAllPieces.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "print/documents/PieceModels.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Piece;

// A document prefix (at most three characters) without its padding.
std::string_view PrefixText(std::string_view prefix) {
    // The text ends at the first null or after three characters, and the blanks at its end go too,
    // so "AB " and "AB" compare equal. The result is a view on the caller's bytes.
    prefix = prefix.substr(0, std::min(prefix.size(), strnlen(prefix.data(), 3)));
    while (!prefix.empty() && prefix.back() == ' ')
        prefix.remove_suffix(1);
    return prefix;
}

class CDlgPrintAllPieces : public CPrintDlg {
public:
    explicit CDlgPrintAllPieces(SPrintAllPieces* job) : CPrintDlg(Piece::kTable, job), m_job(job) {
        // The kind's model family and model follow the kind and the prices' choice.
        m_general.SetChoice(&job->Choice, [](SPrintOption& print, int kind, bool tax) {
            // No model identifiers are passed, since no single document is known yet; the last
            // argument replaces a model the library does not list by the family's first.
            GetPieceModel(kind, tax, print, nullptr, true);
        });
        m_options.SetOptions(&job->Options);
        AddPage(&m_general);
        AddPage(&m_options);
        AddPage(&m_customers);
        AddPage(&m_representatives);
        AddPage(&m_currencies);
        // The page exists only for a company with several warehouses; otherwise m_depots stays
        // null, and that null is what TakeDepots receives.
        if (AppTables::Get().PlusieursDepots()) {
            m_depots = std::make_unique<COptionPrintDepots>();
            AddPage(m_depots.get());
        }
        SetReportTitle(tx::core::ResourceText(ids::kImpressionPieces));
    }

    bool ValidateOptions() override {
        m_general.TakeChoice();
        CPrintDlg::ValidateOptions();
        SPrintAllPieces& job = *m_job;
        // A page never opened gives no options: IsInFilter then skips the prefix, number and "not
        // printed" tests altogether.
        job.OptionsShown = m_options.IsActivated();
        if (job.OptionsShown)
            m_options.TakeOptions();
        job.KeyRange.key = GetSortKeyNumber();
        job.ModeleDefaut = job.Choice.defaultModel;
        // Copies: one unless "Options" says each document's own (0) or another number.
        job.NbExemplaires = !job.OptionsShown            ? 1
                            : job.Options.documentCopies ? 0
                                                         : int16_t(job.Options.copies);
        job.Filter = m_general.GetCondition();
        job.Ranges.TakeCustomers(&m_customers);
        job.Ranges.TakeRepresentatives(&m_representatives);
        job.Ranges.TakeCurrencies(&m_currencies);
        job.Ranges.TakeDepots(m_depots.get());
        job.InEuro = TakeCurrencyChoice(m_currencies, GetReportTitle()).local ? 1 : 0;
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_job->Start, &m_job->End, GetReportTitle(), false);
        m_general.RestoreChoice(GetReportTitle());
        if (m_depots)
            m_depots->SetRegKey(GetReportTitle());
        return TRUE;
    }

private:
    // Not owned. The pages keep pointers into the job, so it must outlive the dialog;
    // PrintAllPieces declares it first for that.
    SPrintAllPieces* m_job;
    COptionPieces m_general;
    COptionPrintPiece m_options;
    COptionClient m_customers;
    COptionRepresentant m_representatives;
    COptionPrintDevises m_currencies;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

} // namespace

SPrintAllPieces::SPrintAllPieces() {
    TableNumber = Piece::kTable;
    Choice.purchases = true;
    Choice.kind = tx::documents::kDevis;
    Choice.defaultModel = true;
}

// The cast only serves the Piece accessor, which takes a writable buffer; the record is just read
// here.
bool SPrintAllPieces::IsInFilter(const unsigned char* record) const {
    const Piece piece(const_cast<unsigned char*>(record));
    // The period counts only when both dates are valid; a single date bounds nothing.
    if (Start.IsValid() && End.IsValid() && !EDate(piece.DatePiece()).IsBetween(Start, End))
        return false;
    // A negative state stands for quotes in any state, and kinds other than quotes ignore it.
    if (Choice.quoteState >= 0 && piece.TypePiece() == tx::documents::kDevis &&
        piece.EtatDevis() != Choice.quoteState)
        return false;
    if (!OptionsShown)
        return true;
    const std::string_view prefix = PrefixText(piece.Prefixe());
    const std::string_view from =
        PrefixText(std::string_view(Options.from.prefixe, sizeof Options.from.prefixe));
    const std::string_view to =
        PrefixText(std::string_view(Options.to.prefixe, sizeof Options.to.prefixe));
    // Prefixes compare as text and an empty bound is open. From "A" to "B", "AB" is kept, but "BA"
    // is left out because it sorts after "B".
    if ((!from.empty() && prefix < from) || (!to.empty() && prefix > to))
        return false;
    // Numbers bound the documents of one prefix only.
    if (from == to && (Options.from.numero != 0 || Options.to.numero != 0)) {
        // Both ends are included: 100 to 200 keeps 100 and 200. Two empty prefixes are equal as
        // well, so the numbers then bound documents whatever their prefix.
        const uint32_t number = piece.Numero();
        if (number < uint32_t(Options.from.numero) || number > uint32_t(Options.to.numero))
            return false;
    }
    return !Options.notPrinted || piece.Imprime() == 0;
}

std::vector<int32_t> SPrintAllPieces::Documents() {
    CPiece pieces;
    // The range bounds are passed as an address and a length, hence a variable of exactly one
    // byte. Using it for both ends limits the walk to the chosen kind; a negative sort key falls
    // back to key 0.
    const int8_t kind = Choice.kind;
    pieces.SetKeyRange(KeyRange.key >= 0 ? KeyRange.key : 0, &kind, 1, &kind, 1);
    pieces.SetOrder(Ascending != 0);
    pieces.SetCondition(Filter);
    std::vector<int32_t> positions;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        if (IsInFilter(pieces.GetBuffer()) && Ranges.Keeps(pieces.Rec()))
            positions.push_back(pos);
    return positions;
}

bool PrintAllPieces() {
    SPrintAllPieces job;
    CDlgPrintAllPieces dialog(&job);
    job.EndCode = dialog.DoModal();
    if (job.EndCode != kEndPrint && job.EndCode != kEndPreview && job.EndCode != kEndPdf &&
        job.EndCode != kEndExport)
        return false;
    const Chaine title = tx::core::ResourceText(ids::kImpressionPieces);
    const PrintHost& host = GetPrintHost();
    Chaine path = host.tempPdfPath ? host.tempPdfPath(title) : Chaine();
    // The proposed path is a temporary one; only a PDF asks the user for its place, and giving up
    // there cancels the print before any document is searched.
    if (job.EndCode == kEndPdf && !ChoosePdfOutput(title, path))
        return false;
    job.EuroRubrique = job.InEuro;
    job.OptionLot = true;
    const std::vector<int32_t> documents = job.Documents();
    if (documents.empty()) {
        TellNothingToPrint();
        return false;
    }
    return PrintPiecesBatch(job, documents, job.EndCode, path);
}

} // namespace tx::print
