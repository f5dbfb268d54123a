#include "print/payments/PrintRelances.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "print/framework/CompositeOutput.h"
#include "print/framework/NothingToPrint.h"
#include "print/payments/DlgPrintRelances.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/RelancesJob.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GEcheance;
using tx::rec::LettresRelance;

// The sections of the letter models: the openings of levels 1 to 3 (0 to 2), a due-date line
// (3), the closings (4 to 6).
constexpr int kRelanceLigne = 3;
// The telephone list's sections: a customer's heading, a due-date line, the customer's closing.
enum : int { kTelephoneClient = 0, kTelephoneLigne = 1, kTelephoneFinClient = 2 };

Chaine TitreRelances() {
    return tx::core::ResourceText(ids::kImpressionLettresRelance);
}

// The customer's due dates (customer side), in key 1's order.
int32_t PremiereEcheance(CGEcheance& echeances, const tx::rec::Client& client) {
    const tx::parties::PartyPrefix prefix(0, client.sCliCode());
    echeances.SetKeyRange(1, prefix.bytes, prefix.length, nullptr, 0);
    return echeances.GetFirst();
}

// A due date matched to a payment is dunned only while that payment exists; one whose link is
// gone is dunned.
class PaiementsLies {
public:
    bool Verifie(const unsigned char* echeance) {
        return m_liens.PaiementLieExiste(echeance, m_paiements);
    }

private:
    CEchLink m_liens;
    CPaiement m_paiements;
};

// A level has its opening and closing sections from 1 to 3 only.
bool NiveauValide(int niveau) {
    return niveau >= 1 && niveau <= 3;
}

// One letter and the due-date levels it writes.
class LettreRelance {
public:
    LettreRelance(tx::report::SReport* context, CPrintRelances& job)
        : m_job(job), m_report(context), m_echeances(job), m_totaux(GEcheance::kBufferLength) {}

