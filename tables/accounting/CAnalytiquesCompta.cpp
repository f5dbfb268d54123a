// Analytic lines of accounting transfers.
#include "tables/accounting/CAnalytiquesCompta.h"

#include "tables/accounting/CHistoTransfertsCompta.h"

#include <cstring>

namespace {
using tx::rec::AnalytiquesCompta;
// Stores analytic lines under the identifier of the current transfer of the history object passed
// in. Ajoute and MajAnalytique write only while that history records; SetRangeHisto selects by
// transfer on key 0, FindAnalytique by transfer and search block on key 1. The position
// FindAnalytique returns can be given to MajAnalytique.
constexpr int kKeyHisto = 0, kKeyLigne = 1;

} // namespace

CAnalytiquesCompta::CAnalytiquesCompta() : GDataTable(int(AnalytiquesCompta::kTable)) {}

int32_t CAnalytiquesCompta::Ajoute(const unsigned char* ligne,
                                   const CHistoTransfertsCompta& histo) {
    if (!histo.Enregistre())
        return -1;
    auto r = Rec();
    r.SetIdHistoTransfert(histo.IdentifiantCourant());
    std::memcpy(r.LigneAnalytique(), ligne, AnalytiquesCompta::kLigneAnalytiqueWidth);
    return Insert();
}

void CAnalytiquesCompta::SetRangeHisto(int32_t identifiant) {
    SetCurKey(kKeyHisto);
    SetKeyRange(kKeyHisto, &identifiant, int(sizeof identifiant), nullptr, 0);
    SetOrder(false);
}

int32_t CAnalytiquesCompta::FindAnalytique(const CHistoTransfertsCompta& histo,
                                           const unsigned char* recherche) {
    // 22 bytes: 4 of identifier, then 18 of search block. With the identifier first, another
    // transfer's line cannot match.
    unsigned char key[sizeof(int32_t) + kBlocRecherche];
    const int32_t id = histo.IdentifiantCourant();
    std::memcpy(key, &id, sizeof id);
    std::memcpy(key + sizeof id, recherche, kBlocRecherche);
    SetCurKey(kKeyLigne);
    if (!SetKeyRange(kKeyLigne, key, int(sizeof key), nullptr, 0))
        return -1;
    return GetFirst();
}

int32_t CAnalytiquesCompta::MajAnalytique(int32_t pos, const unsigned char* ligne,
                                          const CHistoTransfertsCompta& histo) {
    if (!histo.Enregistre() || pos == -1 || RePos(pos) < 0)
        return -1;
    // RePos has to come first: it brings the stored record into the buffer, whose bytes past the
    // 128 copied are then written back unchanged.
    std::memcpy(Rec().LigneAnalytique(), ligne, kLigneEchangee);
    return EDataTable::Update(pos);
}
