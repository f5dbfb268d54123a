// The import of a delimited text file into one table: each line becomes an imported record
// (one text field a column) handed to the table's import hooks; each line is written whole or
// not at all, lines are committed in batches, and the report says for each line that is not
// imported why, and up to which line the file is committed, so that an interrupted import can
// be resumed there (or run again: lines found on the table's seek key update their record).
#pragma once

#include "core/Chaine.h"
#include "imports/DelimitedReader.h"

#include <functional>
#include <istream>
#include <memory>
#include <vector>

class EAuxImport;
class ErFieldComposite;
class GDataTable;

namespace tx::imports {

// One column of the file: the destination field it fills (its dictionary name; an element of
// an array is named with its index, "CodeTVA2"), or no field for a column that the table's
// hooks read by its caption. A column without caption takes the header's.
struct ImportColumn {
    Chaine field;
    Chaine caption;
    // A column the import leaves aside: it fills nothing and no hook reads it.
    bool skipped = false;
};

// Unchanged: the line found its record and left it as it was.
enum class LineOutcome { Created, Updated, Unchanged, Refused, Failed };

struct LineReport {
    size_t line = 0;
    LineOutcome outcome = LineOutcome::Refused;
    Chaine reason;
};

struct ImportReport {
    size_t created = 0;
    size_t updated = 0;
    size_t unchanged = 0;
    size_t refused = 0; // refused by the checks (the file or the table's hooks)
    size_t failed = 0;  // accepted but not written
    size_t lastCommittedLine = 0;
    bool complete = false; // the whole file was read and every batch committed
    Chaine stopReason;
    std::vector<LineReport> problems; // every line refused or not written, in order
};

struct ImportSettings {
    DelimitedOptions text;
    int batchSize = 500;
    // Lines up to this one are skipped (an import resumed after its last committed line).
    size_t resumeAfterLine = 0;
    // The first line refused or not written ends the import (the lines before it are kept).
    bool stopAtProblem = false;
    // After each committed batch, with the bytes read so far; false stops the import there.
    std::function<bool(uint64_t bytesRead)> progress;
    // After the table's hooks wrote a line, inside that line's transaction, the table's buffer
    // and current record being the record written: what the caller adds to it. False refuses
    // the line (with the reason), which undoes it whole.
    std::function<bool(Chaine& reason)> afterWrite;
};

class ImportDriver {
public:
    // When columns is empty, the header names them: a caption that is the name of a field of
    // the table fills that field, any other is read by caption.
    ImportDriver(GDataTable& table, EAuxImport& aux, std::vector<ImportColumn> columns);
    ~ImportDriver();

    ImportReport Run(std::istream& in, const ImportSettings& settings);

private:
    // The imported record of the columns; false with the reason when a column names no field.
    bool BuildRecord(const std::vector<Chaine>& header, Chaine& why);
    // One line, in a transaction of its own inside the batch's.
    LineOutcome ImportLine(const DelimitedRecord& line, const ImportSettings& settings,
                           Chaine& reason);

    GDataTable& m_table;
    EAuxImport& m_aux;
    std::vector<ImportColumn> m_columns;
    std::unique_ptr<ErFieldComposite> m_record;
};

} // namespace tx::imports
