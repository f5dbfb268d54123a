// The export file (see ExportFile.h).
#include "accounting/masterdata/ExportFile.h"

#include "core/NativePath.h"
#include "core/Tableau.h"
#include "fields/DatabaseExport.h"
#include "fields/ExportSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tx::accounting {

// Walks the source once and writes the chosen fields of each record to a ".part" file beside the
// target, which takes the target's name only after a complete, error-free walk. A write error or a
// cancellation removes the temporary file and reports no records.
ExportFileResult WriteExportFile(ExportSourceTable& source, const std::vector<int>& fields,
                                 bool header, const Chaine& path, const ExportProgress& progress) {
    ExportFileResult result;
    const std::string native = tx::core::NativePath(path);
    if (native.empty() || fields.empty())
        return result;
    const std::filesystem::path target(native);
    std::filesystem::path temporary = target;
    temporary += ".part";
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return result;
        const ErFieldComposite& all = source.Fields();
        PTableau<Chaine> values;
        if (header) {
            for (int field : fields)
                values.Add(all.GetAt(field).GetName());
            out << ExportLine(values);
        }
        // Testing the stream as well ends the walk at the first failed write.
        for (bool more = source.First(); more && out; more = source.Next()) {
            values.RemoveAll();
            for (int field : fields)
                values.Add(ExportValue(*all.GetAt(field).GetBuffer()));
            out << ExportLine(values);
            ++result.records;
            // The record is already written and counted here, so refusing even after the last one
            // discards the whole file. A negative progress is passed on as 0.
            if (progress && !progress(std::max(source.GetProgress(), 0))) {
                result.cancelled = true;
                break;
            }
        }
        // Brings out errors of data still buffered, such as a full disk, before the stream is
        // tested.
        out.flush();
        if (!out || result.cancelled) {
            // Windows does not remove a file that is still open this way, so the stream is closed
            // first.
            out.close();
            std::filesystem::remove(temporary, ignored);
            return {false, result.cancelled, 0};
        }
    }
    // The end of the block above closed the stream, which the rename needs; an existing target is
    // replaced here and not before.
    std::filesystem::rename(temporary, target, ignored);
    if (ignored) {
        std::filesystem::remove(temporary, ignored);
        return {};
    }
    result.written = true;
    return result;
}

} // namespace tx::accounting
