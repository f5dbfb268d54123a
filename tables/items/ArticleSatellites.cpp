// The small tables that hang off an item.
#include "tables/items/ArticleSatellites.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Piece.h"
#include "dossier/PieceKinds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using tx::documents::kInventaire;

namespace {} // namespace

// KeyText brings the code to the full key width, so a range on item "AB" does not take in item
// "ABC".
void SetRangeCode(EDataTable& table, int key, std::string_view code, int width) {
    std::string low = KeyText(code, size_t(width));
    table.SetKeyRange(key, low.data(), width, nullptr, 0);
    table.SetCurKey(key);
}

// Key 0 of this table starts with the warehouse (5 bytes), then the item (17). CArtReappro has
// them the other way round, so the two key texts cannot be exchanged.
void CArtInventaire::SetRangeDepotArticle(std::string_view depot, std::string_view code) {
    std::string low = KeyText(depot, 5) + KeyText(code, 17);
    SetKeyRange(0, low.data(), int(low.size()), nullptr, 0);
    SetCurKey(0);
}

// The item comes first in this key, which is what lets SetRangeArticle select all warehouses of an
// item by the first 17 bytes.
int32_t CArtReappro::GetEqualDepot(std::string_view code, std::string_view depot) {
    std::string key = KeyText(code, 17) + KeyText(depot, 5);
    return GetEqual(0, key.data(), int(key.size()));
}

// Leaves the range on this item and, when there is a link, the cursor on the first one.
bool CArtLie::HasLiens(std::string_view code) {
    SetRangeArticle(code);
    return GetFirst() >= 0;
}

bool CArtLie::IsInFilter() {
    if (GetFilterKind() != 1)
        return true;
    // A table object of its own is used, so the lookup does not disturb the walk through the
    // links. A link whose item is not found stays visible.
    GDataTable articles(tx::rec::Article::kTable);
    std::string key = KeyText(Rec().CodeArticleLie(), 17);
    return articles.GetEqual(0, key.data(), 17) < 0 ||
           tx::rec::Article(articles.GetBuffer()).Statut() == 1;
}

// Builds the displayed reference in the buffer from its two stored parts: prefix "INV" and number
// 12 give "INV 12".
void CArtInventaire::CalcExtensions() {
    tx::rec::ArtInventaire r = Rec();
    Chaine reference;
    reference.Format("%s %d", std::string(r.PrefixeInventaire()).c_str(), r.NumInventaire());
    reference.CopyPadded(reinterpret_cast<char*>(GetBuffer()) +
                             tx::rec::ArtInventaire::kReferenceInventaireOffset,
                         tx::rec::ArtInventaire::kReferenceInventaireWidth, 0);
}

int32_t CArtInventaire::GetEqualArtDepot(std::string_view code, std::string_view depot,
                                         uint8_t valide) {
    // The last byte separates the entered line (0) from the validated one (1), so an item can have
    // both in the same warehouse.
    std::string key = KeyText(depot, 5) + KeyText(code, 17) + char(valide);
    return GetEqual(0, key.data(), int(key.size()));
}

bool CArtInventaire::EnregistreInventaire(std::string_view code, std::string_view depot,
                                          const char prefixe[4], int32_t numero, const EDate& date,
                                          bool remplace) {
    // Only the entered line is looked for; a validated one stays untouched until the new inventory
    // is validated.
    int32_t pos = GetEqualArtDepot(code, depot, 0);
    if (pos >= 0) {
        tx::rec::ArtInventaire r = Rec();
        // Passing through c_str() drops the filling after a short prefix, so that it compares
        // equal to the stored text.
        bool meme = r.PrefixeInventaire() == KeyText(std::string_view(prefixe, 4), 4).c_str() &&
                    r.NumInventaire() == numero;
        if (!remplace && meme) {
            // The record is read again under lock before its counter is raised; if it is no longer
            // at that position, the call fails.
            if (RePos(pos, true) != pos)
                return false;
            r.SetNbEnregistrements(uint8_t(r.NbEnregistrements() + 1));
            bool ok = Update(pos) >= 0;
            Unlock();
            return ok;
        }
        // Another document, or `remplace`, removes the old line first; the new one is then
        // inserted from an empty buffer.
        EDeleteGuard run(this);
        if (!DeleteOne(pos))
            return false;
    }
    InitBuffer();
    tx::rec::ArtInventaire r = Rec();
    r.SetCodeArticleInv(code);
    r.SetCodeDepotInv(depot);
    // The prefix may fill all 4 characters without a terminating zero, hence the bounded length.
    r.SetPrefixeInventaire(std::string_view(prefixe, strnlen(prefixe, 4)));
    r.SetNumInventaire(numero);
    r.SetbValide(0);
    r.SetDateInventaire(date);
    return Insert() >= 0;
}

