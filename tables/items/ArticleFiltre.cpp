// Which items a walk sees: the attached range bounds and the engine's filter kinds; and the
// values of one range among a master item's variants.
#include "tables/items/CArticle.h"

#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Both bounds are included and an empty one is open: from "B" to "D" lets "B" and "D" through but
// not "DA". An empty value lies below any low bound that is set. Taking the arrays by reference
// keeps their size for Borne.
template <size_t N>
bool Dehors(std::string_view value, const char (&low)[N], const char (&high)[N]) {
    std::string_view lo = Borne(low), hi = Borne(high);
    return (!lo.empty() && CompareSansCasse(value, lo) < 0) ||
           (!hi.empty() && CompareSansCasse(value, hi) > 0);
}

} // namespace

// An item has to pass the attached bounds, if there are any, and then the engine's filter kind.
bool CArticle::IsInFilter() {
    tx::rec::Article a = Rec();
    if (const sFiltreArticle* f = sFiltre) {
        // An empty master sorts before every upper bound and would pass the range test, so items
        // without a master are refused here when one is required.
        if (bMasterObligatoire && !Borne(f->ArtMasterA).empty() && a.CodeArtMaster().empty())
            return false;
        if (Dehors(a.CodeArtMaster(), f->ArtMasterDe, f->ArtMasterA) ||
            Dehors(a.Gamme1(), f->Gamme1De, f->Gamme1A) ||
            Dehors(a.Gamme2(), f->Gamme2De, f->Gamme2A) ||
            Dehors(a.Gamme3(), f->Gamme3De, f->Gamme3A) ||
            Dehors(a.CodeCollection(), f->CollectionDe, f->CollectionA) ||
            Dehors(a.TexteFam3(), f->Texte354De, f->Texte354A))
            return false;
        // -1 stands for any status.
        if (f->Statut != -1 && a.Statut() != f->Statut)
            return false;
        if (Dehors(a.Code(), f->CodeDe, f->CodeA) ||
            Dehors(a.Designation(), f->DesignationDe, f->DesignationA) ||
            Dehors(a.CodeFam(), f->FamilleDe, f->FamilleA))
            return false;
    }
    const char* v = static_cast<const char*>(GetFilterValue());
    // Without a value there is no code to exclude, so every item passes this test.
    auto autreCode = [&] { return v == nullptr || a.Code() != std::string_view(v); };
    switch (GetFilterKind()) {
    case 1:
        return v != nullptr && a.TypeArticle() == static_cast<uint8_t>(v[0]);
    case 2:
        return autreCode();
    case 3:
        return a.bActif() != 0;
    case 4:
        return a.TypeArticle() == 0 && autreCode();
    case 5:
        return a.TypeArticle() != 2 && a.TypeArticle() != 3 && !IsNonStocke(false);
    case 6:
        return a.Statut() != 0;
    case 8:
        return a.TypeArticle() == 1;
    // A kind with no case here adds no restriction; the bounds above have still been applied.
    default:
        return true;
    }
}

// Walks with its own CArticle, so the caller's current record and range do not move. The callback
// returns false to end the walk; variants that miss a chosen value are passed over without
// reaching it.
void CArticle::ParcoursVariantes(std::string_view master, const std::string choisies[3],
                                 const std::function<bool(const tx::rec::Article&)>& variante) {
    CArticle variantes;
    variantes.bSuspendCalc = true;
    SetRangeCode(variantes, 8, master, 8);
    for (int32_t pos = variantes.GetFirst(); pos >= 0; pos = variantes.GetNext()) {
        const tx::rec::Article a = variantes.Rec();
        // These views point into the walk's buffer, which the next record overwrites; a callback
        // has to copy what it keeps.
        const std::string_view gammes[3] = {a.Gamme1(), a.Gamme2(), a.Gamme3()};
        bool retenue = true;
        // An empty choice accepts any value of that range.
        for (int i = 0; i < 3; ++i)
            retenue = retenue && (choisies[i].empty() || gammes[i] == choisies[i]);
        if (retenue && !variante(a))
            return;
    }
}

// gamme counts from 1, and a number outside 1 to 3 gives an empty list.
std::vector<std::string> CArticle::ListeValeursGamme(std::string_view master,
                                                     const std::string choisies[3], int gamme) {
    std::vector<std::string> valeurs;
    if (gamme < 1 || gamme > 3)
        return valeurs;
    ParcoursVariantes(master, choisies, [&](const tx::rec::Article& a) {
        const std::string_view valeur = gamme == 1   ? a.Gamme1()
                                        : gamme == 2 ? a.Gamme2()
                                                     : a.Gamme3();
        // One search gives both the duplicate test and the place that keeps the list sorted: with
        // "L" and "S" present, "M" goes before "S" and a second "M" is dropped.
        auto it = std::lower_bound(valeurs.begin(), valeurs.end(), valeur);
        if (!valeur.empty() && (it == valeurs.end() || *it != valeur))
            valeurs.insert(it, std::string(valeur));
        return true;
    });
    return valeurs;
}

std::string CArticle::CodeVariante(std::string_view master, const std::string valeurs[3]) {
    std::string code;
    // The walk takes an empty value as no restriction, so for "M" alone a variant "M" and "RED"
    // also arrives here; the exact comparison refuses it. With no match the code stays empty.
    ParcoursVariantes(master, valeurs, [&](const tx::rec::Article& a) {
        // Every range of the variant is one of the values (a range it has not stays empty).
        if (a.Gamme1() != valeurs[0] || a.Gamme2() != valeurs[1] || a.Gamme3() != valeurs[2])
            return true;
        code = a.Code();
        return false;
    });
    return code;
}
