// The report callback of the customer and supplier histories: party by party, its lines of the
// period under a header, closed by the party's total.
#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/PartyHistory.h"
#include "tables/base/TextesCles.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace tx::print {

namespace {

using tx::rec::Ligne;

// Sections of the histories' models; the currency's total is the side's.
enum PartyHistorySection {
    kHistoPartyHeader = 0,
    kHistoLine = 1,
    kHistoLineMarked = 2, // the item's fourth option set
    kHistoPartyTotal = 3,
    kHistoItemTotal = 4
};
// Keys of the lines: by party and kind; the same then by item; by kind, line type, party and
// currency.
enum { kLinesByParty = 2, kLinesByCurrency = 4, kLinesByPartyItem = 11 };

class PartyHistoryPlay {
public:
    PartyHistoryPlay(tx::report::SReport* context, SPrintHistoTiers& job)
        : m_job(job), m_report(context), m_print(size_t(m_lines.GetSizeBuffer()), 0) {}

    uint32_t Run() {
        Bind();
        CRangePrintTable& parties = m_job.Parties;
        ReadInJobOrder(parties, m_job);
        parties.SetCondition(m_job.Filter);
        m_currencyTotal.ZeroMontants();
        for (int32_t pos = parties.GetFirst(); pos >= 0 && m_played != 0; pos = parties.GetNext())
            Party();
        if (!m_printed)
            return 1;
        if (m_played != 0)
            PlayTotal(m_currencyTotal, m_job.Side.currencyTotal);
        m_report.End();
        return m_played != 0 ? 1 : 0;
    }

private:
    void Bind() {
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        for (EDataTable* table : std::initializer_list<EDataTable*>{&m_job.Parties, &m_documents,
                                                                    &m_job.Items, &m_currencies})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          m_job.ActivePrint());
        tx::report::AddRubricToReport(m_lines.GetRubric()->GetName(), m_print.data(),
                                      m_job.ActivePrint());
    }

    // The party's lines of the kind listed, in the order asked for.
    void RangeLines() {
        const std::string party = KeyText(m_job.Side.partyCode(m_job.Parties.GetBuffer()), 11);
        const int8_t kind = m_job.Kind();
        if (m_job.InEuro == 0) {
            const uint8_t itemLine = CLigne::kArticle;
            m_lines.InitSegment(kLinesByCurrency, 0, &kind, &kind);
            m_lines.InitSegment(kLinesByCurrency, 1, &itemLine, &itemLine);
            m_lines.InitSegment(kLinesByCurrency, 2, party.data(), party.data());
        } else {
            const int key =
                m_job.ListOrder == SPrintHistoTiers::kByItem ? kLinesByPartyItem : kLinesByParty;
            m_lines.InitSegment(key, 0, party.data(), party.data());
            m_lines.InitSegment(key, 1, &kind, &kind);
        }
        m_lines.ApplySegments();
    }

    void Party() {
        RangeLines();
        m_partyTotal.ZeroMontants();
        m_itemTotal.ZeroMontants();
        m_headerPlayed = false;
        for (int32_t pos = m_lines.GetFirst(); pos >= 0 && m_played != 0; pos = m_lines.GetNext())
            Line();
        if (!m_headerPlayed || m_played == 0)
            return;
        if (m_job.ListOrder == SPrintHistoTiers::kByItem)
            CloseItem();
        if (m_played != 0)
            PlayTotal(m_partyTotal, kHistoPartyTotal);
    }

