// The entry windows' host: the one the application installs, else plain defaults.
#include "entry/EntryHost.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"

namespace tx::entry {

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;

// Borrowed, not owned: an installed host must outlive its use here or be replaced first. Null
// selects the defaults.
EntryHost* theHost = nullptr;
} // namespace

// The conditional chooses which member is assigned, so the last kind used on the other side, sales
// or purchases, is kept.
void EntryHost::SetCurrentKind(uint8_t kind) {
    (IsCoteFournisseur(kind) ? m_purchaseKind : m_salesKind) = kind;
    m_currentKind = kind;
}

int EntryHost::TrackPopupMenu(CMenu* menu, unsigned flags, int x, int y, CWnd* owner) {
    return menu->TrackPopupMenu(flags, x, y, owner);
}

void SetEntryHost(EntryHost* host) {
    theHost = host;
}

// The default host is built at the first call and lasts until the program ends. Installing null
// brings it back.
EntryHost& Host() {
    static EntryHost defaults;
    return theHost != nullptr ? *theHost : defaults;
}

// A kind not listed gives 0, so 0 must be read as no right number for that kind, not as a right.
int RightOfKind(int kind) {
    switch (kind) {
    case kCommandeFournisseur:
        return 131;
    case kReception:
        return 135;
    case kFactureFournisseur:
        return 141;
    case kDevis:
        return 106;
    case kCommandeClient:
        return 112;
    case kBonLivraison:
        return 118;
    case kFacture:
        return 123;
    default:
        return 0;
    }
}

// Each table is indexed by the distance from its first kind, so its order must follow the values
// of the kinds. For example, kFactureAcompte + 1 takes kSales[1], the title kTitreDevis. The seven
// sales titles accept distances 0 to 6, the five purchase titles 0 to 4, and a kind outside both
// ranges gets an empty title.
Chaine KindTitle(int kind) {
    static constexpr uint32_t kSales[] = {ids::kTitreFactureAcompte, ids::kTitreDevis,
                                          ids::kTitreCommandeClient, ids::kTitreBonLivraison,
                                          ids::kTitreFacture,        ids::kTitreAvoir,
                                          ids::kTitreTicket};
    static constexpr uint32_t kPurchases[] = {ids::kTitreInventaire, ids::kTitreCommandeFournisseur,
                                              ids::kTitreReception, ids::kTitreFactureFournisseur,
                                              ids::kTitreAvoirFournisseur};
    if (kind >= kFactureAcompte && kind < kFactureAcompte + int(std::size(kSales)))
        return tx::core::ResourceText(kSales[kind - kFactureAcompte]);
    if (kind >= kInventaire && kind < kInventaire + int(std::size(kPurchases)))
        return tx::core::ResourceText(kPurchases[kind - kInventaire]);
    return Chaine();
}

Chaine KindPlural(int kind) {
    // The context may have no name for the kind, hence the null test.
    const Chaine* name = DocumentContext::Get().KindName(kind);
    return name != nullptr ? *name : Chaine();
}

} // namespace tx::entry
