/*
 * Prints two kinds of remittance sheet with one play. A template launcher pairs a job type with
 * its dialog; the job's Sheet value then selects the payment filter, and the play walks the
 * payments that pass it. A remittance ends when the prefix or number differs from that of the
 * payment before, so the grouping depends on the reading order set at the start. The payments feed
 * a running total and the recapitulation, both played before the page changes. The filter and the
 * play refer to the job without owning it, so it must outlive them.
 */
#include "print/payments/PrintRemises.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Paiement.h"
#include "dossier/PieceKinds.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "print/payments/RemittanceSheetRecords.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using tx::documents::IsVente;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// Sections: a payment, a remittance's total (the recapitulation follows).
enum : int { kRemiseLigne = 0, kRemiseTotal = 1 };

// What both sheets choose: the remittance dates and numbers.
class SPrintRemise : public SPrintOption {
public:
    SPrintRemise(RemittanceSheet sheet, const char* family) : Sheet(sheet) {
        TableNumber = Paiement::kTable;
        ReportName = family;
    }

    // Both sheets' filters end with this test, so a choice common to the two belongs here.
    bool WithinChoices(const Paiement& paiement) const {
        return WithinPeriod(paiement.Date2(), Start, End) &&
               NumberWithinBounds(paiement.PrefixePaiement(), paiement.NumeroPaiement(), From, To);
    }

    RemittanceSheet Sheet;
    // The dialog's page is given the addresses of these four fields and works on the job directly.
    sDate Start, End;
    sNumeroPiece From, To;
};

// Takes no constructor arguments, so that PrintSheet can create it; the sheet and its report
// family are fixed together here.
class SPrintRemiseBanque : public SPrintRemise {
public:
    SPrintRemiseBanque() : SPrintRemise(RemittanceSheet::Bank, "BordereaudeRemise") {}
};

class SPrintRemiseVirement : public SPrintRemise {
public:
    SPrintRemiseVirement() : SPrintRemise(RemittanceSheet::Disbursements, "RemiseVirements") {}
};

// The customer payments of the bank sheet: of sales documents (or none), remitted, cash apart,
// within the job's choices.
class CPrintRemiseBq : public CPaiement {
public:
    explicit CPrintRemiseBq(const SPrintRemise& job) : m_job(job) {}
    // An empty prefix with number 0 means not remitted: that pair is dropped, while an empty
    // prefix with 7, or "B" with 0, goes on to the next tests. Document type 0 is let in
    // explicitly, whatever IsVente answers for it.
    bool IsInFilter() override {
        const Paiement paiement = Rec();
        const int8_t piece = paiement.TypePiece();
        return paiement.Cote() == 0 && (piece == 0 || IsVente(piece)) &&
               (paiement.PrefixePaiement()[0] != 0 || paiement.NumeroPaiement() != 0) &&
               paiement.TypeModeRegl() != CModeRegl::kEspeces && m_job.WithinChoices(paiement);
    }

private:
    const SPrintRemise& m_job;
};

// The supplier payments of the disbursement sheet: of purchase documents (or none), within the
// job's choices, whatever their method.
class CPrintRemiseVirement : public CPaiement {
public:
    explicit CPrintRemiseVirement(const SPrintRemise& job) : m_job(job) {}
    // The side tested is 2, against 0 on the bank sheet, so one payment cannot appear on both.
    bool IsInFilter() override {
        const Paiement paiement = Rec();
        return paiement.Cote() == 2 && !IsVente(paiement.TypePiece()) &&
               m_job.WithinChoices(paiement);
    }

private:
    const SPrintRemise& m_job;
};

// The table returned keeps a reference to the job, which must therefore outlive it. Any sheet
// other than Bank gets the supplier filter.
std::unique_ptr<CPaiement> PaymentsOfSheet(const SPrintRemise& job) {
    if (job.Sheet == RemittanceSheet::Bank)
        return std::make_unique<CPrintRemiseBq>(job);
    return std::make_unique<CPrintRemiseVirement>(job);
}

