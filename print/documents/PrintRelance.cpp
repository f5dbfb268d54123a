/*
 * Prints reminders for quotes past their validity and for customer or supplier orders with late
 * lines. A dialog fills one job, the documents are then filtered into a list of positions, and
 * that list goes to the batch print. The job carries all the choices between these stages, so the
 * dialog must have validated its pages before the selection starts. Selecting is not purely a
 * read: when a new delivery date is to be applied, it is written into the late lines of an order
 * as that order is accepted.
 */
#include "print/documents/PrintRelance.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "print/documents/PieceModels.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionCmdeClient.h"
#include "print/options/OptionPieceRelance.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/OptionRelanceDevis.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "windows/controls/ProgressDialogs.h"

#include <memory>
#include <string>

using tx::documents::IsCoteFournisseur;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;
using tx::documents::kDevis;
using tx::rec::Ligne;
using tx::rec::Piece;

constexpr uint8_t kQuoteInProgress = 1;
constexpr uint8_t kRelanceItemLine = 1;

bool IsOrderKind(int kind) {
    return kind == kCommandeClient || kind == kCommandeFournisseur;
}

// The report's name: "Relances des ..." of the kind.
Chaine ReminderName(int kind) {
    // Any kind other than the two orders gets the quotes' name.
    return tx::core::ResourceText(kind == kCommandeClient        ? ids::kRelancesCommandesClients
                                  : kind == kCommandeFournisseur ? ids::kRelancesCommandesFourn
                                                                 : ids::kRelancesDevis);
}

// Gathers the choices of four pages into the job. The pages belong to this object while the job
// belongs to the caller, and the pages are given addresses inside the job, so it must stay in
// place as long as the dialog lives.
class CPrintRelance : public CPrintDlg {
public:
    explicit CPrintRelance(SPrintRelanceCmde* job) : CPrintDlg(Piece::kTable, job), m_job(job) {
        const int kind = job->DocumentKind;
        if (kind == kDevis) {
            m_general = std::make_unique<COptionRelanceDevis>();
        } else {
            m_general = std::make_unique<COptionCmdeClient>();
            m_general->SetKind(kind);
        }
        // Quotes and customer orders both choose among customers; only supplier orders choose
        // among suppliers. The job's constructor opens Parties on the matching table, and the two
        // choices must change together.
        if (kind == kCommandeFournisseur)
            m_parties = std::make_unique<COptionFournisseur>();
        else
            m_parties = std::make_unique<COptionClient>();
        AddPage(m_general.get());
        AddPage(&m_documents);
        AddPage(m_parties.get());
        AddPage(&m_currencies);
        m_documents.SetOptions(&job->Options);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + ReminderName(kind));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintRelanceCmde& job = *m_job;
        if (IsOrderKind(job.DocumentKind)) {
            job.ApplyNewDate = m_general->AppliesNewDate();
            job.MinDaysLate = m_general->MinDaysLate();
        }
        job.ModeleDefaut = m_general->UsesDefaultModel();
        // A property page has no window until it is first shown, so its controls can be read only
        // after that. The flag also tells PartyKept whether a party selection exists at all.
        job.PartyPageShown = m_parties->IsActivated() && m_parties->IsWindow();
        if (job.PartyPageShown)
            job.Parties.SetRange(m_parties->TakeRange());
        job.OptionsShown = m_documents.IsActivated() && m_documents.IsWindow();
        if (job.OptionsShown)
            m_documents.TakeOptions();
        // One copy unless the documents' page says each document's own (0) or another number.
        job.NbExemplaires = !job.OptionsShown            ? 1
                            : job.Options.documentCopies ? 0
                                                         : int16_t(job.Options.copies);
        // Without the currency page, the choice is read from the user's registry settings under
        // the report's title, with true as the default.
        job.InEuro =
            m_currencies.Exists()
                ? m_currencies.LocalCurrency()
                : ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true);
        job.EuroRubrique = job.InEuro;
        // DocumentsToRemind reads this number: above 0 it follows the job's order, otherwise it
        // walks the documents of the kind by number.
        job.KeyRange.key = GetSortKeyNumber();
        return true;
    }

