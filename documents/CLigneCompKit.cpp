// Components filled from their items and the kit definition: initial prices by document side,
// and the generation that creates the components of a kit line or rescales and reprices them
// after the line changed.
#include "documents/CLigneComp.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/ItemReads.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"

#include <cstring>

#include <cmath>
#include <vector>

using tx::documents::LireArticle;
using tx::documents::LireArticleFournisseur;
using tx::documents::Prec;
using tx::documents::RegimeAvecTVA;
using tx::documents::Rounded;
using tx::documents::TaxesPermises;
using tx::documents::VueEntete;
using tx::rec::Article;
using tx::rec::Composant;
using tx::rec::Ligne;
using tx::rec::LigneComp;
using tx::rec::Piece;

namespace {
constexpr int kCodeLength = 17;

// The document's own price list (components of till receipts too); beyond the fifth, the first.
int ListeDocument(const Piece& document) {
    return document.CategoriePrix() <= 4 ? document.CategoriePrix() : 0;
}

// The definition entry of `component` in kit `kit` (key 1: component, then kit).
bool ReadDefinition(CComposant& definition, std::string_view component, std::string_view kit) {
    // Each code is padded to its fixed width, so the 34 bytes compared must match on both the
    // component and the kit.
    const std::string key = KeyText(component, kCodeLength) + KeyText(kit, kCodeLength);
    return definition.GetEqual(1, key.data(), 2 * kCodeLength) >= 0;
}
} // namespace

// Reads the currency and tax codes already in the buffer, so these must be set before the call.
// With `fromItem` false only the final rounding applies. In a foreign currency, a purchase
// document gives prices of 0, while a sale leaves the prices already there.
void CLigneComp::InitPrix(const unsigned char* document, const unsigned char* item, bool fromItem) {
    LigneComp c = Rec();
    const Piece piece = VueEntete(document);
    const Article a(const_cast<unsigned char*>(item));
    if (fromItem && !tx::documents::IsVente(int8_t(piece.TypePiece()))) {
        c.SetPrixUnitaireHT(0);
        c.SetPrixUnitaireTTC(0);
        if (!IsDevise()) {
            CArtFourn supplierItems;
            if (LireArticleFournisseur(supplierItems, a.Code(), piece.CodeTiers())) {
                const double ht = supplierItems.Rec().PxAchatFourn();
                const int code = a.TVAAchat() <= 9 ? a.TVAAchat() : 0;
                c.SetPrixUnitaireHT(ht);
                c.SetPrixUnitaireTTC(ht * (1.0 + ArticleSociete::Get().tauxTva[code] / 100.0));
            }
            // Still 0 here means that the supplier has no entry for the item or gives no price, so
            // the item's own purchase price is used.
            if (c.PrixUnitaireHT() == 0) {
                c.SetPrixUnitaireHT(a.PxAchat());
                c.SetPrixUnitaireTTC(c.CodeTVA() != 0 ? a.PxAchatTTC() : a.PxAchat());
            }
        }
    } else if (fromItem && !IsDevise()) {
        const int liste = ListeDocument(piece);
        c.SetPrixRevient(a.PUMP());
        c.SetPrixUnitaireHT(a.PxVenteHT(liste));
        c.SetPrixUnitaireTTC(c.CodeTVA() != 0 || c.CodeTPF() != 0 ? a.PxVenteTTC(liste)
                                                                  : a.PxVenteHT(liste));
    }
    // Only the price on the entry side is rounded; the other one keeps its decimals.
    if (SaisieTTC())
        c.SetPrixUnitaireTTC(Rounded(c.PrixUnitaireTTC(), Prec().prix));
    else
        c.SetPrixUnitaireHT(Rounded(c.PrixUnitaireHT(), Prec().prix));
}