    // True when the run stopped.
    bool Run() {
        AddInfosToReport(&m_job);
        tx::report::AddRubricToReport(CPrintRelances::kFamily, m_job.OptionsRecord(), &m_job);
        if (!Telephone() && m_job.Clients.RePos(m_job.Options().PosClient()) < 0)
            return false;
        for (EDataTable* table :
             std::initializer_list<EDataTable*>{&m_job.Clients, &m_echeances, &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        const std::vector<int32_t> clients =
            Telephone() ? m_job.Selection : std::vector<int32_t>{m_job.Options().PosClient()};
        for (const int32_t client : clients) {
            if (Telephone() && m_job.Clients.RePos(client) < 0)
                continue;
            if (!LettreClient(client))
                return true;
        }
        if (!m_joue)
            return false;
        if ((Telephone() && !FermeClientTelephone()) || !Fermeture())
            return true;
        m_report.End();
        return false;
    }

private:
    tx::rec::Client Client() const { return m_job.Clients.Rec(); }
    bool Telephone() const { return m_job.Flags.telephone; }

    // The customer's due dates (at `position`); false when a play failed.
    bool LettreClient(int32_t position) {
        const auto options = m_job.Options();
        const bool local = options.MonnaieLocale() != 0;
        const EDate reference = options.DateReference();
        for (int32_t pos = PremiereEcheance(m_echeances, Client()); pos >= 0;
             pos = m_echeances.GetNext()) {
            const GEcheance echeance = m_echeances.Rec();
            if (ResteDu(echeance) == 0 || echeance.DateEcheance() > reference)
                continue;
            const Chaine devise = PaymentFieldText(echeance.CodeDevise());
            if (!m_joue)
                ChoisitDevise(local ? AppTables::Get().DeviseDossier() : devise);
            // A due date in another currency closes the letter and opens another one.
            if (m_joue && !local && devise != m_devise) {
                if (!Fermeture())
                    return false;
                m_report.StartPage();
                std::fill(m_totaux.begin(), m_totaux.end(), 0);
                ChoisitDevise(devise);
                m_ouverture = true;
            }
            const int niveau = m_job.GetNiveauRelance(echeance, Client(), false);
            if (niveau == 0 || !m_lies.Verifie(m_echeances.GetBuffer()) ||
                (options.DoItAgain() == 0 && echeance.NiveauRelance() >= niveau))
                continue;
            if (Telephone() && !OuvreClientTelephone(position))
                return false;
            if (m_ouverture) {
                m_ouverture = false;
                const int niveauLettre = m_job.GetNiveauRelance(echeance, Client(), true);
                if (!NiveauValide(niveauLettre) ||
                    (!Telephone() && m_report.PlayRecord(niveauLettre - 1) == 0))
                    return false;
            }
            if (m_report.PlayRecord(Telephone() ? kTelephoneLigne : kRelanceLigne) == 0)
                return false;
            GEcheance totaux(m_totaux.data());
            totaux.SetMontant(totaux.Montant() + ResteDu(echeance));
            totaux.SetCodeDevise(echeance.CodeDevise());
            m_joue = true;
            if (m_job.EndCode != kEndPreview && echeance.NiveauRelance() != niveau &&
                m_job.Ecritures != nullptr)
                m_job.Ecritures->niveaux.emplace_back(pos, uint8_t(niveau));
        }
        return true;
    }

    void ChoisitDevise(const Chaine& devise) {
        m_devise = devise;
        ReadPaymentCurrency(m_devises, devise);
    }

    // The closing of the letter with its total in the due-date buffer; the telephone list has
    // none.
    bool Fermeture() {
        const int niveau = m_job.GetNiveauRelance(GEcheance(m_totaux.data()), Client(), true);
        return NiveauValide(niveau) &&
               (Telephone() || PlayTotalsInPlace(m_report, m_echeances.GetBuffer(), m_totaux,
                                                 niveau + kRelanceLigne));
    }

    // A customer of the telephone list gets its heading before its first due date, the one
    // before it its closing.
    bool OuvreClientTelephone(int32_t position) {
        const std::string code(Client().sCliCode());
        if (code == m_job.CodeCourant)
            return true;
        if (!m_job.CodeCourant.empty() && !FermeClientTelephone())
            return false;
        m_job.CodeCourant = code;
        m_clientCourant = position;
        return m_report.PlayRecord(kTelephoneClient) != 0;
    }

    // The closing of the customer being listed, played on its own record.
    bool FermeClientTelephone() {
        const int32_t retour = m_job.Clients.GetCurrent();
        if (m_job.Clients.RePos(m_clientCourant) < 0)
            return false;
        const bool joue = m_report.PlayRecord(kTelephoneFinClient) != 0;
        m_job.Clients.RePos(retour);
        return joue;
    }

    CPrintRelances& m_job;
    TReportTarlen m_report;
    CEchancePrintRelance m_echeances;
    CDevises m_devises;
    PaiementsLies m_lies;
    std::vector<unsigned char> m_totaux;
    Chaine m_devise;
    int32_t m_clientCourant = -1;
    bool m_joue = false;
    bool m_ouverture = true;
};

// A letter job for the run's current customer: the run's print settings and options; the
// letter writes into `ecritures` while it plays.
std::unique_ptr<CPrintRelances> NouvelleLettre(const SPreparePrintRelances& run,
                                               RelanceEcritures& ecritures) {
    auto lettre = std::make_unique<CPrintRelances>();
    static_cast<tx::report::SPrintBase&>(*lettre) = run;
    lettre->InitOptions(&run);
    lettre->EndCode = run.EndCode;
    lettre->InEuro = run.InEuro;
    lettre->Ecritures = &ecritures;
    lettre->Flags = run.Flags;
    lettre->Currencies = run.Currencies;
    lettre->Selection = run.Selection;
    return lettre;
}

// Runs a letter into the run's output; what it wrote is the run's once it went out.
void LanceLettre(SPreparePrintRelances& run, std::unique_ptr<CPrintRelances> lettre,
                 RelanceEcritures& ecritures) {
    if (LancerEtat(TitreRelances(), &PlayLettresRelance, lettre.release(), run.CompositeDoc,
                   run.EndCode) != 0 &&
        run.Ecritures != nullptr) {
        auto& retenues = *run.Ecritures;
        retenues.niveaux.insert(retenues.niveaux.end(), ecritures.niveaux.begin(),
                                ecritures.niveaux.end());
        retenues.clients.insert(retenues.clients.end(), ecritures.clients.begin(),
                                ecritures.clients.end());
    }
}

// The customer's overdue total to dun, in the dossier's currency; 0 when none of its due
// dates calls for a letter (unless letters may be sent again).
double TotalARelancer(CPrintRelances& job, CGEcheance& echeances, PaiementsLies& lies) {
    const tx::rec::Client client = job.Clients.Rec();
    auto options = job.Options();
    options.SetNiveauClient(0);
    double total = 0;
    bool aRelancer = false;
    Chaine devise = AppTables::Get().DeviseDossier();
    EDate date;
    for (int32_t pos = PremiereEcheance(echeances, client); pos >= 0; pos = echeances.GetNext()) {
        const GEcheance echeance = echeances.Rec();
        if (ResteDu(echeance) == 0 || echeance.DateEcheance() > options.DateReference() ||
            !lies.Verifie(echeances.GetBuffer()))
            continue;
        const int niveau = job.GetNiveauRelance(echeance, client, false);
        aRelancer = aRelancer || echeance.NiveauRelance() < niveau;
        if (niveau == 0)
            continue;
        total += ResteDu(echeance);
        devise = PaymentFieldText(echeance.CodeDevise());
        date = echeance.DatePiece();
        options.SetNiveauClient(std::max(options.NiveauClient(), niveau));
    }
    if (total <= 0 || !(aRelancer || options.DoItAgain() != 0))
        return 0;
    CDevises devises;
    const int decimals = AppContext::Get().precisions.montant;
    double converti = total;
    DivideRound(total, converti,
                devises.GetTauxConversion(AppTables::Get().DeviseDossier(), devise, date, false),
                decimals);
    return converti;
}

} // namespace

bool PrepareRelances(SPreparePrintRelances& job, tx::report::TReport* report) {
    CEchancePrintRelance echeances(job);
    PaiementsLies lies;
    if (!job.Clients.GetExclusiveCursor() || !echeances.GetExclusiveCursor())
        return false;
    const auto cancelled = [report] { return report != nullptr && report->IsCanceled(); };
    bool lettre = false;
    for (int32_t pos = job.Clients.GetFirst(); pos >= 0 && !cancelled();
         pos = job.Clients.GetNext()) {
        const tx::rec::Client client = job.Clients.Rec();
        if (!job.Examine(client))
            continue;
        const double total = TotalARelancer(job, echeances, lies);
        const double seuil =
            job.Options().Auto() != 0 ? client.EncoursMax() : job.Options().MontantEncours();
        if (total > seuil && job.Flags.telephone) {
            job.Selection.push_back(pos);
        } else if (total > seuil) {
            lettre = true;
            job.Options().SetPosClient(pos);
            RelanceEcritures ecritures;
            ecritures.clients.push_back(pos);
            LanceLettre(job, NouvelleLettre(job, ecritures), ecritures);
            job.Clients.RePos(pos);
        }
        if (report != nullptr)
            report->SetProgressText(
                Chaine().Format("%s / %s", PaymentFieldText(client.sCliCode()).c_str(),
                                PaymentFieldText(client.sCliRaisonSoc()).c_str()));
    }
    // The telephone list: one report of every customer to call.
    if (job.Flags.telephone && !job.Selection.empty() && !cancelled()) {
        RelanceEcritures ecritures;
        ecritures.clients = job.Selection;
        LanceLettre(job, NouvelleLettre(job, ecritures), ecritures);
    }
    // No customer to dun: the user is told, rather than shown an empty print.
    if (!lettre && job.Selection.empty() && report != nullptr && !cancelled())
        TellNothingToPrint();
    return cancelled();
}

uint32_t PlayPrepareRelances(tx::report::SReport* context) {
    auto& job = *static_cast<SPreparePrintRelances*>(context->job);
    tx::report::TReport report(context);
    if (job.UseKeyRange != 0)
        job.Clients.SetKeyRange(job.KeyRange);
    else
        ReadInJobOrder(job.Clients, job);
    job.Clients.SetOrder(job.Ascending != 0);
    report.SetProgressText(tx::core::ResourceText(ids::kFiltrePremiereRelance));
    return PrepareRelances(job, &report) ? 1 : 0;
}

uint32_t PlayLettresRelance(tx::report::SReport* context) {
    auto& job = *static_cast<CPrintRelances*>(context->job);
    return LettreRelance(context, job).Run() ? 1 : 0;
}

namespace {

// Runs the dialog over the job, then the letters it asked for; false when cancelled.
bool LanceRelances(std::unique_ptr<SPreparePrintRelances> job, CDlgPrintRelances& dialog) {
    RelanceEcritures ecritures;
    job->Ecritures = &ecritures;
    const Chaine title = TitreRelances();
    job->EndCode = dialog.DoModal();
    // No fax service is installed here: the letters are not faxed, and no customer is stamped
    // as dunned by a fax that never left.
    if (job->EndCode == kEndFax) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kRelancesPasDeServiceFax), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
        return false;
    }
    // The e-mail of the letters goes through the customer's contacts, which the advanced
    // dunning window chooses; the menu's dialog prints, previews or writes a PDF.
    if (!SetOutputForEndCode(*job, title))
        return false;
    ecritures.date = job->Options().DateReference();
    tx::report::CompositeDoc* composite = StartRunOutput(title, *job);
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(&PlayPrepareRelances, runTitle, composite, dialog.GetSortIndex());
    // The letters went out when the run's job closed their output: their writes follow.
    EcrireRelances(ecritures);
    return true;
}

} // namespace

bool OpenPrintRelances(bool yesterday) {
    auto job = std::make_unique<SPreparePrintRelances>();
    CDlgPrintRelances dialog(job.get(), yesterday);
    return LanceRelances(std::move(job), dialog);
}

bool OpenPrintRelances(const SRelanceAvancee& criteres) {
    auto job = std::make_unique<SPreparePrintRelances>();
    if (criteres.relanceTelephonique)
        job->ReportName = CPrintRelances::kFamilyTelephone;
    CDlgPrintRelances dialog(job.get(), criteres);
    return LanceRelances(std::move(job), dialog);
}

} // namespace tx::print
