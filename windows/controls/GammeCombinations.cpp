/*
 * Keeps a record's combinations in memory, with a state for each, and writes the differences to
 * the table when asked. Load fills the rows; Append, Delete, Modify and AppendBatch change only
 * the rows; Save writes them and keeps the former rows so that UndoSave can bring them back. The
 * table's buffer is the shared work space for reading, stamping and writing, so a record that must
 * last is copied into its row, and calls here can overwrite what a caller left in the buffer.
 */
#include "windows/controls/GammeCombinations.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "tables/items/CGamme.h"
#include "windows/controls/ProgressDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

Chaine RangeField(int range) {
    return Chaine(("Gamme" + std::to_string(range)).c_str());
}

} // namespace

GammeCombinations::GammeCombinations(EDataTable& table, int rangeCount)
    : m_table(table), m_rangeCount(rangeCount) {}

void GammeCombinations::SetPrefix(const Chaine& field, const Chaine& value) {
    m_prefixField = field;
    m_prefixValue = value;
}

GammeCombinations::Codes GammeCombinations::Read() const {
    Codes codes;
    EFieldSet& fields = m_table.Fields();
    for (int n = 1; n <= m_rangeCount; ++n) {
        const Chaine name = RangeField(n);
        // A range without its field still takes a place with an empty code, so codes[n - 1]
        // belongs to range n whatever fields the table has.
        codes.push_back(fields.Has(name) ? fields.Field(name).GetValue().GetText() : Chaine());
    }
    return codes;
}

void GammeCombinations::Load() {
    m_rows.clear();
    m_beforeSave.clear();
    EFieldSet& fields = m_table.Fields();
    const bool prefixed = !m_prefixField.IsEmpty() && fields.Has(m_prefixField);
    // An owner without a code (a new record) has no combinations stored yet.
    if (prefixed && m_prefixValue.IsEmpty())
        return;
    for (int32_t pos = m_table.GetFirst(); pos != -1; pos = m_table.GetNext()) {
        // The whole table is walked and filtered here; without a prefix field, or when the table
        // lacks it, every record is taken.
        if (prefixed && fields.Field(m_prefixField).GetValue().GetText() != m_prefixValue)
            continue;
        m_rows.push_back({Read(), pos, State::Stored, {}});
    }
}

bool GammeCombinations::IsEmpty() const {
    return std::none_of(m_rows.begin(), m_rows.end(),
                        [](const Row& r) { return r.state != State::Deleted; });
}

bool GammeCombinations::IsDirty() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const Row& r) { return r.state != State::Stored; });
}

std::vector<GammeCombinations::Codes> GammeCombinations::Current() const {
    std::vector<Codes> current;
    for (const Row& r : m_rows)
        if (r.state != State::Deleted)
            current.push_back(r.codes);
    return current;
}

void GammeCombinations::Stamp(const Codes& codes) {
    // Resets what the last record left in the buffer, as fields set neither below nor by Append's
    // fill go into the new record as they are.
    m_table.InitBuffer();
    EFieldSet& fields = m_table.Fields();
    if (!m_prefixField.IsEmpty() && fields.Has(m_prefixField))
        fields.Field(m_prefixField).SetValue(m_prefixValue);
    for (int n = 1; n <= m_rangeCount && size_t(n) <= codes.size(); ++n) {
        const Chaine name = RangeField(n);
        if (fields.Has(name))
            fields.Field(name).SetValue(codes[size_t(n - 1)]);
    }
}

int GammeCombinations::Append(const Codes& codes, const std::function<void(EFieldSet&)>& fill) {
    // Deleted rows are passed over, so a stored combination deleted and then added again is held
    // twice, once as Deleted and once as Appended; this works because Save deletes before it
    // inserts.
    for (const Row& r : m_rows)
        if (r.state != State::Deleted && r.codes == codes)
            return tx::engine::kDuplicateKey;
    Stamp(codes);
    if (fill)
        fill(m_table.Fields());
    const unsigned char* buffer = m_table.GetBuffer();
    m_rows.push_back({codes, -1, State::Appended,
                      std::vector<unsigned char>(buffer, buffer + m_table.GetSizeBuffer())});
    return 0;
}

