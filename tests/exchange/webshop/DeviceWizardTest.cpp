// "Envoi des données vers le PDA" (20379) and "Réception des commandes passées sur un PDA..."
// (20380) on the program's dossier, against the stand-in platform library and the stand-in
// device synchronisation service: the pages and the way they follow the mode and the choices,
// the checks with their messages, and what the publication and the order download receive.
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/Representant.h"
#include "exchange/webshop/WizXMLExportPDA.h"
#include "exchange/webshop/WizXMLImportPDA.h"
#include "platform/os/RegKey.h"
#include "platform/webshop/EActiveSyncDevice.h"
#include "tables/parties/CClient.h"
#include "tests/exchange/webshop/WebShopProgramTest.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <dlfcn.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tx::test {
namespace {

namespace session = tx::webshop::session;
namespace user = tx::webshop::user;
namespace salesrep = tx::webshop::salesrep;

// Runs the two device commands on the program's dossier and drives their wizards while they are
// open. Send registers a handler for the sending wizard, starts the command and returns the
// script's verdict, empty when all went as expected; the handler clicks, presses Next, Back or
// Finish and returns the value that closes the sheet. What the wizards offer follows the
// companion's registry key and the representatives marked as on the devices, so these are set
// before the command runs. The results are read in the session blocks and uploaded records of the
// fake library and in the messages shown.
constexpr unsigned kDeviceSendCommand = 20379, kDeviceSendWizard = 6122;
constexpr unsigned kDeviceReceiveCommand = 20380, kDeviceReceiveWizard = 6123;

// The registry keys, the library path and the cradle flag can outlive a test, which is why SetUp
// puts them in a known state itself instead of relying on the test before.
class DeviceWizardTest : public WebShopProgramTest {
protected:
    // F1 on the wizards' pages is pressed as at the program's very first start, while no window
    // of the program is the active one.
    bool StartsOnPreparedDemonstration() const override { return false; }
    // The base fixture comes first, as the table emptied below needs the program's dossier. A test
    // then starts with no companion, no address kept, an empty cradle and no representative.
    void SetUp() override {
        WebShopProgramTest::SetUp();
        EActiveSyncDevice::SetLibraryPath(Chaine(TX_FAKE_DEVICESYNC));
        SetDeviceOnCradle(false);
        ERegKey(kRegAppMachine, Chaine("Tarlen Vimbly")).Delete();
        ERegKey(kRegAppUser, Chaine("Email ")).Delete();
        GDataTable reps{int(tx::rec::Representant::kTable)};
        // Starts again from the first record after each deletion, so the loop never steps on from
        // a record that is gone. A failed deletion leaves SetUp; otherwise the same record would
        // come back for ever.
        for (int32_t pos = reps.GetFirst(); pos >= 0; pos = reps.GetFirst())
            ASSERT_TRUE(reps.DeleteOne(pos));
    }
    // Undoes the set up while the base fixture still stands, hence its TearDown last. The address
    // under the user key is left for the next SetUp to delete.
    void TearDown() override {
        ERegKey(kRegAppMachine, Chaine("Tarlen Vimbly")).Delete();
        EActiveSyncDevice::SetLibraryPath(Chaine());
        WebShopProgramTest::TearDown();
    }

