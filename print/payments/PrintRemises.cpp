#include "print/payments/PrintRemises.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/KRtemp.h"
#include "dictionary/rec/Paiement.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/PrintDlg.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/TablesTravail.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// Sections: a payment, a remittance's total, the recapitulation's head, a payment method of
// it, its total.
enum : int {
    kRemiseLigne = 0,
    kRemiseTotal = 1,
    kRecapEntete = 2,
    kRecapLigne = 3,
    kRecapTotal = 4,
};
// The work table's records of the recapitulation, one per payment method.
constexpr int32_t kRecapParMode = 2;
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
          m_tiers(DossierApp::AllocTable(uint32_t(
              tx::parties::PartyTable(m_banque ? tx::parties::kClient : tx::parties::kFourn)))),
          m_totalRemise(Paiement::kBufferLength), m_totalRecap(tx::rec::KRtemp::kBufferLength) {}

    // Non-zero when the printing succeeded.
    uint32_t Run() {
        AddRecordToReport(&m_job, nullptr);
        ReadInJobOrder(m_paiements, m_job);
        for (EDataTable* table : std::initializer_list<EDataTable*>{
                 &m_recap, &m_paiements, &m_banques, &m_modes, m_tiers.get(), &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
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
        std::fill(m_totalRecap.begin(), m_totalRecap.end(), 0);
        PrendRemise();
    }

    // The payment read becomes the current remittance.
    void PrendRemise() {
        m_prefixe = PaymentFieldText(m_paiements.Rec().PrefixePaiement());
        m_numero = m_paiements.Rec().NumeroPaiement();
    }

    void JouePaiement() {
        Paiement paiement = m_paiements.Rec();
        ReadPaymentCurrency(m_devises, PaymentFieldText(paiement.CodeDevise()));
        if (!ReadPaymentMethod(m_modes, paiement.CodeModeRegl()))
            m_modes.InitBuffer();
        char banque[8] = {};
        std::strncpy(banque, PaymentFieldText(paiement.CodeBanqueRemise()).c_str(), 7);
        if (m_banques.GetEqual(0, banque, 7) < 0)
            m_banques.InitBuffer();
        const auto code = tx::parties::CodeKey(paiement.CodeTiers());
        if (m_tiers->GetEqual(0, code.data(), int(code.size())) < 0)
            m_tiers->InitBuffer();
        Paiement totaux(m_totalRemise.data());
        totaux.SetMontant(totaux.Montant() + paiement.Montant());
        totaux.SetMontantDevise(totaux.MontantDevise() + paiement.MontantDevise());
        if (m_banque && m_paiements.GetPosLienEcheance() >= 0 &&
            m_liens.RePos(m_paiements.GetPosLienEcheance()) >= 0) {
            paiement.SetPrefixe(m_liens.Rec().PrefixePiece());
            paiement.SetNumero(m_liens.Rec().NumPiece());
        }
        TakeLinkedReference(m_liens, m_paiements.GetBuffer());
        m_report.PlayRecord(kRemiseLigne);
        m_recap.AddCumul(kRecapParMode, PaymentFieldText(paiement.CodeModeRegl()).c_str(),
                         paiement.MontantDevise(), paiement.Montant());
    }

    bool JoueTotalRemise() {
        return PlayTotalsInPlace(m_report, m_paiements.GetBuffer(), m_totalRemise, kRemiseTotal);
    }

    // The payment methods of the remittance, each once with its count and amounts, then their
    // total; with `vide` the work table is emptied for the next remittance. False when a play
    // failed.
    bool JoueRecapitulatif(bool vide) {
        bool joue = true;
        if (vide)
            m_recap.BeginDelete();
        m_recap.SetKeyRangeType(kRecapParMode);
        int32_t pos = m_recap.GetFirst();
        if (pos >= 0)
            joue = m_report.PlayRecord(kRecapEntete) != 0;
        tx::rec::KRtemp totaux(m_totalRecap.data());
        for (; pos >= 0 && joue; pos = m_recap.GetNext()) {
            if (!ReadPaymentMethod(m_modes, m_recap.Rec().Code()))
                m_modes.InitBuffer();
            joue = m_report.PlayRecord(kRecapLigne) != 0;
            double montant1 = totaux.Montant1(), montant2 = totaux.Montant2(),
                   montant3 = totaux.Montant3();
            m_recap.AddToTotaux(montant1, montant2, montant3);
            totaux.SetMontant1(montant1);
            totaux.SetMontant2(montant2);
            totaux.SetMontant3(montant3);
            if (vide)
                m_recap.DeleteOne();
        }
        joue = joue && PlayTotalsInPlace(m_report, m_recap.GetBuffer(), m_totalRecap, kRecapTotal);
        if (vide)
            m_recap.EndDelete();
        return joue;
    }

    SPrintRemise& m_job;
    TReportTarlen m_report;
    bool m_banque;
    std::unique_ptr<EDataTable> m_tiers;
    CPaiement m_paiements;
    tx::stats::CKRtemp m_recap;
    CBanque m_banques;
    CModeRegl m_modes;
    CDevises m_devises;
    CEchLink m_liens;
    std::vector<unsigned char> m_totalRemise, m_totalRecap;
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
