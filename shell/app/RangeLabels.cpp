/*
 * Renames the dictionary entries of the three item ranges. RenameRangeLabels finds them by number,
 * rubric or field name and passes each through Label to SetDicoLabel, which does the renaming;
 * ResetRangeLabels takes the same path with the default names. Range indexes count from 0 but the
 * names in the dictionary from 1, so index 0 goes with Gamme1.
 */
#include "shell/app/RangeLabels.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dossier/DicoLibelles.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <string>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

constexpr int kChangedFlag = 24;
constexpr int kRenamedTableFlag = 25;
// One row per range index; the three items of a row take the singular name.
constexpr uint32_t kNumberedItems[3][3] = {
    {21060, 21323, 21335}, {21077, 21325, 21337}, {21079, 21327, 21339}};
constexpr const char* kRangeFields[] = {"Article", "Ligne", "LigneComp", "KRstat"};
constexpr const char* kPrintOptions[] = {
    "Articles!Liste",       "Articles!Historique", "Clients!Historique",   "Articles!Mouvements",
    "StatsComparatives",    "CommandesFourn",      "StatistiquesCroisees", "StatCroiseesFourn",
    "Articles!Dispo",       "Fournisseur!Histo",   "Articles!HistoAchats", "CommandesClients",
    "PalmaresCommandesArt", "PortefeuilleDevis",   "RotationStock",        "EtatdeStock",
    "StatistiquesArticles"};

std::string Numbered(const char* pattern, int m) {
    return Chaine().FormatChecked(pattern, m).c_str();
}

// Null when the rubric or the field is absent. The cast drops the const of the found variable,
// because renaming needs a writable entry.
DDicoBase* FindField(DDico& dico, const char* rubric, const std::string& field) {
    DRubricTable* table = dico.FindRubric(rubric);
    return table != nullptr ? const_cast<DVariable*>(table->FindVariable(field.c_str())) : nullptr;
}

// Skipping a null item lets callers pass a lookup's result straight in.
void Label(DDicoHandler& dico, DDicoBase* item, const Chaine& header,
           const Chaine& description = Chaine()) {
    if (item != nullptr)
        SetDicoLabel(dico, *item, header, description);
}

} // namespace

void SetDicoLabel(DDicoHandler& dico, DDicoBase& item, const Chaine& header,
                  const Chaine& description) {
    // Both flags are read before the renaming and put back after it, so a rename neither sets nor
    // clears them.
    const bool itemChanged = item.GetInternalFlag(kChangedFlag);
    const bool dicoChanged = dico.GetDico().GetInternalFlag(kChangedFlag);
    RenommerEntree(dico, item, header, description);
    item.SetInternalFlag(kChangedFlag, itemChanged);
    dico.GetDico().SetInternalFlag(kChangedFlag, dicoChanged);
}

void RenameRangeLabels(DDicoHandler& dico, int n, const Chaine& singular, const Chaine& plural) {
    DDico& dictionary = dico.GetDico();
    // Guards the index into the three rows; the lookups by name below need no such limit, as an
    // entry that is not found is skipped.
    if (n >= 0 && n <= 2)
        for (const uint32_t number : kNumberedItems[n])
            Label(dico, dictionary.GetItem(number), singular);
    if (DRubricTable* items = dictionary.GetTable(tx::rec::Article::kTable))
        items->SetInternalFlag(kRenamedTableFlag, true);
    const int m = n + 1;
    // The range's own rubric takes the plural as header and the singular as description; the
    // fields after it take the singular alone.
    Label(dico, dictionary.FindRubric(Numbered("Gamme%d", m).c_str()), plural, singular);
    for (const char* rubric : kRangeFields)
        Label(dico, FindField(dictionary, rubric, Numbered("Gamme%d", m)), singular);
    const Chaine from = singular + ResourceText(ids::kSuffixeDebut);
    const Chaine to = singular + ResourceText(ids::kSuffixeFin);
    for (const char* options : kPrintOptions) {
        // For n = 1, Gam2Deb gets the text for the lower bound and Gam2Fin the one for the upper
        // bound.
        Label(dico, FindField(dictionary, options, Numbered("Gam%dDeb", m)), from);
        Label(dico, FindField(dictionary, options, Numbered("Gam%dFin", m)), to);
    }
}

void ResetRangeLabels(DDicoHandler& dico) {
    const uint32_t defaults[3][2] = {{ids::kGamme1, ids::kGammes1},
                                     {ids::kGamme2, ids::kGammes2},
                                     {ids::kGamme3, ids::kGammes3}};
    for (int n = 0; n < 3; ++n)
        RenameRangeLabels(dico, n, ResourceText(defaults[n][0]), ResourceText(defaults[n][1]));
}

} // namespace tx::shell