    static void SetDeviceOnCradle(bool on) {
        // Opening a library already loaded in the process gives the same copy, so the flag set
        // here is the one the program reads. The matching dlclose only gives back this reference.
        void* module = ::dlopen(TX_FAKE_DEVICESYNC, RTLD_NOW);
        ASSERT_NE(module, nullptr);
        reinterpret_cast<void (*)(int32_t)>(::dlsym(module, "FakeDeviceSyncSetConnected"))(on);
        ::dlclose(module);
    }
    // The companion program installed, with its mobile mode on or off.
    static void Companion(bool mobile) {
        // Writing the value also creates the key, so Companion(false) is a different state from no
        // key at all: the reception then runs without a wizard, whereas without the key it shows
        // one.
        ERegValue(ERegKey(kRegAppMachine, Chaine("Tarlen Vimbly")), Chaine("Mode GPRS"))
            .SetBool(mobile);
    }
    static void AddRep(const char* code, const char* firstName, const char* name, bool onDevice) {
        GDataTable reps{int(tx::rec::Representant::kTable)};
        // The record is a view on the table's buffer: InitBuffer prepares it first, the setters
        // fill it and Insert saves it.
        reps.InitBuffer();
        tx::rec::Representant rep(reps.GetBuffer());
        rep.SetCodeRepresentant(code);
        rep.SetPrenom(firstName);
        rep.SetNom(name);
        rep.SetDisponiblePDA(onDevice ? 1 : 0);
        ASSERT_GE(reps.Insert(), 0);
    }

    static std::set<std::string> AllCustomers() {
        // Read from the table instead of listed, because the dossier may hold customers besides
        // those a test adds.
        std::set<std::string> codes;
        CClient customers;
        for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
            codes.insert(std::string(customers.Rec().sCliCode()));
        return codes;
    }
    static void AddCustomer(const char* code, const char* rep) {
        // The representative's code is written without looking it up, which lets a customer point
        // to one that has no record.
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(std::string("Client ") + code);
        customers.Rec().SetCodeRepresentant(rep);
        ASSERT_GE(customers.Insert(), 0);
    }
    // The codes (at `offset`) of the records of list `list` of the last upload.
    std::set<std::string> UploadedCodes(const char* list, int offset) const {
        std::set<std::string> codes;
        for (const auto& record : Uploaded(list))
            codes.insert(reinterpret_cast<const char*>(record.data() + offset));
        return codes;
    }

