/*
 * Compares the table layout kept in the catalogue with the program's, then, in a transaction, adds
 * a column for each missing key, fills it from the records and finally stores the new layout. The
 * checks before the transaction write nothing, so a refusal there leaves the database as it was.
 * Two table objects work on the same rows: one with the stored layout, which gives the table's
 * name and its extra keys, and one with the new layout, which makes the values.
 */
#include "platform/engine/DeclaredKeys.h"

#include "platform/engine/SqlDatabase.h"
#include "platform/engine/SqlTable.h"

#include <algorithm>

namespace tx::engine {

namespace {

// Whether `spec` only appends keys to the stored table `stored`.
bool AppendsKeys(const TableSpec& stored, const TableSpec& spec, size_t declared) {
    // Strictly fewer stored keys, so an unchanged layout is refused too. Stored unique flags {1,0}
    // pass against {1,0,1} but not against {0,1,1}.
    return stored.recordLength == spec.recordLength && stored.blobCount == spec.blobCount &&
           stored.uniqueKeys.size() < spec.uniqueKeys.size() &&
           declared == spec.uniqueKeys.size() &&
           std::equal(stored.uniqueKeys.begin(), stored.uniqueKeys.end(), spec.uniqueKeys.begin());
}

} // namespace

int AddDeclaredKeys(SqlDatabase& db, const TableSpec& spec, const std::vector<KeySpec>& keys) {
    if (db.IsReadOnly())
        return kAccessDenied;
    std::vector<TableSpec> tables;
    if (int status = db.ListTables(tables); status != kOk)
        return status;
    const auto stored = std::find_if(tables.begin(), tables.end(),
                                     [&](const TableSpec& t) { return t.number == spec.number; });
    if (stored == tables.end())
        return kFileNotFound;
    if (!AppendsKeys(*stored, spec, keys.size()))
        return kBadRecordLength;
    return InTransaction(db, [&] {
        SqlTable before(db, *stored);
        if (int status = before.LoadExtraKeys(false); status != kOk)
            return status;
        // With two stored keys the first extra key is number 2, which an appended third key would
        // need.
        if (!before.ExtraKeys().empty())
            return int(kBadRecordLength);
        db.BeforeWrite();
        for (size_t key = stored->uniqueKeys.size(); key < keys.size(); ++key)
            if (int status = db.Exec("ALTER TABLE " + before.Name() + " ADD COLUMN " +
                                     KeyColumn(int(key)) + " " + db.BytesType());
                status != kOk)
                return status;
        SqlTable after(db, spec);
        for (size_t key = stored->uniqueKeys.size(); key < keys.size(); ++key)
            if (int status = after.MakeKeyValues(int(key), keys[key]); status != kOk)
                return status;
        // Comes last, so a failure above returns while the catalogue still describes the old
        // layout.
        return db.SetKeyLayout(spec);
    });
}

} // namespace tx::engine
