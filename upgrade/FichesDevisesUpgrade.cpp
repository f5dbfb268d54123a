// Phases 3 to 6 of the payments and due-dates upgrade: each currency without a rate history
// gets one from the rate an older version kept in its record; items and item families get the
// stored active flag of their status, and item pictures and descriptions without a valid date
// are stored again; customers without a currency get the dossier's. A refused write is named in
// the dossier's log and the phase goes on.
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"
#include "tables/reference/CImages.h"
#include "upgrade/PaiementsEcheances.h"

#include "core/CaseTables.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace tx::upgrade {

namespace {

constexpr int kImageArticle = 4;
constexpr uint8_t kDescArticle = 0;

void HistoriqueDevises(ConversionPaiements& conversion) {
    CDevises devises;
    CHistDev historique;
    WalkWholeTable(devises, 0);
    conversion.progress.Begin(3, devises);
    ForEachRecord(devises, [&] {
        const tx::rec::Devises d = devises.Rec();
        const Chaine code = TexteChamp(d.Code());
        historique.SetRangeDevise(code);
        if (historique.GetFirst() < 0 && d.TauxFiche() != 0) {
            EDate today;
            today.Today();
            historique.InitBuffer();
            CHistDev::MakeKey(historique.GetBuffer(), code, today);
            historique.Rec().SetTaux(d.TauxFiche());
            conversion.Ecrit(historique.Insert(), code);
        }
        conversion.progress.Step(code, TexteChamp(d.Libelle()));
        return true;
    });
}

// The owners' codes (CodeSansCasse) of the records of `table` under the owner kind `kind` (its
// key 0 led by that byte) that `sansDate` finds without a valid date, added to `codes`.
template <class SansDate>
void AjouteSansDate(EDataTable& table, uint8_t kind, SansDate sansDate,
                    std::unordered_set<std::string>& codes) {
    const unsigned char prefix[] = {kind};
    table.SetCurKey(0);
    table.SetKeyRange(0, prefix, sizeof prefix, nullptr, 0);
    ForEachRecord(table, [&] {
        if (const auto [undated, code] = sansDate(); undated)
            codes.insert(CodeSansCasse(code));
        return true;
    });
    WalkWholeTable(table, 0);
}

// The items' codes (CodeSansCasse) whose picture or description has no valid date, found in one
// walk over each of those tables: the items without any are not looked up one by one.
std::unordered_set<std::string> SansDateValide(CImages& images, CDescArt& descriptions) {
    std::unordered_set<std::string> codes;
    AjouteSansDate(
        images, kImageArticle,
        [&] {
            const tx::rec::Images i = images.Rec();
            return std::pair(!i.DateChargement().IsValid(), i.CodeProprietaire());
        },
        codes);
    AjouteSansDate(
        descriptions, kDescArticle,
        [&] {
            const tx::rec::DescArt d = descriptions.Rec();
            return std::pair(!d.DateModif().IsValid(), d.CodeDesc());
        },
        codes);
    return codes;
}

// A picture or description of the item without a valid date is stored again.
void ImageEtDescription(const std::string_view code, CImages& images, CDescArt& descriptions,
                        const ConversionPaiements& conversion) {
    const Chaine article = TexteChamp(code);
    if (images.GetEqualImage(kImageArticle, code) >= 0 &&
        !images.Rec().DateChargement().IsValid()) {
        images.GetBlobAt(tx::rec::Images::kImageOffset)->SetModified();
        conversion.Ecrit(images.ReplaceImage(kImageArticle, code), article);
    }
    if (descriptions.GetEqualDesc(kDescArticle, code) >= 0 &&
        !descriptions.Rec().DateModif().IsValid()) {
        descriptions.GetBlobAt(tx::rec::DescArt::kDescriptionOffset)->SetModified();
        conversion.Ecrit(descriptions.SaveDesc(kDescArticle, code, false), article);
    }
}

void Articles(ConversionPaiements& conversion) {
    CArticle articles;
    CImages images;
    CDescArt descriptions;
    const std::unordered_set<std::string> sansDate = SansDateValide(images, descriptions);
    // The items are walked through a table object that works out none of their computed
    // fields; an item whose stored flag differs from its status's is read through its class,
    // and decides as before (a read of an item leaves its status and options as stored).
    EDataTable ordre{int(tx::rec::Article::kTable)};
    WalkWholeTable(ordre, 0);
    conversion.progress.Begin(4, ordre);
    ForEachRecord(ordre, [&] {
        const tx::rec::Article lu(ordre.GetBuffer());
        const Chaine code = TexteChamp(lu.Code());
        if (lu.Option(0) != CArticle::Actif(lu.Statut()) && Relit(articles, ordre)) {
            tx::rec::Article a = articles.Rec();
            if (a.Option(0) != a.bActif()) {
                a.SetOption(0, a.bActif());
                const int32_t pos = articles.GetCurrent();
                const bool locked = articles.Lock(pos);
                const int32_t written = locked ? articles.Update(pos) : -1;
                if (locked && written < 0)
                    articles.Unlock();
                conversion.Ecrit(written, code);
            }
        }
        if (sansDate.contains(CodeSansCasse(lu.Code())))
            ImageEtDescription(lu.Code(), images, descriptions, conversion);
        conversion.progress.Step(code, TexteChamp(lu.Designation()));
        return true;
    });
}

void Familles(ConversionPaiements& conversion) {
    CFamille familles;
    WalkWholeTable(familles, 0);
    conversion.progress.Begin(5, familles);
    ForEachRecord(familles, [&] {
        tx::rec::Famille f = familles.Rec();
        if (f.Option1() != f.bActif()) {
            f.SetOption1(f.bActif());
            conversion.Ecrit(familles.EDataTable::Update(-1), TexteChamp(f.CodeFam()));
        }
        conversion.progress.Step(TexteChamp(f.CodeFam()), TexteChamp(f.LibFam()));
        return true;
    });
}

void Clients(ConversionPaiements& conversion) {
    CClient clients;
    WalkWholeTable(clients, 0);
    conversion.progress.Begin(6, clients);
    ForEachRecord(clients, [&] {
        tx::rec::Client c = clients.Rec();
        if (c.CodeDevise().empty()) {
            c.SetCodeDevise(conversion.devise.c_str());
            conversion.Ecrit(clients.Update(-1), TexteChamp(c.sCliCode()));
        }
        conversion.progress.Step(TexteChamp(c.sCliCode()), TexteChamp(c.sCliRaisonSoc()));
        return true;
    });
}

} // namespace

void ConvertirFiches(ConversionPaiements& conversion) {
    HistoriqueDevises(conversion);
    Articles(conversion);
    Familles(conversion);
    Clients(conversion);
}

} // namespace tx::upgrade