    static void Click(CWnd& page, UINT id) {
        // The events queued by the click are handled before returning, so a check on the next line
        // sees the page as the click left it. The id must be that of a button, since the cast
        // gives null for other widgets.
        CWnd* item = page.GetDlgItem(int(id));
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
        QApplication::processEvents();
    }
    static UINT Active(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // isHidden() tells whether the control itself was hidden; isVisible() would also be false for
    // a control on a page that is not the active one.
    static bool Shown(CWnd& page, UINT id) {
        return !page.GetDlgItem(int(id))->GetWidget()->isHidden();
    }
    static bool Enabled(CWnd& page, UINT id) { return page.GetDlgItem(int(id))->IsWindowEnabled(); }

    // The handler is registered before Run because the command does not return until the wizard is
    // closed. The reference cast throws when the dialog that comes up is not the sending wizard.
    std::string Send(const std::function<int(CWizXMLExportPDA&)>& act) {
        tx::ui::ModalScript script;
        script.ExpectDialog(kDeviceSendWizard,
                            [&](CWnd& w) { return act(dynamic_cast<CWizXMLExportPDA&>(w)); });
        Run(kDeviceSendCommand);
        return script.Verify();
    }
    bool Said(const char* text) const {
        for (const std::string& shown : m_boxes.shown)
            if (shown.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The trailing space belongs to the key name and must be the same as in SetUp; without a
    // stored value the address is empty.
    static std::string Address() {
        return ERegValue(ERegKey(kRegAppUser, Chaine("Email ")), Chaine("PDA")).Get("").c_str();
    }
};

TEST_F(DeviceWizardTest, WithoutARepresentativeOnTheDevicesThereIsNoWizard) {
    // R9 exists but is not marked for the devices, so the refusal comes from the option and not
    // from an empty table.
    AddRep("R9", "Paul", "Absent", false);
    tx::ui::ModalScript none;
    Run(kDeviceSendCommand);
    EXPECT_EQ(none.Verify(), "");
    EXPECT_TRUE(Said("Il n'existe aucune fiche Commercial ayant l'option 'Disponible sur PDA'"));
    EXPECT_TRUE(m_fake->sessionBlocks.empty());
}

TEST_F(DeviceWizardTest, TheMobileModeIsOfferedOnlyWhenTheCompanionEnablesIt) {
    AddRep("R1", "Anne", "Martin", true);
    // The cases depend on their order: the first relies on the key SetUp deleted, and the later
    // ones leave their value in the registry.
    const struct {
        const char* what;
        std::function<void()> companion;
        bool offered;
    } cases[] = {
        {"no companion", [] {}, false},
        {"the companion on the cradle only", [] { Companion(false); }, false},
        {"the companion's mobile mode", [] { Companion(true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.companion();
        EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                      CWnd& page = sheet.m_envoi;
                      EXPECT_EQ(Shown(page, CWizXMLExportPDA1::kModeMobile), c.offered);
                      // The cradle's representative: the first one on the devices.
                      EXPECT_TRUE(Shown(page, CWizXMLExportPDA1::kCommercial));
                      EXPECT_FALSE(Shown(page, CWizXMLExportPDA1::kTousCommerciaux));
                      EXPECT_EQ(sheet.m_envoi.Commercial(), "R1");
                      EXPECT_EQ(page.GetDlgItemText(CWizXMLExportPDA1::kLibelleCommercial),
                                "Anne - Martin");
                      // The address can be typed only in mobile mode, and the wizard opens in
                      // cradle mode even when the companion offers the other.
                      EXPECT_FALSE(Enabled(page, CWizXMLExportPDA1::kAdresse));
                      return int(IDCANCEL);
                  }),
                  "");
    }
}

TEST_F(DeviceWizardTest, ThePagesFollowTheModeAndTheChoices) {
    AddRep("R1", "Anne", "Martin", true);
    Companion(true);
    // Actions that are not clicks. They share a field with the control ids, so no control clicked
    // in the steps may be numbered 1 or 2.
    constexpr UINT kNext = 1, kBack = 2;
    constexpr DWORD BN = PSWIZB_BACK | PSWIZB_NEXT, BF = PSWIZB_BACK | PSWIZB_FINISH;
    using P = CWizXMLExportPDA1;
    // One step: what is done, then the page that must be active and the exact buttons it must
    // offer afterwards. A value of 0 means that neither Back, Next nor Finish is available.
    struct Step {
        UINT action;
        UINT page;
        DWORD buttons;
    };
    // The clicks toggle, so ticking the items and unticking them takes Next away again. A page
    // joins the path only when an earlier choice needs it, and the last page of the path has
    // Finish instead of Next. Choosing a selection without saying of what leaves Back alone: on
    // the options page kSelection gives PSWIZB_BACK until kSelFamilles is ticked. Ticking
    // kSelClients adds a page after the customers page, whose Finish then becomes Next.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing to send: no Next",
         {{P::kArticles, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT},
          {P::kArticles, IDD_XMLEXPORTPDA_ENVOI, 0}}},
        {"mobile mode with a selection of representatives",
         {{P::kModeMobile, IDD_XMLEXPORTPDA_ENVOI, 0},
          {P::kSelectionCommerciaux, IDD_XMLEXPORTPDA_ENVOI, 0},
          {P::kArticles, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORTPDA_COMMERCIAUX, BN},
          {kNext, IDD_XMLEXPORTPDA_OPTIONS, BF},
          {kBack, IDD_XMLEXPORTPDA_COMMERCIAUX, BN},
          {kBack, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT}}},
        {"mobile mode, every representative",
         {{P::kModeMobile, IDD_XMLEXPORTPDA_ENVOI, 0},
          {P::kClients, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORTPDA_CLIENTS, BF},
          {kBack, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT}}},
        {"cradle mode, families and suppliers, then customers",
         {{P::kArticles, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT},
          {P::kClients, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORTPDA_OPTIONS, BN},
          {CWizEnvoiOptions::kSelection, IDD_XMLEXPORTPDA_OPTIONS, PSWIZB_BACK},
          {CWizEnvoiOptions::kSelFamilles, IDD_XMLEXPORTPDA_OPTIONS, BN},
          {CWizEnvoiOptions::kSelFournisseurs, IDD_XMLEXPORTPDA_OPTIONS, BN},
          {kNext, IDD_XMLEXPORTPDA_FAMILLES, BN},
          {kNext, IDD_XMLEXPORTPDA_FOURNISSEURS, BN},
          {kNext, IDD_XMLEXPORTPDA_CLIENTS, BF},
          {CWizEnvoiContacts::kSelection, IDD_XMLEXPORTPDA_CLIENTS, PSWIZB_BACK},
          {CWizEnvoiContacts::kSelClients, IDD_XMLEXPORTPDA_CLIENTS, BN},
          {kNext, IDD_XMLEXPORTPDA_CODES_CLIENTS, BF},
          {kBack, IDD_XMLEXPORTPDA_CLIENTS, BN},
          {kBack, IDD_XMLEXPORTPDA_FOURNISSEURS, BN},
          {kBack, IDD_XMLEXPORTPDA_FAMILLES, BN},
          {kBack, IDD_XMLEXPORTPDA_OPTIONS, BN},
          {kBack, IDD_XMLEXPORTPDA_ENVOI, PSWIZB_NEXT}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                      for (size_t i = 0; i < c.steps.size(); ++i) {
                          const Step& step = c.steps[i];
                          SCOPED_TRACE(i);
                          // Next and Back go through the sheet; other ids are clicked on whatever
                          // page is active by then.
                          if (step.action == kNext || step.action == kBack)
                              EXPECT_TRUE(sheet.PressButton(step.action == kNext ? PSBTN_NEXT
                                                                                 : PSBTN_BACK));
                          else
                              Click(*sheet.GetActivePage(), step.action);
                          EXPECT_EQ(Active(sheet), step.page);
                          EXPECT_EQ(sheet.GetWizardButtons(), step.buttons);
                      }
                      return int(IDCANCEL);
                  }),
                  "");
    }
    // Each case was cancelled, so walking through the pages must not have opened a session.
    EXPECT_TRUE(m_fake->sessionBlocks.empty());
}

// Every page shows the devices' pictures; only the item pages answer F1 with their topic.
TEST_F(DeviceWizardTest, ThePagesShowTheirPicturesAndOnlyTheItemPagesHaveHelp) {
    AddRep("R1", "Anne", "Martin", true);
    Companion(true);
    using P = CWizXMLExportPDA1;
    // The choices made on each page so that Next goes through them all.
    const std::vector<std::vector<UINT>> clicks = {
        {P::kModeMobile, P::kSelectionCommerciaux, P::kArticles, P::kClients},
        {},
        {CWizEnvoiOptions::kSelection, CWizEnvoiOptions::kSelArticles,
         CWizEnvoiOptions::kSelFamilles, CWizEnvoiOptions::kSelFournisseurs},
        {},
        {},
        {},
        {CWizEnvoiContacts::kSelection, CWizEnvoiContacts::kSelClients,
         CWizEnvoiContacts::kSelFamilles},
        {},
        {}};
    std::vector<UINT> pages;
    std::vector<DWORD_PTR> asked;
    EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                  // One entry of `clicks` goes with each page, empty where the page needs no
                  // choice: nine entries for the nine pages listed below.
                  WalkPages(sheet, clicks, 6873, 6880, pages, asked);
                  return int(IDCANCEL);
              }),
              "");
    EXPECT_EQ(pages, (std::vector<UINT>{IDD_XMLEXPORTPDA_ENVOI, IDD_XMLEXPORTPDA_COMMERCIAUX,
                                        IDD_XMLEXPORTPDA_OPTIONS, IDD_XMLEXPORTPDA_ARTICLES,
                                        IDD_XMLEXPORTPDA_FAMILLES, IDD_XMLEXPORTPDA_FOURNISSEURS,
                                        IDD_XMLEXPORTPDA_CLIENTS, IDD_XMLEXPORTPDA_CODES_CLIENTS,
                                        IDD_XMLEXPORTPDA_FAMILLES_CLIENTS}));
    // Four topics for nine pages: the other five must ask for nothing when F1 is pressed.
    EXPECT_EQ(asked,
              (std::vector<DWORD_PTR>{IDD_XMLEXPORTPDA_OPTIONS, IDD_XMLEXPORTPDA_ARTICLES,
                                      IDD_XMLEXPORTPDA_FAMILLES, IDD_XMLEXPORTPDA_FOURNISSEURS}));

    // The reception wizard's page stands beside its watermark and has its topic.
    asked.clear();
    tx::ui::ModalScript script;
    script.ExpectDialog(kDeviceReceiveWizard, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizXMLImportPDA&>(w);
        EXPECT_TRUE(SheetShowsImage(sheet, 6882, {164, 314}));
        PressPageHelp(*sheet.GetActivePage(), m_app->helpTopics, asked);
        return int(IDCANCEL);
    });
    Run(kDeviceReceiveCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(asked, std::vector<DWORD_PTR>{CWizXMLImportPDA1::kTemplate});
}

