// Whether commercial documents still name a code (a currency, a shipping cost, ...): the
// document layer answers, and a table refuses to delete a code still in use.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <initializer_list>

class CWnd;

class IPiecesUtilisatrices {
public:
    virtual ~IPiecesUtilisatrices() = default;
    // The title of the first document of `kind` found on document key `key` with `code`
    // after the kind byte; false when there is none.
    virtual bool PremierePiece(int key, int kind, const Chaine& code, Chaine& titre) = 0;
};

// The answer of the dossier's own documents: the first document of the kind whose key `key`
// holds the code, and its title.
IPiecesUtilisatrices& PiecesDuDossier();

// True when no document of the kinds (searched in this order) uses the code; otherwise shows,
// with a parent and the message flag, `mainText` over `contentFormat` filled with the first
// document's title, and answers false.
bool AucunePieceUtilisatrice(IPiecesUtilisatrices& pieces, int key,
                             std::initializer_list<int> kinds, const Chaine& code, CWnd* parent,
                             bool showMessage, uint32_t mainText, uint32_t contentFormat);
