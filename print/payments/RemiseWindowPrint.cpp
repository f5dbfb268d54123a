#include "print/payments/RemiseWindowPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Paiement.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/RemiseWindowDialogs.h"
#include "print/payments/RemittanceSheetRecords.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/PaiementRemise.h"

#include <cstring>
#include <memory>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// Sections: a payment, the remittance's total (the recapitulation follows).
enum : int { kBordereauLigne = 0, kBordereauTotal = 1 };

// What tells the bank slip from the disbursement sheet.
struct sGenreBordereau {
    uint32_t titre;
    const char* famille;
    // The dossier's counter that numbers the side's remittances.
    int compteur;
    uint8_t tiers;
};

constexpr sGenreBordereau kBordereauBanque{ids::kBordereauRemiseBanque, "BordereaudeRemise", 255,
                                           tx::parties::kClient};
constexpr sGenreBordereau kBordereauVirements{ids::kBordereauDecaissements, "RemiseVirements", 2,
                                              tx::parties::kFourn};

// The slip's job: the window's choices and the payments it lists.
class SPrintRemiseFenetre : public SPrintOption {
public:
    SPrintRemiseFenetre(const sGenreBordereau& genre, const sBordereauRemise& bordereau)
        : Genre(genre), Bordereau(bordereau) {
        TableNumber = Paiement::kTable;
        ReportName = genre.famille;
        Paiements.SetRemise(&Bordereau.remise);
    }

    const sGenreBordereau& Genre;
    const sBordereauRemise Bordereau;
    // Read by the window's key range and criteria: exactly the payments it lists.
    CPaiementRemise Paiements;
};

class SPrintRemiseBq : public SPrintRemiseFenetre {
public:
    explicit SPrintRemiseBq(const sBordereauRemise& bordereau)
        : SPrintRemiseFenetre(kBordereauBanque, bordereau) {}
};

class SPrintRemiseVir : public SPrintRemiseFenetre {
public:
    explicit SPrintRemiseVir(const sBordereauRemise& bordereau)
        : SPrintRemiseFenetre(kBordereauVirements, bordereau) {}
};

class BordereauFenetrePlay {
public:
    BordereauFenetrePlay(tx::report::SReport* context, SPrintRemiseFenetre& job)
        : m_job(job), m_report(context), m_records(job.Genre.tiers),
          m_paiements(m_records.payments) {}

    // 1 when the slip was played to its end.
    uint32_t Run() {
        AddInfosToReport(&m_job);
        m_records.Bind(m_job);
        // A validation reserves the number it records; a print alone only shows it.
        CSociete societe;
        if (societe.ReadSociete(nullptr) < 0 ||
            !societe.GetNextNumPiece(nullptr, m_job.Genre.compteur, &m_numero,
                                     m_job.Bordereau.validation))
            return 0;
        // Recording a payment takes it out of the window's key range: the positions come first.
        std::vector<int32_t> positions;
        m_job.Paiements.AppliqueSelection();
        for (int32_t pos = m_job.Paiements.GetFirst(); pos >= 0; pos = m_job.Paiements.GetNext())
            positions.push_back(pos);
        for (const int32_t pos : positions)
            if (!JouePaiement(pos))
                return 0;
        if (m_dernier.empty())
            return 0;
        // The total is played in the last printed payment's record.
        std::memcpy(m_paiements.GetBuffer(), m_dernier.data(), m_dernier.size());
        Paiement total = m_paiements.Rec();
        total.SetMontant(m_total);
        total.SetMontantDevise(m_totalDevise);
        if (m_report.PlayRecord(kBordereauTotal) == 0 || !m_records.PlayRecap(m_report, false))
            return 0;
        m_report.End();
        return 1;
    }

private:
    // The payment at `pos` printed when ticked, and recorded during a validation; a payment
    // that cannot be read (or written) is left out. False when the play failed.
    bool JouePaiement(int32_t pos) {
        const bool validation = m_job.Bordereau.validation;
        if (m_paiements.RePos(pos, validation) < 0)
            return true;
        Paiement paiement = m_paiements.Rec();
        if (paiement.Coche() == 0) {
            if (validation)
                m_paiements.Unlock();
            return true;
        }
        DonneRemise(paiement, m_numero, m_job.Bordereau);
        if (validation) {
            MarqueRemis(paiement);
            if (m_paiements.Update(pos) < 0)
                return true;
        }
        m_records.ReadFor(paiement, m_job.Bordereau.banque);
        // Printed only: the document of its last due date when it names none itself.
        TakeLinkedReference(m_records.links, m_paiements.GetBuffer());
        if (m_report.PlayRecord(kBordereauLigne) == 0)
            return false;
        m_dernier.assign(m_paiements.GetBuffer(),
                         m_paiements.GetBuffer() + Paiement::kBufferLength);
        m_total += paiement.Montant();
        m_totalDevise += paiement.MontantDevise();
        m_records.Cumulate(paiement);
        return true;
    }

    SPrintRemiseFenetre& m_job;
    TReportTarlen m_report;
    RemittanceSheetRecords m_records;
    CPaiement& m_paiements;
    sNumeroPiece m_numero{};
    double m_total = 0, m_totalDevise = 0;
    // The last payment printed, whose record carries the total.
    std::vector<unsigned char> m_dernier;
};

uint32_t PlayBordereauFenetre(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintRemiseFenetre*>(context->job);
    return BordereauFenetrePlay(context, job).Run();
}

// Runs `dialog` over `job`, then the slip with `callback`; false when the dialog was cancelled.
template <class Dialog>
bool LanceBordereau(std::unique_ptr<SPrintRemiseFenetre> job, tx::report::ReportCallback callback) {
    const Chaine title = tx::core::ResourceText(job->Genre.titre);
    job->ModelPath = GetModelPath(job->ReportName, Chaine());
    {
        Dialog dialog(*job);
        job->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(callback, title, nullptr);
    return true;
}

} // namespace

uint32_t BordereauRemiseCallback(tx::report::SReport* context) {
    return PlayBordereauFenetre(context);
}

uint32_t PlayRemiseVirementWindow(tx::report::SReport* context) {
    return PlayBordereauFenetre(context);
}

bool PrintBordereauRemise(const sBordereauRemise& bordereau) {
    return LanceBordereau<CPrintRemiseBqDlg>(std::make_unique<SPrintRemiseBq>(bordereau),
                                             &BordereauRemiseCallback);
}

bool PrintRemiseVirementWindow(const sBordereauRemise& bordereau) {
    return LanceBordereau<CPrintRemiseVirDlg>(std::make_unique<SPrintRemiseVir>(bordereau),
                                              &PlayRemiseVirementWindow);
}

} // namespace tx::print
