// The commands of the main menus off-screen, over the demonstration dossier: every item reaches
// a handler, and a command whose part of the program has not come says which part; the list
// commands reach the list windows; a command its rule makes unavailable does not run however
// it is sent; the dossier opening command; "Tout fermer".
#include "shell/app/MenuCommands.h"
#include "core/CommandWaits.h"
#include "core/NativePath.h"
#include "documents/MarkerFile.h"
#include "dossier/CFolder.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/sms/OutboxProvider.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ToolBar.h"
#include "resources/StringIds.h"
#include "shell/app/CommandEnabling.h"
#include "shell/app/ListWindows.h"
#include "shell/app/PhoneMenu.h"
#include "shell/app/SmsMessageDlg.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/company/CConnexions.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CPays.h"
#include "tests/shell/MenuItems.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/RecordingCmdUI.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/frames/ArchiveWizard.h"
#include "windows/frames/CFichiersView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace ids = tx::res::ids;
using tx::shell::CommandForm;

std::string Text(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text.c_str();
}

using tx::test::MenuItems;

// The part of the program named when the command cannot do its work yet; empty when the
// command works (or is a window's own).
std::string WaitsFor(unsigned id) {
    const tx::shell::MenuCommand* command = tx::shell::FindMenuCommand(id);
    if (!command)
        return {};
    switch (command->form) {
    case CommandForm::TableList:
    case CommandForm::ContactList:
    case CommandForm::ListMode:
        return Text(ids::kWaitsTableLists);
    case CommandForm::SalesList:
    case CommandForm::PurchaseList:
    case CommandForm::StockList:
        return Text(ids::kWaitsDocumentLists);
    case CommandForm::CloseAll:
    case CommandForm::OpenDossier:
    case CommandForm::About:
    case CommandForm::Welcome:
    case CommandForm::Archive:
    case CommandForm::Frame:
        return {};
    default:
        return Text(command->waitsFor);
    }
}

struct FakeLists final : tx::shell::ListWindows {
    bool OpenTableList(uint32_t table) override {
        opened.push_back("table " + std::to_string(table));
        return true;
    }
    bool OpenContactList(uint32_t table, int parties) override {
        opened.push_back("contacts " + std::to_string(table) + "/" + std::to_string(parties));
        return true;
    }
    bool OpenDocumentList(uint8_t kind) override {
        opened.push_back("documents " + std::to_string(kind));
        return true;
    }
    bool OpenChoiceList(uint32_t table, PartyChoice choice, std::function<void()> end) override {
        opened.push_back("choice " + std::to_string(table) + "/" + std::to_string(int(choice)));
        ended.push_back(std::move(end));
        return true;
    }
    void ShowChoiceList(PartyChoice choice) override { shown.push_back(int(choice)); }
    std::vector<std::string> opened;
    std::vector<std::function<void()>> ended;
    std::vector<int> shown;
};

using MenuCommandsTest = tx::test::DemoAppTest;

// Every item of both menus has a handler; run, it works or says which part it waits for. The
// record commands are the active card's or list's own: without one they are greyed (below),
// and the card tests run them.
TEST_F(MenuCommandsTest, EveryMenuItemReachesAHandlerOrSaysWhatItWaitsFor) {
    const unsigned kLeaving[] = {ID_APP_EXIT, 6262};
    const std::set<unsigned> kRecordCommands = {
        ID_CARD_NEW,       ID_CARD_SAVE,    ID_CARD_SAVE_AND_NEW, ID_CARD_MODIFY,
        ID_CARD_DUPLICATE, ID_CARD_RESTORE, ID_CARD_DELETE,       ID_CARD_PRINT,
        ID_CARD_FIRST,     ID_CARD_PREV,    ID_CARD_NEXT,         ID_CARD_LAST};
    for (const UINT menuId : {159u, 128u}) {
        if (menuId == 128u) {
            ASSERT_EQ(m_app->CloseDossier(), 1);
        }
        const tx::shell::EnablingState state = m_app->GetEnablingState(false);
        for (const unsigned id : MenuItems(menuId)) {
            if (kRecordCommands.count(id) != 0)
                continue;
            int probe = 0;
            EXPECT_TRUE(m_app->GetMainFrame()->OnCmdMsg(id, CN_COMMAND, nullptr, &probe))
                << "menu " << menuId << " item " << id << " has no handler";
            if (std::find(std::begin(kLeaving), std::end(kLeaving), id) != std::end(kLeaving))
                continue;
            const auto rule = tx::shell::CommandStateOf(id, state);
            const bool runs = !rule || rule->enabled != false;
            const std::string waits = runs ? WaitsFor(id) : std::string();
            tx::ui::ModalScript script;
            if (!waits.empty())
                script.ExpectMessageBox(IDOK, waits);
            else if (runs && id == 57664)
                script.ExpectMessageBox(IDOK, "Tarlenix");
            else if (runs && (id == 20400 || id == 20401))
                script.ExpectDialog(5987, IDCANCEL);
            else if (runs && id == 6495)
                script.ExpectDialog(64860, IDCANCEL);
            Run(id);
            EXPECT_EQ(script.Verify(), "") << "menu " << menuId << " item " << id;
        }
    }
}