// Fills the record in dependency order: tax codes, document fields and currency come before
// InitPrix, which reads them, and the quantity comes before CalcRemise, which multiplies by it.
void CLigneComp::InitFromArticle(CArticle& items, const unsigned char* document) {
    LigneComp c = Rec();
    const Piece piece = VueEntete(document);
    const Article a = items.Rec();
    c.SetPoidsNetUnitaire(a.PoidsNet());
    c.SetUnitePoids(a.UnitePoids());
    // Both codes start at 0 because the branches below set them only when the document's tax
    // regime allows it and the item's code is at most 9.
    c.SetCodeTVA(0);
    c.SetCodeTPF(0);
    items.CalcPrixDevise(piece.TauxDevise());
    if (!piece.CodeDepot().empty())
        c.SetCodeDepot(piece.CodeDepot());
    if (tx::documents::IsVente(int8_t(piece.TypePiece()))) {
        if (TaxesPermises(piece) && a.CodeTVA(0) <= 9)
            c.SetCodeTVA(a.CodeTVA(0));
        if ((piece.RegimeTVA() == 0 || DocumentContext::Get().tpfHorsRegime) && a.CodeTPF() <= 9)
            c.SetCodeTPF(a.CodeTPF());
    } else if (RegimeAvecTVA(piece) && a.TVAAchat() <= 9) {
        c.SetCodeTVA(a.TVAAchat());
    }
    c.SetTypePiece(piece.TypePiece());
    c.SetPrefixe(piece.Prefixe());
    c.SetNumero(piece.Numero());
    c.SetDateLivraison(piece.DateSeconde());
    c.SetCodeDevise(piece.CodeDevise());
    c.SetDateLigne(piece.DatePiece());
    InitPrix(document, items.GetBuffer(), true);
    c.SetQuantite(a.QuantiteDefaut() != 0 ? a.QuantiteDefaut() : 1.0);
    c.SetCodeArticle(a.Code());
    c.SetDesignation(a.Designation());
    c.SetCodeRepresentant(piece.CodeRepresentant());
    if (!IsDevise())
        c.SetCoutMoyen(items.CoutUnitaire());
    else
        c.SetCoutMoyen(items.CoutDernierAchat() ? a.PxRevientDevise() : a.PUMPDevise());
    // Replaces the cost price that InitPrix may have set, so that cost price and average cost
    // start out equal.
    c.SetPrixRevient(c.CoutMoyen());
    CalcRemise(piece.TauxDevise(), false);
    // This works from the header member, not from `document`; GenererComposants points the header
    // at the same document beforehand.
    CalcLigneComp();
}

void CLigneComp::ArrondirPrixBruts() {
    LigneComp c = Rec();
    const int prix = Prec().prix;
    c.SetPrixUnitaireHT(Rounded(c.PrixUnitaireHT(), prix));
    c.SetPrixUnitaireTTC(Rounded(c.PrixUnitaireTTC(), prix));
}

// The kit line's tax codes, modes, discount and currency replace those taken from the component's
// own item. They must be in place before CalcTaxes, which picks its source price from PrixTTC and
// its rates from the codes. Tax rates come from `document` but footer discounts from the header
// member, so both must be the same document.
bool CLigneComp::CalculerEtEcrire(const unsigned char* line, const unsigned char* document,
                                  bool nouveau, int32_t pos) {
    const Ligne l(const_cast<unsigned char*>(line));
    const Piece piece = VueEntete(document);
    LigneComp c = Rec();
    c.SetModeTPF(l.ModeTPF());
    c.SetCodeTVA(l.CodeTVA());
    c.SetCodeTPF(l.CodeTPF());
    c.SetTauxRemise(l.TauxRemise());
    c.SetPrixTTC(l.PrixTTC());
    c.SetCodeDevise(l.CodeDevise());
    double tva[10], tpf[10];
    tx::documents::HeaderRates(document, tva, tpf);
    CalcTaxes(tva, tpf, piece.TauxDevise(), false);
    return nouveau ? Insert() >= 0 : Update(pos) >= 0;
}

