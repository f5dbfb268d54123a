/*
 * Prints customer statements in two levels of report run. The launcher fills one batch job from a
 * dialog, opens the composite output and gives the job to the outer callback, which walks the
 * customers and looks for a non-zero balance within the bounds. For such a customer it copies the
 * choices into a fresh job and launches the inner callback into the same composite. That run walks
 * the due dates again, prints the unsettled ones, and plays a total and starts a new page when the
 * currency changes. Batch and statement have their own cursors, so a statement finds its customer
 * again by position.
 */
#include "print/payments/PrintReleves.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/RelevePeriodique.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "print/framework/CompositeOutput.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/SelectionPages.h"
#include "print/payments/GEcheanceReleve.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "print/payments/PrintTraites.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

using tx::documents::kAucunePiece;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GEcheance;

// Sections: a due date, a currency's total, and what stands for the page footer after a
// currency (and the report footer after the last one) when the model has it.
enum : int { kReleveLigne = 0, kReleveTotal = 1, kReleveFinDevise = 2 };
constexpr int kPageFooterSection = 5, kReportFooterSection = 6;
// The amounts a statement total sums.
constexpr std::array<uint32_t, 9> kReleveMontants = {122, 55, 72, 130, 63, 80, 170, 178, 186};

// A statement: the customer's position and the options its model reads.
class SPrintRelevesPeriodique : public SPrintTraites {
public:
    SPrintRelevesPeriodique() {
        TableNumber = tx::rec::Client::kTable;
        ReportName = "RelevePeriodique";
    }
    // The batch's choices for one customer's statement.
    void CopyChoices(const SPrintRelevesPeriodique& batch, int32_t customer) {
        // The cast limits this assignment to the SPrintBase part, so the choices declared in the
        // classes below it are copied by name. One added there and not listed here would keep its
        // default in the statements. Clients and Releves are left out because a statement reads
        // through its own.
        static_cast<tx::report::SPrintBase&>(*this) = batch;
        Bounds = batch.Bounds;
        CustomerPageUsed = batch.CustomerPageUsed;
        InEuro = batch.InEuro;
        Currencies = batch.Currencies;
        EndCode = batch.EndCode;
        Customer = customer;
    }

    // The customer's due dates within the statement's bounds.
    int32_t PremiereEcheance(std::string_view code) {
        // The context is given by address and points at this job's own Bounds and Currencies, so a
        // statement filters on its copies and not on the batch's.
        Releves.SetContext(&Bounds, &Currencies);
        const tx::parties::PartyPrefix prefix(0, code);
        Releves.SetKeyRange(1, prefix.bytes, prefix.length, nullptr, 0);
        return Releves.GetFirst();
    }
    // Whether the customer still owes a due date within the bounds: what a statement prints.
    bool OwesWithinBounds(std::string_view code) {
        // Leaves at the first balance that is not zero, credits included: 0, 0, -25 answers true
        // at the third due date. RelevePlay::Run skips due dates by the same test, so a customer
        // accepted here has a line to print; the two tests must change together.
        for (int32_t pos = PremiereEcheance(code); pos >= 0; pos = Releves.GetNext())
            if (GEcheance(Releves.Rec()).Reste() != 0)
                return true;
        return false;
    }

    // A position in the customer table, not a code; -1 until CopyChoices sets it.
    int32_t Customer = -1;
    CurrencyLabels Currencies;
    CGEcheanceReleve Releves;
    // Held in the job rather than in RelevePlay, which is gone as soon as the callback returns.
    std::array<unsigned char, tx::rec::RelevePeriodique::kBufferLength> Options{};
};

// The batch of the statements: their one output, closed with the batch.
class SPreparePrintRelevesPeriodique : public SPrintRelevesPeriodique {
public:
    SPreparePrintRelevesPeriodique() { EndCode = -1; }
    // Closing belongs to the batch type and not to the statement type it derives from: the end of
    // one statement must leave the output open for the next.
    ~SPreparePrintRelevesPeriodique() override { tx::report::CompositeDoc::Close(CompositeDoc); }
};