// A command that needs one of the maker's own online services (its web pages, the online help,
// the online reports...), with a menu item or without, never promises it for later: it says
// the service is not part of this installation.
TEST_F(MenuCommandsTest, TheMakersServicesAreSaidAbsentNotComing) {
    int absent = 0;
    const tx::shell::EnablingState state = m_app->GetEnablingState(false);
    for (const tx::shell::MenuCommand& command : tx::shell::MenuCommands()) {
        if (command.form != CommandForm::WebPage && !tx::core::IsAbsentService(command.waitsFor))
            continue;
        ++absent;
        // A command greyed here (the updates where none may be made) does not run at all.
        if (const auto rule = tx::shell::CommandStateOf(command.id, state);
            rule && rule->enabled == false)
            continue;
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Cette commande n'est pas disponible dans cette "
                                      "installation : " +
                                          Text(command.waitsFor));
        Run(command.id);
        EXPECT_EQ(script.Verify(), "") << command.id;
    }
    // The web pages, the help, the online reports, the transfers' upkeep and the updates.
    EXPECT_GE(absent, 20);
}

// With a dossier open, no command of the menus, the toolbars, the navigation panel or the
// application's rules is enabled without a handler: each works, says what it waits for (above)
// or is greyed.
TEST_F(MenuCommandsTest, NoCommandIsEnabledAndDoesNothing) {
    CMainFrame* frame = m_app->GetMainFrame();
    std::set<unsigned> commands;
    for (const UINT menu : {128u, 159u, 2742u})
        for (const unsigned id : MenuItems(menu))
            commands.insert(id);
    for (const UINT resource : {128u, 4094u, 4920u, 4092u, 4837u, 4895u, 6890u, 4840u, 4922u, 4844u,
                                4923u, 4790u, 4842u, 7165u})
        if (const CToolBar* bar = frame->GetToolbar(resource))
            for (const tx::ui::ToolbarEntry& entry : bar->GetEntries())
                if (entry.command != 0)
                    commands.insert(entry.command);
    const tx::shell::EnablingState state = m_app->GetEnablingState(false);
    for (unsigned id = 1; id <= 0xFFFF; ++id)
        if (const auto rule = tx::shell::CommandStateOf(id, state); rule && rule->enabled == true)
            commands.insert(id);
    ASSERT_GT(commands.size(), 250u);
    std::vector<unsigned> silent;
    for (const unsigned id : commands) {
        tx::test::RecordingCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        int probe = 0;
        if (ui.enabled == 1 && !frame->OnCmdMsg(id, CN_COMMAND, nullptr, &probe))
            silent.push_back(id);
    }
    EXPECT_EQ(silent, std::vector<unsigned>{}) << "enabled without a handler";
}