TEST_F(DeviceWizardTest, TheCradleModeWaitsForTheDeviceThenSendsForItsRepresentative) {
    AddRep("R1", "Anne", "Martin", true);
    AddRep("R2", "Luc", "Bernard", true);
    AddCustomer("C1", "R1");
    AddCustomer("C2", "R2");
    // With the option ticked, R1 also receives C2, a customer of R2, and whatever other customers
    // the dossier holds.
    const struct {
        const char* what;
        bool everyoneSeesAll;
        std::set<std::string> customers;
    } cases[] = {
        {"the representative's customers", false, {"C1"}},
        {"every customer for every representative", true, AllCustomers()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first pass leaves the device on its cradle and its messages in the list. Kept, they
        // would let the first Finish succeed and satisfy Said() with an old message.
        SetDeviceOnCradle(false);
        m_boxes.shown.clear();
        EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                      Click(sheet.m_envoi, CWizXMLExportPDA1::kClients);
                      if (c.everyoneSeesAll)
                          Click(sheet.m_envoi, CWizXMLExportPDA1::kTousVoientTous);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORTPDA_CLIENTS));
                      // Not on its cradle: said, and the wizard stays.
                      EXPECT_FALSE(sheet.PressButton(PSBTN_FINISH));
                      EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORTPDA_CLIENTS));
                      EXPECT_TRUE(Said("Le PDA n'a pas \xE9t\xE9 trouv\xE9 !"));
                      // The same wizard goes on: the refusal kept its choices, and the next Finish
                      // looks for the device again.
                      SetDeviceOnCradle(true);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  }),
                  "");
        ASSERT_FALSE(m_fake->sessionBlocks.empty());
        EXPECT_EQ(
            tx::webshop::GetInt16(m_fake->sessionBlocks.back().data(), session::kConnectionMode),
            CWizXMLExportPDA::kModeSocle);
        EXPECT_TRUE(Said("le PDA en mode Socle ?"));
        // The first representative on the devices was the one the page offered.
        EXPECT_EQ(UploadedCodes("salesreps", salesrep::kCode), std::set<std::string>{"R1"});
        EXPECT_EQ(UploadedCodes("users", user::kCode), c.customers);
    }
}