// Lends `document` to the calculation as header for the length of the call and restores the
// caller's header whether or not it succeeds. Generer does not run if the transaction could not
// start, and its result decides how the transaction finishes.
bool CLigneComp::GenererComposants(unsigned char* line, const unsigned char* previous,
                                   const unsigned char* document, bool recalculer, bool arrondir) {
    const unsigned char* header = m_header;
    m_header = document;
    TableTransaction transaction(*this);
    const bool done = transaction.Started() &&
                      transaction.Finish(Generer(line, previous, document, recalculer, arrondir));
    m_header = header;
    return done;
}

// Takes one of two paths. With no components yet, or an item of kind 1, quantities and prices come
// from the kit definition; otherwise the stored components are rescaled from the previous line and
// repriced if needed. An item that cannot be read counts as kind 0. A false return relies on the
// caller's transaction to undo earlier writes.
bool CLigneComp::Generer(unsigned char* line, const unsigned char* previous,
                         const unsigned char* document, bool recalculer, bool arrondir) {
    Ligne l(line);
    const Piece piece = VueEntete(document);

    const double q = l.Quantite(), f = l.PrixUnitaireHT(), h = l.PrixUnitaireTTC();
    const int liste = tx::documents::ListeDePrix(piece, l);
    CArticle items;
    const bool kitRead = LireArticle(items, l.CodeArticle());
    const int kitKind = kitRead ? items.Rec().TypeArticle() : 0;

    // Positions are gathered before anything is written, so the loops below can reread each record
    // by RePos without depending on the table's current place in the range.
    std::vector<int32_t> existing;
    for (int32_t pos = GetFirstForLigne(line); pos >= 0; pos = GetNext())
        existing.push_back(pos);
    CComposant definition;
    const int prix = Prec().prix;

    if (existing.empty() || kitKind == 1) {
        double sommeQuantites = 0, sommeParts = 0;
        std::vector<std::vector<unsigned char>> entries;
        definition.SetRangeArticle(l.CodeArticle());
        for (int32_t pos = definition.GetFirst(); pos >= 0; pos = definition.GetNext()) {
            // Both sums cover the whole definition, including entries left out later because their
            // item is gone.
            sommeQuantites += definition.Rec().Quantite();
            sommeParts += definition.Rec().PctPrix(liste);
            // The bytes are copied because the next read reuses the definition's buffer.
            entries.emplace_back(definition.GetBuffer(),
                                 definition.GetBuffer() + Composant::kBufferLength);
        }
        double cumul = 0;
        // Sets quantity and prices for one entry, writes the record and adds its gross amount to
        // `cumul`. The buffer must already hold the component, either freshly filled or reread by
        // position.
        auto generate = [&](const Composant& entry, bool nouveau, int32_t pos) {
            LigneComp c = Rec();
            const double parKit = entry.Quantite();
            c.SetQuantite(parKit * q);
            const double part = entry.PctPrix(liste);
            // When the shares have a non-zero sum, a component without a share is priced at 0. The
            // even split below serves definitions without shares and entries with a quantity of 0.
            if ((sommeParts != 0 || part != 0) && parKit != 0) {
                // The share is a percentage of one kit's price, divided by the pieces per kit. For
                // a kit at 100, a 40% share and 2 pieces give 20 each; 3 kits then hold 6 pieces
                // worth 120, which is 40% of 300.
                c.SetPrixUnitaireTTC(part * h / 100.0 / parKit);
                c.SetPrixUnitaireHT(part * f / 100.0 / parKit);
            } else if (f != 0) {
                // What the earlier components have left of the line's amount. Once nothing remains
                // the price already in the record stays, except on a line of quantity 0, where the
                // remainder says nothing. A kit at 100 with 4 pieces in all gives 25 each.
                const double reste = Rounded(f * q - cumul, prix);
                if (sommeQuantites != 0 && (reste != 0 || q == 0)) {
                    c.SetPrixUnitaireTTC(h / sommeQuantites);
                    c.SetPrixUnitaireHT(f / sommeQuantites);
                }
            }
            if (arrondir)
                ArrondirPrixBruts();
            if (!CalculerEtEcrire(line, document, nouveau, pos))
                return false;
            // Read after the calculation, so the remainder follows the price really stored,
            // rounding included.
            cumul += Rec().MontantBrutHT();
            return true;
        };
        if (existing.empty()) {
            int16_t sequence = 0;
            for (auto& buffer : entries) {
                const Composant entry(buffer.data());
                // A component whose item is gone cannot be filled: it is left out.
                if (!LireArticle(items, entry.CodeArticle()))
                    continue;
                // Clears what the preceding component left in the buffer before the next one is
                // filled.
                InitBuffer();
                InitFromArticle(items, document);
                LigneComp c = Rec();
                // Must follow InitFromArticle: the parent line's key is laid over the document
                // fields written there, and the line's warehouse then replaces the document's.
                std::memcpy(GetBuffer(), line, kLineKeyLength);
                c.SetCodeDepot(l.CodeDepot());
                // Counts only the entries whose item was read, so the sequence runs 1, 2, 3
                // without gaps.
                c.SetNumComposant(++sequence);
                if (!generate(entry, true, -1))
                    return false;
            }
            return true;
        }
        // Only stored components are recalculated here; definition entries that have no component
        // are not added.
        for (int32_t pos : existing) {
            if (RePos(pos) < 0)
                return false;
            // A component no longer in the definition keeps what it had.
            if (!ReadDefinition(definition, Rec().CodeArticle(), l.CodeArticle()))
                continue;
            if (!generate(definition.Rec(), false, pos))
                return false;
        }
        return true;
    }

    // Existing components of a kit that is not rebuilt: rescale them to the new quantity and
    // reprice them when their amounts no longer add up to the line's.
    const Ligne p(const_cast<unsigned char*>(previous));
    // `p` wraps a null buffer when there is no previous line, so it may be read only behind this
    // flag.
    const bool withPrevious = previous != nullptr;
    double sommeMontants = 0, sommeQuantites = 0;
    for (int32_t pos : existing) {
        if (RePos(pos) < 0)
            return false;
        LigneComp c = Rec();
        if (withPrevious && p.NumLigne() != 0) {
            // The pieces per kit come from the stored figures, which keeps quantities changed by
            // hand: 6 pieces for 2 kits make 3, so 5 kits need 15. If the line was at 0, the
            // definition gives the figure, and a component missing from it gets quantity 0.
            double parKit = 0;
            if (p.Quantite() != 0)
                parKit = c.Quantite() / p.Quantite();
            else if (ReadDefinition(definition, c.CodeArticle(), l.CodeArticle()))
                parKit = definition.Rec().Quantite();
            c.SetQuantite(q * parKit);
            // Written now because the second loop rereads each record, which would lose a quantity
            // held only in the buffer.
            if (Update(pos) < 0)
                return false;
        }
        sommeMontants += c.Quantite() * c.PrixUnitaireHT();
        sommeQuantites += c.Quantite();
    }
    // Components worth 100 under a line now worth 120 are repriced; a gap of up to 0.005 is taken
    // as rounding. A line of quantity 0 is repriced in any case, as its amounts cannot show a
    // difference.
    const bool reprice = std::fabs(sommeMontants - q * f) > 0.005 || q == 0;
    double cumul = 0;
    for (int32_t pos : existing) {
        if (RePos(pos) < 0)
            return false;
        LigneComp c = Rec();
        if (reprice) {
            if (sommeQuantites != 0 && sommeMontants == 0 && arrondir) {
                c.SetPrixUnitaireHT(f / sommeQuantites);
                c.SetPrixUnitaireTTC(h / sommeQuantites);
            } else if (withPrevious) {
                // The definition is used when the old price cannot serve as a base, when a
                // recalculation is asked for, or when prices are not rounded. Otherwise the stored
                // prices are scaled.
                if (p.PrixUnitaireHT() == 0 || recalculer || !arrondir) {
                    const double part = ReadDefinition(definition, c.CodeArticle(), l.CodeArticle())
                                            ? definition.Rec().PctPrix(liste)
                                            : 0.0;
                    // Taken from the rescaled quantity, not from the definition. With a 40% share
                    // of 120 and 2 pieces per kit, each piece costs 24; a quantity of 0 gives a
                    // price of 0.
                    const double parKit = q != 0 ? c.Quantite() / q : 0.0;
                    if (part != 0) {
                        c.SetPrixUnitaireHT(QuotientOrZero(part * f / 100.0, parKit));
                        c.SetPrixUnitaireTTC(QuotientOrZero(part * h / 100.0, parKit));
                    } else if (q * sommeQuantites != 0 && f != 0) {
                        // `sommeQuantites` counts the pieces of all the kits, hence the factor
                        // `q`: 2 kits at 120 with 8 pieces give 30 each, and 8 times 30 is the
                        // line's 240.
                        c.SetPrixUnitaireHT(f / sommeQuantites * q);
                        c.SetPrixUnitaireTTC(h / sommeQuantites * q);
                    }
                } else {
                    // Keeps the proportions between components: when the line goes from 100 to
                    // 120, a component at 20 goes to 24. The tax-included price scales by its own
                    // ratio and stays as it is if the old one was 0.
                    c.SetPrixUnitaireHT(c.PrixUnitaireHT() * f / p.PrixUnitaireHT());
                    if (p.PrixUnitaireTTC() != 0)
                        c.SetPrixUnitaireTTC(c.PrixUnitaireTTC() * h / p.PrixUnitaireTTC());
                }
            }
        }
        if (arrondir)
            ArrondirPrixBruts();
        cumul += c.Quantite() * c.PrixUnitaireHT();
        if (!CalculerEtEcrire(line, document, false, pos))
            return false;
    }
    // Without a previous line the components decide: their total per kit becomes the line's unit
    // price, so 240 over 2 kits gives 120. A quantity of 0 leaves the price alone.
    if (q != 0 && !withPrevious)
        l.SetPrixUnitaireHT(cumul / q);
    return true;
}

