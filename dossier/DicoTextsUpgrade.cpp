// The dossier's own texts of the entries it names, kept across the upgrade of its dictionary.
#include "dossier/DicoTextsUpgrade.h"

#include "dossier/TarlenLoader.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Entries recorded by number, in the order they are examined.
constexpr uint32_t kKeptTextNumbers[] = {
    2335,  2336,  2337,  2338,  2339,  6199,  6200,  6201,  6202,  6203,  2341,
    2342,  2343,  2344,  2345,  13758, 19736, 13757, 19739, 13759, 19742, 20023,
    20043, 21347, 20044, 21350, 20060, 21348, 21436, 20046, 21226, 21247, 21220,
    21241, 21221, 21242, 21218, 21239, 21219, 21240, 21227, 21248, 21229, 21250,
    21230, 21251, 21231, 21252, 21232, 21253, 21233, 21254, 21234, 21255, 21235,
    21256, 21236, 21257, 21237, 21258, 21223, 21244, 21225, 21246, 21224, 21245};

// Per item range, the entries recorded by number before its named ones.
constexpr uint32_t kRangeTextNumbers[3][4] = {
    {21060, 21323, 21335, 22478}, {21077, 21325, 21337, 22481}, {21079, 21327, 21339, 22484}};

// The fields of each item range whose texts the dossier chooses, "%d" standing for the range.
constexpr const char* kRangeFields[] = {
    "Article.Gamme%d",
    "Ligne.Gamme%d",
    "LigneComp.Gamme%d",
    "KRstat.Gamme%d",
    "Articles!Liste.sArticle.Gam%dDeb",
    "Articles!Liste.sArticle.Gam%dFin",
    "Articles!Historique.sArticle.Gam%dDeb",
    "Articles!Historique.sArticle.Gam%dFin",
    "Clients!Historique.sArticle.Gam%dDeb",
    "Clients!Historique.sArticle.Gam%dFin",
    "Articles!Mouvements.sArticle.Gam%dDeb",
    "Articles!Mouvements.sArticle.Gam%dFin",
    "StatsComparatives.sArticle.Gam%dDeb",
    "StatsComparatives.sArticle.Gam%dFin",
    "Articles!R\xE9"
    "appro.sArticle.Gam%dDeb",
    "Articles!R\xE9"
    "appro.sArticle.Gam%dFin",
    "CommandesFourn.sArticle.Gam%dDeb",
    "CommandesFourn.sArticle.Gam%dFin",
    "StatistiquesCroisees.sArticle.Gam%dDeb",
    "StatistiquesCroisees.sArticle.Gam%dFin",
    "StatCroiseesFourn.sArticle.Gam%dDeb",
    "StatCroiseesFourn.sArticle.Gam%dFin",
    "Articles!Dispo.sArticle.Gam%dDeb",
    "Articles!Dispo.sArticle.Gam%dFin",
    "Fournisseur!Histo.sArticle.Gam%dDeb",
    "Fournisseur!Histo.sArticle.Gam%dFin",
    "Articles!HistoAchats.sArticle.Gam%dDeb",
    "Articles!HistoAchats.sArticle.Gam%dFin",
    "CommandesClients.sArticle.Gam%dDeb",
    "CommandesClients.sArticle.Gam%dFin",
    "PalmaresCommandesArt.sArticle.Gam%dDeb",
    "PalmaresCommandesArt.sArticle.Gam%dFin",
    "PortefeuilleDevis.sArticle.Gam%dDeb",
    "PortefeuilleDevis.sArticle.Gam%dFin",
    "RotationStock.sArticle.Gam%dDeb",
    "RotationStock.sArticle.Gam%dFin",
    "EtatdeStock.sArticle.Gam%dDeb",
    "EtatdeStock.sArticle.Gam%dFin",
    "StatistiquesArticles.sArticle.Gam%dDeb",
    "StatistiquesArticles.sArticle.Gam%dFin",
};

constexpr uint32_t kLastKeptTextNumber = 21606;

// Whether the texts of `mine` differ from those of the program's entry of the same number (an
// entry the program no longer has is passed over).
bool DiffersFromProgram(const DDicoBase& mine, const DDico& program) {
    const DDicoBase* theirs = program.GetItem(mine.GetAccelerator());
    return theirs != nullptr && (mine.GetNativeHeader() != theirs->GetNativeHeader() ||
                                 mine.GetNativeDescription() != theirs->GetNativeDescription());
}

// Every entry of the dictionary: tables and structures with their fields and keys.
template <class Each> void ForEachEntry(DDico& dico, Each each) {
    for (const auto* list : {&dico.GetTables(), &dico.GetStructures()})
        for (const auto& rubric : *list) {
            each(*rubric);
            for (const auto& v : rubric->GetVariables())
                each(*v);
            for (const auto& k : rubric->GetKeys())
                each(*k);
        }
}

// Records the dossier's texts of the entry `number` when they differ from the program's.
void SaveTextIfChanged(TarlenLoader& loader, const DDico& dossier, const DDico& program,
                       uint32_t number) {
    if (const DDicoBase* mine = dossier.GetItem(number); mine && DiffersFromProgram(*mine, program))
        loader.AddRubrique(int32_t(number), mine->GetNativeHeader(), mine->GetNativeDescription());
}

// The same for the field (or, with `rubric`, the record layout) whose name is `format` filled
// with the range number.
void SaveNamedTextIfChanged(TarlenLoader& loader, const DDico& dossier, const DDico& program,
                            const char* format, int range, bool rubric) {
    const Chaine name = Chaine().FormatChecked(format, range);
    const DDicoBase* mine = rubric ? static_cast<const DDicoBase*>(dossier.FindRubric(name.c_str()))
                                   : dossier.FindVariable(name.c_str());
    if (mine != nullptr && DiffersFromProgram(*mine, program))
        loader.AddRubrique(int32_t(mine->GetAccelerator()), mine->GetNativeHeader(),
                           mine->GetNativeDescription());
}

} // namespace

void MergeOldDicoTo(TarlenLoader& loader, DDicoHandler& dossier, const DDico& program) {
    const DDico& mine = dossier.GetDico();
    for (uint32_t number : kKeptTextNumbers)
        SaveTextIfChanged(loader, mine, program, number);
    for (int range = 1; range <= 3; ++range) {
        for (uint32_t number : kRangeTextNumbers[range - 1])
            SaveTextIfChanged(loader, mine, program, number);
        SaveNamedTextIfChanged(loader, mine, program, "Gamme%d", range, true);
        for (const char* field : kRangeFields)
            SaveNamedTextIfChanged(loader, mine, program, field, range, false);
    }
    SaveTextIfChanged(loader, mine, program, kLastKeptTextNumber);
    // The merge: every entry takes the program's texts.
    ForEachEntry(dossier.GetDico(), [&](DDicoBase& entry) {
        if (const DDicoBase* theirs = program.GetItem(entry.GetAccelerator())) {
            entry.SetNativeHeader(theirs->GetNativeHeader());
            entry.SetNativeDescription(theirs->GetNativeDescription());
        }
    });
}
