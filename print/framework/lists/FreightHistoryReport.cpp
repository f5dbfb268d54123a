// The report callback of the freight-cost history: each shipping-cost record's documents played
// under its header, its footer, then the grand total.
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/lists/FreightHistory.h"
#include "tables/base/TextesCles.h"

#include <initializer_list>
#include <string>

namespace tx::print {

namespace {

// Sections of the "Histo Frais de port" models.
enum FreightHistorySection {
    kFreightHeader = 0,
    kFreightDocument = 1,
    kFreightFooter = 2,
    kFreightGrandTotal = 3
};
// The documents by kind, shipping-cost code and date.
constexpr int kDocumentsByFreight = 9;

class FreightHistoryPlay {
public:
    FreightHistoryPlay(tx::report::SReport* context, SPrintHistoFraisPort& job)
        : m_job(job), m_report(context) {}

    uint32_t Run() {
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        CRangePrintTable& records = m_job.FraisPorts;
        // Both record buffers are registered once, before any section is played, so a section
        // shows the record last read into them.
        for (EDataTable* table : std::initializer_list<EDataTable*>{&records, &m_documents})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          m_job.ActivePrint());
        if (m_job.IncludeUnattached) {
            // Their header shows no shipping-cost record.
            records.InitBuffer();
            Group("");
        }
        // The walk starts after the unattached group because it loads its records into the same
        // buffer that group needs cleared.
        ReadInJobOrder(records, m_job);
        records.SetCondition(m_job.Filter);
        for (int32_t pos = records.GetFirst(); pos >= 0 && m_played != 0; pos = records.GetNext())
            Group(tx::rec::FraisPort(records.GetBuffer()).Code());
        // No section was played, so there is nothing to total or end; an empty history returns 1,
        // as a completed one does.
        if (!m_printed)
            return 1;
        if (m_played != 0)
            m_played = m_report.PlayRecord(kFreightGrandTotal);
        m_report.End();
        return m_played != 0 ? 1 : 0;
    }

private:
    // The documents of the period that carry `code` and a shipping amount.
    void Group(std::string_view code) {
        const int8_t kind = m_job.Kind();
        // The kind byte and the code form the start of the key. Used as both bounds, it confines
        // the walk to one kind and one code and leaves the date open, which is why the period is
        // tested on each document below.
        const std::string key = std::string(1, char(kind)) + KeyText(code, 7);
        m_documents.SetKeyRange(kDocumentsByFreight, key.data(), int(key.size()), key.data(),
                                int(key.size()));
        bool started = false;
        for (int32_t pos = m_documents.GetFirst(); pos >= 0 && m_played != 0;
             pos = m_documents.GetNext()) {
            const tx::rec::Piece document = m_documents.Rec();
            // Only a zero amount is dropped; a negative one is still listed.
            if (document.MontantPortHT() == 0 ||
                !WithinPeriod(document.DatePiece(), m_job.Start, m_job.End))
                continue;
            // The header waits for the first document that passes, so a code without any prints
            // nothing. With amounts of 12, 0 and 8 inside the period, the group plays a header,
            // two document sections and a footer.
            if (!started) {
                started = true;
                m_printed = true;
                m_played = m_report.PlayRecord(kFreightHeader);
                if (m_played == 0)
                    return;
            }
            m_played = m_report.PlayRecord(kFreightDocument);
        }
        // A group that never started, or whose play was stopped, gets no footer.
        if (started && m_played != 0)
            m_played = m_report.PlayRecord(kFreightFooter);
    }

    SPrintHistoFraisPort& m_job;
    TReportTarlen m_report;
    CPiece m_documents;
    bool m_printed = false;
    // Result of the last section played; 0 ends both the document loop and the record loop, and
    // skips the remaining totals.
    int m_played = 1;
};

} // namespace

uint32_t ReportHistoFraisPort(tx::report::SReport* context) {
    // The cast relies on this callback being run only with a freight history job, as
    // PrintHistoFraisPort does.
    return FreightHistoryPlay(context, *static_cast<SPrintHistoFraisPort*>(context->job)).Run();
}

} // namespace tx::print
