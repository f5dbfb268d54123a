/*
 * Prints one letter per supplier cheque through two nested runs. The outer run walks the payments,
 * keeps those its job accepts and launches a separate report for each, all sent to the same
 * composite output. The inner run reads one payment with its bank, method, supplier and settled
 * due dates, binds their buffers to the model and plays one section per due date. Two entry points
 * feed the outer run: a dialog choosing dates and numbers, or a remittance passed by a window,
 * whose presence in the job switches both runs to the window's behaviour.
 */
#include "print/payments/PrintLettresCheques.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/LettreCheque.h"
#include "dictionary/rec/Paiement.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/CompositeOutput.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "print/payments/RemiseWindowDialogs.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/PaiementRemise.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using tx::documents::kFactureFournisseur;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// The supplier side of the payments, which the orders begin with.
constexpr uint8_t kCoteFournisseur = 2;
constexpr uint32_t kCoteLettreVariable = 50521;
// A letter's line: a due date the cheque settles (one without any).
constexpr int kLettreLigne = 0;
// The dossier's counter of the disbursements.
constexpr int kCompteurVirementsLettre = 2;

// A batch of letters and each letter: the remittances chosen (or the remittance a window
// prepares), the letter's options and, for a letter, its payment.
class SPrintLettreChequeDlg : public SPrintOption {
public:
    SPrintLettreChequeDlg() {
        TableNumber = Paiement::kTable;
        ReportName = "LettreCheque";
    }

    // A supplier cheque of a remittance within the dates and numbers chosen; any payment the
    // window lists (its letter prints when it is ticked).
    bool Retient(const Paiement& paiement) {
        // The window has already narrowed Paiements to its own remittance, so dates, numbers and
        // method are not tested again; the tick is tested later, when the letter itself runs.
        if (Fenetre)
            return true;
        // The tests run left to right, so the payment method is read only for a supplier payment
        // already within the dates and numbers. A method that cannot be read rejects the payment.
        return paiement.Cote() == kCoteFournisseur && WithinPeriod(paiement.Date2(), Start, End) &&
               NumberWithinBounds(paiement.PrefixePaiement(), paiement.NumeroPaiement(), From,
                                  To) &&
               ReadPaymentMethod(Modes, paiement.CodeModeRegl()) &&
               Modes.Rec().TypeModeRegl() == CModeRegl::kCheque;
    }

    // Every payment, or those the window lists.
    CPaiementRemise Paiements;
    CModeRegl Modes;
    sDate Start, End;
    sNumeroPiece From, To;
    std::array<unsigned char, tx::rec::LettreCheque::kBufferLength> Options{};
    int32_t Payment = -1;
    std::optional<sBordereauRemise> Fenetre;
};

// The batch: the letters' one output, closed with the batch.
class SPreparePrintLettreChequeDlg : public SPrintLettreChequeDlg {
public:
    SPreparePrintLettreChequeDlg() { EndCode = -1; }
    ~SPreparePrintLettreChequeDlg() override { tx::report::CompositeDoc::Close(CompositeDoc); }
};

class CPrintLettreChequeDlg : public CPrintDlg {
public:
    explicit CPrintLettreChequeDlg(SPrintLettreChequeDlg* job)
        : CPrintDlg(Paiement::kTable, job), m_lettres(job), m_general(4445, {kCoteLettreVariable}) {
        m_general.SetRemiseRange(&job->From, &job->To);
        AddPage(&m_general);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionLettresCheques));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_general.TakeNumbers();
        m_lettres->KeyRange.key = GetSortKeyNumber();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_lettres->Start, &m_lettres->End, GetReportTitle(), false);
        EnableExportAvance(false);
        return TRUE;
    }

private:
    SPrintLettreChequeDlg* m_lettres;
    COptionRemise m_general;
};

class LettreChequePlay {
public:
    LettreChequePlay(tx::report::SReport* context, SPrintLettreChequeDlg& job)
        : m_job(job), m_report(context),
          m_fournisseurs(DossierApp::AllocTable(tx::rec::Fourn::kTable)) {}