bool GammeCombinations::Matches(const Row& row, const std::vector<int>& ranges,
                                const Codes& path) const {
    // Levels are compared through their range number: ranges {2, 1} with path {R} looks only at
    // codes[1]. An empty path matches every row.
    for (size_t j = 0; j < path.size() && j < ranges.size(); ++j) {
        const int range = ranges[j];
        if (range < 1 || size_t(range) > row.codes.size() ||
            row.codes[size_t(range - 1)] != path[j])
            return false;
    }
    return true;
}

int GammeCombinations::Delete(const std::vector<int>& ranges, const Codes& path) {
    int deleted = 0;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it->state == State::Deleted || !Matches(*it, ranges, path)) {
            ++it;
            continue;
        }
        ++deleted;
        // An appended row has nothing in the table, so it just goes; a stored or modified one
        // stays as Deleted, with its position, until Save removes its record.
        if (it->state == State::Appended) {
            it = m_rows.erase(it);
            continue;
        }
        it->state = State::Deleted;
        ++it;
    }
    return deleted;
}

int GammeCombinations::Save() {
    const auto failure = [this] {
        return m_table.IsError() != 0 ? m_table.IsError() : tx::engine::kIoError;
    };
    // Worked on a copy: a failure leaves every change held.
    std::vector<Row> rows = m_rows;
    for (auto it = rows.begin(); it != rows.end();) {
        if (it->state != State::Deleted) {
            ++it;
            continue;
        }
        if (m_updater) {
            if (const int status = m_updater->Delete(m_table, it->position, it->codes))
                return status;
        } else if (m_table.RePos(it->position) == -1 || !m_table.DeleteOne(it->position)) {
            return failure();
        }
        it = rows.erase(it);
    }
    for (Row& r : rows) {
        if (r.state != State::Modified)
            continue;
        // RePos loads the stored record into the buffer, so it must run before the copy, and it
        // makes that record the one Update rewrites.
        if (m_table.RePos(r.position) == -1)
            return failure();
        std::memcpy(m_table.GetBuffer(), r.record.data(),
                    std::min(r.record.size(), size_t(m_table.GetSizeBuffer())));
        if (m_table.Update() == -1)
            return failure();
        r.state = State::Stored;
        r.record.clear();
    }
    for (Row& r : rows) {
        if (r.state != State::Appended)
            continue;
        std::memcpy(m_table.GetBuffer(), r.record.data(),
                    std::min(r.record.size(), size_t(m_table.GetSizeBuffer())));
        // Appended before the owner had its code, the combination takes the code it has now.
        if (!m_prefixField.IsEmpty() && m_table.Fields().Has(m_prefixField))
            m_table.Fields().Field(m_prefixField).SetValue(m_prefixValue);
        int32_t pos = -1;
        if (m_updater) {
            if (const int status = m_updater->Insert(m_table, r.codes))
                return status;
            // The updater returns only a status, so the new position is read from the table, whose
            // current record must be the inserted one when Insert returns.
            pos = m_table.GetCurrent();
        } else if ((pos = m_table.Insert()) == -1) {
            return failure();
        }
        r.position = pos;
        r.state = State::Stored;
        r.record.clear();
    }
    // Reached only when every write succeeded; the former rows still have their states, records
    // and, for appended ones, position -1, so after UndoSave the next Save writes them again.
    m_beforeSave = std::move(m_rows);
    m_rows = std::move(rows);
    return 0;
}

void GammeCombinations::UndoSave() {
    if (!m_beforeSave.empty())
        m_rows = std::move(m_beforeSave);
    m_beforeSave.clear();
}

void GammeCombinations::ChangeAppended(const std::function<void(EDataTable&)>& change) {
    for (Row& r : m_rows) {
        if (r.state != State::Appended)
            continue;
        std::memcpy(m_table.GetBuffer(), r.record.data(),
                    std::min(r.record.size(), size_t(m_table.GetSizeBuffer())));
        change(m_table);
        // Only the record is taken back; the row's codes stay as they were, and Matches and Append
        // go on comparing those.
        r.record.assign(m_table.GetBuffer(), m_table.GetBuffer() + r.record.size());
    }
}

