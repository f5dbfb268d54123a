// The creator table of the buffer classes, indexed by type code, and CreateErBuffer. Every
// class registers its creator here, in the file that defines the factory, so that linking the
// factory always brings every class with it.
#include "fields/ErBufferBlob.h"
#include "fields/ErBufferDate.h"
#include "fields/ErBufferInteger.h"
#include "fields/ErBufferNumber.h"
#include "fields/ErBufferText.h"

#include <array>

namespace {

constexpr int kLastType = 37;

struct CreatorTable {
    std::array<ErBufferCreator, kLastType + 1> creators{};
    ErBufferCreator fallback = nullptr;
};

CreatorTable& Creators() {
    static CreatorTable table;
    return table;
}

// Default sizes of codes 0 to 30 (codes above 30 take 256).
constexpr int kDefaultSizes[31] = {
    256, 4, 8, 8, 4, 4, 4, 256, 4,   256, 256, 256, 4, 1, 1, 2,
    2,   4, 4, 1, 8, 1, 4, 4,   256, 0,   8,   8,   8, 8, 0,
};

template <class T> ErBuffer* Create(int size, bool upperCase) {
    return new T(size, upperCase);
}

const ErBufferRegistrar kRegistrars[] = {
    {-1, Create<ErBufferRaw>},          {0, Create<ErBufferZString>},
    {1, Create<ErBufferInt32>},         {2, Create<ErBufferDouble>},
    {4, Create<ErBufferDate>},          {5, Create<ErBufferTime>},
    {6, Create<ErBufferbdBool>},        {7, Create<ErBufferStr>},
    {9, Create<ErBufferAutre>},         {12, Create<ErBufferDec32>},
    {13, Create<ErBufferInt8>},         {14, Create<ErBufferUInt8>},
    {15, Create<ErBufferInt16>},        {16, Create<ErBufferUInt16>},
    {18, Create<ErBufferUInt32>},       {19, Create<ErBufferBool>},
    {20, Create<ErBufferDec64>},        {21, Create<ErBufferCharacter>},
    {22, Create<ErBufferInt>},          {23, Create<ErBufferFloat>},
    {25, Create<ErBufferChaine>},       {26, Create<ErBufferInt64>},
    {27, Create<ErBufferUInt64>},       {28, Create<ErBufferTimeStamp>},
    {29, Create<ErBufferCurrency>},     {30, Create<ErBufferGuid>},
    {32, Create<ErBufferBlob>},         {33, Create<ErBufferBlobText>},
    {34, Create<ErBufferBlobRichText>}, {35, Create<ErBufferBlobImage>},
    {36, Create<ErBufferBlobSound>},    {37, Create<ErBufferBlobVideo>},
};

} // namespace

ErBufferRegistrar::ErBufferRegistrar(int16_t type, ErBufferCreator creator) : m_type(type) {
    if (type == -1)
        Creators().fallback = creator;
    else if (type >= 0 && type <= kLastType)
        Creators().creators[static_cast<size_t>(type)] = creator;
}

ErBufferRegistrar::~ErBufferRegistrar() {
    if (m_type == -1)
        Creators().fallback = nullptr;
    else if (m_type >= 0 && m_type <= kLastType)
        Creators().creators[static_cast<size_t>(m_type)] = nullptr;
}

int DefaultErBufferSize(int16_t type) {
    return type >= 0 && type <= 30 ? kDefaultSizes[type] : 256;
}

std::unique_ptr<ErBuffer> CreateErBuffer(int16_t type, int size, bool upperCase) {
    if (type < -1 || type > kLastType)
        return nullptr;
    if (size < 0)
        size = DefaultErBufferSize(type);
    const CreatorTable& table = Creators();
    ErBufferCreator creator = type >= 0 ? table.creators[static_cast<size_t>(type)] : nullptr;
    if (creator == nullptr)
        creator = table.fallback;
    return creator != nullptr ? std::unique_ptr<ErBuffer>(creator(size, upperCase)) : nullptr;
}
