/*
 * Prints the commissions of sales representatives. PrintCommissions creates a job, lets the dialog
 * fill it with periods, representatives, sort key and currencies, then hands it to Run with
 * CommissionsReport as the callback, which plays the whole report through CommissionsPlay. That
 * class nests three loops: representatives, invoice lines, then the representative's formulas.
 * Each computed amount passes through the Commission field of one shared representative record,
 * which also carries the subtotals and totals to the report. A zero result from the report engine
 * is kept in m_played and ends every loop.
 */
#include "print/stats/PrintCommissions.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CommissionsCommerci.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CFormule.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CDevises.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <set>
#include <string>

using tx::documents::kFacture;

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Ligne;

constexpr uint8_t kFamilyScope = 3;
// These numbers go to PlayRecord unchanged as the section to play, so renumbering one changes
// which part of the report model is printed.
enum CommissionSection {
    kRepresentativeHeader = 0,
    kCommissionLine = 1,
    kFamilyCommissionLine = 2,
    kRepresentativeTotal = 3,
    kCommissionTotal = 4
};

// Carries the choices from the dialog to the report. The dialog writes the typed fields, and
// FillOptions then copies the periods and the currency mode into the Options record that Bind
// gives to the report.
class SPrintComRep : public SPrintOption {
public:
    SPrintComRep() : Options(tx::rec::CommissionsCommerci::kBufferLength, 0) {
        TableNumber = int32_t(tx::rec::Representant::kTable);
        ReportName = "CommissionsCommerci";
    }
    // Must run after the dates and LocalCurrency have their final values, because it copies them
    // once. A later change to a field would affect the selection of lines but not the options
    // shown by the report.
    void FillOptions() {
        tx::rec::CommissionsCommerci options(Options.data());
        options.SetDateDebut(Start);
        options.SetDateFin(End);
        options.SetDebutEncaissements(Collection.du);
        options.SetFinEncaissements(Collection.au);
        options.SetDeviseLocale(LocalCurrency ? 1 : 0);
    }

    EDate Start, End;
    PeriodeCommission Collection;
    // True gives every amount in the dossier's currency with a single grand total; false keeps the
    // documents' currencies and makes TakeCurrency close the totals at each change.
    bool LocalCurrency = true;
    // The labels of the currencies whose lines are counted; both empty: every line.
    Chaine CurrencyFrom, CurrencyTo;
    CRangePrintTable Representatives{
        tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"};
    std::vector<unsigned char> Options;
};

// "Général": the sales period, the collection period, the order and the model.
class COptionCommission : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4354;
    enum : UINT { IDC_COLLECTION_START = 7417, IDC_COLLECTION_END = 7418 };
    COptionCommission() : COptionPeriode(kTemplate) {}
    // The date controls are bound to the job's own fields, so the job has to outlive this page.
    void SetPeriods(SPrintComRep& job, const Chaine& keyName) {
        SetDates(&job.Start, &job.End, keyName, false);
        m_collectionStart.BindDate(&job.Collection.du);
        m_collectionEnd.BindDate(&job.Collection.au);
    }

protected:
    BOOL OnInitDialog() override {
        COptionPeriode::OnInitDialog();
        tx::windows::CreateInPlaceOf(m_collectionStart, *this, IDC_COLLECTION_START);
        tx::windows::CreateInPlaceOf(m_collectionEnd, *this, IDC_COLLECTION_END);
        return TRUE;
    }

private:
    CDateEdit m_collectionStart, m_collectionEnd;
};

