// Rebuilding a closed dossier's tables record by record.
#include "dossier/FileReorganisation.h"

#include "dossier/CFolder.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldSet.h"
#include "platform/dictionary/FormerLayout.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"

#include <algorithm>
#include <memory>

namespace tx::dossier {

namespace {

// The stored table of `number` as the catalogue of its database knows it; false when the
// database holds no such table.
bool StoredTable(tx::engine::SqlDatabase& db, uint32_t number, tx::engine::TableSpec& spec) {
    std::vector<tx::engine::TableSpec> tables;
    if (db.ListTables(tables) != tx::engine::kOk)
        return false;
    for (const tx::engine::TableSpec& t : tables)
        if (t.number == number) {
            spec = t;
            return true;
        }
    return false;
}

// Writes back every record stored in the program's layout, read with its long fields and the
// dossier's own fields, at its place. The positions are taken from the stored rows, so that a
// table without keys is rewritten too.
bool RewriteInPlace(uint32_t number, ESchema& schema, tx::engine::SqlDatabase& db,
                    const RecordRewrite& rewrite) {
    tx::engine::TableSpec spec;
    std::shared_ptr<tx::engine::BackendTable> stored;
    if (!StoredTable(db, number, spec)) {
        // Never written yet: opening it makes it, empty.
        EDataTable table(int(number), &schema);
        return table.IsOpen();
    }
    if (db.OpenTable(spec, false, stored) != tx::engine::kOk)
        return false;
    std::vector<int32_t> positions;
    std::vector<tx::engine::StoredRow> rows;
    constexpr size_t kPositionsAtOnce = 512;
    for (int32_t after = 0;;) {
        if (stored->ScanStored(after, kPositionsAtOnce, rows) != tx::engine::kOk)
            return false;
        for (const tx::engine::StoredRow& row : rows)
            positions.push_back(row.pos);
        if (rows.size() < kPositionsAtOnce)
            break;
        after = rows.back().pos;
    }
    EDataTable table(int(number), &schema);
    if (!table.IsOpen())
        return false;
    // The record read is written back as it stands: only the stored row tells whether its keys
    // beside it are right.
    table.CompareWithStored(true);
    const uint32_t length = table.GetRubric()->GetRecordLength();
    std::vector<unsigned char> before(length);
    EFieldSet old;
    old.Attach(table.GetRubric(), before.data());
    for (const int32_t pos : positions) {
        if (table.RePos(pos) < 0)
            return false;
        if (rewrite) {
            std::copy_n(table.GetBuffer(), length, before.begin());
            rewrite(table.GetBuffer(), old);
        }
        if (table.EDataTable::Update(pos) < 0)
            return false;
    }
    return true;
}

// Reads every record in the layout it was stored in and writes it at its place in the
// program's, the catalogue told first of the new length.
bool RewriteFromFormer(uint32_t number, ESchema& schema, tx::engine::SqlDatabase& db,
                       const FormerLayout& former, const RecordRewrite& rewrite) {
    const DRubricTable* rubric = schema.GetDicoHandler()->GetDico().GetTable(number);
    tx::engine::TableSpec spec;
    std::shared_ptr<tx::engine::BackendTable> stored;
    if (!StoredTable(db, number, spec) || spec.recordLength != former.GetRecordLength() ||
        db.OpenTable(spec, false, stored) != tx::engine::kOk ||
        db.SetRecordLength(number, rubric->GetRecordLength()) != tx::engine::kOk)
        return false;
    EDataTable table(int(number), &schema);
    if (!table.IsOpen() || table.GetBlobCount() != spec.blobCount)
        return false;
    std::vector<unsigned char> formerRecord(former.GetRecordLength());
    EFieldSet old;
    old.Attach(&former.Rubric(), formerRecord.data());
    std::vector<tx::engine::StoredRow> rows;
    constexpr size_t kRowsAtOnce = 512;
    for (int32_t after = 0;;) {
        if (stored->ScanStored(after, kRowsAtOnce, rows) != tx::engine::kOk)
            return false;
        for (const tx::engine::StoredRow& row : rows) {
            std::fill(formerRecord.begin(), formerRecord.end(), 0);
            std::copy_n(row.record.begin(), std::min(row.record.size(), formerRecord.size()),
                        formerRecord.begin());
            table.InitBuffer();
            table.Fields() <<= old;
            for (size_t b = 0; b < row.blobs.size(); ++b)
                if (row.blobs[b])
                    table.SetBlob(int(b), *row.blobs[b]);
            if (rewrite)
                rewrite(table.GetBuffer(), old);
            if (table.EDataTable::Update(row.pos) < 0)
                return false;
        }
        if (rows.size() < kRowsAtOnce)
            return true;
        after = rows.back().pos;
    }
}

// Runs `work` in a transaction of the engine: committed when it succeeds, else rolled back.
template <class Work> bool InEngineTransaction(Work work) {
    if (tx::engine::Session::Get().Begin() != tx::engine::kOk)
        return false;
    if (work())
        return tx::engine::Session::Get().Commit() == tx::engine::kOk;
    tx::engine::Session::Get().Rollback();
    return false;
}

} // namespace

bool RewriteTable(uint32_t number, ESchema& schema, const FormerLayout* former,
                  const RecordRewrite& rewrite) {
    // The database is opened before the transaction begins, so that the transaction covers it.
    const DRubricTable* rubric = schema.GetDicoHandler()->GetDico().GetTable(number);
    std::shared_ptr<tx::engine::Database> database;
    if (rubric == nullptr ||
        tx::engine::OpenDatabaseAt(schema.GetPathFile(*rubric, 0, nullptr),
                                   tx::engine::OpenMode::Create, database) != tx::engine::kOk)
        return false;
    auto* db = dynamic_cast<tx::engine::SqlDatabase*>(&database->Backend());
    return db != nullptr && InEngineTransaction([&] {
               if (former != nullptr)
                   return RewriteFromFormer(number, schema, *db, *former, rewrite);
               tx::engine::TableSpec spec;
               if (StoredTable(*db, number, spec) &&
                   spec.recordLength < rubric->GetRecordLength()) {
                   const auto grown = GrownTableLayout(&schema.GetDicoHandler()->GetDico(), *rubric,
                                                       spec.recordLength);
                   return RewriteFromFormer(number, schema, *db, *grown, rewrite);
               }
               return RewriteInPlace(number, schema, *db, rewrite);
           });
}

bool ReorganiseDossierTables(const Chaine& dossierFile, const std::vector<uint32_t>& tables) {
    CFolder folder;
    if (!folder.OpenAndCheck(dossierFile))
        return false;
    const Chaine data = folder.GetDataPath();
    std::unique_ptr<DDicoHandler> dico = DDicoHandler::Load(data + "/tarlen.dic", 1);
    if (dico == nullptr)
        return false;
    TarlenSchema schema(dico.get());
    const Chaine server = folder.GetDatabaseServer();
    schema.InsertPath(0, server.IsEmpty() ? data : server);
    bool whole = true;
    for (const uint32_t number : tables)
        if (dico->GetDico().GetTable(number) != nullptr)
            whole = RewriteTable(number, schema, nullptr, nullptr) && whole;
    return whole;
}

} // namespace tx::dossier
