// The refusal to delete a code that documents still use.
#include "tables/company/PiecesUtilisatrices.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"

using tx::core::ResourceText;

bool AucunePieceUtilisatrice(IPiecesUtilisatrices& pieces, int key,
                             std::initializer_list<int> kinds, const Chaine& code, CWnd* parent,
                             bool showMessage, uint32_t mainText, uint32_t contentFormat) {
    Chaine titre;
    for (int kind : kinds) {
        if (!pieces.PremierePiece(key, kind, code, titre))
            continue;
        if (parent != nullptr && showMessage) {
            const Chaine content =
                Chaine().Format(ResourceText(contentFormat).c_str(), titre.c_str());
            TaskMessageBox(parent, ResourceText(mainText), kTaskOk, &content, TaskIcon::Error, 0);
        }
        return false;
    }
    return true;
}
