/*
 * Lists payments in one report, and promissory notes through the same job, dialog and player in a
 * shorter form. The dialog fills the job with the period, the methods and the order; the player
 * then reads the payments in that order, drops those the job rejects and passes the others through
 * the breaks, which print the group and currency totals around them. After each line it follows
 * the payment's links to the due dates it settled. Promissory notes play their line alone, with no
 * breaks, totals or due dates. A failed play stops the run at once.
 */
#include "print/payments/PrintPaiements.h"

#include "core/ResourceText.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Paiements.h"
#include "dictionary/rec/PaiementsFourn.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "print/payments/ListBreaks.h"
#include "print/payments/PaymentMethodChoice.h"
#include "print/payments/PaymentPrintChoices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// The payments' variables an order may begin with, each grouping the print.
constexpr uint32_t kGroupeTiersPaiement = 50500, kGroupeModePaiement = 50503,
                   kGroupeDatePaiement = 50505;
// Sections: a payment, a group sub-total, a currency total, then the due dates it settled:
// their heading, each one, their end.
enum : int {
    kPaiementLigne = 0,
    kPaiementsGroupe = 1,
    kPaiementsDevise = 2,
    kEcheancesEntete = 3,
    kEcheanceReglee = 4,
    kEcheancesFin = 5,
};
// The amounts a totals record sums (stored, then computed); the first six decide whether a
// group prints its sub-total.
constexpr std::array<uint32_t, 9> kPaiementMontants = {88, 96, 396, 404, 560, 568, 624, 632, 640};
// Counted from the front of the array, so its order matters: a group whose only non-zero amounts
// are the last three, 624, 632 and 640, prints no sub-total.
constexpr size_t kPaiementMontantsTestes = 6;
// The documents whose due dates a payment settles: invoices, supplier invoices.

class SPrintPaiement : public SPrintOption {
public:
    // The side sets the length of the options here and the record laid over them in FillOptions;
    // the two tests must stay in step, or the record would run over a buffer of the wrong size.
    SPrintPaiement(uint8_t side, bool promissory)
        : Side(side), Promissory(promissory),
          Options(side == 0 ? tx::rec::Paiements::kBufferLength
                            : tx::rec::PaiementsFourn::kBufferLength) {
        ReportName = promissory  ? tx::core::ResourceText(ids::kBilletsAOrdre)
                     : side == 0 ? Chaine("Paiements")
                                 : Chaine("PaiementsFourn");
        TableNumber = Paiement::kTable;
    }

    void FillOptions() {
        if (Side == 0)
            Modes.Fill(tx::rec::Paiements(Options.data()), InEuro, Start, End);
        else
            Modes.Fill(tx::rec::PaiementsFourn(Options.data()), InEuro, Start, End);
    }

    // The payment is of the print's side, within the period and the method codes; a
    // promissory note is remitted, in euros, by a promissory-note method.
    bool Retient(const Paiement& paiement, CModeRegl& modes) const {
        if (paiement.Cote() != Side || !paiement.DatePaiement().IsBetween(Start, End) ||
            !Modes.HoldsCode(paiement.CodeModeRegl()) ||
            (!Tiers.empty() && !Tiers.contains(paiement.CodeTiers())))
            return false;
        if (!Promissory)
            return true;
        return ReadPaymentMethod(modes, paiement.CodeModeRegl()) &&
               modes.Rec().TypeModeRegl() == CModeRegl::kBilletAOrdre &&
               paiement.RemisEnBanque() != 0 && PaymentFieldText(paiement.CodeDevise()) == "EUR";
    }

    uint8_t Side;
    bool Promissory;
    // The third parties the print is limited to (their codes); none: every one.
    PartyCodeSet Tiers;
    std::vector<unsigned char> Options;
    sDate Start, End;
    // Only the three kGroupe values make group breaks; with 0 or another value CleGroupe returns
    // the same empty key for each payment.
    uint32_t Grouping = 0;
    PaymentMethodChoice Modes;
};

// "Général" of the payments prints: the selection, the period, the order and the model. Its
// orders begin with the payment's side, then its third party while the selection prints, then
// its currency while amounts are not all in the dossier's currency.
class COptionPaiement : public COptionPeriodeFixe {
public:
    static constexpr UINT kTemplate = 4333;
    static constexpr uint32_t kSideVariable = 50521, kPartyVariable = 50500,
                              kCurrencyVariable = 50522;
    COptionPaiement()
        : COptionPeriodeFixe(kTemplate, {{kSideVariable}, kPartyVariable, kCurrencyVariable}) {}
};