// The dialog of a sheet, with its one page bound to the job's remittance dates and numbers.
template <class Page> class CPrintRemisesDlg : public CPrintDlg {
public:
    CPrintRemisesDlg(SPrintRemise* job, const Chaine& title)
        : CPrintDlg(Paiement::kTable, job), m_remises(job) {
        // Gives the page the fields that receive the number bounds before it can be shown;
        // TakeNumbers in ValidateOptions relies on this.
        m_general.SetRemiseRange(&job->From, &job->To);
        AddPage(&m_general);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + title);
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_general.TakeNumbers();
        m_remises->KeyRange.key = GetSortKeyNumber();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_remises->Start, &m_remises->End, GetReportTitle(), false);
        return TRUE;
    }

private:
    SPrintRemise* m_remises;
    Page m_general;
};

class CPrintRemisesBanqueDlg : public CPrintRemisesDlg<COptionRemiseBq> {
    using CPrintRemisesDlg::CPrintRemisesDlg;
};

class CPrintRemiseVirementDlg : public CPrintRemisesDlg<COptionRemiseVirement> {
    using CPrintRemisesDlg::CPrintRemisesDlg;
};

// Plays the remittances of one run. m_prefixe and m_numero name the one in progress, m_totalRemise
// holds its sums in the layout of a payment record, and m_records gathers its recapitulation.
class RemisesPlay {
public:
    RemisesPlay(tx::report::SReport* context, SPrintRemise& job)
        : m_job(job), m_report(context), m_banque(job.Sheet == RemittanceSheet::Bank),
          m_records(m_banque ? tx::parties::kClient : tx::parties::kFourn, PaymentsOfSheet(job)),
          m_paiements(m_records.payments), m_totalRemise(Paiement::kBufferLength) {}

    // Non-zero when the printing succeeded.
    uint32_t Run() {
        // The firm's name heads every sheet.
        AddInfosToReport(&m_job);
        ReadInJobOrder(m_paiements, m_job);
        m_records.Bind(m_job);
        bool imprime = false;
        // With R/12, R/12, R/13, the first payment opens R/12, the second joins it, and the third
        // closes it and opens R/13. Payments of one remittance must come next to each other: R/12,
        // R/13, R/12 would print three totals.
        for (int32_t pos = m_paiements.GetFirst(); pos >= 0; pos = m_paiements.GetNext()) {
            const Paiement paiement = m_paiements.Rec();
            if (!imprime)
                PrendRemise();
            else if (PaymentFieldText(paiement.PrefixePaiement()) != m_prefixe ||
                     paiement.NumeroPaiement() != m_numero)
                FermeRemise();
            JouePaiement();
            imprime = true;
        }
        // Nothing remitted within the choices: no sheet, and the user is told.
        if (!imprime) {
            // Finding no payment counts as a success: 1 is returned after the message, with no
            // total and no End.
            TellNothingToPrint();
            return 1;
        }
        // No further payment comes to trigger FermeRemise for the last remittance, so its total
        // and recapitulation are played here; nothing follows, so the work table is not emptied.
        if (!JoueTotalRemise())
            return 0;
        const bool recap = JoueRecapitulatif(false);
        if (!m_banque)
            m_report.EndPage();
        if (recap)
            m_report.End();
        return recap ? 1 : 0;
    }

private:
    // The remittance's total and recapitulation, then a new page for the next one.
    void FermeRemise() {
        // The cursor already stands on the next remittance's first payment, which PrendRemise
        // reads and Run prints right after. A step here that moved it would lose that payment.
        if (JoueTotalRemise())
            JoueRecapitulatif(true);
        m_report.EndPage();
        // Cleared once the total has been played: any earlier and it would print zeros, while
        // without it R/13 would also carry the amounts of R/12.
        std::fill(m_totalRemise.begin(), m_totalRemise.end(), 0);
        PrendRemise();
    }