// Writes the choices into the job through a raw pointer it does not own, so the job has to exist
// for as long as the dialog is in use.
class CPrintReleveDlg : public CPrintDlg {
public:
    explicit CPrintReleveDlg(SPrintRelevesPeriodique* job)
        : CPrintDlg(tx::rec::Client::kTable, job), m_releves(job) {
        AddPage(&m_general);
        AddPage(&m_dueDates);
        AddPage(&m_customers);
        AddPage(&m_currencies);
        // Set before the dialog opens, because the title also names the registry key read in
        // ValidateOptions and goes to the pages in OnInitDialog.
        SetReportTitle(tx::core::ResourceText(ids::kImpressionRelevesFactures));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintRelevesPeriodique& job = *m_releves;
        job.TakePages(m_customers, m_dueDates);
        job.Clients.SetCondition(job.Filter);
        // The currency page's choices once shown, else the report's last choice.
        const ERegValue kept(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale");
        // With the page never opened and no stored value, this gives true, hence InEuro = 1 and
        // one total per statement; Currencies then keeps its initial labels.
        const bool local =
            m_currencies.Exists() ? m_currencies.LocalCurrency() : kept.GetBool(true);
        job.InEuro = local ? 1 : 0;
        if (m_currencies.Exists())
            job.Currencies = {m_currencies.FirstLabel(), m_currencies.LastLabel()};
        job.KeyRange.key = GetSortKeyNumber();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        SPrintRelevesPeriodique& job = *m_releves;
        m_general.SetDates(&job.Bounds.start, &job.Bounds.end, GetReportTitle(), false);
        m_dueDates.SetJob(&job.Bounds.dueFrom, &job.Bounds.dueTo, &job.Bounds.from, &job.Bounds.to,
                          GetReportTitle());
        EnableExportAvance(false);
        return TRUE;
    }

private:
    SPrintRelevesPeriodique* m_releves;
    COptionPeriodeReleve m_general;
    COptionTraites m_dueDates;
    COptionClient m_customers;
    COptionPrintDevises m_currencies{true};
};

// Plays one statement from the due dates in the order GetNext gives them. A currency group is a
// run of neighbours, not a collected set: EUR, EUR, USD gives two totals, while EUR, USD, EUR
// would give three. The sums build up in a buffer laid out like a due date record, so the total
// section can use the same fields as a line.
class RelevePlay {
public:
    RelevePlay(tx::report::SReport* context, SPrintRelevesPeriodique& job)
        : m_job(job), m_report(context), m_totaux(GEcheance::kBufferLength) {}

