// Payment and due-date links.
#include "tables/CEchLink.h"

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "tables/PartyKeys.h"

#include <cstring>

using tx::rec::EchLink;

// Finds, inserts and deletes the links between payments and due dates. Remplit writes what
// identifies a link into this object's buffer; GetEqualLien cuts its search key from there, and
// InsertLien adds the amounts before writing the record. DeleteLiensPiece builds its own key and
// works through index 1. As the buffer is shared, filling it for a search or an insertion replaces
// the link that was current.
CEchLink::CEchLink() : GDataTable(kTable) {}

void CEchLink::Remplit(uint8_t cote, const unsigned char* paiement,
                       const unsigned char* echeance) {
    // The buffer is reset first because the amounts are not set here: a previous link's values
    // must not pass into the new one.
    InitBuffer();
    const tx::rec::Paiement p(const_cast<unsigned char*>(paiement));
    const tx::rec::GEcheance e(const_cast<unsigned char*>(echeance));
    EchLink r = Rec();
    r.SetTypeTiers(cote);
    r.SetCodeTiers(p.CodeTiers());
    r.SetNumPaiement(p.NumPaiement());
    r.SetOrdre(p.Ordre());
    r.SetNumEcheance(e.NumEcheance());
    r.SetOrdreEcheance(e.Ordre());
    std::memcpy(GetBuffer() + EchLink::kPrefixePieceOffset, echeance + tx::rec::GEcheance::kPrefixeOffset,
                EchLink::kPrefixePieceWidth);
    r.SetNumPiece(e.Numero());
}

bool CEchLink::GetEqualLien(uint8_t cote, const unsigned char* paiement,
                            const unsigned char* echeance) {
    Remplit(cote, paiement, echeance);
    // Key 0 takes the first 36 bytes of the record and the 8 bytes that start at the document
    // prefix, 44 in all. Remplit must have filled both parts.
    std::vector<unsigned char> cle(GetBuffer(), GetBuffer() + 36);
    cle.insert(cle.end(), GetBuffer() + EchLink::kPrefixePieceOffset,
               GetBuffer() + EchLink::kPrefixePieceOffset + 8);
    return GetEqual(0, cle.data(), int(cle.size())) >= 0;
}

int32_t CEchLink::InsertLien(uint8_t cote, const unsigned char* paiement,
                             const unsigned char* echeance, bool montantsPaiement) {
    Remplit(cote, paiement, echeance);
    EchLink r = Rec();
    if (montantsPaiement) {
        const tx::rec::Paiement p(const_cast<unsigned char*>(paiement));
        r.SetMontant(p.Montant());
        r.SetMontantDevise(p.MontantDevise());
    } else {
        const tx::rec::GEcheance e(const_cast<unsigned char*>(echeance));
        r.SetMontant(e.Regle());
        r.SetMontantDevise(e.RegleDevise());
    }
    return Insert();
}

bool CEchLink::DeleteLiensPiece(uint8_t cote, std::string_view codeTiers, const char* prefixe,
                                int32_t numero) {
    // The key for index 1 has the side in byte 0, the party code from byte 1, the prefix in bytes
    // 12 to 15 and the number in bytes 16 to 19. `prefixe` must give 4 readable bytes.
    unsigned char cle[20] = {cote};
    const auto code = tx::parties::CodeKey(codeTiers);
    std::memcpy(cle + 1, code.data(), code.size());
    std::memcpy(cle + 12, prefixe, 4);
    std::memcpy(cle + 16, &numero, 4);
    SetCurKey(1);
    SetKeyRange(1, cle, sizeof cle, nullptr, 0);
    EDeleteGuard guard(this);
    // Each deletion removes the first link of the range, so the loop asks for the first again
    // until none is left. A failed deletion has to end it, or the same link would come back
    // forever.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetFirst())
        if (!DeleteOne(pos))
            return false;
    return true;
}