// Works on a job it does not own: PrintCommissions declares the job before the dialog, so the
// pointer stays valid for as long as the dialog is in use.
class CDlgPrintRepresentant : public CPrintDlg {
public:
    explicit CDlgPrintRepresentant(SPrintComRep* job)
        : CPrintDlg(tx::rec::Representant::kTable, job), m_job(job) {
        job->Start = EDate();
        job->End = EDate();
        job->Collection = PeriodeCommission{};
        AddPage(&m_general);
        AddPage(&m_representatives);
        m_sheet.AddPage(&m_currencies);
        SetReportTitle(tx::core::ResourceText(ids::kCommissionsCommerciaux));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        // A page that was never opened has no range to take, so the job then keeps the range it
        // was built with.
        if (m_representatives.IsActivated() && m_representatives.IsWindow())
            m_job->Representatives.SetRange(m_representatives.TakeRange());
        m_job->KeyRange.key = GetSortKeyNumber();
        const CurrencyChoice currencies = TakeCurrencyChoice(m_currencies, GetReportTitle());
        m_job->LocalCurrency = currencies.local;
        m_job->CurrencyFrom = currencies.firstLabel;
        m_job->CurrencyTo = currencies.lastLabel;
        // Comes last because the options record copies LocalCurrency, which has only just been set
        // from the currency page.
        m_job->FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        SetWindowText(GetReportTitle().c_str());
        m_general.SetPeriods(*m_job, GetReportTitle());
        return TRUE;
    }

private:
    SPrintComRep* m_job;
    COptionCommission m_general;
    COptionRepresentant m_representatives;
    COptionPrintDevises m_currencies{true};
};

class CommissionsPlay {
public:
    CommissionsPlay(tx::report::SReport* context, SPrintComRep& job)
        : m_job(job), m_report(context) {}