// Archiving shows the wizard on the open dossier, from its introduction; the legal export
// starts on the file page and, finished, writes the chosen table's archive.
TEST_F(MenuCommandsTest, ArchiveCommandsRunTheWizardOnTheOpenDossier) {
    const std::string dossier =
        std::filesystem::path(m_app->GetDossierPath().c_str()).stem().string();
    std::string written;
    tx::ui::ModalScript script;
    script.ExpectDialog(5987, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizArchivage&>(w);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(sheet.m_context.dossierName.c_str(), dossier);
        return int(IDCANCEL);
    });
    script.ExpectDialog(5987, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizArchivage&>(w);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_GT(sheet.m_file.m_tables.GetCount(), 0);
        written = std::string(sheet.m_path);
        return int(ID_WIZFINISH);
    });
    // The export, raised below the windows, tells the user which file it wrote.
    script.ExpectMessageBox(IDOK, "-" + dossier + "-");
    Run(20400);
    Run(20401);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(written.find("-" + dossier + "-"), std::string::npos) << written;
    // The archive lies in the user's documents, named as the wizard showed it.
    const std::filesystem::path file = tx::core::NativePath(Chaine(written.c_str()));
    EXPECT_EQ(file.parent_path(), m_folder / "Documents" / "Archives");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

// Another workstation having the dossier open, the archiving says so and shows no wizard.
TEST_F(MenuCommandsTest, ArchivingIsRefusedWhileAnotherStationHasTheDossier) {
    const auto ownName = CConnexions::NomOrdinateur;
    CConnexions::NomOrdinateur = [] { return std::string("AUTRE-POSTE"); };
    ASSERT_GE(CConnexions().RegisterConnexion(), 0);
    CConnexions::NomOrdinateur = ownName;
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Impossible de lancer l'archivage");
    Run(20400);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(MenuCommandsTest, ListCommandsReachTheListWindows) {
    FakeLists lists;
    CTarlenApp::SetListWindows(&lists);
    tx::ui::ModalScript script;
    for (const unsigned id : {5579u, 6214u, 6236u, 5738u, 20186u, 6428u})
        Run(id);
    EXPECT_EQ(lists.opened,
              (std::vector<std::string>{"table 1190", "documents 20", "documents 12",
                                        "documents 13", "contacts 14979/2", "contacts 14979/0"}));
    EXPECT_EQ(m_app->m_nSalesKind, 20);
    EXPECT_EQ(m_app->m_nPurchaseKind, 12);
    EXPECT_EQ(m_app->m_nStockKind, 13);
    EXPECT_EQ(m_app->m_nContactListMode, 0);
    EXPECT_EQ(script.Verify(), "");
}

// Each list a menu opens is titled in French, never by its table's technical name.
TEST_F(MenuCommandsTest, EveryListOfTheMenusHasItsOwnTitle) {
    const DDico* dictionary = ESchema::Current()->GetDico();
    for (const tx::shell::MenuCommand& command : tx::shell::MenuCommands()) {
        // A table the dictionary lacks opens no list at all.
        const DRubricTable* table = command.form == CommandForm::TableList
                                        ? dictionary->GetTable(command.argument)
                                        : nullptr;
        if (table == nullptr)
            continue;
        EXPECT_FALSE(table->GetHeader().IsEmpty()) << command.id << " " << table->GetName();
    }
}

// "Règlements Clients", "Règlements Fournisseurs" and "Relation Client" open their list for the
// user to choose a third party; chosen again while it is open, they bring it forward, and open a
// new one once it has closed. A part still to come is told in the plural when its name is.
TEST_F(MenuCommandsTest, AChoiceListOpensOnceUntilItCloses) {
    FakeLists lists;
    CTarlenApp::SetListWindows(&lists);
    const int payments = int(PartyChoice::Payments), relation = int(PartyChoice::Relation);
    for (const unsigned id : {5740u, 5740u, 6264u, 20252u, 20252u})
        Run(id);
    EXPECT_EQ(lists.opened, (std::vector<std::string>{"choice 1190/" + std::to_string(payments),
                                                      "choice 1427/" + std::to_string(payments),
                                                      "choice 1190/" + std::to_string(relation)}));
    EXPECT_EQ(lists.shown, (std::vector<int>{payments, relation}));
    lists.ended[0]();
    Run(5740);
    EXPECT_EQ(lists.opened.size(), 4u);

    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "n'en font pas encore partie.");
    script.ExpectMessageBox(IDOK, "l'agenda n'en fait pas encore partie.");
    Run(6300);
    Run(6437);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(lists.opened.size(), 4u);
}

TEST_F(MenuCommandsTest, ACommandNeedingADossierDoesNotRunWithoutOne) {
    FakeLists lists;
    CTarlenApp::SetListWindows(&lists);
    ASSERT_EQ(m_app->CloseDossier(), 1);
    tx::ui::ModalScript script;
    for (const unsigned id : {5579u, 6214u, 6290u})
        Run(id);
    EXPECT_TRUE(lists.opened.empty());
    EXPECT_EQ(script.Verify(), "");
}

