// The item's records kept by the documents, statistics and reference tables.
#include "documents/LiensArticleDossier.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/PromItem.h"
#include "documents/CLigne.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CRaccourcis.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatCotes.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tx::documents {

namespace {

// Owners of memos and pictures.
constexpr int32_t kMemoArticle = 4, kMemoMaster = 7;
constexpr std::array kImagesArticle = {4, 5};
constexpr std::array kImagesCopiees = {4, 5, 10};
constexpr std::array kImagesMaster = {8, 9};
constexpr std::array kImagesFamille = {11};
// The first byte of the price-grid and promotion keys that name their target.
constexpr char kCibleArticle = 0, kCibleFamille = 1;
constexpr size_t kCodeWidth = 17;

// True when the table holds a record whose key `key` begins with `prefix`.
bool ContientCle(int table, int key, const std::string& prefix) {
    GDataTable lines(table);
    // The range is the prefix alone, so a single record that begins with it settles the question
    // and no further one is read.
    lines.SetKeyRange(key, prefix.data(), int(prefix.size()), nullptr, 0);
    lines.SetCurKey(key);
    return lines.GetFirst() >= 0;
}

// Deletes the price-grid lines and promotion targets of an item or a family.
bool SupprimeGrillesPromotions(char cible, std::string_view code) {
    // One target byte, then the code on 17 characters: an item and a family of the same code get
    // different keys, so deleting one leaves the other's lines.
    const std::string key = cible + KeyText(code, kCodeWidth);
    bool ok = true;
    for (int table : {int(tx::rec::GTArtFam::kTable), int(tx::rec::PromItem::kTable)}) {
        GDataTable targets(table);
        targets.SetKeyRange(1, key.data(), int(key.size()), nullptr, 0);
        targets.SetCurKey(1);
        // The deletion stands before `&& ok` so that a failure in the first table does not keep
        // the second from being cleared; the result still reports it.
        ok = targets.DeleteLoop() && ok;
    }
    return ok;
}

bool SupprimeImages(std::span<const int> kinds, std::string_view code) {
    CImages images;
    bool ok = true;
    // Each kind is tried even after one has failed.
    for (int kind : kinds)
        ok = images.SupprimeImage(kind, code) && ok;
    return ok;
}

Chaine Texte(std::string_view code) {
    return Chaine(std::string(code).c_str());
}

} // namespace

// Both tables are searched through their key 1, which begins with the item code; the component
// lines are read only when no document line names the item.
bool LiensArticleDossier::IsMouvemente(std::string_view code) {
    const std::string key = KeyText(code, kCodeWidth);
    return ContientCle(int(tx::rec::Ligne::kTable), 1, key) ||
           ContientCle(int(tx::rec::LigneComp::kTable), 1, key);
}

// Every step runs whatever the earlier ones returned, so one failure leaves as little behind as
// possible; the result is true only when all of them succeeded.
bool LiensArticleDossier::SupprimeSatellites(std::string_view code) {
    bool ok = CMemos().SupprimeMemo(kMemoArticle, Texte(code));
    ok = SupprimeImages(kImagesArticle, code) && ok;
    tx::stats::CStatArt stats(0, false);
    stats.SetRangeCode(code, ArticleSociete::Get().depotDefaut.c_str());
    ok = stats.DeleteLoop() && ok;
    CRaccourcis raccourcis;
    // An item without a shortcut is not a failure: there is nothing to delete and `ok` stays as it
    // was.
    if (raccourcis.GetEqualArticle(code) >= 0)
        ok = raccourcis.DeleteOne() && ok;
    return SupprimeGrillesPromotions(kCibleArticle, code) && ok;
}

bool LiensArticleDossier::CopieSatellites(std::string_view source, std::string_view target) {
    bool ok = CMemos().CopieMemo(kMemoArticle, Texte(source), Texte(target));
    CImages images;
    // Unlike the deletions, the copy stops at the first failure, since `ok` is tested before each
    // call. What was copied until then stays, and the caller learns of it by the false result.
    for (int kind : kImagesCopiees)
        ok = ok && images.CopieImage(kind, source, target);
    return ok;
}

bool LiensArticleDossier::SupprimeSatellitesMaster(std::string_view code) {
    // The memo's result is kept aside so that the pictures are deleted even when the memo could
    // not be.
    const bool ok = CMemos().SupprimeMemo(kMemoMaster, Texte(code));
    return SupprimeImages(kImagesMaster, code) && ok;
}

bool LiensArticleDossier::SupprimeSatellitesFamille(std::string_view code) {
    tx::stats::CStatFamArt stats;
    stats.SetRangeCode(code, ArticleSociete::Get().depotDefaut.c_str());
    // Statistics, price grids with promotions, then pictures: each is attempted in turn, and a
    // failure in any of them makes the final result false.
    bool ok = stats.DeleteLoop();
    ok = SupprimeGrillesPromotions(kCibleFamille, code) && ok;
    return SupprimeImages(kImagesFamille, code) && ok;
}

bool LiensArticleDossier::EntreeStock(std::string_view code, double quantite, const EDate& date) {
    GDataTable articles(tx::rec::Article::kTable);
    const std::string key = KeyText(code, kCodeWidth);
    if (articles.GetEqual(0, key.data(), int(key.size())) < 0)
        return false;
    // The entry is built from a copy of the item's record: the initial stock is set in that copy
    // only, and the stored item is not written here.
    std::vector<unsigned char> article(articles.GetBuffer(),
                                       articles.GetBuffer() + tx::rec::Article::kBufferLength);
    // The record takes the quantity in single precision, so a value such as 0.1 is kept only to
    // about seven significant digits.
    tx::rec::Article(article.data()).SetQteStockInitial(float(quantite));
    CLigne lines;
    lines.InitBuffer();
    return lines.NumeroteEntreeStock(
        sEntreeStock{nullptr, article.data(), date, "", false, nullptr});
}

void LiensArticleDossier::Installer() {
    // The service keeps a pointer to this object, so it is static and outlives the call; calling
    // again installs the same object.
    static LiensArticleDossier liens;
    ArticleLiens::Install(&liens);
}

} // namespace tx::documents
