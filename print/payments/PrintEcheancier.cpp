/*
 * Prints a schedule of due dates for one side. PrintEcheancier builds the job, lets the dialog
 * fill it and hands it to the report run, which calls PlayEcheancier. EcheancierPlay then walks
 * the due dates in the job's order, drops those that fail the filters and plays the rest, while
 * ListBreaks is told of each step for the sub-totals and currency totals. The report reads the
 * tables' buffers in place, so the third party must be read before the line is played.
 */
#include "print/payments/PrintEcheancier.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Echeancier.h"
#include "dictionary/rec/EcheancierFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/RangePages.h"
#include "print/payments/ListBreaks.h"
#include "print/payments/OptionEcheancier.h"
#include "print/payments/PaymentMethodChoice.h"
#include "print/payments/PaymentPrintChoices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

using tx::documents::IsCoteClient;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GEcheance;

// The due dates' variables an order may begin with, each grouping the schedule.
constexpr uint32_t kGroupeDate = 50606, kGroupeTiers = 50607, kGroupeModeRegl = 50609;
// Sections of the schedule's models.
enum : int { kEcheanceLigne = 0, kTotalGroupe = 1, kTotalDevise = 2 };
// The amounts a totals record sums; a group prints its sub-total when one of the first six
// is not zero.
constexpr std::array<uint32_t, 9> kEcheanceMontants = {55, 63, 72, 80, 122, 130, 170, 178, 186};
constexpr size_t kEcheanceMontantsTestes = 6;
// Sales documents are of kind 19 and above.

class SPrintEcheancier : public SPrintOption {
public:
    // The side fixes the options record's layout for the whole job: the buffer is sized here for
    // the same record type that FillOptions later writes.
    explicit SPrintEcheancier(uint8_t side)
        : Side(side), Options(side == 0 ? tx::rec::Echeancier::kBufferLength
                                        : tx::rec::EcheancierFourn::kBufferLength) {
        // The literals are split after the escape because the "a" that follows is a hexadecimal
        // digit and would be taken into it.
        ReportName = side == 0 ? "Ech\xE9"
                                 "ancier"
                               : "Ech\xE9"
                                 "ancierFourn";
        TableNumber = GEcheance::kTable;
    }

    // The options record as the models read it.
    void FillOptions() {
        if (Side == 0)
            Modes.Fill(tx::rec::Echeancier(Options.data()), InEuro, Start, End);
        else
            Modes.Fill(tx::rec::EcheancierFourn(Options.data()), InEuro, Start, End);
    }

    // The due date belongs to the schedule's side, is not ignored, falls in the period and
    // has a payment method of the range chosen.
    bool Retient(const GEcheance& echeance) const {
        // Document kind and party type must agree: side 0 needs a sales document with party type
        // 0, side 2 a document that is not a sale with party type 2.
        const bool vente = IsCoteClient(echeance.TypePiece());
        if (vente != (Side == 0) || echeance.Cote() != Side || echeance.Ignoree() != 0)
            return false;
        // Only the method's code is tested here, as it stands in the due date itself; label and
        // kind need a read and wait until Joue.
        return echeance.DateEcheance().IsBetween(Start, End) &&
               Modes.HoldsCode(echeance.CodeModeRegl());
    }

    uint8_t Side;
    // The third parties the schedule is limited to (their codes); none: every one.
    PartyCodeSet Tiers;
    std::vector<unsigned char> Options;
    sDate Start, End;
    uint8_t UnsettledOnly = 1, NonZeroOnly = 0;
    uint32_t Grouping = 0;
    PaymentMethodChoice Modes;
};

class CPrintEcheancierDlg : public CPrintDlg {
public:
    // The dialog keeps a plain pointer to the job and does not own it.
    explicit CPrintEcheancierDlg(SPrintEcheancier* job)
        : CPrintDlg(GEcheance::kTable, job), m_echeancier(job) {
        AddPage(&m_general);
        AddPage(&m_modes);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionEcheancier));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintEcheancier& job = *m_echeancier;
        job.UnsettledOnly = m_general.UnsettledOnly() ? 1 : 0;
        job.NonZeroOnly = m_general.NonZeroBalanceOnly() ? 1 : 0;
        // Sets InEuro and Modes as well as returning the grouping, so FillOptions, which copies
        // both into the options record, has to come after it.
        job.Grouping = TakePaymentPrintChoices(*this, m_general, &m_modes, job, job.Modes);
        job.FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        // The page gets the addresses of the job's dates, so the period ends up in the job without
        // a step in ValidateOptions.
        m_general.SetDates(&m_echeancier->Start, &m_echeancier->End, GetReportTitle(), false);
        return TRUE;
    }

private:
    SPrintEcheancier* m_echeancier;
    COptionEcheancier m_general;
    COptionModeRegl m_modes;
};

