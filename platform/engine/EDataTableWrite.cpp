// Writing through a table object: inserts with their auto-increment values, updates (one that
// refuses a record written meanwhile), deletions, with the long fields and custom values that
// go with each record in one transaction.
#include "platform/engine/EDataTable.h"

#include "platform/engine/LongFieldSlot.h"
#include "platform/engine/Session.h"

#include <algorithm>
#include <cstring>

using namespace tx::engine;
using tx::dico::FieldType;

namespace {

int64_t ReadInteger(const unsigned char* p, FieldType type, uint32_t width) {
    return tx::dico::ReadValue(p, type, width).GetLong();
}

} // namespace

std::vector<std::string> EDataTable::RecordKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_keys.size());
    for (const KeySpec& k : m_keys)
        keys.push_back(EncodeRecordKey(k, m_buf));
    return keys;
}

std::vector<const DVariable*> EDataTable::AutoIncrementsToFill() const {
    std::vector<const DVariable*> fields;
    for (const auto& v : m_rubric->GetVariables())
        if (v->IsAutoInc() && ReadInteger(m_buf + v->GetOffset(), v->GetType(), v->GetWidth()) == 0)
            fields.push_back(v.get());
    return fields;
}

void EDataTable::FillAutoIncrements(const std::vector<const DVariable*>& fields) {
    for (const DVariable* v : fields) {
        // The largest value so far: from the key that starts with the field, else by reading
        // every record.
        int64_t largest = 0;
        int byKey = -1;
        for (size_t k = 0; k < m_keys.size(); ++k)
            if (m_keys[k].segments[0].offset == v->GetOffset() &&
                (m_keys[k].segments[0].flags & tx::dico::kSegDescending) == 0)
                byKey = int(k);
        auto cursor = m_table->NewCursor();
        RowView row;
        Row from;
        const Row* after = nullptr;
        while (cursor->Seek(byKey >= 0 ? byKey : 0, KeyInterval(), Direction::Backward, after,
                            row) == kOk) {
            if (row.record.size() == m_rubric->GetRecordLength())
                largest = std::max(
                    largest, ReadInteger(reinterpret_cast<const unsigned char*>(row.record.data()) +
                                             v->GetOffset(),
                                         v->GetType(), v->GetWidth()));
            if (byKey >= 0)
                break;
            from.pos = row.pos;
            from.key.assign(row.key);
            after = &from;
        }
        tx::dico::WriteValue(m_buf + v->GetOffset(), v->GetType(), v->GetWidth(),
                             EVariant(largest + 1));
    }
}

bool EDataTable::SaveBlobs() {
    if (m_curPos < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        const unsigned char* slot = m_buf + m_blobFields[b]->GetOffset();
        if ((slot[0] & kBlobLoaded) == 0)
            continue;
        const EBlobValue& value = m_blobs[b];
        const std::string_view bytes(value.GetData() != nullptr ? value.GetData() : "",
                                     value.GetData() != nullptr ? value.GetSize() : 0);
        if (int status = m_table->WriteBlob(m_curPos, int(b), bytes); status != kOk)
            return Fail(status);
        m_blobs[b].ClearModified();
    }
    return true;
}

int32_t EDataTable::Insert() {
    if (!Writable())
        return -1;
    // A record with long fields is written in two steps, which must stand or fall together;
    // an auto-increment value is chosen and written in one transaction, which keeps every
    // other writer out from its start, so no other writer chooses it too (a transaction
    // already open does: the single insert needs none of its own).
    const std::vector<const DVariable*> autoFields = AutoIncrementsToFill();
    bool wrap = !m_blobFields.empty() || HasCustomValues() ||
                (!autoFields.empty() && Session::Get().Depth() == 0);
    if (int begun = wrap ? Session::Get().Begin() : int(kOk); begun != kOk)
        return Fail(begun), -1;
    FillAutoIncrements(autoFields);
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    int32_t pos = -1;
    const std::string_view record(reinterpret_cast<const char*>(m_buf),
                                  m_rubric->GetRecordLength());
    int status = m_table->Insert(record, keys, pos);
    if (status == kOk)
        KeepStoredImage(pos, record);
    if (!FinishWrite(status, pos, wrap)) {
        // The values chosen for a record that was not written are chosen again next time.
        for (const DVariable* v : autoFields)
            tx::dico::WriteValue(m_buf + v->GetOffset(), v->GetType(), v->GetWidth(), EVariant(0));
        return -1;
    }
    m_anchor.pos = pos;
    m_hasAnchor = size_t(m_curKey) < keys.size();
    m_anchor.key = m_hasAnchor ? keys[size_t(m_curKey)] : std::string();
    m_status = kOk;
    return pos;
}

bool EDataTable::FinishWrite(int status, int32_t pos, bool wrap) {
    const int32_t previous = m_curPos;
    if (status == kOk) {
        m_curPos = pos;
        if (!SaveBlobs())
            status = m_status;
        else if (HasCustomValues())
            status = m_customValues->Write(
                pos, tx::dico::EncodeCustomValues(m_rubric->GetCustomSlots(), m_buf));
    }
    if (wrap)
        status == kOk ? Session::Get().Commit() : Session::Get().Rollback();
    if (status != kOk) {
        m_curPos = previous;
        Fail(status);
        return false;
    }
    return true;
}