    // True when the printing stopped on a failure or a cancellation.
    bool Run() {
        tx::rec::RelevePeriodique options(m_job.Options.data());
        options.SetInEuro(m_job.InEuro);
        options.SetDateDebut(m_job.Bounds.start);
        options.SetDateFin(m_job.Bounds.end);
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        // A customer that cannot be found again does not count as a stop: nothing prints and the
        // result is false.
        if (m_job.Clients.RePos(m_job.Customer) < 0)
            return false;
        CGEcheanceReleve& echeances = m_job.Releves;
        // The report is bound to these buffers, so a section prints whatever record they hold when
        // it is played. Moving a cursor between two plays changes the output.
        for (EDataTable* table :
             std::initializer_list<EDataTable*>{&m_job.Clients, &echeances, &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        const std::string code(tx::rec::Client(m_job.Clients.GetBuffer()).sCliCode());
        for (int32_t pos = m_job.PremiereEcheance(code); pos >= 0; pos = echeances.GetNext()) {
            const GEcheance echeance = echeances.Rec();
            if (echeance.Reste() == 0)
                continue;
            if (!Joue(echeance))
                return true;
        }
        // With no line printed there is neither total nor End, and the result is false since
        // nothing stopped.
        return m_imprimees > 0 && !Termine();
    }

private:
    // False when the printing stopped.
    bool Joue(const GEcheance& echeance) {
        const Chaine devise = m_job.InEuro != 0 ? AppTables::Get().DeviseDossier()
                                                : PaymentFieldText(echeance.CodeDevise());
        if (m_imprimees == 0 && !m_deviseLue)
            ChoisitDevise(devise);
        else if (m_job.InEuro == 0 && devise != m_devise) {
            // The order matters. The total is played while m_totaux and m_devises still hold the
            // old currency; the page is then closed, the sums are cleared and the new currency is
            // read before StartPage, so that a heading on the new page finds the new one.
            if (!JoueTotal())
                return false;
            if (!m_report.IsSectionEmpty(kReleveFinDevise)) {
                m_report.ReplaceSection(kPageFooterSection, kReleveFinDevise);
                m_report.EndPage();
                // Gives the page footer its own section back; without this, later pages would also
                // end with the end-of-currency section.
                m_report.ReplaceSection(kPageFooterSection, kPageFooterSection);
            } else {
                m_report.EndPage();
            }
            std::fill(m_totaux.begin(), m_totaux.end(), 0);
            m_premiere = true;
            ChoisitDevise(devise);
            m_report.StartPage();
        }
        // The due date is summed and counted after its line has played, so a line that fails
        // enters neither the totals nor the count.
        if (m_report.PlayRecord(kReleveLigne) == 0)
            return false;
        Ajoute(echeance);
        ++m_imprimees;
        return true;
    }

    void ChoisitDevise(const Chaine& devise) {
        m_devise = devise;
        m_deviseLue = true;
        ReadPaymentCurrency(m_devises, devise);
    }

    // Expects the Releves cursor to be still on the due date passed in: the amounts come from the
    // table's buffer, the document's details from the argument.
    void Ajoute(const GEcheance& echeance) {
        GEcheance totaux(m_totaux.data());
        for (const uint32_t offset : kReleveMontants) {
            // The doubles go through memcpy because not every offset suits a double's alignment,
            // 55 for instance. Signs are kept: 100 followed by a credit of -30 leaves 70.
            double somme = 0, montant = 0;
            std::memcpy(&somme, m_totaux.data() + offset, sizeof somme);
            std::memcpy(&montant, m_job.Releves.GetBuffer() + offset, sizeof montant);
            somme += montant;
            std::memcpy(m_totaux.data() + offset, &somme, sizeof somme);
        }
        // The document and currency shown on a total come from the first due date of its group; a
        // currency break sets m_premiere again so that the next group takes its own.
        if (m_premiere) {
            totaux.SetTypePiece(echeance.TypePiece());
            totaux.SetPrefixe(std::string(echeance.Prefixe()).c_str());
            totaux.SetNumero(echeance.Numero());
            totaux.SetCodeDevise(std::string(echeance.CodeDevise()).c_str());
            m_premiere = false;
        }
    }

    // The currency's total, its two amounts also as text.
    bool JoueTotal() {
        GEcheance totaux(m_totaux.data());
        const int decimals = AppContext::Get().precisions.montant;
        double reste = totaux.Reste(), converti = totaux.ResteConverti();
        // The texts are made just before the play, since Ajoute changes the sums without touching
        // them.
        totaux.SetResteTexte(FormatDecimal(reste, decimals, true).c_str());
        totaux.SetResteConvertiTexte(FormatDecimal(converti, decimals, true).c_str());
        return PlayTotalsInPlace(m_report, m_job.Releves.GetBuffer(), m_totaux, kReleveTotal);
    }

    // The last total and the end of the statement; false when the printing stopped. A total
    // of several due dates names none of their invoices.
    bool Termine() {
        if (m_imprimees > 1) {
            GEcheance totaux(m_totaux.data());
            totaux.SetTypePiece(kAucunePiece);
            totaux.SetPrefixe("");
            totaux.SetNumero(0);
        }
        if (!JoueTotal())
            return false;
        // This swap needs no undoing, unlike the one in Joue, because End follows at once.
        if (!m_report.IsSectionEmpty(kReleveFinDevise))
            m_report.ReplaceSection(kReportFooterSection, kReleveFinDevise);
        m_report.End();
        return true;
    }

    SPrintRelevesPeriodique& m_job;
    TReportTarlen m_report;
    CDevises m_devises;
    std::vector<unsigned char> m_totaux;
    Chaine m_devise;
    bool m_deviseLue = false;
    bool m_premiere = true;
    // Counts the lines of the whole statement; a currency break does not reset it.
    int m_imprimees = 0;
};

} // namespace

uint32_t PlayRelevesPeriodiques(tx::report::SReport* context) {
    auto& job = *static_cast<SPreparePrintRelevesPeriodique*>(context->job);
    tx::report::TReport report(context);
    ReadInJobOrder(job.Clients, job);
    report.SetProgressText(tx::core::ResourceText(ids::kFiltrePremierReleve));
    // Releves is walked once per customer, and a statement can be launched between two steps of
    // the customer walk. Without both cursors the batch ends here with nothing launched.
    if (!job.Clients.GetExclusiveCursor() || !job.Releves.GetExclusiveCursor())
        return 0;
    const Chaine title = job.Document != nullptr ? job.Document->GetTitle() : Chaine();
    int statements = 0;
    for (int32_t pos = job.Clients.GetFirst(); pos >= 0 && !report.IsCanceled();
         pos = job.Clients.GetNext()) {
        const tx::rec::Client client(job.Clients.GetBuffer());
        const std::string code(client.sCliCode());
        // A customer still owing a due date within the bounds gets a statement.
        if (job.OwesWithinBounds(code)) {
            auto releve = std::make_unique<SPrintRelevesPeriodique>();
            releve->CopyChoices(job, pos);
            // release() gives the statement job up to the launched report, so nothing here may
            // touch it afterwards. The composite and the end code are the batch's, which sends the
            // statements to one output.
            LancerEtat(title, &PlayRelevePeriodique, releve.release(), job.CompositeDoc,
                       job.EndCode);
            // Puts this customer back under the cursor: GetNext goes on from here, and the
            // progress text below reads the name from the same buffer.
            job.Clients.RePos(pos);
            ++statements;
        }
        report.SetProgressText(Chaine().Format("%s / %s", PaymentFieldText(code).c_str(),
                                               PaymentFieldText(client.sCliRaisonSoc()).c_str()));
    }
    // Choices that leave no customer a statement say so, instead of closing with no output.
    if (statements == 0 && !report.IsCanceled())
        TellNothingToPrint();
    return 0;
}

uint32_t PlayRelevePeriodique(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintRelevesPeriodique*>(context->job);
    // A stopped statement gives 1; one that ended normally, or found nothing to print, gives 0.
    return RelevePlay(context, job).Run() ? 1 : 0;
}

bool PrintRelevesFactures() {
    auto job = std::make_unique<SPreparePrintRelevesPeriodique>();
    const Chaine title = tx::core::ResourceText(ids::kImpressionRelevesFactures);
    CPrintReleveDlg dialog(job.get());
    job->EndCode = dialog.DoModal();
    // The statements print, preview or go to a PDF; any other output prints nothing.
    if (job->EndCode == kEndExport || !SetOutputForEndCode(*job, title))
        return false;
    tx::report::CompositeDoc* composite =
        StartRunOutput(tx::core::ResourceText(ids::kRelevesPeriodiques), *job);
    if (composite == nullptr)
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // The run owns the batch from here on, so the title, which needs the job's EndCode, is worked
    // out beforehand. Before this point the unique_ptr frees the job on an early return. True
    // means that the run was launched, not that a statement was printed.
    job.release()->Run(&PlayRelevesPeriodiques, runTitle, composite, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print
