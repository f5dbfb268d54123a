// Collections.
#include "tables/items/CCollection.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/KRstatColl.h"
#include "dictionary/rec/StatCollection.h"
#include "dossier/DicoLibelles.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"

#include <string>

// Filters collections by bounds, decides whether one may be deleted, and carries a dossier's own
// words for collections into the dictionary texts. The filter and the deletion check both read the
// record currently in the buffer, so a collection must be read first. The deletion check opens its
// own item and master item tables and leaves this table's position alone. Renaming is static and
// touches no record.
bool CCollection::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const FiltreCollection& f = *Filtre;
    // Bounds are inclusive and each side is optional: with a low bound of "B" and no high bound,
    // "b" and "C" pass and "A" is out.
    auto dehors = [](std::string_view value, std::string_view low, std::string_view high) {
        return (!low.empty() && CompareSansCasse(value, low) < 0) ||
               (!high.empty() && CompareSansCasse(value, high) > 0);
    };
    return !dehors(Rec().CodeCollection(), Borne(f.codeDebut), Borne(f.codeFin)) &&
           !dehors(Rec().LibelleCollection(), Borne(f.libelleDebut), Borne(f.libelleFin));
}

// Looks for users through a key range on the collection code, so one read per table settles the
// answer. Master items are searched only when no item matches.
bool CCollection::IsSupprimable(CWnd* parent, bool signaler) {
    const std::string code(Rec().CodeCollection());
    // The first item, then the first master item, that carries the collection.
    std::string utilisateur;
    int message = tx::res::ids::kCollectionUtilisee;
    CArticle articles;
    articles.bSuspendCalc = true;
    SetRangeCode(articles, 7, code, 7);
    if (articles.GetFirst() >= 0) {
        utilisateur = articles.Rec().Code();
    } else {
        CArtMaster masters;
        SetRangeCode(masters, 1, code, 7);
        if (masters.GetFirst() < 0)
            return true;
        utilisateur = masters.Rec().CodeMaster();
        message = tx::res::ids::kCollectionUtiliseeMaster;
    }
    // The answer stays false without a parent or with `signaler` off; only the message box is
    // skipped.
    if (parent != nullptr && signaler) {
        Chaine texte;
        texte.FormatRes(message, code.c_str(), utilisateur.c_str());
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kSuppressionImpossible),
                       kTaskOk, &texte, TaskIcon::Error, 0);
    }
    return false;
}

void CCollection::RenommerCollection(const Chaine& pluriel, const Chaine& singulier) {
    ESchema* schema = ESchema::Current();
    DDicoHandler* dico = schema != nullptr ? schema->GetDicoHandler() : nullptr;
    // Everything is checked before the first rename, so a missing word never leaves the dictionary
    // half renamed.
    if (dico == nullptr || pluriel.IsEmpty() || singulier.IsEmpty())
        return;
    using tx::core::ResourceText;
    namespace ids = tx::res::ids;
    const Chaine rien;
    RenommerRubrique(*dico, tx::rec::Collection::kTable, pluriel, singulier);
    for (uint32_t rubrique : {20043u, 21347u, 20044u, 21350u})
        RenommerRubrique(*dico, rubrique, singulier, rien);
    // Key 7 of the items and key 1 of the master items are the ones IsSupprimable ranges on by
    // collection code.
    RenommerCle(*dico, tx::rec::Article::kTable, 7, singulier, rien);
    RenommerCle(*dico, tx::rec::ArtMaster::kTable, 1, singulier, rien);
    RenommerRubrique(*dico, tx::rec::KRstatColl::kTable,
                     ResourceText(ids::kCumulsStat) + " " + singulier, rien);
    RenommerRubrique(*dico, tx::rec::StatCollection::kTable,
                     ResourceText(ids::kStatistiques) + " " + singulier, rien);
    // The lower and upper bounds of the selections by collection.
    constexpr uint32_t kBornes[18][2] = {
        {21226, 21247}, {21220, 21241}, {21221, 21242}, {21218, 21239}, {21219, 21240},
        {21227, 21248}, {21229, 21250}, {21230, 21251}, {21231, 21252}, {21232, 21253},
        {21233, 21254}, {21234, 21255}, {21235, 21256}, {21236, 21257}, {21237, 21258},
        {21223, 21244}, {21225, 21246}, {21224, 21245}};
    const Chaine debut = singulier + ResourceText(ids::kSuffixeDebut);
    const Chaine fin = singulier + ResourceText(ids::kSuffixeFin);
    // Each pair must stay ordered lower bound then upper bound, since the position alone decides
    // which suffix a field gets.
    for (const auto& paire : kBornes) {
        RenommerRubrique(*dico, paire[0], debut, rien);
        RenommerRubrique(*dico, paire[1], fin, rien);
    }
}