// The items named after tables the user may rename take the names the dossier's dictionary
// gives them, as they stand when the item is shown.
TEST_F(MenuCommandsTest, ItemsTakeTheDictionarysNames) {
    struct Probe : CCmdUI {
        void Enable(BOOL) override {}
        void SetText(const char* text) override { shownText = text; }
        std::string shownText;
    };
    const auto textOf = [this](unsigned id) {
        Probe ui;
        ui.m_nID = id;
        m_app->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.shownText;
    };
    EXPECT_EQ(textOf(20408), "Collections");
    DRubricTable* collections = ESchema::Current()->GetDico()->GetTable(20023);
    ASSERT_NE(collections, nullptr);
    collections->SetHeader("Saisons");
    EXPECT_EQ(textOf(20408), "Saisons");
    EXPECT_EQ(textOf(20417), "Saisons...");
    collections->SetHeader(Chaine());
    ASSERT_EQ(m_app->CloseDossier(), 1);
    EXPECT_EQ(textOf(20408), "");
}

// The contact block of Adele Martin, of Garage Dupont, with her mobile number.
struct ContactBlock {
    explicit ContactBlock(const char* mobile) {
        std::memcpy(block + 136, "Martin", 6);
        std::memcpy(block + 187, "Adele", 5);
        std::memcpy(block + 260, mobile, std::strlen(mobile));
    }
    // The phone menu asked for her mobile.
    tx::windows::PhoneMenuRequest Request() const {
        tx::windows::PhoneMenuRequest request;
        request.contactBlock = block;
        request.partyName = "Garage Dupont";
        return request;
    }
    char block[462] = {};
};

// A card's phone button asks the application's phone menu for its contact; the choice reaches
// the telephony service with the contact's mobile and names.
TEST_F(MenuCommandsTest, PhoneButtonsOfTheWindowsReachThePhoneService) {
    struct Service : tx::shell::PhoneService {
        void Call(const tx::shell::SmsRecipient&) override { what = "call"; }
        void SendSms(const tx::shell::SmsRecipient& r) override {
            what = "sms";
            number = r.number.c_str();
            name = r.name.c_str();
        }
        std::string what, number, name;
    } service;
    CTarlenApp::SetPhoneService(&service);
    ContactBlock contact("0478123456");
    const tx::windows::PhoneMenuRequest request = contact.Request();
    tx::ui::ModalScript script;
    script.ExpectMenu(tx::shell::PhoneButtonAction::kSendSms);
    EXPECT_TRUE(tx::windows::ShowPhoneMenu(request));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(service.what, "sms");
    EXPECT_EQ(service.number, "0478123456");
    EXPECT_EQ(service.name, "Adele Martin (Garage Dupont)");
    CTarlenApp::SetPhoneService(nullptr);
}

