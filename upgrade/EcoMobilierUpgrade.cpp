// The furniture eco-participation scales and item codes of the two eco-organisations come from
// four semicolon files delivered beside the program (first of each pair: body 0, second: body
// 1). The first line of a file is its heading; a data line is used only when it has exactly the
// fields of its file, taken as they stand. Nothing is deleted first: a line whose key is
// already there is not written. Item codes are numbered as they are added (their number is
// their record's key), so that every line of a file is kept and a second run adds nothing.
#include "upgrade/UpgradeSteps.h"

#include "core/Tableau.h"
#include "platform/engine/Status.h"
#include "tables/items/EcoMobilier.h"
#include "upgrade/StepSupport.h"

#include <algorithm>
#include <vector>

namespace tx::upgrade {

namespace {

constexpr int kChampsBareme = 2;
constexpr int kChampsArticle = 5;

// The data lines of a file: cut at each line feed, a carriage return taken off either end of
// every line but the heading and the text after the last line feed; the heading dropped.
std::vector<Chaine> DataLines(const Chaine& folder, const char* name) {
    Chaine text;
    if (!text.ReadFromFile(folder.GetResolvedPath(Chaine(name))))
        return {};
    PTableau<Chaine> lines = text.Split('\n');
    std::vector<Chaine> data;
    for (int i = 1; i < lines.GetSize(); ++i) {
        Chaine line = lines[i];
        if (i + 1 < lines.GetSize()) {
            if (!line.IsEmpty() && line.GetAt(0) == '\r')
                line = line.Mid(1);
            if (!line.IsEmpty() && line.GetAt(line.GetLength() - 1) == '\r')
                line = line.Left(line.GetLength() - 1);
        }
        data.push_back(line);
    }
    return data;
}

// Inserts one record per usable line through `insert`, false when a write failed.
template <class Fill, class Insert>
bool ImportFile(EDataTable& table, const Chaine& folder, const char* name, int champs, Fill fill,
                Insert insert) {
    for (const Chaine& line : DataLines(folder, name)) {
        const PTableau<Chaine> fields = line.Split(';');
        if (fields.GetSize() != champs)
            continue;
        table.InitBuffer();
        fill(fields);
        if (!insert())
            return false;
    }
    return true;
}

// A key already there is no failure: that line is not written.
bool InsertedOrThere(EDataTable& table, int32_t pos) {
    return Written(pos) || table.IsError() == tx::engine::kDuplicateKey;
}

// An item code is known by its body and code, and numbered after the last one: its number is
// what items refer to. A code already there is left as it is.
bool InsertArticle(CEcoMobilier& articles) {
    const std::vector<unsigned char> line(articles.GetBuffer(),
                                          articles.GetBuffer() + articles.GetSizeBuffer());
    const auto restore = [&] { std::copy(line.begin(), line.end(), articles.GetBuffer()); };
    unsigned char key[13] = {};
    key[0] = articles.Rec().Organisme();
    const std::string_view code = articles.Rec().CodeEco();
    std::copy(code.begin(), code.end(), key + 1);
    if (articles.GetEqual(1, key, sizeof key) >= 0) {
        restore();
        return true;
    }
    articles.SetCurKey(0);
    const int16_t next =
        articles.GetLast() >= 0 ? int16_t(articles.Rec().CodeEcoMobilier() + 1) : 1;
    restore();
    articles.Rec().SetCodeEcoMobilier(next);
    return Written(articles.EDataTable::Insert());
}

std::string_view Texte(const Chaine& field) {
    return std::string_view(field.c_str(), size_t(field.GetLength()));
}

} // namespace

bool ImportBaremesEcoMobilier(const Chaine& folder) {
    static const char* const kBaremes[] = {"BaremesValdelia.csv", "BaremesEcoMobilier.csv"};
    static const char* const kArticles[] = {"ArtValdelia.csv", "ArtEcoMobilier.csv"};
    CBaremeEcoMobilier baremes;
    CEcoMobilier articles;
    for (uint8_t body = 0; body < 2; ++body) {
        const bool ok = ImportFile(
            baremes, folder, kBaremes[body], kChampsBareme,
            [&](const PTableau<Chaine>& f) {
                tx::rec::BaremeEcoMobilier r = baremes.Rec();
                r.SetOrganisme(body);
                r.SetbBaremeAuPoids(body == 0 ? 1 : 0);
                r.SetCodeBareme(Texte(f[0]));
                r.SetMontantBareme(f[1].ToDouble());
            },
            [&] { return InsertedOrThere(baremes, baremes.Insert()); });
        if (!ok)
            return false;
    }
    for (uint8_t body = 0; body < 2; ++body) {
        const bool ok = ImportFile(
            articles, folder, kArticles[body], kChampsArticle,
            [&](const PTableau<Chaine>& f) {
                tx::rec::EcoMobilier r = articles.Rec();
                r.SetOrganisme(body);
                r.SetCodeEco(Texte(f[0]));
                r.SetCodeBareme(Texte(f[1]));
                r.SetLibelleEco(Texte(f[2]));
                r.SetChampFichier4(Texte(f[3]));
                r.SetChampFichier5(Texte(f[4]));
            },
            [&] { return InsertArticle(articles); });
        if (!ok)
            return false;
    }
    return true;
}

} // namespace tx::upgrade
