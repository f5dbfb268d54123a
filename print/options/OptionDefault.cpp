/*
 * Creates the option pages of the lists and supplies the templates they open with. Many pages name
 * a template id that is a copy of layout 4417 or 4455, so RegisterOptionPageTemplates has to run
 * before such a page is created: it copies each layout under the page's own id.
 */
#include "print/options/OptionDefault.h"

#include "platform/ui/DialogTemplate.h"

#include <vector>

IMPLEMENT_DYNCREATE(COptionDefault, CPrintDefaultPage)

#define TX_OPTION_PAGE(name) IMPLEMENT_DYNCREATE(name, COptionDefault)
TX_OPTION_PAGE(COptionFicheArticle)
TX_OPTION_PAGE(COptionFicheClient)
TX_OPTION_PAGE(COptionEncours)
TX_OPTION_PAGE(COptionFicheFourn)
TX_OPTION_PAGE(COptionArtMaster)
TX_OPTION_PAGE(COptionFicheCollection)
TX_OPTION_PAGE(COptionFicheCodeRemise)
TX_OPTION_PAGE(COptionFicheCodeNAF)
TX_OPTION_PAGE(COptionFicheDEEE)
TX_OPTION_PAGE(COptionFicheEcoMobilier)
TX_OPTION_PAGE(COptionFicheNC8)
TX_OPTION_PAGE(COptionFichePromos)
TX_OPTION_PAGE(COptionFicheBanque)
TX_OPTION_PAGE(COptionFicheAffaire)
TX_OPTION_PAGE(COptionAdresses)
TX_OPTION_PAGE(COptionFicheCP)
TX_OPTION_PAGE(COptionFicheCommercial)
TX_OPTION_PAGE(COptionFicheCondLiv)
TX_OPTION_PAGE(COptionFicheDepart)
TX_OPTION_PAGE(COptionFicheDepot)
TX_OPTION_PAGE(COptionFicheDevise)
TX_OPTION_PAGE(COptionFamFicheCli)
TX_OPTION_PAGE(COptionFicheFamFrn)
TX_OPTION_PAGE(COptionFamArt)
TX_OPTION_PAGE(COptionFicheFraisPort)
TX_OPTION_PAGE(COptionFicheLocal)
TX_OPTION_PAGE(COptionFicheModeRegl)
TX_OPTION_PAGE(COptionFicheModeTrans)
TX_OPTION_PAGE(COptionFicheNaturetrans)
TX_OPTION_PAGE(COptionFicheUnite)
#undef TX_OPTION_PAGE

namespace tx::print {

namespace {

// The layout each page template takes: 4417 the orders of the variables and the direction,
// 4455 the table's keys.
constexpr struct {
    // The page column repeats the kTemplate a page class declares: COptionFicheClient asks for
    // 4436 and so gets a copy of 4417. An id changed on one side only breaks the pair.
    UINT page, layout;
} kPageTemplates[] = {
    {4436, 4417}, {4437, 4417}, {4722, 4417}, {4726, 4417},  {4426, 4417}, {4473, 4417},
    {4419, 4417}, {4588, 4417}, {4427, 4417}, {4428, 4417},  {4761, 4417}, {4420, 4417},
    {4430, 4417}, {4421, 4417}, {4431, 4417}, {4432, 4417},  {4433, 4417}, {4434, 4417},
    {4435, 4417}, {4756, 4455}, {4586, 4455}, {28170, 4455}, {4425, 4455}, {4429, 4455},
    {4422, 4455}, {4423, 4455},
};

} // namespace

void RegisterOptionPageTemplates() {
    static std::vector<tx::ui::DialogTemplate> templates;
    // Later calls stop here, so the same ids are not registered twice. The vector stays empty, and
    // the next call tries again, only if neither layout was found.
    if (!templates.empty())
        return;
    for (const auto& [page, layout] : kPageTemplates)
        if (const tx::ui::DialogTemplate* base = tx::ui::FindDialogTemplate(layout)) {
            // The copy differs from its base by the id alone; a page whose layout is not found is
            // skipped.
            templates.push_back(*base);
            templates.back().id = page;
        }
    tx::ui::RegisterDialogTemplates(templates.data(), templates.size());
}

} // namespace tx::print
