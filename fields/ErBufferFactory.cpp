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

// Turns a type code into a new buffer object through a table of creator functions. The registrars
// below fill the table during static initialisation and their destructors empty it again, both
// through Creators(). CreateErBuffer checks the code, replaces a negative size by a default and
// uses the raw class for a code in range that has no creator. This constant sizes the array and
// bounds the range checks, so a higher type code needs it raised as well as a registrar.
constexpr int kLastType = kTypeBlobVideo;

struct CreatorTable {
    std::array<ErBufferCreator, kLastType + 1> creators{};
    ErBufferCreator fallback = nullptr;
};

CreatorTable& Creators() {
    // Built on first use, inside the constructor of the first registrar, so it exists before any
    // registration and is destroyed after the registrars, whose destructors still write to it.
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
    {kTypeRaw, Create<ErBufferRaw>},
    {kTypeZString, Create<ErBufferZString>},
    {kTypeInt32, Create<ErBufferInt32>},
    {kTypeDouble, Create<ErBufferDouble>},
    {kTypeDate, Create<ErBufferDate>},
    {kTypeTime, Create<ErBufferTime>},
    {kTypeBdBool, Create<ErBufferbdBool>},
    {kTypeStr, Create<ErBufferStr>},
    {kTypeAutre, Create<ErBufferAutre>},
    {kTypeDec32, Create<ErBufferDec32>},
    {kTypeInt8, Create<ErBufferInt8>},
    {kTypeUInt8, Create<ErBufferUInt8>},
    {kTypeInt16, Create<ErBufferInt16>},
    {kTypeUInt16, Create<ErBufferUInt16>},
    {kTypeUInt32, Create<ErBufferUInt32>},
    {kTypeBool, Create<ErBufferBool>},
    {kTypeDec64, Create<ErBufferDec64>},
    {kTypeCharacter, Create<ErBufferCharacter>},
    {kTypeInt, Create<ErBufferInt>},
    {kTypeFloat, Create<ErBufferFloat>},
    {kTypeChaine, Create<ErBufferChaine>},
    {kTypeInt64, Create<ErBufferInt64>},
    {kTypeUInt64, Create<ErBufferUInt64>},
    {kTypeTimeStamp, Create<ErBufferTimeStamp>},
    {kTypeCurrency, Create<ErBufferCurrency>},
    {kTypeGuid, Create<ErBufferGuid>},
    {kTypeBlob, Create<ErBufferBlob>},
    {kTypeBlobText, Create<ErBufferBlobText>},
    {kTypeBlobRichText, Create<ErBufferBlobRichText>},
    {kTypeBlobImage, Create<ErBufferBlobImage>},
    {kTypeBlobSound, Create<ErBufferBlobSound>},
    {kTypeBlobVideo, Create<ErBufferBlobVideo>},
};

} // namespace

ErBufferRegistrar::ErBufferRegistrar(int16_t type, ErBufferCreator creator) : m_type(type) {
    // The raw creator has its own field instead of an array slot. A code outside the range is
    // ignored, and a second registration of a code replaces the first.
    if (type == kTypeRaw)
        Creators().fallback = creator;
    else if (type >= 0 && type <= kLastType)
        Creators().creators[static_cast<size_t>(type)] = creator;
}

ErBufferRegistrar::~ErBufferRegistrar() {
    if (m_type == kTypeRaw)
        Creators().fallback = nullptr;
    else if (m_type >= 0 && m_type <= kLastType)
        Creators().creators[static_cast<size_t>(m_type)] = nullptr;
}

int DefaultErBufferSize(int16_t type) {
    return type >= 0 && type <= 30 ? kDefaultSizes[type] : 256;
}

std::unique_ptr<ErBuffer> CreateErBuffer(int16_t type, int size, bool upperCase) {
    if (type < kTypeRaw || type > kLastType)
        return nullptr;
    // A negative size asks for the default: code 2 gets 8. Zero goes to the creator unchanged.
    if (size < 0)
        size = DefaultErBufferSize(type);
    const CreatorTable& table = Creators();
    // The sign is tested before indexing because a negative code cast to size_t would read far
    // outside the array.
    ErBufferCreator creator = type >= 0 ? table.creators[static_cast<size_t>(type)] : nullptr;
    if (creator == nullptr)
        creator = table.fallback;
    return creator != nullptr ? std::unique_ptr<ErBuffer>(creator(size, upperCase)) : nullptr;
}