int32_t EDataTable::ResolvePos(int32_t pos) {
    if (pos == -1)
        pos = m_curPos;
    if (pos < 0)
        Fail(kNoCurrentRecord);
    return pos;
}

void EDataTable::KeepStoredImage(int32_t pos, std::string_view record) {
    m_stored.pos = -1;
    if (!m_db->Backend().ExcludesOtherWriters())
        return;
    m_stored.pos = pos;
    m_stored.writes = m_table->RowsStamp();
    m_stored.record.assign(record);
}

const std::string* EDataTable::TrustedImage(int32_t pos) const {
    // Nothing of the table written and no transaction boundary since, and no other connection
    // may write meanwhile: the store still holds the image.
    if (m_compareWithStored || m_stored.pos != pos || m_stored.writes != m_table->RowsStamp() ||
        !m_db->Backend().ExcludesOtherWriters())
        return nullptr;
    return &m_stored.record;
}

int32_t EDataTable::Update(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return -1;
    // Asked before the transaction of the long fields begins, which changes nothing stored.
    const std::string* image = TrustedImage(pos);
    bool wrap = !m_blobFields.empty() || HasCustomValues();
    if (int begun = wrap ? Session::Get().Begin() : int(kOk); begun != kOk)
        return Fail(begun), -1;
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    const std::string_view record(reinterpret_cast<const char*>(m_buf),
                                  m_rubric->GetRecordLength());
    KnownRow known;
    if (image != nullptr) {
        known.record = *image;
        known.keyMayChange.reserve(m_keys.size());
        for (const KeySpec& k : m_keys)
            known.keyMayChange.push_back(
                KeyBytesDiffer(k, reinterpret_cast<const unsigned char*>(image->data()), m_buf,
                               uint32_t(std::min(image->size(), record.size()))));
    }
    int status = m_table->Update(pos, record, keys, image != nullptr ? &known : nullptr);
    if (status == kOk)
        KeepStoredImage(pos, record);
    else
        m_stored.pos = -1;
    const int32_t previous = m_curPos;
    if (!FinishWrite(status, pos, wrap))
        return -1;
    if (m_singleLock == pos)
        ReleaseSingleLock();
    if ((pos != previous || !m_hasAnchor) && size_t(m_curKey) < keys.size()) {
        // Updating another record than the one the walk stands on moves the walk to it.
        m_anchor.pos = pos;
        m_anchor.key = keys[size_t(m_curKey)];
        m_hasAnchor = true;
    }
    m_status = kOk;
    return pos;
}

int EDataTable::ReadStoredImage(int32_t pos, std::string& image) {
    image.clear();
    if (!IsOpen())
        return kNotOpen;
    Row row;
    if (int status = m_table->Read(pos, -1, row); status != kOk)
        return status;
    image = std::move(row.record);
    // Each long field with its size first, so that no two sets of values make one text.
    std::string part;
    auto append = [&] {
        const auto size = uint32_t(part.size());
        image.append(reinterpret_cast<const char*>(&size), sizeof size);
        image += part;
    };
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        if (int status = m_table->ReadBlob(pos, int(b), part); status != kOk)
            return status;
        append();
    }
    if (m_customValues) {
        if (int status = m_customValues->Read(pos, part); status != kOk)
            return status;
        append();
    }
    return kOk;
}

int32_t EDataTable::UpdateUnchanged(int32_t pos, std::string& asRead) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return -1;
    if (int begun = Session::Get().Begin(); begun != kOk)
        return Fail(begun), -1;
    std::string stored;
    int status = ReadStoredImage(pos, stored);
    if (status == kOk && stored != asRead)
        status = kConflict;
    if (status == kOk && Update(pos) < 0)
        status = m_status;
    if (status == kOk)
        status = ReadStoredImage(pos, stored);
    if (status != kOk) {
        Session::Get().Rollback();
        return Fail(status), -1;
    }
    if (int committed = Session::Get().Commit(); committed != kOk)
        return Fail(committed), -1;
    asRead = std::move(stored);
    m_status = kOk;
    return pos;
}

int32_t EDataTable::UpdateOrInsert() {
    return m_curPos >= 0 ? Update(-1) : Insert();
}

bool EDataTable::DeleteOne(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return false;
    if (int status = m_table->Delete(pos); status != kOk)
        return Fail(status);
    // A value row left behind is never read again (positions are not reused): a failure to
    // drop it does not undo the deletion.
    if (m_customValues)
        m_customValues->Erase(pos);
    if (m_singleLock == pos)
        ReleaseSingleLock();
    if (pos == m_curPos)
        m_curPos = -1;
    m_status = kOk;
    return true;
}

bool EDataTable::DeleteLoop() {
    BeginDelete();
    bool ok = true;
    auto start = std::chrono::steady_clock::now();
    int shown = 0;
    long step = 0;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        if (!DeleteOne(-1))
            ok = false;
        if (!LongOperationStep(start, shown, ++step)) {
            ok = false;
            break;
        }
    }
    if (shown)
        OnLongOperationEnded();
    EndDelete();
    if (ok)
        m_status = kOk;
    return ok;
}
