// Standard texts.
#include "tables/reference/CTextes.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <string>

using tx::core::ResourceText;
namespace ids = tx::res::ids;
using tx::rec::Textes;

CTextes::CTextes() : GDataTable(kTable) {
    // The wording is held in blob 0, which the methods below read straight after a search, so
    // blobs have to be read along with the records.
    ReadBlobs(true);
}

int32_t CTextes::GetEqualNom(uint32_t nameId) {
    const Chaine name = ResourceText(nameId);
    char key[Textes::kNomTexteWidth] = {};
    name.CopyPadded(key, Textes::kNomTexteWidth - 1, '\0');
    // The bound keeps the key length within the array when the name is longer than the field.
    const int length = std::min(name.GetLength(), int(Textes::kNomTexteWidth));
    return GetEqual(1, key, length);
}

// Works on the record the table is on, so a successful search must come just before it. The blob
// holds rich text without a terminator, hence the construction from pointer and size.
Chaine CTextes::TexteCourant() const {
    const EBlobValue& value = GetBlob(0);
    if (value.GetSize() == 0 || value.GetData() == nullptr)
        return Chaine();
    Chaine text(value.GetData(), int(value.GetSize()));
    text.RtfToText();
    return text;
}

Chaine CTextes::GetTexteNom(uint32_t nameId) {
    return GetEqualNom(nameId) >= 0 ? TexteCourant() : Chaine();
}

Chaine CTextes::GetTexteNomOuDefaut(uint32_t nameId, uint32_t defaultId) {
    // Only a missing record leads to the default wording; a text that exists but is empty stays
    // empty.
    return GetEqualNom(nameId) >= 0 ? TexteCourant() : ResourceText(defaultId);
}

Chaine CTextes::SurUneLigne(const Chaine& texte) {
    std::string ligne;
    for (const char* c = texte.c_str(); *c != '\0'; ++c)
        if (*c != '\r')
            ligne += *c == '\n' || *c == '\t' ? ' ' : *c;
    Chaine mention(ligne.c_str());
    mention.TrimLeft(' ').TrimRight(' ');
    return mention;
}

Chaine CTextes::GetTexte(const void* key, int keyLength) {
    return GetEqual(0, key, keyLength) >= 0 ? TexteCourant() : Chaine();
}

int32_t CTextes::CreeTexte(uint32_t nameId, uint32_t defaultId) {
    InitBuffer();
    Rec().SetIdTexte(0);
    Rec().SetNomTexte(ResourceText(nameId).c_str());
    Chaine rtf = ResourceText(defaultId);
    rtf.SetRtfFromText(Chaine());
    // Stored without its terminator; writing it marks the value changed.
    SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
    // The identifier set to 0 above is read again after the insert, when the buffer holds the new
    // record's number.
    return Insert() >= 0 ? Rec().IdTexte() : 0;
}

// The members are set only for texts created here. For a text that already exists the member stays
// 0, and each call of its getter comes back here and searches again.
void CTextes::InitTextesDefaut() {
    if (GetEqualNom(ids::kTextePiedPiece) < 0)
        m_idTextePied = CreeTexte(ids::kTextePiedPiece, ids::kTextePiedDefaut);
    if (GetEqualNom(ids::kTexteAutoLiquidation) < 0)
        m_idTexteAutoLiquidation =
            CreeTexte(ids::kTexteAutoLiquidation, ids::kTexteAutoLiquidationDefaut);
}

int32_t CTextes::GetIdTextePied() {
    if (m_idTextePied == 0)
        InitTextesDefaut();
    return m_idTextePied;
}

int32_t CTextes::GetIdTexteAutoLiquidation() {
    if (m_idTexteAutoLiquidation == 0)
        InitTextesDefaut();
    return m_idTexteAutoLiquidation;
}

// Unlike GetIdTextePied, this also returns the identifier of a footer that was there before.
int32_t CTextes::GetNumTextePied() {
    if (GetEqualNom(ids::kTextePiedPiece) >= 0)
        return Rec().IdTexte();
    return CreeTexte(ids::kTextePiedPiece, ids::kTextePiedDefaut);
}

// The footer is found through the identifier in the company record, not by name, and the editor
// gets the rich text itself rather than its plain form.
int32_t CTextes::EditTextePied(CSociete& societe, IEditeurTexte& editeur) {
    const int32_t id = societe.Rec().IdTextePied();
    const bool found = GetEqual(0, &id, sizeof id) >= 0;
    const EBlobValue& value = GetBlob(0);
    Chaine text = found && value.GetSize() > 0 && value.GetData() != nullptr
                      ? Chaine(value.GetData(), int(value.GetSize()))
                      : Chaine();
    // Cancelling returns before the buffer is changed.
    if (!editeur.Edite(text))
        return -1;
    if (!found)
        InitBuffer();
    SetBlob(0, std::string_view(text.c_str(), size_t(text.GetLength())));
    // An updated text keeps its identifier, so the company record needs no change.
    if (found)
        return Update(-1);
    Rec().SetIdTexte(0);
    Rec().SetNomTexte(ResourceText(ids::kTextePiedPiece).c_str());
    int32_t pos = -1;
    // The new text and the company's reference to it succeed or fail together. If the company
    // cannot be written, `ok` is false and -1 is returned even though `pos` holds a valid
    // position.
    const bool ok = EnUneTransaction(*this, [&] {
        pos = Insert();
        return pos >= 0 && societe.SetIdTextePied(Rec().IdTexte());
    });
    return ok ? pos : -1;
}
