// The part of a table object that lives on its record buffer: the buffer itself and the table
// objects known by its address, the long fields' slots and values, saved copies and links.
#include "platform/engine/EDataTable.h"

#include "platform/engine/LongFieldSlot.h"

#include <cstring>
#include <map>
#include <mutex>

using namespace tx::engine;
using tx::dico::FieldType;

namespace {

// The table objects by the address of their buffer.
struct BufferRegistry {
    std::mutex lock;
    std::map<const void*, EData*> owners;
};

BufferRegistry& Buffers() {
    static BufferRegistry registry;
    return registry;
}

} // namespace

EData::~EData() {
    SetBuffer(nullptr, 0);
}

EData* EData::FromBuffer(const void* buffer) {
    BufferRegistry& registry = Buffers();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto it = registry.owners.find(buffer);
    return it != registry.owners.end() ? it->second : nullptr;
}

void EData::SetBuffer(unsigned char* buffer, uint32_t size) {
    BufferRegistry& registry = Buffers();
    std::lock_guard<std::mutex> guard(registry.lock);
    if (auto it = registry.owners.find(m_buf); it != registry.owners.end() && it->second == this)
        registry.owners.erase(it);
    m_buf = buffer;
    m_size = size;
    if (buffer != nullptr)
        registry.owners[buffer] = this;
}

void EData::Bind(const DRubricTable* rubric) {
    m_rubric = rubric;
    // The table's own buffer has room for the dossier's custom fields after the compiled ones.
    m_own.assign(rubric->GetFullBufferLength(), 0);
    SetBuffer(m_own.data(), rubric->GetFullBufferLength());
    m_blobFields.clear();
    for (const auto& v : rubric->GetVariables())
        if (v->GetType() == FieldType::Blob)
            m_blobFields.push_back(v.get());
    m_blobs.assign(m_blobFields.size(), EBlobValue());
    m_savedBlobs.clear();
    m_fields.Attach(rubric, m_buf);
}

void EData::InitBuffer() {
    if (m_buf != nullptr)
        std::memset(m_buf, 0, m_size);
    for (EBlobValue& b : m_blobs)
        b = EBlobValue();
}

void EData::AttachBuffer(void* buffer, int size) {
    if (buffer == nullptr || m_rubric == nullptr || size < int(m_rubric->GetBufferLength()))
        return; // a buffer too small for the record would be overrun
    SetBuffer(static_cast<unsigned char*>(buffer), uint32_t(size));
    m_fields.Attach(m_rubric, m_buf);
}

void EData::DetachBuffer() {
    if (m_rubric == nullptr)
        return;
    SetBuffer(m_own.data(), uint32_t(m_own.size()));
    m_fields.Attach(m_rubric, m_buf);
}

// The long field values go with the bytes, so that a restored record never meets the values of
// the record read in between (shared blocks: no bytes are copied).
void EData::SaveBuffer() {
    m_saved.assign(m_buf, m_buf + m_size);
    m_savedBlobs = m_blobs;
}

void EData::RestoreBuffer() {
    if (m_saved.size() != m_size)
        return;
    std::memcpy(m_buf, m_saved.data(), m_size);
    // Element by element: fields hold the addresses of these values.
    for (size_t b = 0; b < m_blobs.size() && b < m_savedBlobs.size(); ++b)
        m_blobs[b] = m_savedBlobs[b];
}

void EData::SetBlobSlot(int blob, uint32_t flags) {
    unsigned char* slot = m_buf + m_blobFields[size_t(blob)]->GetOffset();
    PutU32(slot, flags);
    PutU32(slot + 4, m_blobs[size_t(blob)].GetSize());
}

bool EData::SetBlob(int blob, std::string_view data) {
    if (data.size() > EBlobValue::kMaxSize)
        return false;
    m_blobs.at(size_t(blob)).Set(data.data(), uint32_t(data.size()));
    SetBlobSlot(blob, kBlobLoaded);
    return true;
}

EBlobValue* EData::GetBlobAt(uint32_t offset) {
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (m_blobFields[b]->GetOffset() == offset)
            return &m_blobs[b];
    return nullptr;
}

void EData::SyncBlobSlots() {
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (m_blobs[b].IsModified())
            SetBlobSlot(int(b), kBlobLoaded);
}

void EData::AddLink(int linkIndex, EDataTable* table) {
    if (m_rubric == nullptr || linkIndex < 0 || size_t(linkIndex) >= m_rubric->GetLinks().size())
        return;
    m_links.push_back({m_rubric->GetLinks()[size_t(linkIndex)].get(), table});
}

namespace {
// A linked table without a record, and the tables it links to.
void ClearLinked(EData& table) {
    table.InitBuffer();
    for (const EData::LinkDesc& l : table.Links())
        if (l.LinkedTable != nullptr)
            ClearLinked(*l.LinkedTable);
}
} // namespace

void EData::ReadLinks() {
    for (const LinkDesc& l : m_links) {
        if (l.LinkedTable == nullptr)
            continue;
        std::vector<unsigned char> image;
        for (const DKeySegment& s : l.Link->GetSegments()) {
            const unsigned char* p = m_buf + s.variable->GetOffset();
            image.insert(image.end(), p, p + s.width);
        }
        // A record whose linked record is missing shows none rather than the last one read,
        // nor what that one linked to.
        if (l.LinkedTable->GetEqual(l.Link->GetTargetKey(), image.data(), int(image.size())) < 0)
            ClearLinked(*l.LinkedTable);
    }
}