// Without a telephony service of its own the program says, in French, that it cannot dial; its
// text message screen shows the number and the name, counts the text, refuses what is missing
// and sends through the user's provider (here the outbox folder).
TEST_F(MenuCommandsTest, ThePhoneMenuDialsNothingAndTextsThroughTheUsersProvider) {
    namespace fs = std::filesystem;
    CTarlenApp::SetPhoneService(nullptr);
    const fs::path outbox = m_folder / "outbox";
    fs::create_directories(outbox);
    const ESMSProvider* provider =
        ESMSProvidersFile::Instance().Provider(tx::sms::OutboxProvider::kId);
    ASSERT_NE(provider, nullptr);
    ESMSSettings settings;
    settings.Set(tx::sms::OutboxProvider::kFolder, Chaine(outbox.string().c_str()));
    ASSERT_TRUE(settings.Save(*provider));
    ESMSSettingsFile::SetDefaultProvider(provider->Id());

    ContactBlock contact("06 11 22 33 44");
    const tx::windows::PhoneMenuRequest request = contact.Request();
    using tx::shell::SmsMessageDlg;
    const auto text = [](CWnd& dialog, UINT id) { return dialog.GetDlgItemText(int(id)); };
    tx::ui::ModalScript script;
    script.ExpectMenu(tx::shell::PhoneButtonAction::kCall)
        .ExpectMessageBox(IDOK, "Aucun logiciel de t\xE9l\xE9phonie n'est install\xE9 sur ce "
                                "poste : le 06 11 22 33 44 ne peut pas \xEAtre appel\xE9 d'ici.")
        .ExpectMenu(tx::shell::PhoneButtonAction::kSendSms)
        .ExpectDialog(
            SmsMessageDlg::kTemplate,
            [&](CWnd& dialog) {
                EXPECT_EQ(text(dialog, SmsMessageDlg::kNumero), "06 11 22 33 44");
                EXPECT_EQ(text(dialog, SmsMessageDlg::kNom), "Adele Martin (Garage Dupont)");
                EXPECT_EQ(text(dialog, SmsMessageDlg::kCompte), "Caract\xE8res : 0 - SMS : 0");
                auto& sms = static_cast<SmsMessageDlg&>(dialog);
                sms.OnOK(); // no text yet
                dialog.SetDlgItemText(SmsMessageDlg::kTexte, "Votre commande est pr\xEAte.");
                EXPECT_EQ(text(dialog, SmsMessageDlg::kCompte), "Caract\xE8res : 25 - SMS : 1");
                dialog.SetDlgItemText(SmsMessageDlg::kNumero, "12 34");
                sms.OnOK(); // no whole number
                dialog.SetDlgItemText(SmsMessageDlg::kNumero, "06 11 22 33 44");
                return IDOK;
            })
        .ExpectMessageBox(IDOK, "Vous devez saisir le texte du SMS !")
        .ExpectMessageBox(IDOK, "Le num\xE9ro 12 34 n'est pas un num\xE9ro de t\xE9l\xE9phone "
                                "complet");
    for (int shown = 0; shown < 2; ++shown)
        EXPECT_TRUE(tx::windows::ShowPhoneMenu(request));
    EXPECT_EQ(script.Verify(), "");
    tx::sms::WaitAll();
    std::vector<std::string> sent;
    for (const auto& entry : fs::directory_iterator(outbox)) {
        std::ifstream in(entry.path(), std::ios::binary);
        sent.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(sent, std::vector<std::string>{"To: +33611223344\r\nName: Adele Martin (Garage "
                                             "Dupont)\r\n\r\nVotre commande est pr\xC3\xAAte."});
    EXPECT_TRUE(tx::sms::TakeErrors().empty());
}

// With no provider of the user's, the text message screen says from the start what it still
// needs: a provider, then the settings of the one chosen; once given, nothing more.
TEST_F(MenuCommandsTest, TheTextMessageSaysWhatItsProviderStillNeeds) {
    namespace fs = std::filesystem;
    CTarlenApp::SetPhoneService(nullptr);
    ASSERT_EQ(ESMSSettingsFile::DefaultProvider(), "");
    const fs::path outbox = m_folder / "outbox";
    fs::create_directories(outbox);
    ContactBlock contact("06 11 22 33 44");
    using tx::shell::SmsMessageDlg;
    const auto state = [](CWnd& dialog) {
        return std::string(dialog.GetDlgItemText(int(SmsMessageDlg::kEtat)));
    };
    tx::ui::ModalScript script;
    script.ExpectMenu(tx::shell::PhoneButtonAction::kSendSms)
        .ExpectDialog(
            SmsMessageDlg::kTemplate,
            [&](CWnd& dialog) {
                EXPECT_EQ(state(dialog), "Vous devez choisir un fournisseur de SMS !");
                auto* providers =
                    static_cast<CComboBox*>(dialog.GetDlgItem(SmsMessageDlg::kFournisseur));
                providers->SetCurSel(providers->FindStringExact(-1, "Dossier d'envoi"));
                dialog.SendMessage(WM_COMMAND,
                                   MAKELONG(WORD(SmsMessageDlg::kFournisseur), WORD(CBN_SELCHANGE)),
                                   LPARAM(providers->GetSafeHwnd()));
                EXPECT_EQ(state(dialog),
                          "Vous devez configurer les param\xE8tres de ce fournisseur de "
                          "SMS (Dossier d'envoi) pour pouvoir faire un envoi !");
                dialog.SendMessage(WM_COMMAND, WPARAM(SmsMessageDlg::kOptions), 0);
                EXPECT_EQ(state(dialog), "");
                return IDCANCEL;
            })
        .ExpectDialog(ESMSSettingsDlg::kTemplate, [&](CWnd& settings) {
            settings.SetDlgItemText(ESMSSettingsDlg::kFirstValue, outbox.string().c_str());
            return IDOK;
        });
    EXPECT_TRUE(tx::windows::ShowPhoneMenu(contact.Request()));
    EXPECT_EQ(script.Verify(), "");
}

// The command chosen in a popup menu runs once the menu has gone: a dialog it opens shows its
// own popup menus (the print dialogs' split buttons), which a command run from within the first
// menu never got.
TEST_F(MenuCommandsTest, APopupsCommandRunsOnceThePopupHasGone) {
    struct Owner : CWnd {
        BOOL OnCmdMsg(UINT id, int code, void*, void*) override {
            if (code == CN_COMMAND && id == 5579) {
                CMenu menu;
                menu.CreatePopupMenu();
                menu.AppendMenu(MF_ENABLED, 5595, "Fournisseurs");
                nested = app->TrackPopupMenu(&menu, TPM_RETURNCMD, 0, 0, this);
            }
            return TRUE;
        }
        CTarlenApp* app = nullptr;
        int nested = -1;
    } owner;
    owner.app = m_app.get();
    ASSERT_TRUE(owner.Create(nullptr, "", 0, CRect{0, 0, 10, 10}, nullptr, 0));
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_ENABLED, 5579, "Clients");
    tx::ui::ModalScript script;
    script.ExpectMenu(5579).ExpectMenu(5595);
    EXPECT_TRUE(m_app->TrackPopupMenu(&menu, 0, 0, 0, &owner));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(owner.nested, 5595);
    owner.DestroyWindow();
}