// One run of the schedule. Sub-totals are asked for only when the order begins with date, third
// party or payment method; with another order the group key stays empty. The methods that return
// bool do not agree in meaning: Run says true for a stop, Joue says false for one.
class EcheancierPlay {
public:
    EcheancierPlay(tx::report::SReport* context, SPrintEcheancier& job)
        : m_job(job), m_report(context),
          m_tiers(DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(
              job.Side == 0 ? tx::parties::kClient : tx::parties::kFourn)))),
          m_breaks(m_report, m_echeances, m_devises,
                   {GEcheance::kBufferLength,
                    {kEcheanceMontants.begin(), kEcheanceMontants.end()},
                    kEcheanceMontantsTestes,
                    kTotalGroupe,
                    kTotalDevise},
                   job.Grouping == kGroupeDate || job.Grouping == kGroupeTiers ||
                       job.Grouping == kGroupeModeRegl,
                   job.InEuro != 0) {}

    // True when the run stopped.
    bool Run() {
        // Options and table buffers are registered once, before the walk; each later read changes
        // what the models see without registering again.
        AddRecordToReport(&m_job, m_job.Options.data());
        ReadInJobOrder(m_echeances, m_job);
        AddInfosToReport(&m_job);
        for (EDataTable* table :
             std::initializer_list<EDataTable*>{m_tiers.get(), &m_echeances, &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        for (int32_t pos = m_echeances.GetFirst(); pos >= 0; pos = m_echeances.GetNext()) {
            // Retient needs only the due date already in memory, so it goes first and spares the
            // third party's read for those it drops.
            if (!m_job.Retient(m_echeances.Rec()) || !TiersRetenu())
                continue;
            if (!Joue())
                return true;
        }
        // The totals still open after the last due date are closed here; a failure counts as a
        // stop. A run stopped inside the loop does not get this far.
        return !m_breaks.Close();
    }

private:
    // The due date's third party is known (a supplier's need not be while settled due dates
    // print too) and, when asked, has a balance.
    bool TiersRetenu() {
        const auto code = tx::parties::CodeKey(m_echeances.Rec().CodeTiers());
        // The limit to chosen parties is tested on the code alone, before the read.
        if (!m_job.Tiers.empty() && !m_job.Tiers.contains(m_echeances.Rec().CodeTiers()))
            return false;
        if (m_tiers->GetEqual(0, code.data(), int(code.size())) < 0) {
            // Emptied so that the line does not print the details of the third party read before.
            // A customer without a record is dropped, and so is such a supplier while only
            // unsettled due dates print.
            m_tiers->InitBuffer();
            return m_job.Side != 0 && m_job.UnsettledOnly == 0;
        }
        if (m_job.NonZeroOnly == 0)
            return true;
        const unsigned char* tiers = m_tiers->GetBuffer();
        // The balance is a different field on each side: Encours for a customer, Solde for a
        // supplier.
        return (m_job.Side == 0 ? tx::rec::Client(const_cast<unsigned char*>(tiers)).Encours()
                                : tx::rec::Fourn(const_cast<unsigned char*>(tiers)).Solde()) != 0;
    }

    // False when the run stopped.
    bool Joue() {
        const GEcheance echeance = m_echeances.Rec();
        const Chaine devise = PaymentFieldText(echeance.CodeDevise());
        const double reste = m_job.InEuro != 0 ? echeance.ResteConverti() : echeance.Reste();
        // True here means "go on with the next one". With UnsettledOnly set, a due date whose
        // remaining amount is 0 in the chosen currency leaves before the breaks hear of it.
        if (m_job.UnsettledOnly != 0 && reste == 0)
            return true;
        // The breaks compare currency and group key with what came before, so this must precede
        // the line. It also sees due dates whose method is refused just below; Keep and Add do
        // not.
        if (!m_breaks.Open(devise, CleGroupe(echeance)))
            return false;
        if (!m_job.Modes.AcceptsMethodOf(m_modes, echeance.CodeModeRegl()))
            return true;
        // Keep comes before the line and Add after it, so only a line that was played enters the
        // totals.
        if (!m_breaks.Keep(devise) || m_report.PlayRecord(kEcheanceLigne) == 0)
            return false;
        m_breaks.Add();
        return true;
    }

    Chaine CleGroupe(const GEcheance& echeance) const {
        switch (m_job.Grouping) {
        case kGroupeDate:
            // The date's sort number as text serves as key: due dates of the same day give the
            // same text and stay in one group.
            return Chaine().Format("%u", echeance.DateEcheance().OrderKey());
        case kGroupeTiers:
            return PaymentFieldText(echeance.CodeTiers());
        case kGroupeModeRegl:
            return PaymentFieldText(echeance.CodeModeRegl());
        default:
            return Chaine();
        }
    }

    SPrintEcheancier& m_job;
    TReportTarlen m_report;
    CGEcheance m_echeances;
    std::unique_ptr<EDataTable> m_tiers;
    CDevises m_devises;
    CModeRegl m_modes;
    // Declared last because it is built from the report, the due dates and the currencies, which
    // must exist before it and outlive it.
    ListBreaks m_breaks;
};

} // namespace

uint32_t PlayEcheancier(tx::report::SReport* context) {
    // The cast holds only for a job started by PrintEcheancier, which pairs this function with
    // that job type.
    auto& job = *static_cast<SPrintEcheancier*>(context->job);
    return EcheancierPlay(context, job).Run() ? 1 : 0;
}

bool PrintEcheancier(uint8_t side, const std::vector<int32_t>& tiers) {
    auto job = std::make_unique<SPrintEcheancier>(side);
    job->Tiers = PartyCodes(side, tiers);
    const Chaine title = tx::core::ResourceText(ids::kImpressionEcheancier);
    CPrintEcheancierDlg dialog(job.get());
    job->EndCode = dialog.DoModal();
    // On a cancel the unique_ptr still owns the job and frees it.
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    // Built before the release, since it reads the job's end code.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // Ownership leaves this function here: after release() `job` is null and must not be used
    // again.
    job.release()->Run(&PlayEcheancier, runTitle, nullptr, index);
    return true;
}

} // namespace tx::print