protected:
    // The dates are handed over by address, so the pages work on the job's own fields. The cast
    // tells the quotes' page, which takes one validity date, from the orders' page, which takes a
    // reference date and a new delivery date.
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(false);
        SPrintRelanceCmde& job = *m_job;
        if (auto* quotes = dynamic_cast<COptionRelanceDevis*>(m_general.get()))
            quotes->SetDateValidite(&job.ValidityDate);
        else
            m_general->SetDates(&job.ReferenceDate, &job.NewDeliveryDate);
        m_documents.SetPeriod(&job.Start, &job.End, GetReportTitle());
        return TRUE;
    }

private:
    SPrintRelanceCmde* m_job;
    std::unique_ptr<COptionCmdeClient> m_general;
    COptionPieceRelance m_documents;
    std::unique_ptr<CRangeOptionPage> m_parties;
    COptionPrintDevises m_currencies;
};

// Whether the document's customer or supplier, when it is found, is one the page keeps.
bool PartyKept(SPrintRelanceCmde& job, const Piece& piece) {
    if (!job.PartyPageShown)
        return true;
    const auto code = tx::parties::CodeKey(piece.CodeTiers());
    // This lookup must precede the two tests below, which judge the party record it has found. A
    // document whose party is not found is kept rather than dropped.
    if (job.Parties.GetEqual(0, code.data(), int(code.size())) < 0)
        return true;
    return job.Parties.IsInFilter() && job.Parties.IsInCondition();
}

// Whether the order in `pieces` has a late line; with the new date to apply, every late line
// takes it, all of them or none.
bool RemindOrder(SPrintRelanceCmde& job, CPiece& pieces) {
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    std::vector<int32_t> late;
    // An invalid new date counts as no date to apply: the order can still be reminded, but its
    // lines are left alone.
    const bool move = job.ApplyNewDate && job.NewDeliveryDate.IsValid();
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        if (!IsLateLine(job, lines.GetBuffer()))
            continue;
        late.push_back(pos);
        // With nothing to write, one late line is enough to settle the answer.
        if (!move)
            break;
    }
    // Covers two cases: no late line gives false, and late lines without a date to apply give
    // true.
    if (late.empty() || !move)
        return !late.empty();
    // Only the delivery date changes: the lines' descriptions stay as they are.
    lines.SetWriteDescriptions(false);
    EnUneTransaction(lines, [&] {
        for (const int32_t pos : late) {
            if (lines.RePos(pos, true) < 0)
                return false;
            lines.Rec().SetDateLivraison(job.NewDeliveryDate);
            if (lines.Update(pos) < 0)
                return false;
        }
        return true;
    });
    // Switched back on whether or not the transaction succeeded. The result is true either way,
    // since the order does have late lines.
    lines.SetWriteDescriptions(true);
    return true;
}

// RemindOrder must stay the last test because it may write to the lines: a document refused by its
// kind, transfer state, filter or party is never modified.
bool ShouldRemind(SPrintRelanceCmde& job, CPiece& pieces) {
    const Piece piece = pieces.Rec();
    if (piece.TypePiece() != job.DocumentKind || piece.EtatTransfert() != 0 ||
        !job.IsInFilter(pieces.GetBuffer()) || !PartyKept(job, piece))
        return false;
    // The comparison is strict: with a ValidityDate of 10 March, a quote valid until 9 March is
    // reminded and one valid until 10 March is not.
    if (job.DocumentKind == kDevis)
        return piece.EtatDevis() == kQuoteInProgress && piece.DateValidite().IsValid() &&
               piece.DateValidite() < job.ValidityDate;
    return RemindOrder(job, pieces);
}

} // namespace

// The dates start at today, so the job is usable before the dialog has changed them.
SPrintRelanceCmde::SPrintRelanceCmde(int kind)
    : DocumentKind(uint8_t(kind)),
      Parties(kind == kCommandeFournisseur ? tx::rec::Fourn::kTable : tx::rec::Client::kTable,
              {kind == kCommandeFournisseur ? "sFrnCode" : "sCliCode"},
              {kind == kCommandeFournisseur ? "sFrnRaisonSoc" : "sCliRaisonSoc"},
              kind == kCommandeFournisseur ? nullptr : "Statut") {
    Choice.kind = int8_t(kind);
    Choice.quoteState = -1;
    Choice.purchases = IsCoteFournisseur(kind);
    // Start and End stay empty, no period, until the documents' page is shown.
    for (EDate* date : {&ReferenceDate, &NewDeliveryDate, &ValidityDate})
        date->Today();
}

