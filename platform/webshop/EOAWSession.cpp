// A connection to the web-shop platform and its progress relay.
#include "platform/webshop/EOAWSession.h"

#include <cstring>

namespace tx::webshop {

void PutInt32(void* record, int offset, int32_t value) {
    uint8_t* bytes = static_cast<uint8_t*>(record) + offset;
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(uint32_t(value) >> (8 * i));
}

void PutInt16(void* record, int offset, int16_t value) {
    uint8_t* bytes = static_cast<uint8_t*>(record) + offset;
    bytes[0] = uint8_t(uint16_t(value));
    bytes[1] = uint8_t(uint16_t(value) >> 8);
}

int32_t GetInt32(const void* record, int offset) {
    const uint8_t* bytes = static_cast<const uint8_t*>(record) + offset;
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                   uint32_t(bytes[3]) << 24);
}

int16_t GetInt16(const void* record, int offset) {
    const uint8_t* bytes = static_cast<const uint8_t*>(record) + offset;
    return int16_t(uint16_t(bytes[0] | bytes[1] << 8));
}

double GetDouble(const void* record, int offset) {
    double value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof value);
    return value;
}

void PutDouble(void* record, int offset, double value) {
    std::memcpy(static_cast<uint8_t*>(record) + offset, &value, sizeof value);
}

void PutText(void* record, int offset, int width, const char* text) {
    char* field = static_cast<char*>(record) + offset;
    std::memset(field, 0, size_t(width));
    if (text != nullptr)
        std::strncpy(field, text, size_t(width - 1));
}

Chaine GetText(const void* record, int offset, int width) {
    const char* field = static_cast<const char*>(record) + offset;
    return Chaine(std::string(field, ::strnlen(field, size_t(width))).c_str());
}

std::vector<uint8_t> NewRecord(int size) {
    std::vector<uint8_t> record(size_t(size), 0);
    PutInt32(record.data(), 0, size);
    return record;
}

} // namespace tx::webshop

using namespace tx::webshop;

CEOAWSession::CEOAWSession(const void* block) {
    const int32_t size = GetInt32(block, 0);
    const auto* bytes = static_cast<const uint8_t*>(block);
    std::vector<uint8_t> copy(bytes,
                              bytes + (size >= kSessionBlockSize ? size : kSessionBlockSize));
    std::memcpy(&m_callerProgress, bytes + session::kProgressFunction, sizeof m_callerProgress);
    std::memcpy(&m_callerValue, bytes + session::kProgressValue, sizeof m_callerValue);
    Open(std::move(copy));
}

CEOAWSession::CEOAWSession(const char* id, const char* id2, const char* shortName) {
    std::vector<uint8_t> block = NewRecord(kSessionBlockSize);
    CEOAWModule::Instance().FillInitQVXOxAPI(block.data(), id, id2, shortName);
    Open(std::move(block));
}

void CEOAWSession::Open(std::vector<uint8_t> copy) {
    const EOAProgressFn relay = &CEOAWSession::Relay;
    const uintptr_t self = reinterpret_cast<uintptr_t>(this);
    std::memcpy(copy.data() + session::kProgressFunction, &relay, sizeof relay);
    std::memcpy(copy.data() + session::kProgressValue, &self, sizeof self);
    m_handle = CEOAWModule::Instance().InitQVXOxAPI(copy.data());
}

CEOAWSession::~CEOAWSession() {
    if (m_handle != 0)
        CEOAWModule::Instance().ExitQVXOxAPI(m_handle);
}

Chaine CEOAWSession::GetLastErrorMsg() const {
    if (m_handle == 0)
        return Chaine("ERRNoSession");
    const char* text = CEOAWModule::Instance().GetLastEOAErrorMsg(m_handle);
    return Chaine(text != nullptr ? text : "");
}

int32_t CEOAWSession::GetLastErrorCode() const {
    return m_handle == 0 ? -1 : CEOAWModule::Instance().GetLastEOAErrorCode(m_handle);
}

int32_t CEOAWSession::GetParams(void* address) const {
    return CEOAWModule::Instance().GetQVXOxAPIParams(m_handle, address);
}

int32_t CEOAWSession::OnProgress(int32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    return 1;
}

int32_t CEOAWSession::Relay(int32_t step, uint32_t doneLow, uint32_t doneHigh, uint32_t totalLow,
                            uint32_t totalHigh, uintptr_t value) {
    auto* session = reinterpret_cast<CEOAWSession*>(value);
    if (session->m_callerProgress != nullptr &&
        session->m_callerProgress(step, doneLow, doneHigh, totalLow, totalHigh,
                                  session->m_callerValue) == 0)
        return 0;
    return session->OnProgress(step, doneLow, doneHigh, totalLow, totalHigh);
}
