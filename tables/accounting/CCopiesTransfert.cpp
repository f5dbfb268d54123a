// Transfer copies and the accounting dossier's due dates.
#include "tables/accounting/CCopiesTransfert.h"

#include "tables/accounting/CHistoTransfertsCompta.h"

#include <cstring>

namespace {
// Keeps copies of what a transfer sent, as raw images filed under the history's current transfer,
// and reads the linked dossier's due dates. The Ajoute methods and MajEcriture return -1 without
// writing while the history does not record. To replace an entry's copy, ChercheEcriture finds its
// position and MajEcriture overwrites the image there.
constexpr int kDossierDesCopies = 1;
constexpr int kCopiesEnLecture = 254;
constexpr int kCompteLargeur = 16;
constexpr int kDebutRecherche = 63;
constexpr size_t kTexteImage = 182, kTexteRecherche = 54;

// The number is the whole search value, so the key passed must begin with the transfer number: key
// 0 for due dates, key 1 for entries.
void RangeTransfert(GDataTable& table, int key, int32_t transfert) {
    table.SetCurKey(key);
    table.SetKeyRange(key, &transfert, int(sizeof transfert), nullptr, 0);
}
} // namespace

CEcheance::CEcheance()
    : GDataTable(int(tx::rec::Echeance::kTable), nullptr, kDossierDesCopies, kCopiesEnLecture,
                 false) {}

void CEcheance::SetRangeCompte(std::string_view compte) {
    char key[kCompteLargeur] = {};
    // At most 15 characters are copied, so the last of the 16 key bytes stays zero; a 16-character
    // account loses its last one.
    std::memcpy(key, compte.data(), std::min(compte.size(), size_t(kCompteLargeur - 1)));
    SetCurKey(1);
    SetKeyRange(1, key, kCompteLargeur, nullptr, 0);
}

CEcheancesCompta::CEcheancesCompta() : GDataTable(int(tx::rec::EcheancesCompta::kTable)) {}

int32_t CEcheancesCompta::AjouteEcheance(const unsigned char* image,
                                         const CHistoTransfertsCompta& histo) {
    if (!histo.Enregistre())
        return -1;
    InitBuffer();
    Rec().SetNumTransfert(histo.IdentifiantCourant());
    std::memcpy(Rec().ImageEcheance(), image, kImage);
    return Insert();
}

void CEcheancesCompta::SetRangeTransfert(int32_t transfert) {
    RangeTransfert(*this, 0, transfert);
    SetOrder(false);
}

CEcrituresCompta::CEcrituresCompta() : GDataTable(int(tx::rec::EcrituresCompta::kTable)) {}

int32_t CEcrituresCompta::AjouteEcriture(const unsigned char* image,
                                         const CHistoTransfertsCompta& histo) {
    if (!histo.Enregistre())
        return -1;
    InitBuffer();
    Rec().SetNumEcriture(0);
    Rec().SetNumTransfert(histo.IdentifiantCourant());
    std::memcpy(Rec().ImageEcriture(), image, kImage);
    return Insert();
}

int32_t CEcrituresCompta::MajEcriture(int32_t pos, const unsigned char* image,
                                      const CHistoTransfertsCompta& histo) {
    if (!histo.Enregistre())
        return -1;
    const int32_t found = RePos(pos, false);
    if (found < 0)
        return -1;
    // Only the image changes: the transfer number stays that of the record RePos has just read,
    // and the update goes to the position it returned.
    std::memcpy(Rec().ImageEcriture(), image, kImage);
    return EDataTable::Update(found);
}

void CEcrituresCompta::SetRangeTransfert(int32_t transfert) {
    RangeTransfert(*this, 1, transfert);
}

int32_t CEcrituresCompta::ChercheEcriture(const CHistoTransfertsCompta& histo,
                                          const unsigned char* recherche) {
    // 67 bytes: the transfer number (4), then the first 63 bytes of the search image.
    unsigned char key[sizeof(int32_t) + kDebutRecherche];
    const int32_t transfert = histo.IdentifiantCourant();
    std::memcpy(key, &transfert, sizeof transfert);
    std::memcpy(key + sizeof transfert, recherche, kDebutRecherche);
    SetCurKey(2);
    SetKeyRange(2, key, int(sizeof key), nullptr, 0);
    // 252 - 182 leaves 70 bytes of text. It may fill them with no closing zero, hence strnlen. The
    // search image must therefore be readable up to a zero or up to byte 124 (54 + 70).
    const size_t width = kImage - kTexteImage;
    const char* wanted = reinterpret_cast<const char*>(recherche) + kTexteRecherche;
    const std::string_view text(wanted, strnlen(wanted, width));
    // Several entries can share the 67 key bytes, so the text decides and the first equal one
    // wins; an empty text matches only an empty one.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        const char* own = reinterpret_cast<const char*>(Rec().ImageEcriture()) + kTexteImage;
        if (std::string_view(own, strnlen(own, width)) == text)
            return pos;
    }
    return -1;
}