TEST_F(MenuCommandsTest, OpenCommandTakesOnlyADossierFile) {
    const std::string notDossier = (m_folder / "dossiers/faux.tdf").string();
    std::ofstream(notDossier) << "[General]\nNom=faux\n";
    const std::string demo = CTarlenApp::GetLastDossier().c_str();
    m_app->chosenFile = notDossier;
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, notDossier + " n'est pas un fichier de dossier");
        Run(57601);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(m_app->chooserShown, 1);
    EXPECT_TRUE(m_app->IsDossierOpen()) << "the open dossier stays open";
    EXPECT_EQ(std::string(CTarlenApp::GetLastDossier().c_str()), demo);

    CFolder other;
    const std::string folder = (m_folder / "dossiers").string();
    ASSERT_TRUE(other.CreerDossier(folder.c_str(), ".tdf", 1, 0, "Autre"));
    m_app->chosenFile = folder + "/Autre.tdf";
    Run(57601);
    EXPECT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(std::string(CTarlenApp::GetLastDossier().c_str()), m_app->chosenFile);
}

} // namespace

namespace {

TEST_F(MenuCommandsTest, DocumentLocksLiveInTheOpenDossier) {
    auto sales = m_app->OpenLockFile(23, 0);
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(m_app->OpenLockFile(23, 0), nullptr);
    sales.reset();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    EXPECT_EQ(m_app->OpenLockFile(23, 0), nullptr);
}

} // namespace

namespace {

TEST_F(MenuCommandsTest, CountryOfANumberElseTheDossiersOwn) {
    CPays countries;
    for (const auto& [number, code] : {std::pair<int16_t, const char*>{1, "FR"}, {2, "BE"}}) {
        countries.InitBuffer();
        countries.Rec().SetNumPays(number);
        countries.Rec().SetNomPays(code);
        countries.Rec().SetCodeIso(code);
        ASSERT_GE(countries.Insert(), 0);
    }
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetPaysDefaut(1);
    ASSERT_GE(company.Update(), 0);

    ASSERT_NE(m_app->FindPays(2), nullptr);
    EXPECT_STREQ(m_app->FindPays(2)->codeIso.c_str(), "BE");
    ASSERT_NE(m_app->FindPays(77), nullptr);
    EXPECT_STREQ(m_app->FindPays(77)->codeIso.c_str(), "FR");
    ASSERT_EQ(m_app->CloseDossier(), 1);
    EXPECT_EQ(m_app->FindPays(2), nullptr);
}

} // namespace
