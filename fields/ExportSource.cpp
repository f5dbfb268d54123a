// Export sources (see ExportSource.h).
#include "fields/ExportSource.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

namespace {

// Turns a table, with the tables its links lead to, into one flat field list and a walk over its
// rows. ExportEData's constructors open the linked tables first and build the list after, because
// BuildFields keeps only the links for which GetLinkedBuffer finds an open table. First and Next
// then move the table from row to row without rebuilding the list. First also takes the record
// count and resets the rank that Next advances and GetProgress reads.
constexpr uint32_t kLinkNotExported = 0x4000;
constexpr uint32_t kTableNotExported = 0x400000;
constexpr int kReadOnly = 254;

} // namespace

Chaine& ExportSourceTable::GetTitle(Chaine& out) const {
    if (const DRubricTable* rubric = GetRubric())
        return out = rubric->GetHeader();
    return GetName(out);
}

Chaine& ExportSourceTable::GetName(Chaine& out) const {
    const DRubricTable* rubric = GetRubric();
    return out = rubric != nullptr ? rubric->GetName() : Chaine();
}

// The subtractions act as bit changes: 0x20 turns the low 0xA into 0x3, dropping kFillSkipForeign
// and adding kFillBracketNames, and 0x04 drops kFillSkipCategory7. With m_flags at its default of
// all ones, 0x2000A becomes 0x20001.
uint32_t ExportSourceTable::GetFillFlags() const {
    uint32_t flags = 0x2000A;
    if (m_flags & 0x20)
        flags -= 7;
    if (m_flags & 0x04)
        flags -= 2;
    return flags;
}

// Relies on virtual methods whose base versions return null, so a derived class has to call it
// from its own constructor body or later, not from a base constructor.
void ExportSourceTable::BuildFields() {
    const uint32_t fillFlags = GetFillFlags();
    m_record.Attach(GetRubric(), GetRecordBuffer(), fillFlags);
    m_fields.RemoveAll();
    m_fields.Append(m_record.Fields());
    const DRubricTable* rubric = GetRubric();
    if (rubric == nullptr)
        return;
    for (const auto& link : rubric->GetLinks()) {
        if (link->GetFlags() & kLinkNotExported)
            continue;
        unsigned char* linkedBuffer = GetLinkedBuffer(link->GetAccelerator());
        if (linkedBuffer == nullptr)
            continue;
        ELink described(link.get(), m_record.GetRecordAddress());
        const DRubricTable* linked = described.GetLinkedRecord();
        if (linked == nullptr || (linked->GetFlags() & kTableNotExported))
            continue;
        // Links of the linked table are not followed, so two tables that link to each other cannot
        // loop here.
        ERecord linkedRecord(linked, linkedBuffer, fillFlags);
        const ErFieldSubRecord& fields = linkedRecord.Fields();
        for (int i = 0; i < fields.GetCount(); ++i) {
            ErFieldLinked copy(fields.GetAt(i));
            // The prefix keeps equal names of two tables apart: field "Nom" through link "Client"
            // becomes "Client.Nom".
            copy.SetName(link->GetName() + "." + fields.GetAt(i).GetName());
            copy.SetLabel(link->GetHeader() + "\xBB" + fields.GetAt(i).GetLabel());
            m_fields.Add(copy);
        }
    }
}

// ----- ExportEData -----

ExportEData::ExportEData(const DRubricTable* rubric, bool addLinks, const Chaine& path)
    : m_data(new EDataTable()), m_ownsData(true) {
    // A failed opening is not reported here; the caller learns of it from IsError.
    if (m_data->Open(rubric, path, kReadOnly, false, nullptr) && addLinks)
        OpenLinks(path);
    BuildFields();
}

ExportEData::ExportEData(EDataTable* data) : m_data(data), m_ownsData(false) {
    OpenLinks(data->GetPathFileName());
    BuildFields();
}

ExportEData::~ExportEData() {
    // The table holds plain pointers to tables owned by m_linked, which is destroyed after this
    // body. A table the caller keeps would otherwise be left with dangling links.
    m_data->RemoveLinks();
    if (m_ownsData)
        delete m_data;
}

void ExportEData::OpenLinks(const Chaine& path) {
    const DRubricTable* rubric = m_data->GetRubric();
    if (rubric == nullptr || rubric->GetDico() == nullptr)
        return;
    const auto& links = rubric->GetLinks();
    for (size_t i = 0; i < links.size(); ++i) {
        const DRubricTable* target = rubric->GetDico()->GetTable(links[i]->GetTargetTable());
        auto linked = std::make_unique<EDataTable>();
        if (target == nullptr || !linked->Open(target, path, kReadOnly, false, nullptr))
            continue;
        // The index is the link's place in the rubric's list, so skipped links still count.
        m_data->AddLink(static_cast<int>(i), linked.get());
        m_linked.push_back(std::move(linked));
    }
    m_data->SetReadLinks(!m_linked.empty());
}

// A table without a key (the company's record) has no walk by key: it is read in the order of
// its records' positions, whole all the same.
bool ExportEData::Step(bool first) {
    if (!m_data->IsOpen())
        return false;
    // -1 means no record: given to RePosAfter it starts the walk, returned it ends it.
    if (m_data->GetKeyCount() == 0)
        return m_data->RePosAfter(first ? -1 : m_data->GetCurrent()) != -1;
    return (first ? m_data->GetFirst() : m_data->GetNext()) != -1;
}

bool ExportEData::First() {
    m_count = m_data->IsOpen() ? m_data->GetNbDatas(true) : 0;
    m_rank = 0;
    if (!Step(true))
        return false;
    m_rank = 1;
    return true;
}

bool ExportEData::Next() {
    if (!Step(false))
        return false;
    // Counted only after a successful read, so the rank stays at the last record read.
    ++m_rank;
    return true;
}

unsigned char* ExportEData::GetRecordBuffer() const {
    return m_data->GetBuffer();
}

int ExportEData::GetProgress() const {
    // Also avoids dividing by zero on an empty table. Rank 3 of 8 gives 37, the fraction being
    // dropped.
    if (m_data->GetCurrent() == -1 || m_count == 0)
        return 0;
    return static_cast<int>(static_cast<double>(m_rank) * 100.0 / static_cast<double>(m_count));
}

const DRubricTable* ExportEData::GetRubric() const {
    return m_data->GetRubric();
}

unsigned char* ExportEData::GetLinkedBuffer(uint32_t linkId) const {
    for (const auto& link : m_data->Links())
        if (link.Link != nullptr && link.Link->GetAccelerator() == linkId && link.LinkedTable)
            return link.LinkedTable->GetBuffer();
    return nullptr;
}

int ExportEData::IsError() const {
    return m_data->IsError();
}