    // The payment read becomes the current remittance.
    void PrendRemise() {
        m_prefixe = PaymentFieldText(m_paiements.Rec().PrefixePaiement());
        m_numero = m_paiements.Rec().NumeroPaiement();
    }

    void JouePaiement() {
        Paiement paiement = m_paiements.Rec();
        m_records.ReadFor(paiement, paiement.CodeBanqueRemise());
        Paiement totaux(m_totalRemise.data());
        totaux.SetMontant(totaux.Montant() + paiement.Montant());
        totaux.SetMontantDevise(totaux.MontantDevise() + paiement.MontantDevise());
        // On the bank sheet the line shows the document of the linked due date, whose prefix and
        // number replace the payment's in the record buffer. With no link, or one that cannot be
        // found, the payment keeps its own. The remittance's prefix and number are separate
        // fields, so the comparison in Run is not disturbed.
        if (m_banque && m_paiements.GetPosLienEcheance() >= 0 &&
            m_records.links.RePos(m_paiements.GetPosLienEcheance()) >= 0) {
            paiement.SetPrefixe(m_records.links.Rec().PrefixePiece());
            paiement.SetNumero(m_records.links.Rec().NumPiece());
        }
        TakeLinkedReference(m_records.links, m_paiements.GetBuffer());
        m_report.PlayRecord(kRemiseLigne);
        // What is gathered here comes out in JoueRecapitulatif; a payment that missed this call
        // would be in the total but not in the recapitulation.
        m_records.Cumulate(paiement);
    }

    bool JoueTotalRemise() {
        // FermeRemise plays this total while the payments' buffer holds the next remittance's
        // first payment, so that record must be intact again when the call returns.
        return PlayTotalsInPlace(m_report, m_paiements.GetBuffer(), m_totalRemise, kRemiseTotal);
    }

    // With `vide` the work table is emptied for the next remittance. False when a play failed.
    bool JoueRecapitulatif(bool vide) { return m_records.PlayRecap(m_report, vide); }

    SPrintRemise& m_job;
    TReportTarlen m_report;
    // Members are initialised in the order declared: m_banque is read to build m_records, and
    // m_paiements refers to a member of m_records, so these three must keep this order.
    bool m_banque;
    RemittanceSheetRecords m_records;
    CPaiement& m_paiements;
    std::vector<unsigned char> m_totalRemise;
    Chaine m_prefixe;
    int32_t m_numero = 0;
};

} // namespace

uint32_t PlayRemises(tx::report::SReport* context) {
    // Both job types derive from SPrintRemise, which lets one callback serve the two sheets; Sheet
    // tells them apart.
    auto& job = *static_cast<SPrintRemise*>(context->job);
    return RemisesPlay(context, job).Run();
}

namespace {

// Dialog must accept a pointer to Job and a title. When no output is set the result is false and
// the unique_ptr frees the job.
template <class Job, class Dialog> bool PrintSheet(UINT titleId) {
    auto job = std::make_unique<Job>();
    const Chaine title = tx::core::ResourceText(titleId);
    Dialog dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // The run owns the job after release(), so its title is made first. No composite is passed, as
    // all the remittances go into one report. True means launched, even if the play then finds no
    // payment.
    job.release()->Run(&PlayRemises, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace

bool PrintRemises(RemittanceSheet sheet) {
    // Any value other than Bank prints the disbursement sheet, the same split as in
    // PaymentsOfSheet; a new kind of sheet has to be added to both.
    if (sheet == RemittanceSheet::Bank)
        return PrintSheet<SPrintRemiseBanque, CPrintRemisesBanqueDlg>(ids::kBordereauRemiseBanque);
    return PrintSheet<SPrintRemiseVirement, CPrintRemiseVirementDlg>(ids::kBordereauDecaissements);
}

} // namespace tx::print