// Opens no transaction of its own, so unless the caller holds one, a failure part-way leaves the
// earlier components already rounded. A line without components returns true.
bool CLigneComp::ArrondirPrixComposants(const unsigned char* line) {
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirstForLigne(line); pos >= 0; pos = GetNext())
        positions.push_back(pos);
    for (int32_t pos : positions) {
        if (RePos(pos) < 0)
            return false;
        ArrondirPrixBruts();
        if (Update(pos) < 0)
            return false;
    }
    return true;
}

bool CLigneComp::AjusterPrixAuKit(const unsigned char* line, const unsigned char* document) {
    const Ligne l(const_cast<unsigned char*>(line));
    double somme = 0;
    for (int32_t pos = GetFirstForLigne(line); pos >= 0; pos = GetNext())
        somme += Rec().Quantite() * Rec().PrixUnitaireHT();
    // For a line of 2 at 100, components totalling 199 are left alone, while 198.50 starts the
    // rewrite.
    if (std::fabs(somme - l.Quantite() * l.PrixUnitaireHT()) <= 1)
        return true;
    CComposant definition;
    // Uses the document's own price list, whereas Generer asks ListeDePrix, which also looks at
    // the line.
    const int liste = ListeDocument(VueEntete(document));
    for (int32_t pos = GetFirstForLigne(line); pos >= 0; pos = GetNext()) {
        // A component absent from the definition has no share to apply and keeps its price.
        if (!ReadDefinition(definition, Rec().CodeArticle(), l.CodeArticle()))
            continue;
        Rec().SetPrixUnitaireHT(definition.Rec().PctPrix(liste) * l.PrixUnitaireHT() / 100.0);
        if (Update(pos) < 0)
            return false;
    }
    return true;
}