TEST_F(DeviceWizardTest, TheMobileAddressIsKeptEvenWhenCancelledAndGoesToTheSession) {
    AddRep("R1", "Anne", "Martin", true);
    AddRep("R2", "Luc", "Bernard", true);
    AddRep("R3", "Paul", "Absent", false);
    // R3 is not on the devices and R4 has no record at all, so C3 and C4 must be missing from the
    // upload.
    for (const auto& [customer, rep] : {std::pair{"C1", "R1"}, std::pair{"C2", "R2"},
                                        std::pair{"C3", "R3"}, std::pair{"C4", "R4"}})
        AddCustomer(customer, rep);
    Companion(true);
    EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kModeMobile);
                  EXPECT_TRUE(Enabled(sheet.m_envoi, CWizXMLExportPDA1::kAdresse));
                  EXPECT_TRUE(Shown(sheet.m_envoi, CWizXMLExportPDA1::kTousCommerciaux));
                  EXPECT_FALSE(Shown(sheet.m_envoi, CWizXMLExportPDA1::kCommercial));
                  auto* edit = qobject_cast<QLineEdit*>(
                      sheet.m_envoi.GetDlgItem(CWizXMLExportPDA1::kAdresse)->GetWidget());
                  edit->setText("pda@fleurs.example");
                  // The events are handled before the cancel, so that the page has taken the new
                  // text by then.
                  QApplication::processEvents();
                  return int(IDCANCEL);
              }),
              "");
    EXPECT_EQ(Address(), "pda@fleurs.example");
    EXPECT_TRUE(m_fake->sessionBlocks.empty());

    // The next run shows it, and the mobile mode needs no device on its cradle.
    EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                  EXPECT_EQ(sheet.m_envoi.GetDlgItemText(CWizXMLExportPDA1::kAdresse),
                            "pda@fleurs.example");
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kModeMobile);
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kClients);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  // SetUp left the cradle empty, so this Finish would be refused in cradle mode.
                  EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                  return int(ID_WIZFINISH);
              }),
              "");
    ASSERT_FALSE(m_fake->sessionBlocks.empty());
    const std::vector<uint8_t>& block = m_fake->sessionBlocks.back();
    EXPECT_EQ(tx::webshop::GetInt16(block.data(), session::kConnectionMode),
              CWizXMLExportPDA::kModeMobile);
    EXPECT_EQ(std::string(tx::webshop::GetText(block.data(), session::kDeviceMail, 128).c_str()),
              "pda@fleurs.example");
    EXPECT_TRUE(Said("le PDA en mode mobile ?"));
    // Every representative on the devices, and the customers of those alone.
    EXPECT_EQ(UploadedCodes("salesreps", salesrep::kCode), (std::set<std::string>{"R1", "R2"}));
    EXPECT_EQ(UploadedCodes("users", user::kCode), (std::set<std::string>{"C1", "C2"}));
}