std::vector<size_t> GammeCombinations::Under(const std::vector<int>& ranges,
                                             const Codes& path) const {
    std::vector<size_t> found;
    // Indexes count deleted rows too: of three rows with the second deleted, an empty path gives 0
    // and 2.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].state != State::Deleted && Matches(m_rows[i], ranges, path))
            found.push_back(i);
    return found;
}

std::vector<unsigned char> GammeCombinations::Record(size_t index) const {
    const Row& r = m_rows[index];
    if (!r.record.empty())
        return r.record;
    if (m_table.RePos(r.position) == -1)
        return {};
    return std::vector<unsigned char>(m_table.GetBuffer(),
                                      m_table.GetBuffer() + m_table.GetSizeBuffer());
}

void GammeCombinations::Modify(size_t index, const std::vector<unsigned char>& record) {
    Row& r = m_rows[index];
    r.record = record;
    // An appended row stays Appended, since Save still has to insert it rather than update a
    // record at position -1.
    if (r.state == State::Stored)
        r.state = State::Modified;
}

void GammeCombinations::AppendBatch(const std::vector<int>& nodeRanges, const Codes& nodeCodes,
                                    GammeBatch& batch, IProgressDlg* progress,
                                    const std::function<void(EFieldSet&)>& fill) {
    size_t count = 0;
    // The lowest range with entries sets the number of combinations: with three ranges, a node
    // giving R for range 2, and a batch of {A, B} for range 1 and {X, null} for range 3, the rows
    // are A, R, X and B, R, empty.
    for (int n = 1; n <= m_rangeCount && count == 0; ++n) {
        auto it = batch.find(n);
        if (it != batch.end())
            count = it->second.size();
    }
    if (progress) {
        progress->SetRange(0, int(count));
        progress->SetStep(1);
    }
    for (size_t k = 0; k < count; ++k) {
        Codes codes(static_cast<size_t>(m_rangeCount));
        for (int n = 1; n <= m_rangeCount; ++n) {
            const auto own = std::find(nodeRanges.begin(), nodeRanges.end(), n);
            if (own != nodeRanges.end()) {
                const size_t level = size_t(own - nodeRanges.begin());
                if (level < nodeCodes.size())
                    codes[size_t(n - 1)] = nodeCodes[level];
                continue;
            }
            auto values = batch.find(n);
            if (values != batch.end() && k < values->second.size() && values->second[k])
                codes[size_t(n - 1)] = values->second[k]->code;
        }
        if (progress && progress->IsCancelled())
            break;
        // A combination already held is refused by Append and its status dropped, so the batch
        // goes on and the progress still advances.
        Append(codes, fill);
        if (progress) {
            progress->StepIt();
            if (progress->IsCancelled())
                break;
        }
    }
    batch.clear();
}

std::vector<char> GammeKeyImage(const Chaine& code, int width) {
    std::vector<char> image(size_t(width), '\0');
    // At least one zero ends the image: a 12-byte code in a width of 10 keeps 9 bytes. The width
    // must be 1 or more, as width - 1 is computed unsigned.
    std::memcpy(image.data(), code.c_str(),
                std::min<size_t>(size_t(code.GetLength()), size_t(width) - 1));
    return image;
}

Chaine GammeValueLabel(int range, const Chaine& code) {
    EDataTable values(int(GetAcceleratorGamme(range)));
    const std::vector<char> image = GammeKeyImage(code, kGammeValueCodeWidth);
    if (!values.IsOpen() || values.GetEqual(0, image.data(), kGammeValueCodeWidth) == -1)
        return Chaine();
    const char* text = reinterpret_cast<const char*>(values.GetBuffer()) + kGammeValueCodeWidth;
    // The label runs to its first zero or to the end of the buffer, so one that fills its space
    // needs no terminator.
    return Chaine(text, int(strnlen(text, size_t(values.GetSizeBuffer() - kGammeValueCodeWidth))));
}
