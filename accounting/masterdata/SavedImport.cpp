// The import pieces shared by the wizard and the runs without a window (see SavedImport.h).
#include "accounting/masterdata/SavedImport.h"

#include "core/ResourceText.h"
#include "imports/ImportDestination.h"
#include "resources/StringIds.h"

namespace tx::accounting {

// Drops the brackets of an indexed field and keeps the rest in order: "PxVenteHT[2]" becomes
// "PxVenteHT2".
Chaine ImportedRecordName(const Chaine& name) {
    Chaine out;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] != '[' && name[i] != ']')
            out += name[i];
    return out;
}

const ErFieldComposite* ImportableFields(tx::imports::ImportDestinationTable& destination) {
    return destination.GetFields(tx::imports::kFieldsCategory7);
}

std::vector<tx::imports::ImportColumn>
FormatColumns(const ImportFormat& format, tx::imports::ImportDestinationTable& destination) {
    const ErFieldComposite* fields = ImportableFields(destination);
    // Only the destination's names lose their brackets here, so the saved format must already hold
    // names in the form ImportedRecordName gives.
    const auto isField = [fields](const Chaine& name) {
        for (int i = 0; i < fields->GetCount(); ++i)
            if (ImportedRecordName(fields->GetAt(i).GetName()) == name)
                return true;
        return false;
    };
    std::vector<tx::imports::ImportColumn> columns;
    // Each entry yields one column, so positions match the file. An empty name gives a column
    // flagged true instead of being dropped, which would shift the later ones. A name unknown to
    // the destination goes into the second member, as an extra field: "Code", "", "Foo" give
    // {Code, "", false}, {"", "", true}, {"", Foo, false} when only Code is a field.
    for (const Chaine& field : format.champs) {
        if (field.IsEmpty())
            columns.push_back({Chaine(), Chaine(), true});
        else if (isField(field))
            columns.push_back({field, Chaine(), false});
        else
            columns.push_back({Chaine(), field, false});
    }
    return columns;
}

Chaine ImportLog(const Chaine& source, const tx::imports::ImportReport& report) {
    // The user reads the file's path, without the engine's prefix of a file source.
    const bool file = source.Left(5).CompareNoCase(Chaine("File#")) == 0;
    // The source line is written even when the run had no problem and no stop, so the log is never
    // empty.
    Chaine log = (file ? source.Mid(5) : source) + Chaine("\r\n");
    for (const tx::imports::LineReport& line : report.problems) {
        Chaine text;
        text.FormatRes(tx::res::ids::kImpLigneProbleme, static_cast<int>(line.line),
                       line.reason.c_str());
        log += text + Chaine("\r\n");
    }
    if (!report.stopReason.IsEmpty())
        log += report.stopReason + Chaine("\r\n");
    return log;
}

} // namespace tx::accounting