bool CArtInventaire::EnregistreTousDepots(std::string_view code, const char prefixe[4],
                                          int32_t numero, const EDate& date, bool remplace) {
    const std::vector<Chaine>& depots = ArticleSociete::Get().depots;
    // Starts at 1 because entry 0 is a placeholder. After a failure, the warehouses already
    // treated keep their new line.
    for (size_t i = 1; i < depots.size(); ++i)
        if (!EnregistreInventaire(code, depots[i].c_str(), prefixe, numero, date, remplace))
            return false;
    return true;
}

void CArtInventaire::SetRangeReference(const char prefixe[4], int32_t numero) {
    unsigned char key[8] = {};
    std::memcpy(key, prefixe, strnlen(prefixe, 4));
    // The number goes in lowest byte first: 258 gives 02 01 00 00. The cast to unsigned keeps the
    // shift well defined for a negative number.
    for (int i = 0; i < 4; ++i)
        key[4 + i] = static_cast<unsigned char>(uint32_t(numero) >> (8 * i));
    SetKeyRange(1, key, 8, nullptr, 0);
    SetCurKey(1);
}

// The range does not look at the validation mark, so entered and validated lines of the document
// both go.
bool CArtInventaire::DeleteInventaire(const char prefixe[4], int32_t numero) {
    SetRangeReference(prefixe, numero);
    return DeleteLoop();
}

bool CArtInventaire::ValideInventairePartiel(const char prefixe[4], int32_t numero) {
    SetRangeReference(prefixe, numero);
    // Positions are gathered first because the second loop looks up, deletes and updates in this
    // same table, which would upset a running walk.
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        positions.push_back(pos);
    // Lifts the range before the lookups by key 0 and by position.
    SetKeyRange(1, nullptr, 0, nullptr, 0);
    for (int32_t collecte : positions) {
        if (RePos(collecte) < 0)
            continue;
        // Copied as strings, since the next lookup overwrites the buffer they come from.
        std::string code(Rec().CodeArticleInv()), depot(Rec().CodeDepotInv());
        std::string prefixeLu(Rec().PrefixeInventaire());
        int32_t numeroLu = Rec().NumInventaire();
        int32_t valide = GetEqualArtDepot(code, depot, 1);
        // Rec() now holds the validated line found. If it comes from another document it gives
        // way: with INV 9 validated and INV 12 being validated, the line of INV 9 is deleted and
        // that of INV 12 is marked.
        if (valide >= 0 && valide != collecte &&
            (Rec().PrefixeInventaire() != prefixeLu || Rec().NumInventaire() != numeroLu)) {
            EDeleteGuard run(this);
            if (!DeleteOne(valide))
                return false;
            valide = -1;
        }
        // Equal positions mean the line is already validated and needs no write. Otherwise it is
        // read again, because the lookup has replaced the buffer.
        if (valide != collecte) {
            if (RePos(collecte, true) < 0)
                return false;
            Rec().SetbValide(1);
            if (Update(collecte) < 0)
                return false;
        }
    }
    return true;
}

bool CArtInventaire::ValideInventaireComplet(std::string_view depot) {
    std::vector<std::string> depots;
    if (!depot.empty()) {
        depots.emplace_back(depot);
    } else {
        const std::vector<Chaine>& liste = ArticleSociete::Get().depots;
        for (size_t i = 1; i < liste.size(); ++i)
            depots.emplace_back(liste[i].c_str());
    }
    for (const std::string& d : depots) {
        SetRangeCode(*this, 0, d, 5);
        // A warehouse without records is passed over and does not count as a failure.
        if (GetFirst() >= 0 && !DeleteLoop())
            return false;
    }
    return true;
}

