// Filling an item from other records: the chosen groups of a family's defaults, and a new item
// duplicated from an existing one with its satellites.
#include "tables/items/CArticle.h"

#include "dictionary/rec/Fourn.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleLiens.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"

#include <cstring>

namespace {

// The family's default supplier gets a link to the item, unless it has one already.
void LienFournisseur(tx::rec::Article a, std::string_view fournisseur, CArtFourn& artFourn,
                     CArtReappro* reappro) {
    // A supplier missing from its own table gets no link. The record found here also supplies the
    // delivery time below.
    GDataTable fourn(tx::rec::Fourn::kTable);
    std::string cleFourn = KeyText(fournisseur, 11);
    if (fourn.GetEqual(0, cleFourn.data(), 11) < 0)
        return;
    // Key 0 of the links is the item code on 17 bytes followed by the supplier on 11, hence 28.
    std::string cleLien = KeyText(a.Code(), 17) + cleFourn;
    if (artFourn.GetEqual(0, cleLien.data(), 28) >= 0)
        return;
    float multiple = a.MultipleReappro();
    const ArticleSociete& societe = ArticleSociete::Get();
    // With several depots, the default depot's multiple replaces the item's when that depot has a
    // record for the item; otherwise the item's own stays.
    if (societe.MultiDepot() && reappro != nullptr &&
        reappro->GetEqualDepot(a.Code(), societe.depotDefaut.c_str()) >= 0)
        multiple = reappro->Rec().MultipleDepot();
    artFourn.InitBuffer();
    tx::rec::ArtFourn lien = artFourn.Rec();
    lien.SetCodeArticle(a.Code());
    lien.SetCodeFournisseur(fournisseur);
    lien.SetPxAchatFourn(a.PxAchat());
    lien.SetMultipleReappro(multiple);
    lien.SetDelaiLivraison(tx::rec::Fourn(fourn.GetBuffer()).DelaiLivraison());
    artFourn.Insert();
}

// Copies every record of `table` in the range already set, with its code field moved to `code`.
bool CopiePlage(GDataTable& table, void (*setCode)(unsigned char*, std::string_view),
                std::string_view code) {
    bool ok = true;
    for (int32_t pos = table.GetFirst(); ok && pos >= 0; pos = table.GetNext()) {
        // Insert works from the table's single buffer and can move its position. Restoring the
        // buffer and going back to pos lets GetNext continue from the source record and not from
        // its copy. The first failed insert ends the walk, and an empty range counts as success.
        table.SaveBuffer();
        setCode(table.GetBuffer(), code);
        ok = table.Insert() >= 0;
        table.RestoreBuffer();
        table.RePos(pos);
    }
    return ok;
}

} // namespace

// Each flag of g lets one group of defaults through. Values go only into the item's buffer, which
// the caller still has to write; the supplier link of group 6 is the exception, as it is inserted
// at once.
void CArticle::AppliqueFamille(const unsigned char* famille, CArtFourn* artFourn,
                               CArtReappro* reappro, const bool g[27]) {
    tx::rec::Article a = Rec();
    std::string cle = KeyText(a.CodeFam(), 9);
    // Brings m_famille onto the item's family. The values copied come from the famille argument,
    // which may be that same buffer, as when ChangeFamille calls.
    m_famille.GetEqual(0, cle.data(), 9);
    tx::rec::Famille f(const_cast<unsigned char*>(famille));
    if (g[0]) {
        a.SetbWeb(f.bWeb());
        // A family not on the web passes on only that flag; the item's other web settings stay as
        // they were.
        if (f.bWeb() != 0) {
            a.SetbWebAfficherIndispo(f.bWebAfficherIndispo());
            a.SetbWebVendreIndispo(f.bWebVendreIndispo());
            a.SetbWebAfficherDelai(f.bWebAfficherDelai());
            a.SetbWebNoteEnStock(f.bWebNoteEnStock());
            a.SetbWebNiveauStock(f.bWebNiveauStock());
            a.SetWebDelaiDispo(f.WebDelaiDispo());
            a.SetWebMotifIndispo(f.WebMotifIndispo());
            a.SetbWebDelaiFournisseur(f.bWebDelaiFournisseur());
        }
    }
    if (g[1]) {
        for (int n = 0; n < 5; ++n)
            a.SetCodeTVA(n, f.CodeTVA(n));
        a.SetTVAAchat(f.TVAAchat());
    }
    if (g[2]) {
        a.SetCalculTPF(f.CalculTPF());
        a.SetCodeTPF(f.CodeTPF());
    }
    // The item numbers its options from 0 and the family from 1, so Option2 goes to index 1, and
    // Option1 to index 0 under group 7.
    if (g[3])
        a.SetOption(1, f.Option2());
    if (g[4])
        a.SetOption(2, f.Option3());
    if (g[5]) {
        for (int k = 0; k < 6; ++k)
            a.SetOperateur(k, f.Operateur(k));
        for (int k = 0; k < 4; ++k)
            a.SetOperande(k, f.Operande(k));
    }
    // Callers with no link table pass null and get no link, whatever the family's supplier.
    if (g[6] && !f.CodeFourn().empty() && artFourn != nullptr)
        LienFournisseur(a, f.CodeFourn(), *artFourn, reappro);
    if (g[7])
        a.SetOption(0, f.Option1());
    if (g[8])
        a.SetStatut(f.Statut());
    if (g[9]) {
        for (int k = 0; k < 10; ++k) {
            a.SetTexteA(k, f.TexteA(k));
            a.SetTexteB(k, f.TexteB(k));
        }
        for (int i = 0; i < 4; ++i)
            a.SetTexte(i, f.Texte(i));
    }
    if (g[10])
        a.SetColisage(f.Colisage());
    if (g[11]) {
        for (int n = 0; n < 5; ++n) {
            a.SetCoeff(n, f.Coeff(n));
            // A rounding of 0 in the family is replaced by its bCalculTTCAchatCoef value: 0 with
            // that field at 1 stores 1, while 3 stays 3.
            a.SetArrondi(n, f.Arrondi(n) != 0 ? f.Arrondi(n) : f.bCalculTTCAchatCoef());
        }
        a.SetbCalculTTCAchatCoef(f.bCalculTTCAchatCoef());
    }
    if (g[12])
        a.SetTexteFam3(f.TexteFam3());
    if (g[13])
        a.SetTexteFam2(f.TexteFam2());
    if (g[14])
        a.SetTexteFam1(f.TexteFam1());
    if (g[15])
        a.SetReglageFamLong(f.ReglageFamLong());
    if (g[16])
        a.SetReglageFam0(f.ReglageFam0());
    if (g[17])
        a.SetFormuleQte(f.FormuleQte());
    if (g[18])
        a.SetReglageFamCourt2(f.ReglageFamCourt2());
    if (g[19])
        a.SetCodeEcoMobilier(f.CodeEcoMobilier());
    if (g[20])
        a.SetOption5(f.Option5());
    if (g[21])
        a.SetbNonStocke(f.bNonStocke());
    // Groups 22, 23 and 24 govern OptionFam 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        if (g[22 + i])
            a.SetOptionFam(i, f.OptionFam(i));
    if (g[25])
        a.SetOption4(f.Option4());
    if (g[26])
        a.SetbPoidsEnGrammes(f.bPoidsEnGrammes());
    // Applies whichever groups were chosen, and must follow groups 21 and 25: an item that is
    // stocked loses Option4 even if the family has just set it.
    if (a.bNonStocke() == 0)
        a.SetOption4(0);
}