    // Returns 0 when a play failed and a non-zero value otherwise, including when there was
    // nothing to print. End is also called after a failure once printing has begun.
    uint32_t Play() {
        Bind();
        CRangePrintTable& representatives = m_job.Representatives;
        ReadInJobOrder(representatives, m_job);
        representatives.SetCondition(m_job.Filter);
        for (int32_t pos = representatives.GetFirst(); pos >= 0 && m_played != 0;
             pos = representatives.GetNext())
            Representative();
        if (m_printed) {
            // In the documents' currencies this is the total of the last currency only, since
            // TakeCurrency has already printed and reset the earlier ones.
            if (m_played != 0)
                PlayCommission(m_grandTotal, kCommissionTotal);
            m_report.End();
        } else if (m_played != 0) {
            TellNothingToPrint();
        }
        return uint32_t(m_played);
    }

private:
    // The report is bound to m_computing rather than to the job's Representatives table, so what
    // PlayCommission writes there is what gets printed. m_lineCurrencies is left unbound because
    // it only serves the test in Kept.
    void Bind() {
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_computing);
        BindTableRecord(m_job, m_lines);
        BindTableRecord(m_job, m_documents);
        BindTableRecord(m_job, m_items);
        BindTableRecord(m_job, m_families);
        BindTableRecord(m_job, m_formulas);
        BindTableRecord(m_job, m_currencies);
    }

    // The representative's invoice lines of the period, each under each of his formulas.
    void Representative() {
        // Works on a copy, as the computations overwrite Commission and the record being iterated
        // should stay as it was read.
        std::memcpy(m_computing.GetBuffer(), m_job.Representatives.GetBuffer(),
                    tx::rec::Representant::kBufferLength);
        const std::string code(m_computing.Rec().CodeRepresentant());
        m_headerDue = true;
        m_subtotal = 0;
        bool printedHere = false;
        const char kind = char(kFacture);
        // The range narrows on the document type alone, so all invoice lines are read again for
        // each representative and Kept does the rest of the selection.
        m_lines.SetKeyRange(6, &kind, 1, nullptr, 0);
        // Line is called before printedHere is tested; the other way round, the || would skip
        // every line after the first one printed.
        for (int32_t pos = m_lines.GetFirst(); pos >= 0 && m_played != 0; pos = m_lines.GetNext())
            if (Kept(Ligne(m_lines.GetBuffer()), code))
                printedHere = Line(code) || printedHere;
        // The subtotal is rounded before it joins the grand total, so the total equals the sum of
        // the printed subtotals. With two decimals, two subtotals of 10.004 print as 10.00 each
        // and total 20.00, not 20.01.
        if (printedHere && m_played != 0) {
            RoundDecimals(m_subtotal, AppContext::Get().precisions.montant);
            PlayCommission(m_subtotal, kRepresentativeTotal);
            m_grandTotal += m_subtotal;
        }
    }

    // Without a valid start date the period is not tested at all and lines of any date pass. The
    // currency test comes last, so it is reached only by lines that passed the others.
    bool Kept(const Ligne& line, const std::string& representative) {
        return line.TypeLigne() == 1 && line.CodeRepresentant() == representative &&
               (!m_job.Start.IsValid() || WithinPeriod(line.DateLigne(), m_job.Start, m_job.End)) &&
               CurrencyLabelWithin(m_lineCurrencies, line.CodeDevise(), m_job.CurrencyFrom,
                                   m_job.CurrencyTo);
    }

    // The line's commissions; true when one was printed.
    bool Line(const std::string& representative) {
        const Ligne line(m_lines.GetBuffer());
        const std::string itemKey = FixedKey(line.CodeArticle(), tx::rec::Article::kCodeWidth);
        sPieceKey key;
        // A line record begins with the key of its document, so its first bytes are enough to find
        // the invoice.
        std::memcpy(&key, m_lines.GetBuffer(), sizeof key);
        if (m_items.GetEqual(0, itemKey.data(), int(itemKey.size())) < 0 ||
            m_documents.GetEqualPiece(key) < 0 || m_documents.Rec().TypePieceSuite() == kFacture)
            return false;
        const tx::rec::Piece document = m_documents.Rec();
        m_documents.CalcTotaux(m_job.LocalCurrency);
        double vat[10], tax[10];
        for (int i = 0; i < 10; ++i) {
            vat[i] = document.TauxTVA(i);
            tax[i] = document.TauxTPF(i);
        }
        // The line's amounts are computed from its document's rates before the formulas run,
        // because each formula receives this same line buffer.
        m_lines.SetHeader(m_documents.GetBuffer());
        m_lines.CalcMontants(vat, tax, document.TauxDevise(), m_job.LocalCurrency);
        const tx::rec::Article item = m_items.Rec();
        const std::string family(item.CodeFam());
        const std::string familyKey = FixedKey(family, tx::rec::Famille::kCodeFamWidth);
        // Clearing the record keeps the family of an earlier line from showing on this one. The
        // family code itself is still passed to the formulas when its record is not found.
        if (family.empty() || m_families.GetEqual(0, familyKey.data(), int(familyKey.size())) < 0)
            m_families.InitBuffer();
        bool printed = false;
        m_formulas.SetRangeCode(representative);
        for (int32_t pos = m_formulas.GetFirst(); pos >= 0 && m_played != 0;
             pos = m_formulas.GetNext())
            printed = Formula(document, item, family) || printed;
        return printed;
    }

    // One formula on the line (or its document); true when its commission was printed.
    bool Formula(const tx::rec::Piece& document, const tx::rec::Article& item,
                 const std::string& family) {
        const tx::rec::Formule formula = m_formulas.Rec();
        const Ligne line(m_lines.GetBuffer());
        ResultatCommission result;
        if (formula.bCommissionGlobale() != 0) {
            // Once per document and currency, however many of its lines the representative sold.
            const std::string once =
                std::to_string(document.Numero()) + std::string(document.Prefixe()) +
                std::to_string(document.TypePiece()) + "|" + std::string(line.CodeDevise());
            if (!m_documentsDone.insert(once).second)
                return false;
            m_computing.CalcCommissionPiece(formula, m_documents.GetBuffer(), m_job.LocalCurrency,
                                            m_job.Collection, result);
        } else {
            const std::string code(item.Code()), master(item.CodeArtMaster());
            m_computing.CalcCommissionLigne(
                formula, m_lines.GetBuffer(), code.c_str(), m_documents.GetBuffer(),
                m_job.LocalCurrency, m_job.Collection, result,
                family.empty() ? nullptr : family.c_str(), master.c_str());
        }
        // Both calculations leave their amount in the representative's record, and it is read from
        // there.
        const double commission = m_computing.Rec().Commission();
        // Has to precede the addition: on a change of currency it prints and resets the totals,
        // and this commission must count in the new ones.
        if (!TakeCurrency(line, commission))
            return false;
        m_subtotal += commission;
        if (commission == 0)
            return false;
        m_printed = true;
        // The header waits for the first non-zero commission, so a representative who earned
        // nothing leaves no trace on the print.
        if (m_headerDue) {
            m_headerDue = false;
            m_played = m_report.PlayRecord(kRepresentativeHeader);
            if (m_played == 0)
                return false;
        }
        m_played = m_report.PlayRecord(formula.TypePortee() == kFamilyScope ? kFamilyCommissionLine
                                                                            : kCommissionLine);
        return true;
    }

    // The currency of the amounts: the dossier's, or the line's when the amounts stay in the
    // documents' currencies, where a new currency closes the previous one's subtotal and total
    // and goes on on a new page. False when a play failed.
    bool TakeCurrency(const Ligne& line, double commission) {
        const std::string currency =
            m_job.LocalCurrency ? std::string(DocumentContext::Get().dossierCurrency.c_str())
                                : std::string(line.CodeDevise());
        // The first commission computed only sets the currency, as there are no earlier totals to
        // close.
        if (!m_currencyKnown) {
            m_currencyKnown = true;
            SetCurrency(currency);
            return true;
        }
        // A zero commission prints nothing, so it does not justify closing the totals and changing
        // page.
        if (m_job.LocalCurrency || currency == m_currency || commission == 0)
            return true;
        const double kept = m_computing.Rec().Commission();
        // If a representative has 30 and 20 in one currency and then 15 in another, a subtotal of
        // 50 is printed, then the grand total including it; both restart at 0 and the 15 opens the
        // new subtotal.
        if (m_subtotal != 0) {
            RoundDecimals(m_subtotal, AppContext::Get().precisions.montant);
            PlayCommission(m_subtotal, kRepresentativeTotal);
        }
        m_grandTotal += m_subtotal;
        if (m_played != 0)
            PlayCommission(m_grandTotal, kCommissionTotal);
        m_subtotal = m_grandTotal = 0;
        // Done after the totals are played, because the report reads the bound currency record and
        // they must show the currency they were earned in.
        SetCurrency(currency);
        if (m_printed)
            m_report.StartPage();
        // Repeats the representative's header above his first commission in the new currency.
        m_headerDue = true;
        m_computing.Rec().SetCommission(kept);
        return m_played != 0;
    }

    void SetCurrency(const std::string& currency) {
        m_currency = currency;
        const std::string key = FixedKey(currency, 9);
        // An unknown code gives an empty record instead of leaving the previous currency in place.
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    // A subtotal or total shows in the representative's commission.
    void PlayCommission(double amount, int section) {
        const double kept = m_computing.Rec().Commission();
        m_computing.Rec().SetCommission(amount);
        m_played = m_report.PlayRecord(section);
        m_computing.Rec().SetCommission(kept);
    }

    SPrintComRep& m_job;
    TReportTarlen m_report;
    CRepresentant m_computing; // the representative printed, with the commission computed
    CLigne m_lines;
    CPiece m_documents;
    CArticle m_items;
    CFamille m_families;
    CFormule m_formulas;
    CDevises m_currencies;
    CDevises m_lineCurrencies; // read by the lines' currency bounds
    std::set<std::string> m_documentsDone;
    std::string m_currency;
    double m_subtotal = 0, m_grandTotal = 0;
    // Result of the latest PlayRecord; it starts at 1 so that the loops can begin.
    int m_played = 1;
    bool m_printed = false, m_headerDue = true, m_currencyKnown = false;
};

// The cast is unchecked, so this callback may only be run with an SPrintComRep job.
uint32_t CommissionsReport(tx::report::SReport* context) {
    return CommissionsPlay(context, *static_cast<SPrintComRep*>(context->job)).Play();
}

} // namespace

bool PrintCommissions() {
    auto job = std::make_unique<SPrintComRep>();
    CDlgPrintRepresentant dialog(job.get());
    const Chaine title = tx::core::ResourceText(ids::kCommissionsCommerciaux);
    job->EndCode = dialog.DoModal();
    // On false the unique_ptr still owns the job and frees it.
    if (!SetOutputForEndCode(*job, title))
        return false;
    // After release() this function no longer deletes the job, which the report reads through its
    // context.
    job.release()->Run(&CommissionsReport, title, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print::stats