bool CArtInventaire::ValideInventaire(const char prefixe[4], int32_t numero, bool partiel) {
    if (partiel)
        return ValideInventairePartiel(prefixe, numero);
    using Piece = tx::rec::Piece;
    // The document key is 9 bytes: kind, prefix, number. All 4 bytes of `prefixe` are copied, so
    // the caller must supply 4 readable bytes.
    unsigned char key[1 + 4 + 4];
    key[0] = static_cast<unsigned char>(kInventaire);
    std::memcpy(key + 1, prefixe, 4);
    std::memcpy(key + 5, &numero, sizeof numero);
    GDataTable documents{int(Piece::kTable)};
    if (documents.GetEqual(0, key, int(sizeof key)) < 0)
        return true;
    return ValideInventaireComplet(Piece(documents.GetBuffer()).CodeDepot());
}

EDate CArtInventaire::GetDateInventaire(std::string_view code, std::string_view depot,
                                        uint8_t valide) {
    const std::string d(depot);
    // A nonzero `valide` asks for the last validated complete inventory, 0 for the one in
    // progress. The item's own date replaces it only when strictly later.
    const EDate date = valide != 0 ? CDepot::GetDateDernierInventaireComplet(d.c_str())
                                   : CDepot::GetDateInventaireEnCours(d.c_str());
    if (GetEqualArtDepot(code, depot, valide) >= 0 && Rec().DateInventaire() > date)
        return Rec().DateInventaire();
    return date;
}

bool CArtInventaire::IsDateApresInventaire(std::string_view code, std::string_view depot,
                                           const EDate& d1, const EDate& d2) {
    const EDate inventaire = GetDateInventaire(code, depot, 1);
    // A valid `d2` takes the place of `d1`, and a movement on the very day of the inventory counts
    // as after it.
    return (d2.IsValid() ? d2 : d1) >= inventaire;
}

// An existing record is locked and updated, a missing one is built and inserted. Three zeros with
// no record and no `garder` write nothing and still answer true.
bool CArtReappro::SetReappro(std::string_view code, const char* depot, float maxi, float mini,
                             float multiple, bool garder) {
    if (depot == nullptr)
        return true;
    bool vide = maxi == 0 && mini == 0 && multiple == 0;
    int32_t pos = GetEqualDepot(code, depot);
    if (pos < 0) {
        if (vide && !garder)
            return true;
        InitBuffer();
        Rec().SetCodeArticleReappro(code);
        Rec().SetCodeDepotReappro(depot);
    } else if (vide && !garder) {
        EDeleteGuard run(this);
        return DeleteOne(pos);
    } else if (!Lock(pos)) {
        return false;
    }
    // Only the three settings are changed, so the other fields of an existing record keep their
    // values.
    tx::rec::ArtReappro r = Rec();
    r.SetStockMaxiDepot(maxi);
    r.SetStockMiniDepot(mini);
    r.SetMultipleDepot(multiple);
    bool ok = pos < 0 ? Insert() >= 0 : Update(pos) >= 0;
    Unlock();
    return ok;
}

void CArtReappro::GetReappro(std::string_view code, const char* depot, float& maxi, float& mini,
                             float& multiple) {
    // Set to 0 first, so a missing record or a null warehouse reads the same as a record of zeros.
    maxi = mini = multiple = 0;
    if (depot == nullptr || GetEqualDepot(code, depot) < 0)
        return;
    maxi = Rec().StockMaxiDepot();
    mini = Rec().StockMiniDepot();
    multiple = Rec().MultipleDepot();
}

// Each of the three single getters does a full lookup and moves the table's buffer; use GetReappro
// when several values are needed.
float CArtReappro::GetStockMaxi(std::string_view code, const char* depot) {
    float maxi, mini, multiple;
    GetReappro(code, depot, maxi, mini, multiple);
    return maxi;
}

float CArtReappro::GetStockMini(std::string_view code, const char* depot) {
    float maxi, mini, multiple;
    GetReappro(code, depot, maxi, mini, multiple);
    return mini;
}

float CArtReappro::GetMultiple(std::string_view code, const char* depot) {
    float maxi, mini, multiple;
    GetReappro(code, depot, maxi, mini, multiple);
    return multiple;
}
