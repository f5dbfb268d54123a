// "Général", the first page of every list print of a master file: print only the records
// selected in the list, the sort order and its direction, and the report model. COptionDefault
// adds nothing to the option page base; each list's page only chooses its template, which
// decides whether the table's keys (25243) or the orders of its variables (27554) are offered.
#pragma once

#include "print/framework/PrintDefaultPage.h"

class COptionDefault : public CPrintDefaultPage {
    DECLARE_DYNCREATE(COptionDefault)
public:
    static constexpr UINT kTemplate = 4249;
    COptionDefault() : COptionDefault(kTemplate, 0) {}
    COptionDefault(UINT templateId, UINT captionId) : CPrintDefaultPage(templateId, captionId) {}
};

// The pages of the lists, by the template each one gives its base.
#define TX_OPTION_PAGE(name, templateId)                                                           \
    class name : public COptionDefault {                                                           \
        DECLARE_DYNCREATE(name)                                                                    \
    public:                                                                                        \
        static constexpr UINT kTemplate = templateId;                                              \
        name() : COptionDefault(kTemplate, 0) {}                                                   \
    };
TX_OPTION_PAGE(COptionFicheArticle, 4417)
TX_OPTION_PAGE(COptionFicheClient, 4436)
TX_OPTION_PAGE(COptionEncours, 4442)
TX_OPTION_PAGE(COptionFicheFourn, 4437)
TX_OPTION_PAGE(COptionArtMaster, 4722)
TX_OPTION_PAGE(COptionFicheCollection, 4726)
TX_OPTION_PAGE(COptionFicheCodeRemise, 4426)
TX_OPTION_PAGE(COptionFicheCodeNAF, 4455)
TX_OPTION_PAGE(COptionFicheDEEE, 4756)
TX_OPTION_PAGE(COptionFicheEcoMobilier, 28170)
TX_OPTION_PAGE(COptionFicheNC8, 4586)
TX_OPTION_PAGE(COptionFichePromos, 4473)
TX_OPTION_PAGE(COptionFicheBanque, 4419)
TX_OPTION_PAGE(COptionFicheAffaire, 4588)
TX_OPTION_PAGE(COptionAdresses, 4757)
TX_OPTION_PAGE(COptionFicheCP, 4425)
TX_OPTION_PAGE(COptionFicheCommercial, 4427)
TX_OPTION_PAGE(COptionFicheCondLiv, 4428)
TX_OPTION_PAGE(COptionFicheDepart, 4429)
TX_OPTION_PAGE(COptionFicheDepot, 4761)
TX_OPTION_PAGE(COptionFicheDevise, 4420)
TX_OPTION_PAGE(COptionFamFicheCli, 4430)
TX_OPTION_PAGE(COptionFicheFamFrn, 4421)
TX_OPTION_PAGE(COptionFamArt, 4431)
TX_OPTION_PAGE(COptionFicheFraisPort, 4432)
TX_OPTION_PAGE(COptionFicheLocal, 4433)
TX_OPTION_PAGE(COptionFicheModeRegl, 4434)
TX_OPTION_PAGE(COptionFicheModeTrans, 4422)
TX_OPTION_PAGE(COptionFicheNaturetrans, 4423)
TX_OPTION_PAGE(COptionFicheUnite, 4435)
#undef TX_OPTION_PAGE

namespace tx::print {
// The templates of the list pages share three layouts: the orders of the variables with or
// without the direction, and the table's keys. Registered once, before a page is shown.
void RegisterOptionPageTemplates();
} // namespace tx::print
