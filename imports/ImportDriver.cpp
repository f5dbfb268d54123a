// The import of a delimited text file into one table (see ImportDriver.h).
#include "imports/ImportDriver.h"

#include "core/ResourceText.h"
#include "dossier/GDataTable.h"
#include "fields/EAuxImport.h"
#include "fields/ErFieldComposite.h"
#include "resources/StringIds.h"

namespace tx::imports {

namespace {

Chaine DriverMessage(uint32_t id, int a, int b) {
    Chaine text;
    text.FormatRes(id, a, b);
    return text;
}

bool IsImported(LineOutcome outcome) {
    return outcome == LineOutcome::Created || outcome == LineOutcome::Updated ||
           outcome == LineOutcome::Unchanged;
}

// Counts a line's outcome into the report, and keeps the line when it is not imported.
void Count(ImportReport& report, const LineReport& line) {
    switch (line.outcome) {
    case LineOutcome::Created:
        ++report.created;
        return;
    case LineOutcome::Updated:
        ++report.updated;
        return;
    case LineOutcome::Unchanged:
        ++report.unchanged;
        return;
    case LineOutcome::Refused:
        ++report.refused;
        break;
    case LineOutcome::Failed:
        ++report.failed;
        break;
    }
    report.problems.push_back(line);
}

} // namespace

ImportDriver::ImportDriver(GDataTable& table, EAuxImport& aux, std::vector<ImportColumn> columns)
    : m_table(table), m_aux(aux), m_columns(std::move(columns)) {}

ImportDriver::~ImportDriver() = default;

bool ImportDriver::BuildRecord(const std::vector<Chaine>& header, Chaine& why) {
    const ErFieldComposite& fields = m_aux.Record().Fields();
    if (m_columns.empty())
        for (const Chaine& caption : header)
            m_columns.push_back({fields.FindField(caption) >= 0 ? caption : Chaine(), caption});
    m_record = std::make_unique<ErFieldComposite>();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        ImportColumn& column = m_columns[i];
        if (column.caption.IsEmpty() && i < header.size() && !column.skipped)
            column.caption = header[i];
        ErFieldLocal field(kTypeChaine, 4, false);
        if (column.skipped) {
            field.SetName(Chaine());
        } else if (!column.field.IsEmpty()) {
            const int dest = fields.FindField(column.field);
            if (dest < 0) {
                why = column.field;
                return false;
            }
            field.SetName(column.field);
            field.SetId(fields.GetAt(dest).GetId());
        } else {
            field.SetName(column.caption);
        }
        m_record->Add(field);
    }
    return true;
}

LineOutcome ImportDriver::ImportLine(const DelimitedRecord& line, const ImportSettings& settings,
                                     Chaine& reason) {
    if (!line.error.IsEmpty()) {
        reason = line.error;
        return LineOutcome::Refused;
    }
    if (line.fields.size() != m_columns.size()) {
        reason =
            DriverMessage(tx::res::ids::kImportNbColonnes, static_cast<int>(line.fields.size()),
                          static_cast<int>(m_columns.size()));
        return LineOutcome::Refused;
    }
    for (int i = 0; i < m_record->GetCount(); ++i)
        m_record->GetAt(i).SetChaine(line.fields[static_cast<size_t>(i)]);
    if (!m_table.StartTransaction()) {
        reason = DriverMessage(tx::res::ids::kImportEcritureEchouee, m_table.IsError(), 0);
        return LineOutcome::Failed;
    }
    const int32_t created = m_aux.m_counters[kImportCreated];
    const int32_t unchanged = m_aux.m_counters[kImportUnchanged];
    const int32_t refused = m_aux.m_counters[kImportRefused];
    const bool ok = m_table.OnImporte(*m_record, m_aux);
    reason = m_aux.m_text;
    // A refused line changes nothing, whatever its hooks wrote before refusing it.
    if (!ok) {
        m_table.AbortTransaction();
        return m_aux.m_counters[kImportRefused] != refused ? LineOutcome::Refused
                                                           : LineOutcome::Failed;
    }
    if (settings.afterWrite && !settings.afterWrite(reason)) {
        m_table.AbortTransaction();
        return LineOutcome::Refused;
    }
    if (!m_table.CloseTransaction()) {
        reason = DriverMessage(tx::res::ids::kImportEcritureEchouee, m_table.IsError(), 0);
        return LineOutcome::Failed;
    }
    if (m_aux.m_counters[kImportCreated] != created)
        return LineOutcome::Created;
    return m_aux.m_counters[kImportUnchanged] != unchanged ? LineOutcome::Unchanged
                                                           : LineOutcome::Updated;
}

ImportReport ImportDriver::Run(std::istream& in, const ImportSettings& settings) {
    ImportReport report;
    DelimitedReader reader(in, settings.text);
    DelimitedRecord line;
    std::vector<Chaine> header;
    if (settings.text.header && reader.Next(line)) {
        if (!line.error.IsEmpty()) {
            report.stopReason = line.error;
            return report;
        }
        header = line.fields;
    }
    // The computed part too: some columns fill fields that hooks read there (contact areas).
    m_aux.Record().Attach(m_table.GetRubric(), m_table.GetBuffer(), kFillKeepTemporary);
    if (!BuildRecord(header, report.stopReason) || !m_table.InitImporte(*m_record, m_aux))
        return report;
    const int batchSize = settings.batchSize > 0 ? settings.batchSize : 1;
    bool more = true;
    size_t stoppedAt = 0;
    size_t linesRead = 0;
    while (more) {
        if (!m_table.StartTransaction()) {
            report.stopReason =
                DriverMessage(tx::res::ids::kImportEcritureEchouee, m_table.IsError(), 0);
            break;
        }
        std::vector<LineReport> batch;
        size_t lastLine = report.lastCommittedLine;
        while (static_cast<int>(batch.size()) < batchSize && (more = reader.Next(line))) {
            lastLine = line.line;
            ++linesRead;
            if (line.line <= settings.resumeAfterLine)
                continue;
            LineReport done;
            done.line = line.line;
            done.outcome = ImportLine(line, settings, done.reason);
            batch.push_back(done);
            if (settings.stopAtProblem && !IsImported(done.outcome)) {
                stoppedAt = line.line;
                more = false;
                break;
            }
        }
        if (!m_table.CloseTransaction()) {
            const int status = m_table.IsError();
            m_table.AbortTransaction();
            for (LineReport& done : batch)
                if (IsImported(done.outcome))
                    done.outcome = LineOutcome::Failed;
            const int first = batch.empty() ? 0 : static_cast<int>(batch.front().line);
            report.stopReason.FormatRes(tx::res::ids::kImportTransactionEchouee, status, first,
                                        static_cast<int>(lastLine));
            for (const LineReport& done : batch)
                Count(report, done);
            break;
        }
        for (const LineReport& done : batch)
            Count(report, done);
        report.lastCommittedLine = lastLine;
        report.complete = !more && stoppedAt == 0;
        if (stoppedAt != 0)
            report.stopReason =
                DriverMessage(tx::res::ids::kImpArretLigne, static_cast<int>(stoppedAt), 0);
        if (settings.progress && !settings.progress(reader.BytesRead())) {
            if (more)
                report.stopReason =
                    DriverMessage(tx::res::ids::kImportInterrompu, static_cast<int>(lastLine), 0);
            break;
        }
    }
    // An empty file, or one of a header or a byte-order mark only, is no import done.
    if (report.complete && linesRead == 0)
        report.stopReason = tx::core::ResourceText(tx::res::ids::kImportFichierVide);
    m_table.EndImporte(m_aux);
    return report;
}

} // namespace tx::imports
