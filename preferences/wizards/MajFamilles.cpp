/*
 * Replaces VAT codes in item families and, when asked, carries them down to the items. MajFamilles
 * walks the families in key order and hands each record to RemplaceCodesFamille, which edits it in
 * place and reports whether anything changed. Only a changed family is written and has its buffer
 * passed on to MajArticlesFamille, which opens its own item table. The batch object is told of
 * each family, changed or not, and its answers can end the walk.
 */
#include "preferences/wizards/MajFamilles.h"

#include "core/AppServices.h"
#include "dictionary/rec/Famille.h"
#include "platform/engine/EDate.h"
#include "tables/base/TextesCles.h"
#include "tables/items/AlgoModificationTvaArticle.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"

#include <string>

namespace tx::preferences {

namespace {

// The key of the items by family code, and the place of the VAT codes among the groups of
// settings an item takes from its family.
constexpr int kCleArticlesFamille = 2;
constexpr int kGroupeTvaFamille = 1;
constexpr int kGroupesFamille = 27;

// The family's codes that the choice replaces; true when one changed.
bool RemplaceCodesFamille(tx::rec::Famille famille, const ChoixMajFamilles& c) {
    bool change = false;
    for (int n = 0; n < 5; ++n) {
        // The choice counts price lists from 1 and the record from 0: tarif 3 lets only n = 2
        // through, tarif 0 all five.
        if (c.tarif != 0 && n != c.tarif - 1)
            continue;
        const uint8_t code = famille.CodeTVA(n);
        // With codeActuel 2 and nouveauCode 5, a slot holding 2 becomes 5 and one holding 3 stays.
        // A slot already at 5 is no change, so it does not cause a write.
        if ((!c.toutCodeActuel && code != c.codeActuel) || code == c.nouveauCode)
            continue;
        famille.SetCodeTVA(n, c.nouveauCode);
        change = true;
    }
    return change;
}

// The family's VAT codes given to each of its items, prices worked out again; the items written.
int32_t MajArticlesFamille(const unsigned char* famille, bool prixHT, IProgressDlg* progress) {
    CArticle articles;
    const std::string cle = KeyText(tx::rec::Famille(const_cast<unsigned char*>(famille)).CodeFam(),
                                    tx::rec::Famille::kCodeFamWidth);
    articles.SetKeyRange(kCleArticlesFamille, cle.data(), int(cle.size()), nullptr, 0);
    bool groupes[kGroupesFamille] = {};
    groupes[kGroupeTvaFamille] = true;
    CParamAlgoModificationTvaArticleFamille param;
    param.m_articles = &articles;
    // Working out the prices excluding tax means holding those including tax, hence the same flag
    // under an opposite name.
    param.m_bGarderTTC = prixHT;
    CAlgoModificationTvaArticleFamille prix;
    prix.SetParam(&param);
    EDate aujourdhui;
    aujourdhui.Today();
    int32_t ecrits = 0;
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
        // An item that cannot be locked is passed over: it keeps its codes and prices and is not
        // counted.
        if (!articles.Lock(pos, true))
            continue;
        articles.AppliqueFamille(famille, nullptr, nullptr, groupes);
        prix.Execute();
        tx::rec::Article a = articles.Rec();
        a.SetDateModification(aujourdhui);
        a.SetHeureModification(HeureCourante());
        if (progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(a.Code())).c_str(),
                               std::string(TexteChampZ(a.Designation())).c_str());
        // After a failed write the lock is released here and the walk goes on with the next item.
        if (articles.Update(pos) >= 0)
            ++ecrits;
        else
            articles.Unlock();
    }
    return ecrits;
}

} // namespace

BilanLots MajFamilles(const ChoixMajFamilles& c, IProgressDlg* progress) {
    CFamille familles;
    if (c.toutesFamilles) {
        familles.SetKeyRange(0, nullptr, 0, nullptr, 0);
    } else {
        const size_t largeur = tx::rec::Famille::kCodeFamWidth;
        const std::string de = KeyText(c.familles.de, largeur), a = KeyText(c.familles.a, largeur);
        familles.SetKeyRange(0, de.data(), int(largeur), a.data(), int(largeur));
    }
    LotsAssistant lots(familles, progress);
    for (int32_t pos = familles.GetFirst(); pos >= 0 && lots.Suivant(); pos = familles.GetNext()) {
        int32_t famille = 0, articles = 0;
        if (RemplaceCodesFamille(familles.Rec(), c)) {
            familles.Update(pos);
            famille = 1;
            if (c.appliquerArticles)
                articles = MajArticlesFamille(familles.GetBuffer(), c.prixHT, progress);
        }
        if (!lots.Fait(true, famille, articles))
            break;
    }
    return lots.Fin();
}

} // namespace tx::preferences