TEST_F(DeviceWizardTest, AMobileRangeOfRepresentativesKeepsTheirCustomers) {
    // The code also serves as the last name, which is why R2 is shown as "Anne - R2" further down.
    for (const char* code : {"R1", "R2", "R3"})
        AddRep(code, "Anne", code, true);
    for (const auto& [customer, rep] :
         {std::pair{"C1", "R1"}, std::pair{"C2", "R2"}, std::pair{"C3", "R3"}})
        AddCustomer(customer, rep);
    Companion(true);
    // Gives the position of a representative, negative when there is none. The key is padded with
    // zeros to 7 bytes: "R2" and five zeros. The position is a plain number, so it stays usable
    // after the temporary table is gone.
    auto repAt = [](const char* code) {
        std::string key(code);
        key.resize(7, '\0');
        return GDataTable(int(tx::rec::Representant::kTable)).GetEqual(0, key.data(), 7);
    };
    EXPECT_EQ(Send([&](CWizXMLExportPDA& sheet) {
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kModeMobile);
                  // This choice brings in the page with the two bounds; without it Next would lead
                  // straight to the customers.
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kSelectionCommerciaux);
                  Click(sheet.m_envoi, CWizXMLExportPDA1::kClients);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORTPDA_COMMERCIAUX));
                  // The two controls are given record positions, not codes. Both bounds belong to
                  // the range: from R2 to R3 sends two representatives.
                  sheet.m_commercialDe.SetData(repAt("R2"));
                  sheet.m_commercialA.SetData(repAt("R3"));
                  EXPECT_EQ(sheet.m_commerciaux.GetDlgItemText(27410), "Anne - R2");
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                  return int(ID_WIZFINISH);
              }),
              "");
    EXPECT_EQ(UploadedCodes("salesreps", salesrep::kCode), (std::set<std::string>{"R2", "R3"}));
    EXPECT_EQ(UploadedCodes("users", user::kCode), (std::set<std::string>{"C2", "C3"}));
}

} // namespace
} // namespace tx::test

