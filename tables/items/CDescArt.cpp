// Descriptions of items and families.
#include "tables/items/CDescArt.h"
#include "tables/base/TextesCles.h"

#include <algorithm>
#include <cstring>
#include <string>

// Stores rich text descriptions by kind and code, and derives their plain text after each read.
// Long fields are switched on at construction because both the plain text and the copy need them.
// Lookups share the one record buffer, so saving protects the pending content around its search.
CDescArt::CDescArt() : GDataTable(tx::rec::DescArt::kTable) {
    ReadBlobs(true);
}

void CDescArt::CalcExtensions() {
    const EBlobValue& blob = GetBlob(0);
    char* texte = reinterpret_cast<char*>(GetBuffer()) + tx::rec::DescArt::kDescriptionTexteOffset;
    constexpr unsigned kLargeur = tx::rec::DescArt::kDescriptionTexteWidth;
    // An empty description clears the text, so none stays from the record read before.
    if (blob.GetSize() == 0 || blob.GetData() == nullptr || blob.GetData()[0] == 0) {
        std::memset(texte, 0, kLargeur);
        return;
    }
    Chaine plain(blob.GetData(), int(blob.GetSize()));
    plain.RtfToText();
    plain.CopyPadded(texte, kLargeur, 0);
    texte[kLargeur - 1] = 0;
}

int32_t CDescArt::SaveDesc(uint8_t kind, std::string_view code, bool supprime) {
    // The search overwrites the buffer, so the new content is set aside and restored before any
    // return. -2 marks a record that exists but can't be locked.
    SaveBuffer();
    int32_t pos = GetEqualDesc(kind, code);
    if (pos >= 0 && !Lock(pos))
        pos = -2;
    RestoreBuffer();
    if (pos == -2)
        return -1;
    tx::rec::DescArt r = Rec();
    EDate today;
    today.Today();
    r.SetDateModif(today);
    r.SetHeureModif(HeureCourante());
    r.SetTypeDesc(kind);
    r.SetCodeDesc(code);
    if (pos >= 0)
        return supprime ? (DeleteOne(pos) ? pos : -1) : Update(pos);
    return supprime ? -1 : Insert();
}

int32_t CDescArt::GetEqualDesc(uint8_t kind, std::string_view code) {
    // One byte of kind, then up to 16 of code; the last byte stays zero.
    unsigned char key[18] = {};
    key[0] = kind;
    std::memcpy(key + 1, code.data(), std::min<size_t>(code.size(), 16));
    return GetEqual(0, key, sizeof key);
}

bool CDescArt::Supprime(uint8_t kind, std::string_view code) {
    return GetEqualDesc(kind, code) < 0 || DeleteOne(-1);
}

bool CDescArt::Copie(uint8_t kind, std::string_view source, std::string_view target) {
    if (GetEqualDesc(kind, source) < 0)
        return true;
    const EBlobValue& blob = GetBlob(0);
    // The text is copied out before InitBuffer resets the record it came from.
    std::string texte(blob.GetData() != nullptr ? blob.GetData() : "", blob.GetSize());
    InitBuffer();
    SetBlob(0, texte);
    return SaveDesc(kind, target, false) >= 0;
}
