// The command "&Saisie de l'inventaire": the kind of inventory (complete or rotating, the last
// choice proposed), then, under the dossier's inventory lock and unless an open inventory is
// to be entered instead, the wizard and the preparation, and the inventory opened for the
// count. The wizard starts again as a rotating inventory when the preparation asks for it.
#pragma once

#include "platform/os/RegKey.h"
#include "tables/company/PieceKey.h"

#include <memory>
#include <string>

class CPiece;
class MarkerFile;

namespace tx::stock {

// What the command needs from the application.
class InventaireHost {
public:
    virtual ~InventaireHost() = default;
    virtual bool CheckPrerequisites() = 0;
    // The dossier's inventory lock, held while the object lives; null when another station
    // holds it.
    virtual std::unique_ptr<MarkerFile> VerrouInventaire() = 0;
    // The inventory document of `key` in the stock window.
    virtual void OuvreInventaire(const sPieceKey& key) = 0;
};

// The values kept under the settings key "Inventaire".
inline constexpr const char* kTournantInventaire = "Tournant";
inline constexpr const char* kStockReelInventaire = "Stock R\xE9"
                                                    "el";
inline constexpr const char* kNouvelInventaire = "New Inv";
ERegValue ValeurInventaire(const char* nom);

// The warehouse's last inventory document, read into `piece`; false when there is none.
bool LitInventaireOuvert(const std::string& depot, CPiece& piece);
sPieceKey CleDe(const CPiece& piece);

// Asks whether to go on preparing the inventory `piece` (not validated) or enter it: the
// answer (Yes, No or Cancel).
int DemandeContinuerInventaire(CPiece& piece);

void OnSaisieInventaire(InventaireHost& host);
void LanceAssistantInventaire(InventaireHost& host, bool tournant);

} // namespace tx::stock
