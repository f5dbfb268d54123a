// Shipping costs.
#include "tables/reference/CFraisPort.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {

// The documents' key that begins with the kind and the shipping-cost code.
constexpr int kCleFraisPortPiece = 7;
// The company record holds its VAT entries 73 bytes apart, rate first.
constexpr uint32_t kBlocTva = 73;

// Each bracket mode pairs a basis with a unit: 1 and 4 use amount brackets, 3 and 5 weight
// brackets, and the result is a fixed amount for 1 and 3, a percentage for 4 and 5. Mode 0 and
// values above 5 all get the plain percentage label, so a new mode needs its own case here.
Chaine LibelleMode(int mode) {
    auto joined = [](uint32_t a, uint32_t b) { return ResourceText(a) + " " + ResourceText(b); };
    switch (mode) {
    case 1:
        return joined(ids::kPaliersHT, ids::kEnMontantFixe);
    case 2:
        return ResourceText(ids::kASaisir);
    case 3:
        return joined(ids::kPaliersPoids, ids::kEnMontantFixe);
    case 4:
        return joined(ids::kPaliersHT, ids::kEnPourcentageHT);
    case 5:
        return joined(ids::kPaliersPoids, ids::kEnPourcentageHT);
    default:
        return ResourceText(ids::kPourcentageTotalHT);
    }
}

} // namespace

CFraisPort::CFraisPort() : GDataTable(kTable) {}

int32_t CFraisPort::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

void CFraisPort::InitBuffer() {
    GDataTable::InitBuffer();
    // With no company loaded the record keeps what the base class put there, and no account or
    // weight unit is proposed.
    const CSociete* societe = AppTables::Get().societe;
    if (societe == nullptr)
        return;
    const std::string_view first = societe->Rec().CompteDivers1();
    const std::string_view second = societe->Rec().CompteDivers2();
    tx::rec::FraisPort r = Rec();
    // The three account pairs all start from the same two company accounts.
    r.SetCompte1A(first);
    r.SetCompte1B(second);
    r.SetCompte2A(first);
    r.SetCompte2B(second);
    r.SetCompte3A(first);
    r.SetCompte3B(second);
    r.SetUnitePoids(societe->Rec().UnitePoids());
}

void CFraisPort::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::FraisPort r = Rec();
    r.SetLibelleMode(LibelleMode(r.Mode()).c_str());
    // The code indexes the company's VAT entries below, so it is brought into 0 to 9 first; a code
    // of 12, for instance, becomes 0 in the record itself as well as in the lookup.
    if (r.CodeTVA() > 9)
        r.SetCodeTVA(0);
    double taux = 0;
    // The rate of code 3 lies 3 x 73 = 219 bytes after that of code 0. With entries 73 bytes apart
    // a double is not always aligned, hence the byte copy. Without a company the rate stays 0.
    if (const CSociete* societe = AppTables::Get().societe)
        std::memcpy(&taux,
                    societe->GetBuffer() + tx::rec::Societe::kTauxTva0Offset +
                        kBlocTva * r.CodeTVA(),
                    sizeof taux);
    r.SetTauxTVA(taux);
}

// The refusal message is always requested here, and the reason argument is left untouched, so a
// caller finds no text in it.
bool CFraisPort::CanDeleteRecord(CWnd* parent, Chaine*) {
    return IsSupprimable(parent, true, PiecesDuDossier());
}

bool CFraisPort::IsSupprimable(CWnd* parent, bool showMessage, IPiecesUtilisatrices& pieces) {
    // Only the document kinds in this list are handed to the search; another kind that carries a
    // shipping-cost code would have to be added for its documents to block the deletion.
    return AucunePieceUtilisatrice(
        pieces, kCleFraisPortPiece, {20, 21, 22, 23, 10, 11, 12}, TexteChamp(Rec().Code()), parent,
        showMessage, ids::kSuppressionImpossibleExclamation, ids::kFraisPortRattachePieces);
}
