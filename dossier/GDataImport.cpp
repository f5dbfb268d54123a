// The import hooks every table inherits (see GDataTable.h): the imported columns are copied
// into the record by the name of the field each one maps to, the stored record is found on
// the seek key of the auxiliary record, and the record is inserted or updated.
#include "core/ResourceText.h"
#include "dossier/GDataTable.h"
#include "fields/EAuxImport.h"
#include "fields/ERecord.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"

#include <string>
#include <vector>

namespace {

// The key the stored record is looked up on: the one chosen for the run, else the first key
// that admits no duplicates.
int SeekKey(EAuxImport& aux) {
    if (aux.GetSeekKeyIndex() < 0)
        aux.SetSeekKey(aux.Record().FindUniqueKey(), -1);
    return aux.GetSeekKeyIndex();
}

// What an imported line may change of a record: its buffer and its long values.
struct ImportedState {
    std::vector<unsigned char> buffer;
    std::vector<std::string> blobs;
    bool operator==(const ImportedState&) const = default;
};

ImportedState ImportedStateOf(const GDataTable& table) {
    ImportedState state;
    state.buffer.assign(table.GetBuffer(), table.GetBuffer() + table.GetSizeBuffer());
    for (int i = 0; i < table.GetBlobCount(); ++i) {
        const EBlobValue& blob = table.GetBlob(i);
        state.blobs.push_back(blob.GetSize() != 0 ? std::string(blob.GetData(), blob.GetSize())
                                                  : std::string());
    }
    return state;
}

} // namespace

bool GDataTable::InitImporte(ErFieldComposite&, EAuxImport& aux) {
    SeekKey(aux);
    return IsOpen();
}

bool GDataTable::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool) {
    const ErFieldComposite& fields = aux.Record().Fields();
    for (int i = 0; i < record.GetCount(); ++i) {
        const int dest = aux.DestinationOf(record, i);
        if (dest < 0)
            continue;
        Chaine why;
        if (!tx::fields::ImportValue(record.GetAt(i).GetBuffer()->AsChaine(), fields.GetAt(dest),
                                     why)) {
            aux.m_text = why;
            return false;
        }
    }
    return true;
}

std::vector<unsigned char> GDataTable::ImporteSeekValue(ErFieldComposite& record, EAuxImport& aux) {
    EKey* keyFields = aux.Record().GetKey(SeekKey(aux));
    if (keyFields == nullptr)
        return {};
    // The key's value as the imported record gives it, worked out in the buffer.
    SaveBuffer();
    InitBuffer();
    const ErFieldComposite& fields = aux.Record().Fields();
    const ErFieldSubRecord& segments = keyFields->GetSegments();
    for (int i = 0; i < record.GetCount(); ++i) {
        const int dest = aux.DestinationOf(record, i);
        Chaine ignored;
        if (dest >= 0 && segments.FindField(fields.GetAt(dest).GetName()) >= 0)
            tx::fields::ImportValue(record.GetAt(i).GetBuffer()->AsChaine(), fields.GetAt(dest),
                                    ignored);
    }
    std::vector<unsigned char> value(static_cast<size_t>(keyFields->GetTotalLength()));
    aux.BuildSeekKey(value.data());
    RestoreBuffer();
    return value;
}

int32_t GDataTable::OnImporteSeek(ErFieldComposite& record, EAuxImport& aux) {
    const std::vector<unsigned char> value = ImporteSeekValue(record, aux);
    if (value.empty())
        return -1;
    return GetEqual(aux.GetSeekKeyIndex(), value.data(), aux.GetSeekKeyLength());
}

bool GDataTable::OnImporte(ErFieldComposite& record, EAuxImport& aux) {
    aux.m_text.Empty();
    const int32_t pos = OnImporteSeek(record, aux);
    const bool exists = pos >= 0;
    if (!exists)
        InitBuffer();
    const ImportedState before = exists ? ImportedStateOf(*this) : ImportedState();
    if (!OnImporteFieldsInBuffer(record, aux, exists) || !OnVerifyImporte()) {
        if (aux.m_text.IsEmpty())
            aux.m_text = tx::core::ResourceText(tx::res::ids::kImportRefuseTable);
        ++aux.m_counters[kImportRefused];
        return false;
    }
    // Compared before the write, whose stamps would tell apart two identical lines.
    const bool unchanged = exists && ImportedStateOf(*this) == before;
    const int32_t written = exists ? Update(pos) : Insert();
    if (written < 0) {
        aux.m_text.FormatRes(tx::res::ids::kImportEcritureEchouee, IsError());
        ++aux.m_counters[kImportWriteFailed];
        return false;
    }
    ++aux.m_counters[exists ? kImportUpdated : kImportCreated];
    // Still written: what the table does on a write happens as for any other line.
    if (unchanged)
        ++aux.m_counters[kImportUnchanged];
    return true;
}
