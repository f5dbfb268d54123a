#include "print/payments/PrintRemises.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Paiement.h"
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

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// Sections: a payment, a remittance's total (the recapitulation follows).
enum : int { kRemiseLigne = 0, kRemiseTotal = 1 };
// The payment variables the orders begin with: remittance date, side, remittance prefix and
// number.
constexpr uint32_t kDateRemiseVariable = 50511, kPrefixeRemiseVariable = 50512,
                   kNumeroRemiseVariable = 50513, kCoteVariable = 50521;
constexpr int8_t kPremierePieceClient = 20;

class SPrintRemise : public SPrintOption {
public:
    explicit SPrintRemise(RemittanceSheet sheet) : Sheet(sheet) {
        TableNumber = Paiement::kTable;
        ReportName = sheet == RemittanceSheet::Bank ? "BordereaudeRemise" : "RemiseVirements";
    }

    // The payment is one of the sheet's side and kinds, remitted within the dates and numbers.
    bool Retient(const Paiement& paiement) const {
        const bool banque = Sheet == RemittanceSheet::Bank;
        if (paiement.Cote() != (banque ? 0 : 2))
            return false;
        const int8_t piece = paiement.TypePiece();
        if (piece != 0 && (banque ? piece < kPremierePieceClient : piece >= kPremierePieceClient))
            return false;
        if (banque && ((paiement.PrefixePaiement()[0] == 0 && paiement.NumeroPaiement() == 0) ||
                       paiement.TypeModeRegl() == CModeRegl::kEspeces))
            return false;
        return WithinPeriod(paiement.Date2(), Start, End) &&
               NumberWithinBounds(paiement.PrefixePaiement(), paiement.NumeroPaiement(), From, To);
    }

    RemittanceSheet Sheet;
    sDate Start, End;
    sNumeroPiece From, To;
};

class CPrintRemisesDlg : public CPrintDlg {
public:
    CPrintRemisesDlg(SPrintRemise* job, const Chaine& title)
        : CPrintDlg(Paiement::kTable, job), m_remises(job),
          m_general(job->Sheet == RemittanceSheet::Bank ? 4301 : 4382,
                    job->Sheet == RemittanceSheet::Bank
                        ? std::initializer_list<uint32_t>{kDateRemiseVariable, kCoteVariable,
                                                          kPrefixeRemiseVariable,
                                                          kNumeroRemiseVariable}
                        : std::initializer_list<uint32_t>{kCoteVariable, kPrefixeRemiseVariable,
                                                          kNumeroRemiseVariable}) {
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
    COptionRemise m_general;
};

class RemisesPlay {
public:
    RemisesPlay(tx::report::SReport* context, SPrintRemise& job)
        : m_job(job), m_report(context), m_banque(job.Sheet == RemittanceSheet::Bank),
          m_records(m_banque ? tx::parties::kClient : tx::parties::kFourn),
          m_paiements(m_records.payments), m_totalRemise(Paiement::kBufferLength) {}

    // Non-zero when the printing succeeded.
    uint32_t Run() {
        AddRecordToReport(&m_job, nullptr);
        ReadInJobOrder(m_paiements, m_job);
        m_records.Bind(m_job);
        bool imprime = false;
        for (int32_t pos = m_paiements.GetFirst(); pos >= 0; pos = m_paiements.GetNext()) {
            const Paiement paiement = m_paiements.Rec();
            if (!m_job.Retient(paiement))
                continue;
            if (!imprime)
                PrendRemise();
            else if (PaymentFieldText(paiement.PrefixePaiement()) != m_prefixe ||
                     paiement.NumeroPaiement() != m_numero)
                FermeRemise();
            JouePaiement();
            imprime = true;
        }
        // Nothing remitted within the choices: no sheet.
        if (!imprime)
            return 0;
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
        if (JoueTotalRemise())
            JoueRecapitulatif(true);
        m_report.EndPage();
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
        if (m_banque && m_paiements.GetPosLienEcheance() >= 0 &&
            m_records.links.RePos(m_paiements.GetPosLienEcheance()) >= 0) {
            paiement.SetPrefixe(m_records.links.Rec().PrefixePiece());
            paiement.SetNumero(m_records.links.Rec().NumPiece());
        }
        TakeLinkedReference(m_records.links, m_paiements.GetBuffer());
        m_report.PlayRecord(kRemiseLigne);
        m_records.Cumulate(paiement);
    }

    bool JoueTotalRemise() {
        return PlayTotalsInPlace(m_report, m_paiements.GetBuffer(), m_totalRemise, kRemiseTotal);
    }

    // With `vide` the work table is emptied for the next remittance. False when a play failed.
    bool JoueRecapitulatif(bool vide) { return m_records.PlayRecap(m_report, vide); }

    SPrintRemise& m_job;
    TReportTarlen m_report;
    bool m_banque;
    RemittanceSheetRecords m_records;
    CPaiement& m_paiements;
    std::vector<unsigned char> m_totalRemise;
    Chaine m_prefixe;
    int32_t m_numero = 0;
};

} // namespace

uint32_t PlayRemises(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintRemise*>(context->job);
    return RemisesPlay(context, job).Run();
}

bool PrintRemises(RemittanceSheet sheet) {
    auto job = std::make_unique<SPrintRemise>(sheet);
    const bool banque = sheet == RemittanceSheet::Bank;
    const Chaine title =
        tx::core::ResourceText(banque ? ids::kBordereauRemiseBanque : ids::kBordereauDecaissements);
    CPrintRemisesDlg dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(&PlayRemises, tx::core::ResourceText(ids::kApercuPrefix) + title, nullptr,
                       dialog.GetSortIndex());
    return true;
}

} // namespace tx::print
