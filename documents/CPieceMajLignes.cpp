// The lines of a document brought in step with its header after a change (currency, customer,
// representative, second date, VAT rates): priced again from their items, converted, graded,
// their amounts and subtotals recomputed. One transaction: a failed rewrite leaves every line
// as it was.
#include "documents/CPiece.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/ItemReads.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDevises.h"

#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// Till lines in a receipt whose prices are entered including tax: the gross price including
// tax of the line's price list's VAT code is scaled by that rate. True when the line changed.
bool TicketPrixTTC(CLigne& lignes, CArticle& items, const Piece& piece) {
    Ligne line = lignes.Rec();
    if (piece.TypePiece() != kTicket || piece.TicketAvecTVA() == 0 ||
        line.TypeLigne() != CLigne::kArticle || line.TarifCaisse() > 4 ||
        !LireArticle(items, line.CodeArticle()))
        return false;
    const int code = items.Rec().CodeTVA(line.TarifCaisse());
    if (code >= 10 || piece.TauxTVA(code) == 0.0)
        return false;
    line.SetPrixUnitaireTTC(line.PrixUnitaireTTC() * (1.0 + piece.TauxTVA(code) / 100.0));
    return true;
}

} // namespace

// The subtotal line in the buffer of the lines receives what the lines since the previous one
// added up; the accumulator starts again.
void CPiece::RemplitSousTotal(CLigne& sousTotal) {
    CLigne& lignes = *m_lignes;
    sousTotal.Rec().SetCumulQuantites(lignes.Rec().CumulQuantites());
    sousTotal.Rec().SetCumulQuantitesBase(lignes.Rec().CumulQuantitesBase());
    lignes.CopierSousTotal(sousTotal.GetBuffer());
    InitSousTotal(sousTotal);
}

// Prices of the item line in the buffer from its item (`items` positioned on it) by `flags`;
// `ancienneDevise` is the line's currency before it took the document's.
void CPiece::ReprixLigne(CArticle& items, int flags, const std::string& ancienneDevise) {
    CLigne& lignes = *m_lignes;
    const Piece piece = Rec();
    Ligne line = lignes.Rec();
    bool fromItem = (flags & kMajReprise) != 0;
    if (flags & kMajDevise) {
        CDevises devises;
        const double taux = devises.GetTauxConversion(
            Chaine(ancienneDevise.c_str()), Chaine(std::string(piece.CodeDevise()).c_str()),
            piece.DatePiece(), false);
        lignes.ResetCalcul();
        fromItem = lignes.Calcul().ControlerPrixDevise(items, true, taux, ListeDePrix(piece, line));
    }
    items.CalcPrixDevise(piece.TauxDevise());
    if (!(flags & kMajGrilles)) {
        lignes.RepriseArticle(items, fromItem, (flags & kMajCodes) != 0);
        return;
    }
    const bool avaitGrille = !line.CodeGrille().empty();
    const bool donne = (!piece.CodeGrille().empty() || avaitGrille) && lignes.RepriseGrille(items);
    if ((avaitGrille && !donne) || (fromItem && line.CodeGrille().empty()))
        lignes.RepriseArticle(items, fromItem, true);
}

bool CPiece::MajLignes(int flags) {
    return MajLignesAvec(
        [&](CArticle& items, const std::string& ancienneDevise) {
            Ligne line = m_lignes->Rec();
            if (flags & kMajDateSeconde) {
                line.SetDateLivraison(Rec().DateSeconde());
                return Parcours::kSeule;
            }
            if (flags & kMajRepresentant) {
                line.SetCodeRepresentant(Rec().CodeRepresentant());
                return Parcours::kSeule;
            }
            if (!(flags & kMajSansPrix))
                ReprixLigne(items, flags, ancienneDevise);
            return Parcours::kMontants;
        },
        flags);
}

bool CPiece::MajCodesTVALignes() {
    return MajLignesAvec(
        [&](CArticle& items, const std::string&) {
            m_lignes->Rec().SetCodeTVA(items.Rec().TVAAchat());
            return Parcours::kMontants;
        },
        0);
}

bool CPiece::MajTVALignes() {
    return IsVente(Rec().TypePiece()) ? MajLignes(kMajCodes) : MajCodesTVALignes();
}

bool CPiece::MajLignesAvec(const std::function<Parcours(CArticle&, const std::string&)>& ligne,
                           int flags) {
    SetKeyRangeLignes(false);
    CLigne& lignes = *m_lignes;
    lignes.SetReadLinks(false);
    lignes.SetWriteDescriptions(false);
    m_lignesComp->SetReadLinks(false);
    const Piece piece = Rec();
    CLigne sousTotal;
    InitSousTotal(sousTotal);
    CArticle items;
    double tva[10], tpf[10];
    HeaderRates(GetBuffer(), tva, tpf);
    const bool seule = (flags & (kMajDateSeconde | kMajRepresentant)) != 0;
    bool rewritten = false;
    TableTransaction transaction(*this);
    bool ok = transaction.Started();
    for (int32_t pos = ok ? lignes.GetFirst() : -1; ok && pos >= 0; pos = lignes.GetNext()) {
        Ligne line = lignes.Rec();
        bool ecrit = false;
        if (line.TypeCaisse() != 0) {
            ecrit = (flags & kMajTicketTTC) != 0 && TicketPrixTTC(lignes, items, piece);
        } else if (line.TypeLigne() == CLigne::kArticle) {
            line.SetPrixTTC(piece.ModeTTC());
            const std::string ancienneDevise(line.CodeDevise());
            line.SetCodeDevise(piece.CodeDevise());
            const bool lu = LireArticle(items, line.CodeArticle());
            // A line whose item is gone keeps its prices and amounts.
            if (seule || lu) {
                const std::vector<unsigned char> avant(lignes.GetBuffer(),
                                                       lignes.GetBuffer() + lignes.GetSizeBuffer());
                if (ligne(items, ancienneDevise) == Parcours::kMontants) {
                    lignes.CalcMontants(tva, tpf, 0.0, false);
                    sousTotal.CumulSousTotal(lignes.GetBuffer(), true);
                    ok = lignes.Update() >= 0 && MajComposantsLigne(avant.data());
                    rewritten = rewritten || ok;
                    continue;
                }
                ecrit = true;
            }
        } else if (line.TypeLigne() == CLigne::kSousTotal && !seule) {
            RemplitSousTotal(sousTotal);
            ecrit = true;
        }
        if (ecrit) {
            ok = lignes.Update() >= 0;
            rewritten = rewritten || ok;
        }
    }
    ok = transaction.Finish(ok);
    lignes.SetReadLinks(true);
    lignes.SetWriteDescriptions(true);
    m_lignesComp->SetReadLinks(true);
    return ok && rewritten;
}

// The component lines of the line in the buffer, if it has any, follow it (`avant`: the line
// before it changed).
bool CPiece::MajComposantsLigne(const unsigned char* avant) {
    CLigne& lignes = *m_lignes;
    if (m_lignesComp->GetFirstForLigne(lignes.GetBuffer()) < 0)
        return true;
    return m_lignesComp->GenererComposants(lignes.GetBuffer(), avant, GetBuffer(), true, true);
}