// The cast only satisfies the record wrapper's constructor; the record is read here, not changed.
bool IsLateLine(const SPrintRelanceCmde& job, const unsigned char* record) {
    const Ligne line(const_cast<unsigned char*>(record));
    const EDate due = line.DateLivraison();
    // A line due on the reference date itself already counts as late; one due the day after does
    // not. A line with nothing left to deliver is never late.
    if (line.TypeLigne() != kRelanceItemLine || !due.IsValid() || job.ReferenceDate < due ||
        line.QuantiteRestante() == 0)
        return false;
    // The days are counted up to the new delivery date, not the reference date. With a new date on
    // the 20th and a minimum of 5, a line due on the 12th passes (8 days) and one due on the 17th
    // does not (3 days). A minimum of 0 skips the count.
    return job.MinDaysLate == 0 ||
           job.NewDeliveryDate.GetDayNumber() - due.GetDayNumber() >= job.MinDaysLate;
}

std::vector<int32_t>
DocumentsToRemind(SPrintRelanceCmde& job,
                  const std::function<bool(const Chaine& title, const Chaine& party)>& progress) {
    CPiece pieces;
    const uint8_t kind = job.DocumentKind;
    // The order chosen when the file has a key serving it, else the documents of the kind by
    // number.
    if (job.KeyRange.key > 0) {
        ReadInJobOrder(pieces, job);
    } else {
        // The same one-byte kind serves as both bounds, which limits the walk to that kind.
        pieces.SetKeyRange(0, &kind, 1, &kind, 1);
        pieces.SetOrder(job.Ascending != 0);
    }
    pieces.SetCondition(job.Filter);
    std::vector<int32_t> positions;
    if (!pieces.GetExclusiveCursor())
        return positions;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        // When the callback returns false the walk stops, but the positions already found are
        // still returned. An empty callback is allowed and means no progress report.
        if (progress &&
            !progress(pieces.GetTitre(false), Chaine(std::string(pieces.Rec().NomTiers()).c_str())))
            break;
        if (ShouldRemind(job, pieces))
            positions.push_back(pos);
    }
    pieces.GetExclusiveCursor(false);
    return positions;
}

bool PrintRelancesCommandes(int kind) {
    SPrintRelanceCmde job(kind);
    GetPieceModel(kind, false, job, nullptr, true);
    job.ModelPath = GetModelPath(job.ReportName, job.Model);
    job.ModeleDefaut = false;
    CPrintRelance dialog(&job);
    job.EndCode = dialog.DoModal();
    // Any other end code, such as a cancelled dialog, stops here before documents are selected or
    // lines changed.
    if (job.EndCode != kEndPrint && job.EndCode != kEndPreview && job.EndCode != kEndPdf &&
        job.EndCode != kEndExport)
        return false;
    const Chaine name = ReminderName(kind);
    std::vector<int32_t> positions;
    {
        // The block closes the progress window before a message box or the print can appear.
        CProgressPrintDlg progress(nullptr, TRUE);
        progress.Create(nullptr);
        progress.SetCaption(dialog.GetReportTitle().c_str());
        progress.SetOperationText(tx::core::ResourceText(ids::kRelanceFiltre).c_str());
        positions = DocumentsToRemind(job, [&](const Chaine& title, const Chaine& party) {
            progress.SetDetailText((title + " / " + party).c_str());
            return !progress.IsCancelled();
        });
        progress.DestroyWindow();
    }
    if (positions.empty()) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kRienAImprimer), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return false;
    }
    job.OptionLot = true;
    const PrintHost& host = GetPrintHost();
    Chaine path = host.tempPdfPath ? host.tempPdfPath(name) : Chaine();
    // The file is asked for only when the output is a PDF, and declining it ends the run without
    // printing.
    if (job.EndCode == kEndPdf && !ChoosePdfOutput(name, path))
        return false;
    return PrintPiecesBatch(job, positions, job.EndCode, path, name);
}

} // namespace tx::print
