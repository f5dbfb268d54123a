// The tables library's entries of the table factory, by dictionary table number.
#include "tables/TableClasses.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/ArtReappro.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/CalendarIndexes.h"
#include "dictionary/rec/CalendarReccurencePatterns.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Compte.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Cumul.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/DetailsEtatDevis.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Dossier.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/Echeance.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Ecriture.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/HistUser.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/Images.h"
#include "dictionary/rec/Infos.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dictionary/rec/LigGrilles.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/Memos.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Postes.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Raccourcis.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/Statut.h"
#include "dictionary/rec/TableauBord.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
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
#include "tables/reference/JlEnvoiOxatis.h"
#include "tables/reference/PetitesTables.h"

namespace tx::tables {

namespace {

// Pairs table numbers with the classes to build for them and hands both to DossierApp, so that
// generic code can get the right class from a number alone. Entry covers the classes built without
// arguments; RegisterTableClasses lists the pairs and writes out the two whose constructor is
// given an argument. What is handed over is a function, not a table, so nothing here builds a
// table object itself. The registration has to come before the first request for one of these
// classes. A new table needs its record header, its class header and one line in the list.
template <class Table> void Entry(uint32_t number, bool accountingOnly = false) {
    // The lambda captures nothing, not even the number, so a table learns its number from its own
    // constructor. CCompte's, for instance, gives Compte::kTable to GDataTable, and its entry
    // below uses that same constant; the two have to agree. A class that cannot be built without
    // arguments does not compile here. The flag is passed on as it comes, false unless the entry
    // says otherwise.
    DossierApp::RegisterTableClass(
        number, [] { return std::make_unique<Table>(); }, accountingOnly);
}

} // namespace

// Nothing at compile time ties a class to its number: a copied line with only one half changed
// still builds, and puts the class on another table's number. Taking the number from the record's
// kTable keeps the two halves readable side by side, so an entry can be checked by eye. The class
// headers are needed in full, not as forward declarations, because make_unique constructs the
// object.
void RegisterTableClasses() {
    Entry<CArtDepot>(tx::rec::ArtDepot::kTable);
    Entry<CArtFourn>(tx::rec::ArtFourn::kTable);
    Entry<CArticle>(tx::rec::Article::kTable);
    Entry<CBanque>(tx::rec::Banque::kTable);
    Entry<CClient>(tx::rec::Client::kTable);
    Entry<CComposant>(tx::rec::Composant::kTable);
    Entry<CCondLiv>(tx::rec::CondLiv::kTable);
    // Depart and Depot differ by one letter in class and record alike, so a slip between these two
    // entries compiles without a word.
    Entry<CDepart>(tx::rec::Depart::kTable);
    Entry<CDepot>(tx::rec::Depot::kTable);
    Entry<CFamille>(tx::rec::Famille::kTable);
    Entry<CFormule>(tx::rec::Formule::kTable);
    Entry<CFourn>(tx::rec::Fourn::kTable);
    Entry<CFraisPort>(tx::rec::FraisPort::kTable);
    Entry<CSociete>(tx::rec::Societe::kTable);
    Entry<CGEcheance>(tx::rec::GEcheance::kTable);
    Entry<CLocalisation>(tx::rec::Localisation::kTable);
    Entry<CMemos>(tx::rec::Memos::kTable);
    Entry<CModeRegl>(tx::rec::ModeRegl::kTable);
    Entry<CPaiement>(tx::rec::Paiement::kTable);
    Entry<CPays>(tx::rec::Pays::kTable);
    Entry<CRemise>(tx::rec::Remise::kTable);
    Entry<CRepresentant>(tx::rec::Representant::kTable);
    Entry<CUnite>(tx::rec::Unite::kTable);
    Entry<CVilles>(tx::rec::Villes::kTable);
    // Written out because Entry can only call a constructor without arguments, and this one is
    // given a null pointer. The flag is left to the default of RegisterTableClass itself, not to
    // that of Entry.
    DossierApp::RegisterTableClass(tx::rec::Infos::kTable,
                                   [] { return std::make_unique<CInfos>(nullptr); });
    Entry<CFamCli>(tx::rec::FamCli::kTable);
    Entry<CDevises>(tx::rec::Devises::kTable);
    Entry<CTextes>(tx::rec::Textes::kTable);
    // Pictures read through the factory are written out for the windows that show them.
    DossierApp::RegisterTableClass(tx::rec::Images::kTable,
                                   [] { return std::make_unique<CImages>(true); });
    Entry<CFPeriode>(tx::rec::FPeriode::kTable);
    Entry<CEDEB>(tx::rec::EDEB::kTable);
    Entry<CModeTransport>(tx::rec::ModeTransport::kTable);
    Entry<CNatTrans>(tx::rec::NatTrans::kTable);
    Entry<CTableauBord>(tx::rec::TableauBord::kTable);
    // The first entry that sets accountingOnly. Grilles, Postes, LigGrilles, Compte, Codejal and
    // Ecriture set it; the entries between them do not, so the flag belongs to the single line and
    // not to a block. Keep it when moving or copying one of these lines, since leaving it out
    // falls back to false without an error.
    Entry<CGrilles>(tx::rec::Grilles::kTable, true);
    Entry<CPostes>(tx::rec::Postes::kTable, true);
    Entry<CFamilleFourn>(tx::rec::FamilleFourn::kTable);
    Entry<CLigGrilles>(tx::rec::LigGrilles::kTable, true);
    Entry<CEchLink>(tx::rec::EchLink::kTable);
    Entry<CCompte>(tx::rec::Compte::kTable, true);
    // The flag does not follow from how a class opens its file. CCumul and CEcheance pass the same
    // placement 1 and mode 254 to GDataTable as CCompte and CCodejal do, yet they are entered
    // without it. CCumul also has a constructor that takes a file name and a mode; the factory
    // does not reach that one, as Entry calls the one without arguments.
    Entry<CCumul>(tx::rec::Cumul::kTable);
    Entry<CCodejal>(tx::rec::Codejal::kTable, true);
    // An entry governs only the objects made through the factory. Code that names the class builds
    // it directly, as CCompte does with its local CDossier and CEcriture objects, so giving this
    // number another class would not change those uses.
    Entry<CDossier>(tx::rec::Dossier::kTable);
    Entry<CEcheance>(tx::rec::Echeance::kTable);
    Entry<CDeptCom>(tx::rec::DeptCom::kTable);
    Entry<CNAF>(tx::rec::NAF::kTable);
    Entry<CDescArt>(tx::rec::DescArt::kTable);
    Entry<CConnexions>(tx::rec::Connexions::kTable);
    Entry<CHistUser>(tx::rec::HistUser::kTable);
    Entry<CHistDev>(tx::rec::HistDev::kTable);
    Entry<CJlEnvoiOxatis>(tx::rec::JlEnvoi::kTable);
    Entry<CContacts>(tx::rec::Contacts::kTable);
    Entry<CPromo>(tx::rec::Promo::kTable);
    Entry<CPromItem>(tx::rec::PromItem::kTable);
    Entry<CCalendarEvents>(tx::rec::CalendarEvents::kTable);
    Entry<CCNC8>(tx::rec::CNC8::kTable);
    Entry<CStatut>(tx::rec::Statut::kTable);
    Entry<CAffaire>(tx::rec::Affaire::kTable);
    Entry<CHistAction>(tx::rec::HistAction::kTable);
    Entry<CEtatAffaire>(tx::rec::EtatAffaire::kTable);
    Entry<CObjet>(tx::rec::Objet::kTable);
    Entry<CEcriture>(tx::rec::Ecriture::kTable, true);
    Entry<CRaccourcis>(tx::rec::Raccourcis::kTable);
    // Not to be confused with the FPeriode entry above: another class, and another record's
    // constant.
    Entry<CFactPeriode>(tx::rec::FactPeriode::kTable);
    // Unlike Grilles and LigGrilles above, the two price grid tables, this one and GTArtFam, are
    // entered without the flag.
    Entry<CGrilleTarifs>(tx::rec::GrilleTarifs::kTable);
    Entry<CGTArtFam>(tx::rec::GTArtFam::kTable);
    Entry<CArtMaster>(tx::rec::ArtMaster::kTable);
    // The three Gamme classes share one class header but have a record header each, so each needs
    // its own entry.
    Entry<CGamme1>(tx::rec::Gamme1::kTable);
    Entry<CGamme2>(tx::rec::Gamme2::kTable);
    Entry<CGamme3>(tx::rec::Gamme3::kTable);
    Entry<CCollection>(tx::rec::Collection::kTable);
    Entry<CCombiGammes>(tx::rec::CombiGammes::kTable);
    Entry<CArbreRepartition>(tx::rec::ArbreRepartition::kTable);
    Entry<CDEEE>(tx::rec::DEEE::kTable);
    Entry<CAdresses>(tx::rec::Adresses::kTable);
    // This number and the next are literals, where the other entries take theirs from a record's
    // kTable. A change of number elsewhere does not reach them: they have to be kept equal by hand
    // to the number that callers ask the factory for.
    Entry<CAdressesTemp>(22766);
    Entry<CGenererPaie>(23213);
    Entry<CCalendarReccurencePatterns>(tx::rec::CalendarReccurencePatterns::kTable);
    Entry<CEventLog>(tx::rec::EventLog::kTable);
    Entry<CCalendarIndexes>(tx::rec::CalendarIndexes::kTable);
    Entry<CDetailsEtatDevis>(tx::rec::DetailsEtatDevis::kTable);
    Entry<CArtReappro>(tx::rec::ArtReappro::kTable);
    Entry<CEcoMobilier>(tx::rec::EcoMobilier::kTable);
    Entry<CBaremeEcoMobilier>(tx::rec::BaremeEcoMobilier::kTable);
    Entry<CHistoTransfertsCompta>(tx::rec::HistoTransfertsCompta::kTable);
}

} // namespace tx::tables
