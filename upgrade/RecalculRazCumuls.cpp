// The data recalculation's first steps: the items' and master items' stock figures, the
// customers' and suppliers' cumulative figures cleared, the items' references repaired on the
// way (see RecalculDonnees.h).
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Ligne.h"
#include "documents/TiersEnMemoire.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "upgrade/RecalculRun.h"
#include "upgrade/StepSupport.h"

#include <cstring>
#include <vector>

namespace tx::upgrade {

namespace {

constexpr uint8_t kArticleCompose = 1;
constexpr int kCleFournPrincipal = 2;
constexpr int kNbCodesTVAArticle = 5;
constexpr uint8_t kCodeTVAMax = 9;

} // namespace

bool RecalculRun::RepareArticle(CArticle& articles, CArtFourn& liens, CComposant& composants,
                                CFamille& familles) {
    // The walk reads the item as stored (its figures are not worked out on the read): one the
    // repair and the clearing leave as it was is not written again.
    const std::vector<unsigned char> lu(articles.GetBuffer(),
                                        articles.GetBuffer() + articles.GetSizeBuffer());
    tx::rec::Article a = articles.Rec();
    const std::string code(a.Code());
    // A kit without any component is an ordinary item.
    if (a.TypeArticle() == kArticleCompose) {
        composants.SetRangeArticle(code);
        if (composants.GetFirst() < 0) {
            a.SetTypeArticle(0);
            ++m_bilan.artComp;
        }
    }
    // The main supplier is the one its supplier-item links name as such.
    const std::string cle = KeyText(code, 17) + char(1);
    if (liens.GetEqual(kCleFournPrincipal, cle.data(), int(cle.size())) < 0) {
        if (!a.CodeFourn().empty() || !a.RefFourn().empty())
            ++m_bilan.frnCode;
        a.SetCodeFourn("");
        a.SetRefFourn("");
    } else {
        const tx::rec::ArtFourn lien(liens.GetBuffer());
        if (a.CodeFourn() != lien.CodeFournisseur())
            ++m_bilan.frnCode;
        a.SetCodeFourn(lien.CodeFournisseur());
        a.SetRefFourn(lien.RefFournisseur());
    }
    const std::string famille = KeyText(a.CodeFam(), 9);
    if (!a.CodeFam().empty() && familles.GetEqual(0, famille.data(), int(famille.size())) < 0)
        a.SetCodeFam("");
    for (int i = 0; i < kNbCodesTVAArticle; ++i)
        if (a.CodeTVA(i) > kCodeTVAMax) {
            a.SetCodeTVA(i, 0);
            ++m_bilan.tva;
        }
    if (a.CodeTPF() > kCodeTVAMax) {
        a.SetCodeTPF(0);
        ++m_bilan.tva;
    }
    if (a.TVAAchat() > kCodeTVAMax) {
        a.SetTVAAchat(0);
        ++m_bilan.tva;
    }
    // An item the repair changed is written at once, as the lines' repair and the documents'
    // calculation read it from the table; one whose figures alone are cleared waits for the
    // posting, which reads those through itself.
    const bool repare = std::memcmp(articles.GetBuffer(), lu.data(), lu.size()) != 0;
    articles.RazStocks();
    articles.CalcStocks();
    articles.CalcFiguresStock();
    if (!articles.ChangeDepuis(lu) ||
        (!repare && m_stock->GardeArticle(articles.GetCurrent(), articles.GetBuffer())))
        return true;
    return Written(articles.Update(articles.GetCurrent()));
}

bool RecalculRun::RazArticles() {
    CArticle articles;
    articles.bSuspendCalc = true;
    articles.SetReadLinks(false);
    WalkWholeTable(articles, 0);
    CArtFourn liens;
    CComposant composants;
    CFamille familles;
    m_bilan.articles = int32_t(articles.GetNbDatas(true));
    Barre(m_bilan.articles);
    return ForEachRecord(
        articles, [&] { return RepareArticle(articles, liens, composants, familles) && Avance(); });
}

bool RecalculRun::RazMasters() {
    CArtMaster masters;
    WalkWholeTable(masters, 0);
    return ForEachRecord(masters, [&] {
        masters.RazStocks();
        return Written(masters.EDataTable::Update(masters.GetCurrent()));
    });
}

bool RecalculRun::GardeEfface(bool client, std::string_view code, EDataTable& table) {
    if (m_tiers.Gardes() < kTiersEnMemoire) {
        m_tiers.Garde(client, code, table.GetCurrent(), table);
        return true;
    }
    return Written(table.EDataTable::Update(table.GetCurrent()));
}

bool RecalculRun::RazClients() {
    CClient clients;
    tx::documents::PourCumuls(clients);
    WalkWholeTable(clients, 0);
    Barre(clients.GetNbDatas(true));
    return ForEachRecord(clients, [&] {
        clients.RazCumuls();
        return GardeEfface(true, clients.Rec().sCliCode(), clients) && Avance();
    });
}

bool RecalculRun::RazFournisseurs() {
    CFourn fournisseurs;
    tx::documents::PourCumuls(fournisseurs);
    WalkWholeTable(fournisseurs, 0);
    Barre(fournisseurs.GetNbDatas(true));
    return ForEachRecord(fournisseurs, [&] {
        fournisseurs.RazCumuls();
        return GardeEfface(false, fournisseurs.Rec().sFrnCode(), fournisseurs) && Avance();
    });
}

void RecalculRun::CompteLignes() {
    GDataTable lignes(tx::rec::Ligne::kTable);
    m_bilan.lignes = int32_t(lignes.GetNbDatas(true));
    const uint8_t article = 1;
    lignes.SetCurKey(9);
    lignes.SetKeyRange(9, &article, 1, nullptr, 0);
    m_bilan.lignesArticles = int32_t(lignes.GetNbRangeDatas());
}

} // namespace tx::upgrade