class CPrintPaiements : public CPrintDlg {
public:
    CPrintPaiements(SPrintPaiement* job, const Chaine& title)
        : CPrintDlg(Paiement::kTable, job), m_paiements(job) {
        // Promissory notes have no methods page: Retient picks their method by its type instead.
        // ValidateOptions passes a null page for them accordingly.
        AddPage(&m_general);
        if (!job->Promissory)
            AddPage(&m_modes);
        SetReportTitle(title);
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintPaiement& job = *m_paiements;
        // The choices must be in the job before FillOptions, which passes the period and InEuro on
        // to the record the report prints.
        job.Grouping = TakePaymentPrintChoices(*this, m_general,
                                               job.Promissory ? nullptr : &m_modes, job, job.Modes);
        job.FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_paiements->Start, &m_paiements->End, GetReportTitle(), false);
        if (m_paiements->Promissory)
            EnableExportAvance(false);
        return TRUE;
    }

private:
    SPrintPaiement* m_paiements;
    COptionPaiement m_general;
    COptionModeRegl m_modes;
};

class PaiementsPlay {
public:
    PaiementsPlay(tx::report::SReport* context, SPrintPaiement& job)
        : m_job(job), m_report(context),
          m_tiers(DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(
              job.Side == 0 ? tx::parties::kClient : tx::parties::kFourn)))),
          m_breaks(m_report, m_paiements, m_devises,
                   {Paiement::kBufferLength,
                    {kPaiementMontants.begin(), kPaiementMontants.end()},
                    kPaiementMontantsTestes,
                    kPaiementsGroupe,
                    kPaiementsDevise,
                    {{Paiement::kCodeDeviseOffset,
                      Paiement::kCodeDeviseWidth + Paiement::kCodeDeviseRefWidth}}},
                   job.Grouping == kGroupeDatePaiement || job.Grouping == kGroupeTiersPaiement ||
                       job.Grouping == kGroupeModePaiement,
                   job.InEuro != 0) {}

    // True when the run stopped.
    bool Run() {
        AddRecordToReport(&m_job, m_job.Promissory ? nullptr : m_job.Options.data());
        AddInfosToReport(&m_job);
        // The model prints from these buffers, so whatever a table last read is what the next
        // section shows.
        for (EDataTable* table : std::initializer_list<EDataTable*>{m_tiers.get(), &m_paiements,
                                                                    &m_echeances, &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        ReadInJobOrder(m_paiements, m_job);
        for (int32_t pos = m_paiements.GetFirst(); pos >= 0; pos = m_paiements.GetNext()) {
            if (!m_job.Retient(m_paiements.Rec(), m_modes))
                continue;
            if (!Joue())
                return true;
        }
        if (!m_job.Promissory)
            return !m_breaks.Close();
        // Our engine sends a report once it has ended: the notes played are ended too.
        return tx::print::EndOrTellNothing(m_report) != 0;
    }

private:
    // False when the run stopped.
    bool Joue() {
        const Paiement paiement = m_paiements.Rec();
        if (m_job.Promissory) {
            LitTiers();
            return m_report.PlayRecord(kPaiementLigne) != 0;
        }
        // Open sees the payment before its method is checked, and Keep only once it is accepted.
        // Add comes last, after the line and its due dates have played, so the totals hold printed
        // payments only.
        const Chaine devise = PaymentFieldText(paiement.CodeDevise());
        if (!m_breaks.Open(devise, CleGroupe(paiement)))
            return false;
        if (!m_job.Modes.AcceptsMethodOf(m_modes, paiement.CodeModeRegl()))
            return true;
        if (!m_breaks.Keep(devise))
            return false;
        LitTiers();
        // Must precede the play, since it works on the payment buffer the line prints from;
        // supplier payments skip it.
        if (m_job.Side == 0)
            TakeLinkedReference(m_liens, m_paiements.GetBuffer());
        if (m_report.PlayRecord(kPaiementLigne) == 0 || !JoueEcheancesReglees())
            return false;
        m_breaks.Add();
        return true;
    }

    // A third party that cannot be found gets a blank buffer, so the line does not carry the
    // details of the previous payment's party.
    void LitTiers() {
        const auto code = tx::parties::CodeKey(m_paiements.Rec().CodeTiers());
        if (m_tiers->GetEqual(0, code.data(), int(code.size())) < 0)
            m_tiers->InitBuffer();
    }

    // The due dates the payment settled, one per link, between a heading and an end.
    bool JoueEcheancesReglees() {
        const Paiement paiement = m_paiements.Rec();
        // A payment with no matching number has no settled due date to list; that counts as
        // success.
        if (paiement.NumLettrage() == 0)
            return true;
        const int8_t kind = m_job.Side == 0 ? kFacture : kFactureFournisseur;
        // The heading waits for the first due date actually found, and the end section is played
        // only after a heading: a payment whose links lead nowhere prints neither.
        bool entete = false;
        for (int32_t pos = m_liens.SetRangePaiement(m_paiements.GetBuffer()); pos >= 0;
             pos = m_liens.GetNext()) {
            // First nine bytes of the due date key: kind (1), prefix (4) and piece number (4).
            // With no upper key the range takes in each due date of that piece, whatever the rest
            // of its key.
            unsigned char piece[9] = {};
            piece[0] = uint8_t(kind);
            m_liens.Rec().PrefixePiece().copy(reinterpret_cast<char*>(piece) + 1, 4);
            const int32_t numero = m_liens.Rec().NumPiece();
            std::memcpy(piece + 5, &numero, sizeof numero);
            m_echeances.SetKeyRange(0, piece, int(sizeof piece), nullptr, 0);
            for (int32_t e = m_echeances.GetFirst(); e >= 0; e = m_echeances.GetNext()) {
                const tx::rec::GEcheance echeance = m_echeances.Rec();
                // The due date must be paid, carry the payment's matching number and have a link
                // to it. For a payment numbered 12, a paid due date numbered 7 is passed over, and
                // so is an unpaid one numbered 12.
                if (echeance.Regle() == 0 || echeance.NumLettrage() != paiement.NumLettrage() ||
                    !m_lienTrouve.GetEqualLien(m_job.Side, m_paiements.GetBuffer(),
                                               m_echeances.GetBuffer()))
                    continue;
                if (!entete && m_report.PlayRecord(kEcheancesEntete) == 0)
                    return false;
                entete = true;
                if (m_report.PlayRecord(kEcheanceReglee) == 0)
                    return false;
                break;
            }
        }
        return !entete || m_report.PlayRecord(kEcheancesFin) != 0;
    }

    Chaine CleGroupe(const Paiement& paiement) const {
        // These cases match the three orders for which the constructor switches the group breaks
        // on; a new grouping needs both.
        switch (m_job.Grouping) {
        case kGroupeDatePaiement:
            return Chaine().Format("%u", paiement.DatePaiement().OrderKey());
        case kGroupeTiersPaiement:
            return PaymentFieldText(paiement.CodeTiers());
        case kGroupeModePaiement:
            return PaymentFieldText(paiement.CodeModeRegl());
        default:
            return Chaine();
        }
    }

    SPrintPaiement& m_job;
    TReportTarlen m_report;
    std::unique_ptr<EDataTable> m_tiers;
    CPaiement m_paiements;
    CGEcheance m_echeances;
    CDevises m_devises;
    CModeRegl m_modes;
    // Two cursors on the links: m_liens walks the payment's links while m_lienTrouve checks one
    // due date, so the check does not lose the walk's place.
    CEchLink m_liens, m_lienTrouve;
    // Declared last because it is built from m_report, m_paiements and m_devises, and members are
    // built in the order of declaration.
    ListBreaks m_breaks;
};

} // namespace

uint32_t PlayPaiements(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintPaiement*>(context->job);
    return PaiementsPlay(context, job).Run() ? 1 : 0;
}

bool PrintPaiements(uint8_t side, bool promissory, const std::vector<int32_t>& tiers) {
    auto job = std::make_unique<SPrintPaiement>(side, promissory);
    // Positions become codes because Retient compares a payment's third party by its code.
    job->Tiers = PartyCodes(side, tiers);
    const Chaine title = tx::core::ResourceText(promissory  ? ids::kImpressionBilletsAOrdre
                                                : side == 0 ? ids::kImpressionPaiementsClients
                                                            : ids::kImpressionPaiementsFourn);
    // The dialog keeps a plain pointer to the job and writes the choices into it, so the job must
    // stay alive until DoModal has returned.
    CPrintPaiements dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    // Ownership goes to the run. No composite output is given, as the whole list is a single
    // report, unlike the cheque letters.
    job.release()->Run(&PlayPaiements, title, nullptr, index);
    return true;
}

} // namespace tx::print