namespace tx::test {
namespace {

// Covers the receiving command with the registry and page helpers of the sending tests. A run is
// judged by the mode of the session it opens.
class DeviceReceptionTest : public DeviceWizardTest {
protected:
    // The connection mode of the last session, -1 without one.
    int LastMode() const {
        return m_fake->sessionBlocks.empty()
                   ? -1
                   : tx::webshop::GetInt16(m_fake->sessionBlocks.back().data(),
                                           session::kConnectionMode);
    }
};

TEST_F(DeviceReceptionTest, TheModeFollowsTheCompanionAndTheCheckBox) {
    using P = CWizXMLImportPDA1;
    // `wizard` tells whether a sheet is expected; where it is false `act` is null and must not be
    // called. The cases keep their order because a companion setting stays in the registry for the
    // next one.
    const struct {
        const char* what;
        std::function<void()> companion;
        bool wizard;
        std::function<void(CWnd&)> act;
        int mode;
    } cases[] = {
        {"no companion: the cradle, the period disabled", [] {}, true,
         [](CWnd& page) {
             EXPECT_FALSE(Shown(page, P::kModeMobile));
             EXPECT_FALSE(Enabled(page, P::kDu));
             EXPECT_FALSE(Enabled(page, P::kPeriode));
         },
         CWizXMLImportPDA::kModeSocle},
        {"the companion on the cradle only: no wizard", [] { Companion(false); }, false, nullptr,
         CWizXMLImportPDA::kModeSocle},
        {"the companion's mobile mode ticked, unticked and ticked again", [] { Companion(true); },
         true,
         [](CWnd& page) {
             EXPECT_TRUE(Shown(page, P::kModeMobile));
             // Three clicks, on, off and on again: the case ends with the box ticked, hence the
             // mobile mode expected.
             Click(page, P::kModeMobile);
             EXPECT_TRUE(Enabled(page, P::kDu));
             EXPECT_TRUE(Enabled(page, P::kAu));
             Click(page, P::kModeMobile);
             EXPECT_FALSE(Enabled(page, P::kAu));
             Click(page, P::kModeMobile);
         },
         CWizXMLImportPDA::kModeMobile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the sessions of the case before, so LastMode() gives -1 instead of an old mode
        // if this run opens none.
        m_fake->Reset();
        c.companion();
        tx::ui::ModalScript script;
        if (c.wizard)
            script.ExpectDialog(kDeviceReceiveWizard, [&](CWnd& w) {
                auto& sheet = dynamic_cast<CWizXMLImportPDA&>(w);
                c.act(*sheet.GetActivePage());
                EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_FINISH));
                EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                return int(ID_WIZFINISH);
            });
        Run(kDeviceReceiveCommand);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(LastMode(), c.mode);
    }
}

TEST_F(DeviceReceptionTest, WithoutARateOfTheCurrencyNothingIsReceived) {
    GDataTable rates{int(tx::rec::HistDev::kTable)};
    for (int32_t pos = rates.GetFirst(); pos >= 0; pos = rates.GetFirst())
        ASSERT_TRUE(rates.DeleteOne(pos));
    tx::ui::ModalScript script;
    // The rates are checked before the wizard: a message box is expected and no sheet.
    script.ExpectMessageBox(IDOK, "Veuillez d\xE9"
                                  "finir au moins un cours pour une devise...");
    Run(kDeviceReceiveCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(LastMode(), -1);
}

} // namespace
} // namespace tx::test
