// The tables library's entries of the table factory, by dictionary table number.
#include "tables/TableClasses.h"

#include "dossier/DossierApp.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CCumul.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/accounting/CEDEB.h"
#include "tables/accounting/CEcriture.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/ComptaTables.h"
#include "tables/company/CConnexions.h"
#include "tables/company/CHistUser.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArbreRepartition.h"
#include "tables/items/CArtDepot.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCollection.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/items/EcoMobilier.h"
#include "tables/items/GrillesTarifs.h"
#include "tables/items/PromosRemises.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CAffaire.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFormule.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/CObjet.h"
#include "tables/parties/CRepresentant.h"
#include "tables/parties/CStatut.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFactPeriode.h"
#include "tables/reference/CFraisPort.h"
#include "tables/reference/CHistDev.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CPays.h"
#include "tables/reference/CRaccourcis.h"
#include "tables/reference/CTableauBord.h"
#include "tables/reference/CTextes.h"
#include "tables/reference/CVilles.h"
#include "tables/reference/PetitesTables.h"

namespace tx::tables {

namespace {

template <class Table> void Entry(uint32_t number, bool accountingOnly = false) {
    DossierApp::RegisterTableClass(
        number, [] { return std::make_unique<Table>(); }, accountingOnly);
}

} // namespace

void RegisterTableClasses() {
    Entry<CArtDepot>(827);
    Entry<CArtFourn>(1097);
    Entry<CArticle>(1116);
    Entry<CBanque>(1161);
    Entry<CClient>(1190);
    Entry<CComposant>(1324);
    Entry<CCondLiv>(1338);
    Entry<CDepart>(1349);
    Entry<CDepot>(1362);
    Entry<CFamille>(1379);
    Entry<CFormule>(1412);
    Entry<CFourn>(1427);
    Entry<CFraisPort>(1522);
    Entry<CSociete>(1540);
    Entry<CGEcheance>(1765);
    Entry<CLocalisation>(1878);
    Entry<CMemos>(1890);
    Entry<CModeRegl>(1902);
    Entry<CPaiement>(1938);
    Entry<CPays>(1991);
    Entry<CRemise>(2104);
    Entry<CRepresentant>(2118);
    Entry<CUnite>(2132);
    Entry<CVilles>(2145);
    DossierApp::RegisterTableClass(4017, [] { return std::make_unique<CInfos>(nullptr); });
    Entry<CFamCli>(4761);
    Entry<CDevises>(7392);
    Entry<CTextes>(7933);
    // Pictures read through the factory are written out for the windows that show them.
    DossierApp::RegisterTableClass(7966, [] { return std::make_unique<CImages>(true); });
    Entry<CFPeriode>(8551);
    Entry<CEDEB>(8859);
    Entry<CModeTransport>(9006);
    Entry<CNatTrans>(9034);
    Entry<CTableauBord>(9865);
    Entry<CGrilles>(10013, true);
    Entry<CPostes>(10033, true);
    Entry<CFamilleFourn>(10059);
    Entry<CLigGrilles>(10246, true);
    Entry<CEchLink>(10596);
    Entry<CCompte>(12854, true);
    Entry<CCumul>(13050);
    Entry<CCodejal>(13184, true);
    Entry<CDossier>(13357);
    Entry<CEcheance>(13763);
    Entry<CDeptCom>(13908);
    Entry<CNAF>(14086);
    Entry<CDescArt>(14497);
    Entry<CConnexions>(14565);
    Entry<CHistUser>(14631);
    Entry<CHistDev>(14712);
    Entry<CJlEnvoiOxatis>(14949);
    Entry<CContacts>(14979);
    Entry<CPromo>(15023);
    Entry<CPromItem>(15037);
    Entry<CCalendarEvents>(15321);
    Entry<CCNC8>(15431);
    Entry<CStatut>(15824);
    Entry<CAffaire>(16020);
    Entry<CHistAction>(16045);
    Entry<CEtatAffaire>(16094);
    Entry<CObjet>(16128);
    Entry<CEcriture>(16290, true);
    Entry<CRaccourcis>(16473);
    Entry<CFactPeriode>(16600);
    Entry<CGrilleTarifs>(16654);
    Entry<CGTArtFam>(16666);
    Entry<CArtMaster>(19744);
    Entry<CGamme1>(20002);
    Entry<CGamme2>(20009);
    Entry<CGamme3>(20016);
    Entry<CCollection>(20023);
    Entry<CCombiGammes>(21599);
    Entry<CArbreRepartition>(21606);
    Entry<CDEEE>(22613);
    Entry<CAdresses>(22765);
    Entry<CAdressesTemp>(22766);
    Entry<CGenererPaie>(23213);
    Entry<CCalendarReccurencePatterns>(23737);
    Entry<CEventLog>(24224);
    Entry<CCalendarIndexes>(24396);
    Entry<CDetailsEtatDevis>(24520);
    Entry<CArtReappro>(26712);
    Entry<CEcoMobilier>(27941);
    Entry<CBaremeEcoMobilier>(28045);
    Entry<CHistoTransfertsCompta>(29011);
}

} // namespace tx::tables
