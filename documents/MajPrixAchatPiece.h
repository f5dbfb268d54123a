// The items' purchase prices following a saved goods reception or supplier invoice: whether any
// item line carries a purchase price or an approach cost other than its item's, and the update
// itself, which fills each item's new prices (purchase price, selling prices recomputed with the
// coefficients, the line's date as the date they apply from) rather than its current prices,
// and can set the purchase price of each item's main supplier.
#pragma once

#include <cstdint>

class CArticle;
class CLigne;
class CPiece;

class MajPrixAchatPiece {
public:
    // `piece` holds the saved document (its record read); its lines are walked in order.
    explicit MajPrixAchatPiece(CPiece& piece) : m_piece(piece) {}

    bool IsMiseAJourNecessaire();
    // The items updated (those whose write failed are not counted).
    int32_t Applique(bool articles, bool fournisseurPrincipal);

private:
    // The line's purchase price in the dossier's currency: its net price after the line's
    // discounts (its unit price when it has none), less the approach costs when the line is
    // entered including tax.
    double PrixAchatLigne(const CLigne& ligne) const;
    double Convertit(double montant) const;
    bool MajArticle(CArticle& articles, CLigne& ligne);
    void MajFournisseurPrincipal(const CLigne& ligne);

    CPiece& m_piece;
};