// Returns the position of the new item, or -1 when the source is unknown, the variant code does
// not fit or a copy fails. The source is loaded into this object's buffer and turned into the new
// item there, so the source record itself is not rewritten.
int32_t CArticle::DupliqueArticle(CWnd*, std::string_view source, std::string_view code,
                                  std::string_view designation, float quantite, const EDate& date,
                                  bool copieSimple) {
    std::string cleSource = KeyText(source, 17);
    if (GetEqual(0, cleSource.data(), 17) < 0)
        return -1;
    tx::rec::Article a = Rec();
    a.SetCode(code);
    if (!designation.empty())
        a.SetDesignation(designation);
    // Kept, the barcode would belong to two items.
    a.SetCodeBarre("");
    RazStocks();
    EDate today;
    today.Today();
    a.SetDateModification(today);
    a.SetHeureModification(HeureCourante());
    // A simple copy leaves the master and its ranges and takes the code as given. Otherwise the
    // given code becomes the master, and the item's own code is built from it and the source's
    // range values.
    if (copieSimple) {
        a.SetCodeArtMaster("");
        a.SetGamme1("");
        a.SetGamme2("");
        a.SetGamme3("");
    } else {
        a.SetCodeArtMaster(code);
        if (!GenereCodeVariante())
            return -1;
    }
    // Read back because GenereCodeVariante may have replaced the code passed in; the satellites
    // must carry this one.
    std::string nouveau(a.Code());
    a.SetQteStockInitial(0);

    // Opened before the item is inserted, so that a single Finish settles the item, its satellites
    // and its stock entry together.
    TableTransaction transaction(*this);
    int32_t pos = transaction.Started() ? Insert() : -1;
    bool ok = pos >= 0;
    if (ok) {
        CArtFourn fournisseurs;
        fournisseurs.SetRangeArticle(source);
        CComposant composants;
        composants.SetRangeArticle(source);
        CArtLie lies;
        lies.SetRangeArticle(source);
        CDescArt descriptions;
        // Each range was set on the source above, and each setter changes the field that names the
        // owning item. The chain stops at the first failure. Description types 0 and 2 are the
        // long and short web texts that ImporteTextes also writes.
        ok = CopiePlage(
                 fournisseurs,
                 [](unsigned char* r, std::string_view c) {
                     tx::rec::ArtFourn(r).SetCodeArticle(c);
                 },
                 nouveau) &&
             CopiePlage(
                 composants,
                 [](unsigned char* r, std::string_view c) {
                     tx::rec::Composant(r).SetCodeArticleCompose(c);
                 },
                 nouveau) &&
             CopiePlage(
                 lies,
                 [](unsigned char* r, std::string_view c) {
                     tx::rec::ArtLie(r).SetCodeArticlePrincipal(c);
                 },
                 nouveau) &&
             descriptions.Copie(0, source, nouveau) && descriptions.Copie(2, source, nouveau);
        if (ArticleLiens* liens = ArticleLiens::Get(); ok && liens != nullptr)
            ok = liens->CopieSatellites(source, nouveau);
    }
    // A quantity cannot be entered without ArticleLiens, so its absence fails the duplication
    // here, while the satellite copy above merely does without it.
    if (ok && quantite != 0) {
        Rec().SetQteStockInitial(quantite);
        ArticleLiens* liens = ArticleLiens::Get();
        ok = liens != nullptr && liens->EntreeStock(nouveau, quantite, date);
    }
    return transaction.Finish(ok) ? pos : -1;
}