    // False when a play failed.
    bool Run() {
        // A payment gone since the selection, or out of its remittance, has no letter.
        if (m_paiements.RePos(m_job.Payment) < 0 || m_paiements.Rec().Coche() == 0)
            return true;
        const Paiement paiement = m_paiements.Rec();
        if (m_job.Fenetre) {
            // The window's remittance shows on the letter; nothing is written.
            CSociete societe;
            sNumeroPiece numero{};
            if (societe.ReadSociete(nullptr) >= 0)
                societe.GetNextNumPiece(nullptr, kCompteurVirementsLettre, &numero, false);
            DonneRemise(paiement, numero, *m_job.Fenetre);
        }
        // A missing method, bank or supplier does not stop the letter: its buffer is blanked, so
        // the model prints empty fields instead of an earlier record's.
        if (!ReadPaymentMethod(m_job.Modes, paiement.CodeModeRegl()))
            m_job.Modes.InitBuffer();
        // The bank key is exactly seven bytes, padded with zeros: a code such as AB1 is searched
        // as those three characters followed by four zero bytes. A longer code is cut at seven.
        char banque[8] = {};
        std::strncpy(banque, PaymentFieldText(paiement.CodeBanqueRemise()).c_str(), 7);
        if (m_banques.GetEqual(0, banque, 7) < 0)
            m_banques.InitBuffer();
        const auto code = tx::parties::CodeKey(paiement.CodeTiers());
        if (m_fournisseurs->GetEqual(0, code.data(), int(code.size())) < 0)
            m_fournisseurs->InitBuffer();
        // Must come before the options are filled, since the amount in words takes its currency
        // from the due date this call leaves in m_echeances.
        const std::vector<int32_t> echeances = EcheancesReglees();
        // The model reads the options as they are bound: they are filled first.
        RemplitOptions(paiement.Montant());
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        // Binds the buffers by address: each later RePos on m_echeances changes what the next line
        // shows without binding again.
        for (EDataTable* table : std::initializer_list<EDataTable*>{
                 &m_banques, &m_paiements, &m_job.Modes, m_fournisseurs.get(), &m_echeances})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        // A cheque without due dates still plays one line, on the blank due date, so its letter
        // comes out with the amount.
        if (echeances.empty() && m_report.PlayRecord(kLettreLigne) == 0)
            return false;
        // Each due date is read back into the bound buffer just before its line: three due dates
        // play three lines. One that can no longer be read ends the letter as a failure, without
        // reaching End.
        for (const int32_t pos : echeances)
            if (m_echeances.RePos(pos) < 0 || m_report.PlayRecord(kLettreLigne) == 0)
                return false;
        m_report.End();
        return true;
    }

private:
    // The supplier invoice due dates the cheque settles that still exist; the buffer keeps the
    // last one (an empty one when there is none).
    std::vector<int32_t> EcheancesReglees() {
        std::vector<int32_t> echeances;
        for (int32_t pos = m_liens.SetRangePaiement(m_paiements.GetBuffer()); pos >= 0;
             pos = m_liens.GetNext()) {
            const auto lien = m_liens.Rec();
            // Full key of a due date, 21 bytes: kind (1), prefix (4), piece number (4), due date
            // number (4) and order (8), at offsets 0, 1, 5, 9 and 13. The values are copied with
            // memcpy because those offsets are not aligned for an integer or a double.
            unsigned char cle[21] = {};
            cle[0] = uint8_t(kFactureFournisseur);
            std::memcpy(cle + 1, lien.PrefixePiece().data(), 4);
            const int32_t numero = lien.NumPiece(), echeance = lien.NumEcheance();
            const double ordre = lien.OrdreEcheance();
            std::memcpy(cle + 5, &numero, sizeof numero);
            std::memcpy(cle + 9, &echeance, sizeof echeance);
            std::memcpy(cle + 13, &ordre, sizeof ordre);
            const int32_t trouvee = m_echeances.GetEqual(0, cle, int(sizeof cle));
            if (trouvee >= 0)
                echeances.push_back(trouvee);
        }
        // The searches may leave the buffer on something other than the last due date found, so it
        // is set explicitly: RemplitOptions relies on it for the currency.
        if (echeances.empty())
            m_echeances.InitBuffer();
        else
            m_echeances.RePos(echeances.back());
        return echeances;
    }

    // The cheque's amount in figures and in words, in the currency of the last due date read
    // (the dossier's when it has none).
    void RemplitOptions(double montant) {
        tx::rec::LettreCheque options(m_job.Options.data());
        const int decimals = AppContext::Get().precisions.montant;
        options.SetMontant(montant);
        double chiffres = montant;
        options.SetMontantChiffres(FormatDecimal(chiffres, decimals, true).c_str());
        tx::rec::GEcheance echeance = m_echeances.Rec();
        Chaine devise = PaymentFieldText(echeance.CodeDevise());
        // Covers the blank due date of a cheque that settles none as well as a due date recorded
        // without a currency.
        if (devise.IsEmpty()) {
            devise = AppTables::Get().DeviseDossier();
            echeance.SetCodeDevise(devise.c_str());
        }
        ReadPaymentCurrency(m_devises, devise);
        // Without a currency record the amount cannot be spelt out: the figures are kept and the
        // words are left as they were.
        if (PaymentFieldText(m_devises.Rec().Code()).IsEmpty())
            return;
        const Chaine lettres = m_devises.MontantEnLettres(montant, decimals, true);
        // The words are cut to one character less than the field, which leaves room for the
        // closing zero.
        options.SetMontantLettres(
            lettres.Left(tx::rec::LettreCheque::kMontantLettresWidth - 1).c_str());
    }

