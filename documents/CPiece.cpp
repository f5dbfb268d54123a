/*
 * Finds a document by its key and ties the tables that hang from it to that key. The record buffer
 * is the shared state: the lines and component lines take it as their header, and its first nine
 * bytes serve as the key for their ranges, for due dates and for payments. A document must
 * therefore be in the buffer before a range is set.
 */
#include "documents/CPiece.h"

#include "dictionary/rec/Piece.h"
#include "documents/CPieceID.h"
#include "documents/DocumentContext.h"
#include "tables/company/CLock.h"
#include "tables/reference/CFraisPort.h"

#include <cstring>
#include <string_view>

namespace {

constexpr int kTable = tx::rec::Piece::kTable;

// The key of document (kind, prefix, number), the prefix's bytes after its terminator cleared.
sPieceKey ClePiece(char kind, int32_t prefix, int32_t number) {
    sPieceKey key;
    key.type = int8_t(kind);
    char bytes[4];
    std::memcpy(bytes, &prefix, sizeof bytes);
    // strnlen stops at four bytes, so a prefix that fills them all needs no terminator.
    key.SetPrefixe(std::string_view(bytes, strnlen(bytes, sizeof bytes)));
    key.numero = number;
    return key;
}

} // namespace

CPiece::CPiece()
    : GDataTable(kTable), m_lignes(std::make_unique<CLigne>()),
      m_totaux(std::make_unique<TotauxPiece>(GetBuffer())),
      m_lignesComp(std::make_unique<CLigneComp>()) {
    m_lignes->SetHeader(GetBuffer());
    m_lignesComp->SetHeader(GetBuffer());
}

// The line cursors stay null here, for the derived class to make; this is why later methods test
// them before use.
CPiece::CPiece(int table, const char* file, int placement, int openMode, bool flag)
    : GDataTable(table, file, placement, openMode, flag),
      m_totaux(std::make_unique<TotauxPiece>(GetBuffer())) {}

CPiece::~CPiece() = default;

CPieceTemp::CPieceTemp() : CPieceTemp(-1) {}

CPieceTemp::CPieceTemp(int placement) : CPiece(kTable, nullptr, placement, 0, false) {
    m_sideEffects = false;
    m_temporaire = true;
    m_lignes = std::make_unique<CLigneTemp>();
    // The working copy's cursors are new objects, so each must be given this buffer as header.
    m_lignes->SetHeader(GetBuffer());
    m_lignesComp = std::make_unique<CLigneCompTemp>();
    m_lignesComp->SetHeader(GetBuffer());
}

sPieceKey CPiece::Key() const {
    sPieceKey key;
    std::memcpy(&key, GetBuffer(), sizeof key);
    return key;
}

int32_t CPiece::GetEqualPiece(char kind, int32_t prefix, int32_t number) {
    return GetEqualPiece(ClePiece(kind, prefix, number));
}

bool CPiece::ExistePiece(char kind, int32_t prefix, int32_t number) {
    const sPieceKey key = ClePiece(kind, prefix, number);
    return SetKeyRange(0, &key, sizeof key, nullptr, 0) && GetNbRangeDatas() > 0;
}

int32_t CPiece::GetEqualPiece(const sPieceKey& key) {
    // The prefix compares as text: what follows its terminator is cleared.
    sPieceKey clean = key;
    clean.SetPrefixe(key.Prefixe());
    return GetEqual(0, &clean, sizeof clean);
}

// A missing document resets the buffer; otherwise the line would be shown with the document read
// before it.
void CPiece::ChargePieceDeLigne(const void* lineRecord) {
    sPieceKey key;
    std::memcpy(&key, lineRecord, sizeof key);
    if (GetEqualPiece(key) < 0)
        InitBuffer();
}

int32_t CPiece::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

bool CPiece::IsPosValide(int32_t pos) {
    return RePos(pos) >= 0;
}

bool CPiece::IsEnDevise() const {
    return IsDeviseEtrangere(Rec().CodeDevise());
}

// Skips the kind byte; `area` must have room for 8 bytes.
void CPiece::CopyPrefixeNumero(void* area) const {
    std::memcpy(area, GetBuffer() + 1, 8);
}

unsigned char* CPiece::SetKeyRangeLignes(bool lignesSeules) {
    if (m_lignes != nullptr) {
        m_lignes->SetKeyRange(0, GetBuffer(), sizeof(sPieceKey), nullptr, 0);
        m_lignes->SetHeader(GetBuffer());
    }
    if (!lignesSeules && m_lignesComp != nullptr) {
        m_lignesComp->SetKeyRange(0, GetBuffer(), sizeof(sPieceKey), nullptr, 0);
        m_lignesComp->SetHeader(GetBuffer());
    }
    return GetBuffer();
}

void CPiece::SetKeyRangePaiements(EDataTable* payments) {
    if (payments != nullptr)
        SetKeyRangePaiements(GetBuffer(), *payments);
}

void CPiece::SetKeyRangePaiements(const unsigned char* piece, EDataTable& payments) {
    // Ten bytes: the side worked out from the document's kind, then its nine-byte key.
    unsigned char key[1 + sizeof(sPieceKey)];
    key[0] = tx::documents::SidePaiement(int8_t(piece[0]));
    std::memcpy(key + 1, piece, sizeof(sPieceKey));
    payments.SetKeyRange(0, key, sizeof key, nullptr, 0);
}

void CPiece::SetKeyRangeEcheances(EDataTable& dueDates) const {
    dueDates.SetKeyRange(0, GetBuffer(), sizeof(sPieceKey), nullptr, 0);
}

bool CPiece::GetExclusiveCursor(bool on) {
    const bool result = GDataTable::GetExclusiveCursor(on);
    if (m_lignes != nullptr)
        m_lignes->GetExclusiveCursor(on);
    if (m_lignesComp != nullptr)
        m_lignesComp->GetExclusiveCursor(on);
    // The answer is that of the document's own cursor; the results for the lines are not reported.
    return result;
}

void CPiece::Unlock() {
    CLock locks;
    // The lock row is found by the key in the buffer, which must still hold the locked document.
    // Having no row is no error: the record lock is released all the same.
    const int32_t pos = locks.GetEqualPiece(Key());
    if (pos >= 0)
        locks.DeleteOne(pos);
    GDataTable::Unlock();
}
