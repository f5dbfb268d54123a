// What the program puts in force around the dossier it opens, seen through its own start (the
// application over a new dossier, as tarlenix opens it): the table class of every table, an
// implementation for every step of the opening that ran, the documents' context taken from the
// company record, the numbering against the documents on file, and the standard statuses.
#include "cards/commerce/CMajTextePieceDlg.h"
#include "documents/CLDEB.h"
#include "documents/CLiensPieces.h"
#include "documents/CLigDesc.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "dossier/DossierRecord.h"
#include "dossier/DossierRegistrySettings.h"
#include "platform/dictionary/DDico.h"
#include "platform/os/IniDocument.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/DossierSession.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CCumul.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/accounting/CEDEB.h"
#include "tables/accounting/CEcriture.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/ComptaTables.h"
#include "tables/base/AppTables.h"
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
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatArt2.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"
#include "tables/stats/CStrat.h"
#include "tests/shell/NewDossierStart.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <typeindex>

namespace {

using App = tx::test::ShellTestApp;
using tx::dossier::RecordFlag;
using tx::dossier::UpgradeStep;

// Adds nothing to its base, from which the tests take Start(), m_data and m_path. Start() hands
// over an owned program with its dossier open; each test ends it with ExitInstance() before the
// pointer is released.
class ProgramWiringTest : public tx::test::NewDossierStart {};

// One expected pairing of a table number with a class. The class is held as a type_index because a
// type_info can't be copied into an array.
struct Entry {
    uint32_t number;
    std::type_index type;
};

// Takes the type from the template argument, so no table object is built to fill the lists. typeid
// needs the complete class, hence the header of each table named below.
template <class Table> Entry Of(uint32_t number) {
    return {number, std::type_index(typeid(Table))};
}

// Every table of the factory, by number, and the tables of the opening list that have no class
// of their own (their number gives a plain table).
const Entry kFactory[] = {
    Of<CArtDepot>(827),
    Of<CArtFourn>(1097),
    Of<CArticle>(1116),
    Of<CBanque>(1161),
    Of<CClient>(1190),
    Of<CComposant>(1324),
    Of<CCondLiv>(1338),
    Of<CDepart>(1349),
    Of<CDepot>(1362),
    Of<CFamille>(1379),
    Of<CFormule>(1412),
    Of<CFourn>(1427),
    Of<CFraisPort>(1522),
    Of<CSociete>(1540),
    Of<CGEcheance>(1765),
    Of<CLigne>(1818),
    Of<CLocalisation>(1878),
    Of<CMemos>(1890),
    Of<CModeRegl>(1902),
    Of<CPaiement>(1938),
    Of<CPays>(1991),
    Of<CPiece>(2005),
    Of<CRemise>(2104),
    Of<CRepresentant>(2118),
    Of<CUnite>(2132),
    Of<CVilles>(2145),
    Of<tx::stats::CStatArt>(2419),
    Of<tx::stats::CStatCli>(2738),
    Of<CInfos>(4017),
    Of<CFamCli>(4761),
    Of<CDevises>(7392),
    Of<tx::stats::CStatFrn>(7441),
    Of<CTextes>(7933),
    Of<CImages>(7966),
    Of<CPieceTxt>(7980),
    Of<CFPeriode>(8551),
    Of<CEDEB>(8859),
    Of<CLDEB>(8874),
    Of<CModeTransport>(9006),
    Of<CNatTrans>(9034),
    Of<CTableauBord>(9865),
    Of<CFamilleFourn>(10059),
    Of<CEchLink>(10596),
    Of<CLigneComp>(10628),
    Of<tx::stats::CStatFamArt>(11246),
    Of<tx::stats::CStatFamCli>(11252),
    Of<tx::stats::CStatFamFrn>(11258),
    Of<CCumul>(13050),
    Of<CDossier>(13357),
    Of<CEcheance>(13763),
    Of<CDeptCom>(13908),
    Of<CNAF>(14086),
    Of<CDescArt>(14497),
    Of<CConnexions>(14565),
    Of<CHistUser>(14631),
    Of<CHistDev>(14712),
    Of<CJlEnvoiOxatis>(14949),
    Of<CContacts>(14979),
    Of<CPromo>(15023),
    Of<CPromItem>(15037),
    Of<CLigDesc>(15217),
    Of<CCalendarEvents>(15321),
    Of<CCNC8>(15431),
    Of<CStatut>(15824),
    Of<tx::stats::CStrat>(15832),
    Of<CAffaire>(16020),
    Of<CHistAction>(16045),
    Of<CEtatAffaire>(16094),
    Of<CObjet>(16128),
    Of<CRaccourcis>(16473),
    Of<CFactPeriode>(16600),
    Of<CGrilleTarifs>(16654),
    Of<CGTArtFam>(16666),
    Of<CArtMaster>(19744),
    Of<CGamme1>(20002),
    Of<CGamme2>(20009),
    Of<CGamme3>(20016),
    Of<CCollection>(20023),
    Of<tx::stats::CStatCollection>(20046),
    Of<CCombiGammes>(21599),
    Of<CArbreRepartition>(21606),
    Of<tx::stats::CStatArtMaster>(21641),
    Of<CDEEE>(22613),
    Of<CAdresses>(22765),
    Of<CAdressesTemp>(22766),
    Of<CGenererPaie>(23213),
    Of<CCalendarReccurencePatterns>(23737),
    Of<CEventLog>(24224),
    Of<CCalendarIndexes>(24396),
    Of<CLiensPieces>(24410),
    Of<CDetailsEtatDevis>(24520),
    Of<tx::stats::CStatArt2>(25933),
    Of<CArtReappro>(26712),
    Of<CEcoMobilier>(27941),
    Of<CBaremeEcoMobilier>(28045),
    Of<CHistoTransfertsCompta>(29011),
    // Opened at opening, no class of the factory's.
    Of<GDataTable>(16014),
    Of<GDataTable>(16573),
    Of<GDataTable>(19952),
    Of<GDataTable>(7947),
    Of<GDataTable>(8324),
    Of<GDataTable>(9852),
    Of<GDataTable>(25317),
    Of<GDataTable>(2079),
    Of<GDataTable>(23004),
    Of<GDataTable>(15856),
    Of<GDataTable>(25619),
    Of<GDataTable>(26769),
    Of<GDataTable>(26701),
    Of<GDataTable>(29110),
    Of<GDataTable>(29088),
    Of<GDataTable>(28910),
    Of<GDataTable>(29065),
};

// Made only while an accounting dossier is linked; a plain table otherwise.
const Entry kAccounting[] = {
    Of<CGrilles>(10013), Of<CPostes>(10033),  Of<CLigGrilles>(10246),
    Of<CCompte>(12854),  Of<CCodejal>(13184), Of<CEcriture>(16290),
};

// Allocates by number alone and compares the exact class of what comes back. A table added to the
// factory is covered here only once it has its own line in kFactory or kAccounting.
TEST_F(ProgramWiringTest, EveryTableComesFromTheFactoryAsItsClass) {
    std::unique_ptr<App> app = Start();
    for (const Entry& e : kFactory) {
        // The table is owned by this pass of the loop and freed at its end, so no two tables of
        // the list are alive together.
        std::unique_ptr<EDataTable> table = DossierApp::AllocTable(e.number);
        ASSERT_NE(table, nullptr) << e.number;
        // typeid on the dereferenced pointer gives the dynamic class, so a base class returned in
        // place of the expected one fails: a plain GDataTable for 1116 is not accepted as
        // CArticle. The null check has to come first, because typeid of a dereferenced null
        // pointer throws.
        EXPECT_EQ(std::type_index(typeid(*table)), e.type) << e.number;
    }
    // The same numbers are asked for twice, the link being read at each allocation: 12854 gives a
    // GDataTable with link 0 and a CCompte with link 1.
    for (int32_t link : {0, 1}) {
        AppContext::Get().LienCompta = link;
        for (const Entry& e : kAccounting) {
            std::unique_ptr<EDataTable> table = DossierApp::AllocTable(e.number);
            EXPECT_EQ(std::type_index(typeid(*table)),
                      link ? e.type : std::type_index(typeid(GDataTable)))
                << e.number << " link " << link;
        }
    }
    // The last pass leaves the link at 1 in the shared context, so it is put back before the
    // program closes. Number 0 belongs to no table and yields null, unlike the classless numbers
    // of kFactory, which yield a plain table.
    AppContext::Get().LienCompta = 0;
    EXPECT_EQ(DossierApp::AllocTable(0), nullptr);
    app->ExitInstance();
}

// Every marker of the dossier record undone, every request of the workstation made: each step
// of the opening runs, through the implementation the program gave it.
TEST_F(ProgramWiringTest, EveryOpeningStepRunsTheProgramsImplementation) {
    // A first complete opening and closing, so that the record changed below has already been
    // through its steps and no program has the dossier open while it is edited.
    Start()->ExitInstance();
    // The markers `flags` undone, and the level set to `level` when given.
    const auto undo = [this](std::initializer_list<RecordFlag> flags,
                             std::optional<uint16_t> level) {
        // With no program running, the dossier is reached through a dictionary and a schema made
        // here. The schema holds a bare pointer to the dictionary, so it is declared second and
        // destroyed first.
        auto dico = DDicoHandler::Load(Chaine((m_data + "/tarlen.dic").c_str()), 1);
        TarlenSchema schema(dico.get());
        schema.InsertPath(0, Chaine(m_data.c_str()));
        // CSociete receives no schema as an argument; it works on the current one, which must
        // therefore be set before the record is made.
        ESchema::SetCurrent(&schema);
        CSociete record;
        ASSERT_GE(record.ReadSociete(), 0);
        // The view writes straight into the record's buffer. Nothing reaches the file until the
        // Update below, which stores the flags and the level together.
        tx::dossier::DossierRecordView view(record.GetBuffer());
        for (RecordFlag flag : flags)
            view.Set(flag, 0);
        // Without a level the stored one is kept. The second use relies on this: it undoes one
        // marker and leaves the rest of the dossier as the full opening left it.
        if (level)
            view.SetNiveauMaj(*level);
        ASSERT_GE(record.Update(-1), 0);
        // The schema is local to this lambda, so the global pointer is cleared before it goes out
        // of scope; the next Start() must not find a dangling one.
        ESchema::SetCurrent(nullptr);
    };
    undo({RecordFlag::MajStatArticles, RecordFlag::MajLignesComposants,
          RecordFlag::MajLiensEcheances, RecordFlag::MajReglementsEcheances,
          RecordFlag::MajPaiementsEcheances, RecordFlag::MajAlertesAgenda,
          RecordFlag::MajFactPeriodeTarifs, RecordFlag::MajDevises, RecordFlag::MajTauxTVA,
          RecordFlag::MajInventairesDepots, RecordFlag::MajTextePied, RecordFlag::MajTextePiedDlg,
          RecordFlag::MajReapproDepots, RecordFlag::ModeCompteClient, RecordFlag::ModeCompteFourn},
         0);
    // Two more markers live in the ini file rather than in the company record, so undoing the
    // record alone would leave their steps considered done.
    IniDocument params{Chaine(m_path.c_str())};
    params.SetInt("Maj", "DateLiv", 0);
    // \xF4 is the single byte of ô in the Windows Western code page. The escape ends there because
    // the l that follows is not a hexadecimal digit; a letter from a to f would have been
    // swallowed by it.
    params.SetInt("Contr\xF4le DEEE", "OK", 0);
    // The values are changed in memory until this point; they must be on disk before the next
    // start reads the file.
    ASSERT_TRUE(params.Save());
    // These steps run on request and have no marker to undo. Each request is a boolean under the
    // machine's settings, written before the start that has to honour it.
    tx::dossier::DossierRegistrySettings settings;
    for (const char* request :
         {"KRInterne", "Correction des v9", "TypeTiers Fourn", "MAJ CA N-1", "Recalcul"})
        settings.WriteBool(tx::dossier::SettingsRoot::Machine, "Settings", request, true);

    // The script has to be in place before Start(), since the dialog appears during the opening
    // and nobody is there to answer it.
    tx::ui::ModalScript script;
    // The footer text update shows its dialog; ignoring it is the step done.
    script.ExpectDialog(CMajTextePieceDlg::kTemplate, IDCANCEL);
    std::unique_ptr<App> app = Start();
    // A reference into the session that app owns. It is still read after ExitInstance(), so app
    // must stay alive to the end of the loop.
    const tx::dossier::UpgradeSteps& steps = app->GetDossierSession().GetSteps();
    EXPECT_TRUE(steps.Missing().empty());
    app->ExitInstance();
    // The steps are walked by casting the index, which relies on UpgradeStep being numbered from 0
    // without gaps up to kUpgradeStepCount.
    for (int index = 0; index < tx::dossier::kUpgradeStepCount; ++index) {
        const auto step = UpgradeStep(index);
        // A step put off is checked apart from the run count, so the failure message tells which
        // of the two went wrong, with the step's name.
        EXPECT_FALSE(steps.IsDeferred(step)) << tx::dossier::StepName(step);
        // The move of the items' replenishment settings went with the rewrite of every item.
        if (step != UpgradeStep::UpgradeReapproDepots) {
            EXPECT_GT(steps.RunCount(step), 0) << tx::dossier::StepName(step);
        }
    }
    // None failed: no box told the user of a step to run again.
    EXPECT_EQ(script.Verify(), "");

    // The move still to come once the items are rewritten runs as a step of its own.
    undo({RecordFlag::MajReapproDepots}, std::nullopt);
    std::unique_ptr<App> again = Start();
    // The count comes from the new program's own session, so the runs of the earlier opening can't
    // satisfy it.
    EXPECT_GT(again->GetDossierSession().GetSteps().RunCount(UpgradeStep::UpgradeReapproDepots), 0);
    again->ExitInstance();
}

TEST_F(ProgramWiringTest, TheDocumentsContextHoldsTheCompanyRecordsValues) {
    std::unique_ptr<App> app = Start();
    // Taken once and kept by reference: the later checks read the same object after the tables
    // have changed, without fetching it again.
    const DocumentContext& context = DocumentContext::Get();
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    EXPECT_STREQ(context.dossierCurrency.c_str(), "EUR");
    EXPECT_FALSE(IsDeviseEtrangere("EUR"));
    EXPECT_EQ(std::string(context.defaultWarehouse.c_str()), societe.Rec().CodeDepotDefaut());
    // The comparison above would also hold for two empty codes, so the warehouse must be shown to
    // exist as well.
    EXPECT_FALSE(context.defaultWarehouse.IsEmpty());
    EXPECT_STREQ(context.dossierFolder.c_str(), m_data.c_str());
    EXPECT_EQ(context.dictionaryVersion, app->GetDossierSession().GetApp().GetDicoVersion());
    EXPECT_NE(context.history, nullptr);
    EXPECT_NE(context.userName, nullptr);

    // The rates are the currencies table's.
    ASSERT_NE(context.rates, nullptr);
    // The currency and its rate are written after the start, so the context has to answer from
    // what is on file now and not from a list fixed at the opening.
    CDevises devises;
    devises.InitBuffer();
    devises.Rec().SetCode("USD");
    devises.Rec().SetLibelle("Dollar");
    ASSERT_GE(devises.Insert(), 0);
    // EDate takes day, month, year. The rate is dated 1 March and asked for on 15 March, so a day
    // without a rate of its own uses the earlier one. 1.25 has an exact binary form, which lets
    // the check below compare without a tolerance.
    ASSERT_GE(CHistDev().SetTaux("USD", EDate(1, 3, 2025), 1.25), 0);
    EXPECT_EQ(context.rates->RateAt("USD", EDate(15, 3, 2025)), 1.25);
    // An unknown currency gives no value at all, so a caller can tell it from a real rate.
    EXPECT_FALSE(context.rates->RateAt("ZZZ", EDate(15, 3, 2025)).has_value());
    EXPECT_TRUE(IsDeviseEtrangere("USD"));

    // The supplier's furniture eco-contribution option, -1 for one not on file.
    CFourn fournisseurs;
    fournisseurs.InitBuffer();
    fournisseurs.Rec().SetsFrnCode("F1");
    fournisseurs.Rec().SetEcoMobilierPieces(1);
    ASSERT_GE(fournisseurs.Insert(), 0);
    ASSERT_NE(context.supplierEcoMobilier, nullptr);
    EXPECT_EQ(context.supplierEcoMobilier("F1"), 1);
    EXPECT_EQ(context.supplierEcoMobilier("F9"), -1);

    // A change of the company record reaches the documents at once.
    struct Option {
        // set changes one field through a record view, which writes into the buffer of societe;
        // taken reads the matching field of the context. The name only labels failures.
        const char* name;
        std::function<void(tx::rec::Societe)> set;
        std::function<bool()> taken;
    } options[] = {
        {"weight unit", [](tx::rec::Societe s) { s.SetUnitePoids(2); },
         [&] { return context.weightUnit == 2; }},
        {"customer discount first", [](tx::rec::Societe s) { s.SetRemiseClientPrioritaire(1); },
         [&] { return context.remiseClientPrioritaire; }},
        {"taxes outside the regime", [](tx::rec::Societe s) { s.SetTPFHorsRegime(1); },
         [&] { return context.tpfHorsRegime; }},
        {"purchases at cost", [](tx::rec::Societe s) { s.SetAchatsPrixRevient(1); },
         [&] { return context.achatsPrixRevient; }},
    };
    // Each option is first shown to be off, otherwise the final check would prove nothing. The
    // record is read again on each pass, so options set earlier stay set and one field changes at
    // a time.
    for (const Option& o : options) {
        EXPECT_FALSE(o.taken()) << o.name;
        ASSERT_GE(societe.ReadSociete(), 0);
        o.set(societe.Rec());
        ASSERT_GE(societe.Update(-1), 0);
        // Nothing is reloaded between the Update and this check: storing the record is by itself
        // what refreshes the context.
        EXPECT_TRUE(o.taken()) << o.name;
    }
    app->ExitInstance();
}

// Invoices FC42 to FC45 on file with the counter at FC41: the next invoice is FC46; an invoice
// dated before the last one is refused; a deleted order's number comes back unless it was paid.
TEST_F(ProgramWiringTest, NumberingSkipsTheDocumentsOnFileAndKeepsTheirDates) {
    std::unique_ptr<App> app = Start();
    CPiece pieces;
    for (int32_t numero = 42; numero <= 45; ++numero) {
        pieces.InitBuffer();
        tx::rec::Piece p = pieces.Rec();
        p.SetTypePiece(23);
        p.SetPrefixe("FC");
        p.SetNumero(numero);
        // The day follows from the number: FC42 is dated 2 March and FC45, the last, 5 March.
        p.SetDatePiece(EDate(int(numero - 40), 3, 2025));
        // The qualified call goes to the base table's Insert and bypasses any override in CPiece,
        // so the test places exactly these four records.
        ASSERT_GE(pieces.GDataTable::Insert(), 0);
    }
    CSociete societe;
    sNumeroPiece counter;
    // Three bytes: both letters and the terminating zero.
    std::memcpy(counter.prefixe, "FC", 3);
    counter.numero = 41;
    // A counter set by hand is raised to the highest number in use.
    ASSERT_TRUE(societe.SetCompteurPiece(23, counter));
    sNumeroPiece stored;
    ASSERT_TRUE(societe.GetCompteur(23, stored));
    EXPECT_EQ(stored.numero, 45);

    ASSERT_GE(societe.ReadSociete(), 0);
    sNumeroPiece back = counter;
    // Puts 41 back directly in the record, because SetCompteurPiece would raise it to 45 again.
    // Prefix and number are copied as one block of bytes, which needs no alignment at that offset.
    std::memcpy(societe.GetBuffer() + tx::rec::Societe::kPrefixeFactureOffset, &back, sizeof back);
    ASSERT_GE(societe.Update(-1), 0);
    sNumeroPiece next;
    // Starting from 41, the numbers 42 to 45 are found on file and passed over, so 46 is given.
    ASSERT_TRUE(societe.GetNextNumPiece(nullptr, 23, &next, true));
    EXPECT_STREQ(next.prefixe, "FC");
    EXPECT_EQ(next.numero, 46);

    // The last invoice is dated 5 March: one of 3 March is refused.
    tx::ui::ModalScript script;
    // One box for the two calls below: the refused date uses it, the accepted one must show none.
    script.ExpectMessageBox(IDOK);
    EXPECT_FALSE(
        societe.CheckChronologiePiece(nullptr, 23, EDate(3, 3, 2025), "Test", nullptr, false));
    EXPECT_TRUE(
        societe.CheckChronologiePiece(nullptr, 23, EDate(6, 3, 2025), "Test", nullptr, false));
    EXPECT_EQ(script.Verify(), "");

    // After order CC 12 was deleted its number comes back, unless a customer payment was made
    // on it.
    const auto rewound = [&societe] {
        // Each call sets the counter to 12 again, so the second result does not depend on the
        // first. No order is on file, hence nothing raises the 12 before the rewind.
        sNumeroPiece order;
        std::memcpy(order.prefixe, "CC", 3);
        order.numero = 12;
        EXPECT_TRUE(societe.SetCompteurPiece(21, order));
        EXPECT_TRUE(societe.RewindCompteurPiece(21, order.prefixe, 12));
        // Rereads the record so that the counter returned is the stored one.
        EXPECT_GE(societe.ReadSociete(), 0);
        sNumeroPiece counter;
        EXPECT_TRUE(societe.GetCompteur(21, counter));
        return counter.numero;
    };
    // At 11, the next order is numbered 12 again.
    EXPECT_EQ(rewound(), 11);
    CPaiement paiements;
    paiements.InitBuffer();
    // The payment matches the order by type 21, prefix CC and number 12, the same three values
    // given to the rewind.
    tx::rec::Paiement p = paiements.Rec();
    p.SetCote(0);
    p.SetTypePiece(21);
    p.SetPrefixe("CC");
    p.SetNumero(12);
    ASSERT_GE(paiements.GDataTable::Insert(), 0);
    // The counter stays at 12, so the paid order's number is not given to another order.
    EXPECT_EQ(rewound(), 12);
    app->ExitInstance();
}

// Reads only what the opening itself created; the test inserts no status and no warehouse.
TEST_F(ProgramWiringTest, ANewDossierHasItsStandardStatuses) {
    std::unique_ptr<App> app = Start();
    CStatut statuts;
    // The key is passed as raw bytes with its size, so valeur has to be a 16-bit integer like the
    // key field. A result of 0 or more is the position of the record found.
    for (uint16_t valeur :
         {CStatut::kAucun, CStatut::kProspect, CStatut::kClient, CStatut::kInactif})
        EXPECT_GE(statuts.GetEqual(0, &valeur, sizeof valeur), 0) << valeur;
    EXPECT_FALSE(AppTables::Get().ListeDepots.empty());
    app->ExitInstance();
}

} // namespace