    SPrintLettreChequeDlg& m_job;
    TReportTarlen m_report;
    std::unique_ptr<EDataTable> m_fournisseurs;
    CPaiement m_paiements;
    CBanque m_banques;
    CGEcheance m_echeances;
    CEchLink m_liens;
    CDevises m_devises;
};

} // namespace

uint32_t PlayLettresCheques(tx::report::SReport* context) {
    auto& job = *static_cast<SPreparePrintLettreChequeDlg*>(context->job);
    tx::report::TReport report(context);
    if (job.Fenetre)
        job.Paiements.AppliqueSelection();
    else
        ReadInJobOrder(job.Paiements, job);
    AddRecordToReport(&job, job.Options.data());
    report.SetProgressText(tx::core::ResourceText(ids::kFiltrePremiereLettreCheque));
    if (!job.Paiements.GetExclusiveCursor())
        return 0;
    const Chaine title = job.Document != nullptr ? job.Document->GetTitle() : Chaine();
    const int decimals = AppContext::Get().precisions.montant;
    int letters = 0;
    for (int32_t pos = job.Paiements.GetFirst(); pos >= 0 && !report.IsCanceled();
         pos = job.Paiements.GetNext()) {
        const Paiement paiement = job.Paiements.Rec();
        if (!job.Retient(paiement))
            continue;
        ++letters;
        // Each letter gets its own job. The assignment through SPrintBase copies the print
        // settings only, so the fields the letter needs from the derived classes are set by hand
        // below; a new one must be added there too.
        auto lettre = std::make_unique<SPrintLettreChequeDlg>();
        static_cast<tx::report::SPrintBase&>(*lettre) = job;
        lettre->EndCode = job.EndCode;
        lettre->Options = job.Options;
        lettre->Payment = pos;
        lettre->Fenetre = job.Fenetre;
        LancerEtat(title, &PlayLettreCheque, lettre.release(), job.CompositeDoc, job.EndCode);
        // Puts the cursor back on this payment so that GetNext moves on from it, whatever was read
        // while the letter played.
        job.Paiements.RePos(pos);
        double montant = paiement.Montant();
        report.SetProgressText(Chaine().Format("%s / %s",
                                               PaymentFieldText(paiement.CodeTiers()).c_str(),
                                               FormatDecimal(montant, decimals, false).c_str()));
    }
    if (letters == 0 && !report.IsCanceled())
        TellNothingToPrint();
    return 0;
}

uint32_t PlayLettreCheque(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintLettreChequeDlg*>(context->job);
    return LettreChequePlay(context, job).Run() ? 1 : 0;
}

namespace {

// Sends the batch to the output of its end code, one composite output titled `title`, and runs
// it under `runTitle`; false when the dialog was cancelled or the output could not start.
bool RunLetterBatch(std::unique_ptr<SPreparePrintLettreChequeDlg> job, const Chaine& title,
                    const Chaine& runTitle, const EIxIndex* sortIndex) {
    // On either early return the job is still held by its unique_ptr and is freed here; it is
    // given away only once the output has started.
    if (!SetOutputForEndCode(*job, title))
        return false;
    tx::report::CompositeDoc* composite = StartRunOutput(title, *job);
    if (composite == nullptr)
        return false;
    job.release()->Run(&PlayLettresCheques, runTitle, composite, sortIndex);
    return true;
}

} // namespace

bool PrintLettresCheques() {
    auto job = std::make_unique<SPreparePrintLettreChequeDlg>();
    const Chaine title = tx::core::ResourceText(ids::kImpressionLettresCheques);
    CPrintLettreChequeDlg dialog(job.get());
    job->EndCode = dialog.DoModal();
    // Worked out before the call below, since moving the job in the same argument list could empty
    // it before its end code is read.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    return RunLetterBatch(std::move(job), title, runTitle, dialog.GetSortIndex());
}

bool PrintLettresChequesRemise(const sBordereauRemise& fenetre) {
    auto job = std::make_unique<SPreparePrintLettreChequeDlg>();
    job->Fenetre = fenetre;
    // Points into the job's own copy of the remittance, not the caller's. The job keeps its
    // address when its unique_ptr moves, so the pointer holds as long as Fenetre is not reset.
    job->Paiements.SetRemise(&job->Fenetre->remise);
    job->ModelPath = GetModelPath(job->ReportName, Chaine());
    {
        // The inner block destroys the dialog, which refers to the job, before the job is given to
        // the run.
        CPrintLettreCheque dialog(*job);
        job->EndCode = dialog.DoModal();
    }
    return RunLetterBatch(std::move(job), tx::core::ResourceText(ids::kApercuLettresCheques),
                          tx::core::ResourceText(ids::kImpressionLettresCheques), nullptr);
}

} // namespace tx::print