    void Line() {
        const Ligne line = m_lines.Rec();
        if (!WithinPeriod(line.DateLigne(), m_job.Start, m_job.End))
            return;
        const std::string currency(line.CodeDevise());
        if (!m_currencyKnown) {
            m_currencyKnown = true;
            SetCurrency(m_job.InEuro != 0 ? std::string(DocumentContext::Get().dossierCurrency)
                                          : currency);
        } else if (m_job.InEuro == 0 && currency != m_currency) {
            ChangeCurrency(currency);
            if (m_played == 0)
                return;
        }
        if (m_job.ListOrder == SPrintHistoTiers::kByItem && m_printed &&
            Ligne(m_itemTotal.GetBuffer()).CodeArticle() != line.CodeArticle()) {
            CloseItem();
            if (m_played == 0)
                return;
        }
        if (line.HorsStatistiques() != 0 || !Listed(line))
            return;
        if (!m_headerPlayed) {
            m_headerPlayed = true;
            m_played = m_report.PlayRecord(kHistoPartyHeader);
            if (m_played == 0)
                return;
        }
        AddUp(line);
        if (m_job.PrintDetail != 0) {
            std::memcpy(m_print.data(), m_lines.GetBuffer(), m_print.size());
            const bool marked = tx::rec::Article(m_job.Items.GetBuffer()).Option4() != 0;
            m_played = m_report.PlayRecord(marked ? kHistoLineMarked : kHistoLine);
        }
        m_printed = true;
    }

    // The line's item exists and is within the items chosen; its representative too when the
    // representatives are bounded.
    bool Listed(const Ligne& line) {
        const std::string item = KeyText(line.CodeArticle(), 17);
        if (m_job.Items.GetEqual(0, item.data(), int(item.size())) < 0 || !m_job.Items.IsInFilter())
            return false;
        if (!m_job.RepresentativeFilter)
            return true;
        const std::string representative = KeyText(line.CodeRepresentant(), 7);
        return m_job.Representatives.GetEqual(0, representative.data(),
                                              int(representative.size())) >= 0 &&
               m_job.Representatives.IsInFilter();
    }

    // The line's amounts from its document, in the totals; a line whose document is gone is
    // shown but not counted.
    void AddUp(const Ligne& line) {
        if (!CalcLineFromDocument(m_lines, m_documents, m_job.InEuro != 0))
            return;
        for (CLigne* total : {&m_partyTotal, &m_itemTotal, &m_currencyTotal})
            total->CumulLigne(m_lines.GetBuffer(), true);
        Ligne subtotal(m_itemTotal.GetBuffer());
        subtotal.SetCodeArticle(line.CodeArticle());
        subtotal.SetDesignation(line.Designation());
    }

    // A line in another currency closes the party's part and the currency, and opens the new
    // currency on a new page, under the party's header again.
    void ChangeCurrency(const std::string& currency) {
        if (m_headerPlayed) {
            PlayTotal(m_partyTotal, kHistoPartyTotal);
            m_partyTotal.ZeroMontants();
        }
        if (m_played != 0)
            PlayTotal(m_currencyTotal, m_job.Side.currencyTotal);
        m_currencyTotal.ZeroMontants();
        SetCurrency(currency);
        if (m_played == 0)
            return;
        if (m_printed)
            m_report.StartPage();
        if (m_headerPlayed)
            m_played = m_report.PlayRecord(kHistoPartyHeader);
    }

    void SetCurrency(const std::string& currency) {
        m_currency = currency;
        const std::string key = KeyText(currency, 9);
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    void CloseItem() {
        const Ligne subtotal(m_itemTotal.GetBuffer());
        if (subtotal.Quantite() == 0 && subtotal.NetHTApresRemises() == 0)
            return;
        PlayTotal(m_itemTotal, kHistoItemTotal);
        m_itemTotal.ZeroMontants();
    }

    void PlayTotal(CLigne& total, int section) {
        std::memcpy(m_print.data(), total.GetBuffer(), m_print.size());
        m_played = m_report.PlayRecord(section);
    }

    SPrintHistoTiers& m_job;
    TReportTarlen m_report;
    CLigne m_lines;
    CPiece m_documents;
    CDevises m_currencies;
    // Running totals, each in the buffer of a line object of its own.
    CLigne m_partyTotal, m_itemTotal, m_currencyTotal;
    std::vector<unsigned char> m_print; // the line the report shows
    std::string m_currency;
    bool m_currencyKnown = false;
    bool m_headerPlayed = false;
    bool m_printed = false;
    int m_played = 1;
};

} // namespace

uint32_t ReportHistoTiers(tx::report::SReport* context) {
    return PartyHistoryPlay(context, *static_cast<SPrintHistoTiers*>(context->job)).Run();
}

} // namespace tx::print
