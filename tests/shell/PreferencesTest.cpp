// The preferences through the program's start on the demonstration dossier: "&Préférences..."
// opens the sheet; a counter typed on the numbering page numbers the next invoice and is logged;
// a counter below the last invoice is refused and Cancel gives the record back; the quotes'
// validity stops at 200 days; a category's decimals reach the program's precisions; the future
// numbering dialog comes first when the user's settings ask for it and prepares a switch.
#include "accounting/declaration/DefautsDEB.h"
#include "accounting/transfer/TransfertSociete.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "env/AppIdentity.h"
#include "exchange/intercompany/EToEManager.h"
#include "exchange/intercompany/PrefEToE.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/DesktopKeyring.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/ProxySettings.h"
#include "platform/os/RegKey.h"
#include "platform/os/ServiceAccounts.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ModelWriter.h"
#include "platform/report/PrintBase.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "preferences/FuturNoPieceDlg.h"
#include "preferences/rates/TauxEuro.h"
#include "preferences/rates/TauxTVATPF.h"
#include "print/documents/PieceModels.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPreferences.h"
#include "shell/app/InstallPrints.h"
#include "tables/accounting/LienCompta.h"
#include "tables/base/AppTables.h"
#include "tables/company/CConnexions.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"
#include "tables/reference/CTextes.h"
#include "tests/support/AccountingDossierFixture.h"
#include "tests/support/DemoAppTest.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GEditCombo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWidget>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace ids = tx::res::ids;
using tx::ui::ModalScript;

// Runs the preferences, rates and currency dialogs of the started program the way a user reaches
// them, through their menu commands. Each test scripts the modal dialog first, works its pages in
// a callback while it is open, and reads the results back once it has closed. Results are looked
// for in several places: the company record on file, the record the running program holds, the
// per-user settings and the private files. User settings and installed commands outlive a single
// program run, so the fixture takes them back after each test.
class PreferencesTest : public tx::test::DemoAppTest {
protected:
    // Both installations must be done before the program starts. Without the prints, the model
    // combos of the numbering page would have no library to draw on.
    void BeforeStart() override {
        tx::shell::InstallPreferences();
        // The numbering page offers the models of the dossier's library.
        tx::shell::InstallPrints(*m_app);
    }
    // The settings commands and the mail check are reset because tests install them for the whole
    // process. The two user settings are deleted since they are stored outside the dossier and
    // would change how the next test's sheet opens. The print commands go after the program has
    // been taken down.
    void TearDown() override {
        CTarlenApp::SetSettingsCommands(nullptr);
        CMainFrame::SetMailCheck(nullptr, nullptr);
        ERegKey(kRegAppUser, "EToE").Delete();
        FutureSetting().Delete();
        DemoAppTest::TearDown();
        // No later test sees this program's prints.
        CTarlenApp::SetPrintCommands(nullptr);
        tx::print::InstallPrintHost({});
    }
    // The switch that makes the future numbering dialog appear before the sheet. The name is cut
    // in two because the c of "ces" would otherwise be read as part of the hexadecimal escape
    // before it.
    static ERegValue FutureSetting() {
        return ERegValue(ERegKey(kRegAppUser, tx::core::ResourceText(ids::kSettingPreferencesKey)),
                         "Futurs No Pi\xE8"
                         "ces");
    }
    // Opens the preferences from the menu; `act` works the sheet and answers how it ends.
    std::string OpenPreferences(std::function<int(CNewPreferences&)> act,
                                std::function<void(ModalScript&)> before = nullptr) {
        // The script must be complete before the command is sent, since Run comes back only after
        // the sheet has closed. `before` queues dialogs expected ahead of the sheet, because
        // dialogs are matched in the order they were added. An empty result means that each
        // expected dialog came.
        ModalScript script;
        if (before)
            before(script);
        script.ExpectDialog(ids::kPrefTitre,
                            [&](CWnd& wnd) { return act(static_cast<CNewPreferences&>(wnd)); });
        Run(5590);
        return script.Verify();
    }
    // The company record as the file holds it.
    struct OnFile {
        // Reads the record anew at construction, apart from the one the running program holds. A
        // test creates it after a sheet has closed to see what was really written, and one created
        // earlier keeps the values from before.
        OnFile() { EXPECT_GE(company.ReadSociete(), 0); }
        tx::rec::Societe Rec() const { return company.Rec(); }
        CSociete company;
    };
    // 23 is the document type of customer invoices. The same number is used below to insert an
    // invoice and to ask for its print model.
    static sNumeroPiece InvoiceCounter(const CSociete& company) {
        sNumeroPiece counter;
        company.GetCompteur(23, counter);
        return counter;
    }
    // Types a counter into the numbering page's edit of `index` as the user does.
    static void TypeCounter(CNewPreferences& sheet, size_t index, const char* text) {
        // Setting the edit's text is not enough for the page to take the value: OnModifyValue is
        // called as well, as it would be after typing. The page is activated first so that the
        // edit belongs to the shown page.
        sheet.SetActivePage(&sheet.NumerosPage());
        EEditNoPiece& edit = sheet.NumerosPage().CounterEdit(index);
        edit.SetInputData(text);
        edit.OnModifyValue();
    }
    // Asks whether the control itself was hidden, not whether it can be seen on screen, so the
    // answer does not depend on the windows around it. A control that does not exist counts as not
    // shown.
    static bool Shown(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        return control && !control->GetWidget()->isHidden();
    }
    // Position of the customer invoices' counter among the counter edits of the numbering page.
    static constexpr size_t kInvoiceIndex = 2;

    // Types `text` into a page's bound edit as the keyboard does, then leaves the field.
    static void Enter(CWnd& page, UINT id, const char* text) {
        // Real key events are sent so that the edit's own filtering applies, and the old text is
        // selected first so that the new one replaces it. Leaving the field is what applies
        // limits: 12 typed as a customer code length becomes 10. A failed ASSERT here leaves this
        // helper and not the calling test.
        auto* edit = dynamic_cast<EEdit*>(page.GetDlgItem(int(id)));
        ASSERT_NE(edit, nullptr) << id;
        auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        edit->ValidateOnLeave(nullptr);
    }
    // Returns the text in UTF-8, as Qt converts it, so accented letters take two bytes in the
    // expected values. "(none)" stands for a missing control or one that is neither a line edit
    // nor a combo, which keeps it apart from an empty field.
    static std::string ShownText(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        QWidget* widget = control ? control->GetWidget() : nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->currentText().toStdString();
        return "(none)";
    }
    // Sends the notification of a click, with the event in the high word and the control's id in
    // the low word. It does not change the state of a check box, so callers set that first.
    static void Click(CWnd& page, UINT id) {
        page.SendMessage(WM_COMMAND, WPARAM((BN_CLICKED << 16) | id));
    }
    // The radio must be checked before the page is told, because the page reads the state while it
    // handles the click.
    static void ClickRadio(CWnd& page, UINT id) {
        page.GetDlgItem(int(id))->SendMessage(BM_SETCHECK, 1);
        Click(page, id);
    }
    static ERegValue UserSetting(const char* key, const char* name) {
        return ERegValue(ERegKey(kRegAppUser, key), name);
    }
};

TEST_F(PreferencesTest, TheMenuOpensTheSheetWhoseNumberingPageShowsOneCategoryAtATime) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  // The sheet's pages are collected by template id and compared as a whole, so a
                  // missing page, an extra one or a changed order fails alike. The range pages
                  // depend on the dossier, hence their number is read from the company record.
                  std::vector<UINT> pages;
                  for (int i = 0; i < sheet.GetPageCount(); ++i)
                      pages.push_back(sheet.GetPage(i)->GetTemplateId());
                  // The range pages come last, one per range of the dossier.
                  std::vector<UINT> expected = {4368, 4363, 4364, 4366, 4369, 28031, 4361,
                                                4370, 4360, 4365, 4362, 4359, 4738};
                  expected.insert(expected.end(),
                                  size_t(AppTables::Get().societe->Rec().NbNiveauxGammes()), 4739);
                  // Then the "Internet" node with the online backup, the HTTP and FTP
                  // proxies, the mail account and, last, the exchange's page under it.
                  expected.insert(expected.end(), {4637, 9149, 7455, 7455, 7789, 9191});
                  EXPECT_EQ(pages, expected);
                  CNewPrefNumeros& page = sheet.NumerosPage();
                  sheet.SetActivePage(&page);
                  EXPECT_TRUE(Shown(page, 26743)) << "invoices, a sales counter";
                  EXPECT_FALSE(Shown(page, 26962)) << "stock entries";
                  // SetCurSel moves the selection without telling the page, so the selection
                  // change is sent by hand right after it. Without that message the page would
                  // keep showing the sales counters.
                  page.CategoryList().SetCurSel(CNewPrefNumeros::kStock);
                  page.SendMessage(WM_COMMAND,
                                   WPARAM((LBN_SELCHANGE << 16) | CNewPrefNumeros::kCategoryList));
                  EXPECT_FALSE(Shown(page, 26743));
                  EXPECT_TRUE(Shown(page, 26962));
                  EXPECT_FALSE(Shown(page, 26972)) << "the remittances are under Autres";
                  return IDCANCEL;
              }),
              "");
}

TEST_F(PreferencesTest, ATypedInvoiceCounterNumbersTheNextInvoiceAndIsLogged) {
    const sNumeroPiece before = InvoiceCounter(OnFile().company);
    // Raised by 1000 so that the typed counter stands clearly above the invoices of the
    // demonstration dossier and is accepted.
    const int32_t next = before.numero + 1000;
    // Four zeroed bytes for a three-byte prefix: the last one stays zero and ends the string even
    // when the prefix fills its three places.
    char prefix[4] = {};
    std::memcpy(prefix, before.prefixe, 3);
    // The prefix is padded to three places before the number. With a prefix "FA" and a counter at
    // 12, the typed text would be "FA 1012".
    const std::string typed = (std::string(prefix) + "   ").substr(0, 3) + std::to_string(next);
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  TypeCounter(sheet, kInvoiceIndex, typed.c_str());
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    OnFile file;
    EXPECT_EQ(InvoiceCounter(file.company).numero, next);
    sNumeroPiece number;
    ASSERT_TRUE(file.company.GetNextNumPiece(nullptr, 23, &number, false));
    // The counter holds the last number used, not the next one to give. Typing 1012 therefore
    // makes 1013 the number of the next invoice.
    EXPECT_EQ(number.numero, next + 1) << "what a new invoice takes";
    // The change must be the newest entry of the event log, so it is read straight from the last
    // record.
    CEventLog log;
    ASSERT_GE(log.GetLast(), 0);
    const tx::rec::EventLog entry(log.GetBuffer());
    EXPECT_EQ(std::string(entry.Code()), "NUP");
    Chaine expected;
    // The logged text shows the old and the new counter, each with its prefix left-aligned in
    // three places. With "FA" and 12 it reads "Factures/Avoirs Client (FA 12->FA 1012)" and ends
    // with a line break.
    expected.Format("Factures/Avoirs Client (%-3s%ld->%-3s%ld)\n", prefix, long(before.numero),
                    prefix, long(next));
    EXPECT_EQ(std::string(entry.Texte()), expected.c_str());
}

TEST_F(PreferencesTest, ACounterBelowTheLastInvoiceIsRefusedAndCancelGivesTheRecordBack) {
    CSociete& company = *AppTables::Get().societe;
    // Copies the whole record buffer, so that a field changed by the sheet and not given back is
    // noticed whichever it is.
    const auto record = [&] {
        return std::vector<unsigned char>(company.GetBuffer(),
                                          company.GetBuffer() + tx::rec::Societe::kBufferLength);
    };
    std::vector<unsigned char> opened;
    // The last invoice of the counter's prefix, five numbers on.
    sPieceKey last;
    // Places an invoice five numbers beyond the counter. With the counter at 12 the invoice is 17
    // and the typed value below is 16: higher than the counter but still under the last invoice,
    // which is the case to be refused.
    last.type = 23;
    std::memcpy(last.prefixe, InvoiceCounter(company).prefixe, 3);
    last.numero = InvoiceCounter(company).numero + 5;
    GDataTable invoices{int(tx::rec::Piece::kTable)};
    // The buffer is initialised before the record view is laid over it. The setters then write
    // straight into the buffer that Insert stores.
    invoices.InitBuffer();
    tx::rec::Piece invoice(invoices.GetBuffer());
    invoice.SetTypePiece(uint8_t(last.type));
    invoice.SetPrefixe(last.Prefixe());
    invoice.SetNumero(last.numero);
    ASSERT_GE(invoices.Insert(), 0);
    const std::string prefix(last.Prefixe());
    const std::string typed = (prefix + "   ").substr(0, 3) + std::to_string(last.numero - 1);
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  // Taken once the sheet is open and before anything is typed, because this is the
                  // state that Cancel has to restore.
                  opened = record();
                  ModalScript refusal;
                  // The message must name the last invoice by prefix and number, so the user can
                  // see which value the counter has to reach.
                  refusal.ExpectMessageBox(IDOK, "Dernier Num\xE9ro utilis\xE9 " + prefix + " " +
                                                     std::to_string(last.numero));
                  TypeCounter(sheet, kInvoiceIndex, typed.c_str());
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  EXPECT_EQ(refusal.Verify(), "");
                  EXPECT_TRUE(sheet.IsWindow()) << "the sheet stays open";
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(record(), opened);
    // The file and the running program must agree after Cancel: neither may have kept the refused
    // counter.
    EXPECT_EQ(InvoiceCounter(OnFile().company).numero, InvoiceCounter(company).numero);
}

// The model an invoice without tax prints with by default, as the document print finds it.
std::string DefaultInvoiceModel() {
    // Asks for the model through the same call that a document print makes, so the tests see what
    // would be printed and not what the page stored. The name is copied into the returned string
    // because `job` ends with the function.
    tx::report::SPrintBase job;
    tx::print::GetPieceModel(23, false, job, nullptr, false);
    return job.Model.c_str();
}

TEST_F(PreferencesTest, TheNumberingPageKeepsEachKindsModelWhereTheDocumentPrintFindsIt) {
    // A second model of the invoices' family, its name accented.
    const std::string folder = tx::print::ModelsFolder().c_str();
    ASSERT_FALSE(folder.empty());
    ASSERT_NE(tx::print::GetObjLib(), nullptr);
    tx::report::ModelError error;
    // The library's standard invoice model is read and written again under another name. That
    // gives a second valid model of the same family without describing one by hand.
    auto model = tx::report::ReadModelFile(folder + "/VenteFactureHT.xml", error);
    ASSERT_TRUE(model) << error.detail;
    // The model file holds its name in UTF-8, where an accented e takes two bytes. The program
    // shows the same name with one byte for it, which is why `detailed` below is spelled
    // differently.
    model->name = "D\xC3\xA9taill\xC3\xA9";
    // Cleared so that the copy does not carry the id of the model it was made from.
    model->id = 0;
    std::string written;
    ASSERT_TRUE(tx::report::WriteModelFile(*model, folder + "/Detaille.xml", written));
    const char* detailed = "D\xE9taill\xE9";
    // Finds a combo by document kind and tax variant. The table of combos and the page's combos
    // share their indexes, so the position found in one is used in the other. When nothing
    // matches, the first combo is returned, because a reference must refer to something.
    const auto comboOf = [](CNewPrefNumeros& page, int kind, bool taxIncluded) -> CIconCombo& {
        const auto& combos = CNewPrefNumeros::ModelCombos();
        for (size_t i = 0; i < combos.size(); ++i)
            if (combos[i].kind == kind && combos[i].taxIncluded == taxIncluded)
                return page.ModelCombo(i);
        return page.ModelCombo(0);
    };
    // A negative selection means that nothing is chosen. It gives an empty string, since asking
    // for the text of such an entry would be invalid.
    const auto selected = [](CIconCombo& combo) {
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    };
    std::string withTax;
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  CNewPrefNumeros& page = sheet.NumerosPage();
                  sheet.SetActivePage(&page);
                  CIconCombo& invoices = comboOf(page, 23, false);
                  EXPECT_GE(invoices.FindExact("Standard"), 0);
                  const int index = invoices.FindExact(detailed);
                  EXPECT_GE(index, 0) << "the library's new model is offered";
                  // Remembers the model shown for the variant with tax. It is compared after OK to
                  // prove that changing one variant leaves the other alone.
                  withTax = selected(comboOf(page, 23, true));
                  // The radios show one variant; stock kinds have one model and no radios.
                  EXPECT_TRUE(Shown(page, 25575));
                  EXPECT_FALSE(Shown(page, 25590));
                  // The two variants of a kind occupy separate combos and the radios decide which
                  // is shown: 25575 gives way to 25590. Deposit invoices have a single model, so
                  // their combo 25592 stays visible under either radio.
                  ClickRadio(page, CNewPrefNumeros::kModelsTTC);
                  EXPECT_FALSE(Shown(page, 25575));
                  EXPECT_TRUE(Shown(page, 25590));
                  EXPECT_TRUE(Shown(page, 25592)) << "deposit invoices, one model";
                  page.CategoryList().SetCurSel(CNewPrefNumeros::kStock);
                  page.SendMessage(WM_COMMAND,
                                   WPARAM((LBN_SELCHANGE << 16) | CNewPrefNumeros::kCategoryList));
                  EXPECT_FALSE(Shown(page, CNewPrefNumeros::kModelsHT));
                  EXPECT_FALSE(Shown(page, 25590));
                  EXPECT_TRUE(Shown(page, 25578)) << "stock entries";
                  // The choice is made while the invoice combo is hidden, since stock kinds are
                  // shown by now. OK must store it all the same, so what is kept cannot depend on
                  // the category in view.
                  invoices.SetCurSel(index);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    EXPECT_EQ(DefaultInvoiceModel(), detailed);
    tx::report::SPrintBase job;
    tx::print::GetPieceModel(23, true, job, nullptr, false);
    EXPECT_EQ(std::string(job.Model.c_str()), withTax) << "the other variant as it was shown";

    // Opened again, the page shows the kept model; a choice then cancelled is not kept.
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  CNewPrefNumeros& page = sheet.NumerosPage();
                  sheet.SetActivePage(&page);
                  CIconCombo& invoices = comboOf(page, 23, false);
                  EXPECT_EQ(selected(invoices), detailed);
                  // A different model is chosen and then dropped by Cancel. The final check would
                  // fail if the page wrote its choice at the moment of selection.
                  invoices.SetCurSel(invoices.FindExact("Standard"));
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(DefaultInvoiceModel(), detailed);
}

TEST_F(PreferencesTest, TheQuotePageSetsTheValidityUpTo200DaysAndTheDecimalsReachThePrograms) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefDevis& quotes = sheet.DevisPage();
                  sheet.SetActivePage(&quotes);
                  // Two steps up from 199: the first reaches 200 and the second must have no
                  // effect, which proves the upper limit and not just the step.
                  quotes.ValiditySpin().SetPos(199);
                  quotes.ValiditySpin().Step(1);
                  quotes.ValiditySpin().Step(1);
                  CNewPrefDecimaux& decimals = sheet.DecimauxPage();
                  sheet.SetActivePage(&decimals);
                  ECategoryEditorCtrl& editor = decimals.Editor();
                  // The row is searched by its category name, so the test does not depend on the
                  // order of the categories. Choice 4 corresponds to the three decimals expected
                  // after OK.
                  for (int row = 0; row < editor.GetCount(); ++row)
                      if (editor.GetCategory(row).EqualsNoCase("Montant"))
                          editor.SetChoice(row, 4);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    EXPECT_EQ(OnFile().Rec().Option3372(), 200);
    // Read from the running program's context: the new precision applies at once, without the
    // dossier being opened again.
    EXPECT_EQ(AppContext::Get().precisions.montant, 3);
}

TEST_F(PreferencesTest, TheDocumentOptionsGoIntoTheCompanyRecordOnOK) {
    CSociete& company = *AppTables::Get().societe;
    // The four fields are set and saved first so that the options start from known states. With
    // both stock fields at 1 the warning and the shortage ban are checked, and with VAT on
    // receipts at 0 the radio for debits is.
    company.Rec().SetControleRuptureStock(1);
    company.Rec().SetInterditStockInsuffisant(1);
    company.Rec().SetArrondiTTCDefaut(0);
    company.Rec().SetTvaEncaissementVente(0);
    ASSERT_GE(company.Update(-1), 0);
    using Tree = CCheckOptionTreeCtrl;
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefPieces& page = sheet.PiecesPage();
                  sheet.SetActivePage(&page);
                  Tree& options = page.Options();
                  EXPECT_TRUE(options.GetCheck(1142));
                  EXPECT_TRUE(options.GetCheck(1108)) << "VAT on debits";
                  // As the user clicks: the stock warning off takes the shortage ban with it.
                  options.GetItemFromId(1104)->setCheckState(0, Qt::Unchecked);
                  EXPECT_FALSE(options.GetCheck(1142));
                  EXPECT_FALSE(options.IsEnabled(1142));
                  options.GetItemFromId(1104)->setCheckState(0, Qt::Checked);
                  EXPECT_TRUE(options.IsEnabled(1142));
                  // Allowing the ban again does not bring its old state back. That is why the
                  // record ends with the warning at 1 and the ban at 0, although both started at
                  // 1.
                  EXPECT_FALSE(options.GetCheck(1142)) << "enabled again, unchecked";
                  options.GetItemFromId(1107)->setCheckState(0, Qt::Checked);
                  // 1108 and 1109 form a pair of radios inside the tree, so checking one must
                  // clear the other, as the check on 1108 below confirms.
                  options.GetItemFromId(1109)->setCheckState(0, Qt::Checked);
                  EXPECT_FALSE(options.GetCheck(7811)) << "saved invoices keep their dates";
                  options.GetItemFromId(7811)->setCheckState(0, Qt::Checked);
                  EXPECT_FALSE(options.GetCheck(1108)) << "one radio of the pair";
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    const OnFile file;
    EXPECT_EQ(file.Rec().ArrondiTTCDefaut(), 1) << "sales prices including VAT";
    EXPECT_EQ(file.Rec().TvaEncaissementVente(), 1);
    EXPECT_EQ(file.Rec().InterditStockInsuffisant(), 0);
    EXPECT_EQ(file.Rec().ControleRuptureStock(), 1);
    EXPECT_EQ(file.Rec().DateFactureModifiable(), 1);
}

// The documents page chooses the footer text and the reverse-charge mention among the standard
// texts by name: a name begun is completed, an emptied edit chooses none, and the documents'
// mention is the chosen text's.
TEST_F(PreferencesTest, TheDocumentsPageChoosesTheFooterTextAndTheReverseChargeMentionByName) {
    // Adds a standard text and answers its id. The id is set to 0 before the insertion and read
    // after it, once the table has given one. The text is converted to RTF, the form in which
    // these texts are stored, and passed with its length.
    const auto addText = [](const char* name, const char* text) {
        CTextes texts;
        texts.InitBuffer();
        texts.Rec().SetIdTexte(0);
        texts.Rec().SetNomTexte(name);
        Chaine rtf(text);
        rtf.SetRtfFromText(Chaine());
        texts.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
        EXPECT_GE(texts.Insert(), 0);
        return texts.Rec().IdTexte();
    };
    const int32_t footer = addText("Pied atelier", "Merci de votre visite");
    const int32_t mention = addText("Sous-traitance BTP", "Autoliquidation sous-traitance");
    CSociete& company = *AppTables::Get().societe;
    // The footer is already chosen in the record when the sheet opens. The page must therefore
    // turn the stored id into the text's name, and emptying the edit later really takes something
    // away.
    company.Rec().SetIdTextePied(footer);
    ASSERT_GE(company.Update(-1), 0);
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefPieces& page = sheet.PiecesPage();
                  sheet.SetActivePage(&page);
                  const auto edit = [&page](UINT id) {
                      return dynamic_cast<GEditCombo*>(page.GetDlgItem(int(id)));
                  };
                  GEditCombo* footerEdit = edit(CNewPrefPieces::kFooterText);
                  GEditCombo* mentionEdit = edit(CNewPrefPieces::kReverseChargeText);
                  EXPECT_EQ(footerEdit->GetWindowText(), "Pied atelier");
                  footerEdit->SetWindowText("");
                  // Leaving the edit is what turns its text into a choice, and no focus moves in
                  // the test, so the step is called directly. An emptied edit gives the id 0.
                  footerEdit->CheckOnLeave(nullptr);
                  // "Sous-tr" is the beginning of a single known name, so leaving the edit
                  // completes it to "Sous-traanceitance BTP".
                  mentionEdit->SetWindowText("Sous-tr");
                  mentionEdit->CheckOnLeave(nullptr);
                  EXPECT_EQ(mentionEdit->GetWindowText(), "Sous-traitance BTP");
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    EXPECT_EQ(OnFile().Rec().IdTextePied(), 0);
    EXPECT_EQ(OnFile().Rec().IdTexteAutoLiquidation(), mention);
    EXPECT_EQ(company.Rec().IdTexteAutoLiquidation(), mention) << "the running program's";
    // The text was stored as RTF but the mention comes back as plain words, ready to be put on a
    // document.
    EXPECT_EQ(company.GetMentionAutoLiquidation(), Chaine("Autoliquidation sous-traitance"));
}

TEST_F(PreferencesTest, TheFutureNumberingComesFirstAndPreparesAQuoteSwitch) {
    // Turned on before the sheet is opened, since the program looks at the setting to decide
    // whether the numbering dialog comes first. The fixture deletes it afterwards.
    FutureSetting().SetBool(true);
    const OnFile before;
    // The switch date the dialog should propose. The day is set to 1 before the month is moved, so
    // a date such as the 31st, which the next month may not have, cannot disturb the result.
    EDate expected;
    expected.Today();
    expected.day = 1;
    expected.SetNbMonths(1);
    EXPECT_EQ(OpenPreferences([](CNewPreferences&) { return IDCANCEL; },
                              [](ModalScript& script) {
                                  // Queued through `before`, so the script expects this dialog
                                  // ahead of the preferences sheet. The sheet itself is cancelled,
                                  // yet the prepared switch must remain, because this dialog's own
                                  // OK has already kept it.
                                  script.ExpectDialog(CFuturNoPieceDlg::IDD, [](CWnd& wnd) {
                                      auto& dialog = static_cast<CFuturNoPieceDlg&>(wnd);
                                      // Entry 3 is the quotes. Setting the selection and the check
                                      // box does not run the dialog's reactions, so each of the
                                      // two is followed by a call to its handler.
                                      dialog.KindCombo().SetCurSel(3);
                                      dialog.OnKindChange();
                                      dialog.ApplyCheck().SetCheck(1);
                                      dialog.OnApplyClicked();
                                      return IDOK;
                                  });
                              }),
              "");
    const OnFile after;
    EXPECT_EQ(EDate(after.Rec().BasculeDateDevis()), expected);
    // Without anything typed, the switch takes over the present prefix of the quotes. An invoice
    // date that is still invalid shows that the preparation touched one kind of document only.
    EXPECT_EQ(after.Rec().BasculePrefixeDevis(), before.Rec().PrefixeDevis());
    EXPECT_FALSE(EDate(after.Rec().BasculeDateFacture()).IsValid()) << "the others untouched";
}

TEST_F(PreferencesTest, ThePartiesPageKeepsEachSidesCodeLengthUpToTenAndTheCivilities) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefTiers& page = sheet.TiersPage();
                  sheet.SetActivePage(&page);
                  // The limit is applied as the field is left: 12 is brought down to 10 without a
                  // message.
                  Enter(page, CNewPrefTiers::kCodeLength, "12");
                  EXPECT_EQ(ShownText(page, CNewPrefTiers::kCodeLength), "10");
                  // One edit serves both sides, and the radios decide whose length it shows. The
                  // value 6 proves that the customers' 10 did not spill over to the suppliers.
                  ClickRadio(page, CNewPrefTiers::kFournisseurs);
                  EXPECT_EQ(ShownText(page, CNewPrefTiers::kCodeLength), "6") << "its own";
                  Enter(page, CNewPrefTiers::kCodeLength, "0");
                  // Added directly to the list, without the page's own input, so this checks what
                  // OK does with the list and not how a civility is typed.
                  page.Civilites().AddString("Docteur");
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    const OnFile file;
    EXPECT_EQ(file.Rec().Option2401(), 10) << "customers";
    EXPECT_EQ(file.Rec().Option2402(), 0) << "only the upper bound is kept";
    // The civilities are read through the freshly read company, so they come from the file and not
    // from the list the page filled.
    ChoiceList civilities;
    file.company.FillComboCivilites(civilities);
    EXPECT_GE(civilities.FindStringExact("Docteur"), 0);
    // Opened again, the page shows what was kept.
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefTiers& page = sheet.TiersPage();
                  sheet.SetActivePage(&page);
                  EXPECT_EQ(ShownText(page, CNewPrefTiers::kCodeLength), "10");
                  const EListBox& list = page.Civilites();
                  EXPECT_EQ(list.GetText(list.GetCount() - 1), Chaine("Docteur"));
                  return IDCANCEL;
              }),
              "");
}

TEST_F(PreferencesTest, WrongDeclarationDefaultsAreRefusedOnTheirFlowAndGoodOnesKept) {
    // Both flows start from values the check accepts.
    CSociete& company = *AppTables::Get().societe;
    // Values that the declaration check accepts are written for both flows, so that each case
    // below can only be refused for the one field it spoils. The field names say nothing about
    // this use: DefautsSociete reads a flow's defaults out of the company record.
    company.Rec().SetReglCliNbJours(0);
    company.Rec().SetReglCliFinMois(0);
    company.Rec().SetReglFournNbJours(0);
    company.Rec().SetReglFournFinMois(0);
    company.Rec().SetReglCliValeur1(1);
    company.Rec().SetReglFournValeur1(1);
    ASSERT_GE(company.Update(-1), 0);
    struct Case {
        const char* name;
        bool dispatch;
        UINT field;
        const char* wrong;
        const char* message;
    };
    // Each row gives a flow, a field, a wrong value and part of the message. Validity depends on
    // the flow: 21 is refused for the arrival credit-note regime, while the last part of the test
    // keeps 21 as the regime of a dispatch.
    const Case cases[] = {
        {"dispatch regime", true, CNewPrefDEB::kRegime, "11", "suivants"},
        {"arrival credit-note regime", false, CNewPrefDEB::kRegimeAvoirs, "21", "introduction"},
        {"dispatch delivery condition", true, CNewPrefDEB::kConditionNumber, "3", "vaut 1 ou 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                      CNewPrefDEB& page = sheet.DEBPage();
                      sheet.SetActivePage(&page);
                      const UINT other =
                          c.dispatch ? CNewPrefDEB::kIntroduction : CNewPrefDEB::kExpedition;
                      ClickRadio(page, c.dispatch ? CNewPrefDEB::kExpedition
                                                  : CNewPrefDEB::kIntroduction);
                      // Setting one radio by message does not clear its neighbour here, so the
                      // other one is cleared by hand. Otherwise both flows would look chosen.
                      page.GetDlgItem(int(other))->SendMessage(BM_SETCHECK, 0);
                      Enter(page, c.field, c.wrong);
                      // The other flow shown when OK is pressed: the refusal brings this one back.
                      ClickRadio(page, other);
                      page.GetDlgItem(int(c.dispatch ? CNewPrefDEB::kExpedition
                                                     : CNewPrefDEB::kIntroduction))
                          ->SendMessage(BM_SETCHECK, 0);
                      ModalScript refusal;
                      // OK is pressed while the correct flow is on screen. The check must cover
                      // the hidden flow too, and must switch back to it so that the user sees the
                      // field the message speaks of.
                      refusal.ExpectMessageBox(IDOK, c.message);
                      sheet.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(refusal.Verify(), "");
                      EXPECT_TRUE(sheet.IsWindow()) << "the sheet stays open";
                      EXPECT_EQ(ShownText(page, c.field), c.wrong) << "its flow is shown";
                      // Cancelling drops the wrong value, so the next case starts again from the
                      // accepted defaults written above.
                      return IDCANCEL;
                  }),
                  "");
    }
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefDEB& page = sheet.DEBPage();
                  sheet.SetActivePage(&page);
                  ClickRadio(page, CNewPrefDEB::kExpedition);
                  Enter(page, CNewPrefDEB::kRegime, "21");
                  Enter(page, CNewPrefDEB::kConditionNumber, "2");
                  Enter(page, CNewPrefDEB::kNextDeclaration, "41");
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    const OnFile file;
    // The kept values are read the way a declaration reads them, per flow, which also proves that
    // they were stored on the dispatch side.
    const tx::accounting::DefautsDEB dispatch =
        tx::accounting::DefautsSociete(file.Rec(), tx::accounting::kExpedition);
    EXPECT_EQ(dispatch.regimePositif, 21);
    EXPECT_EQ(dispatch.numCondLiv, 2);
    EXPECT_EQ(file.Rec().CompteurIntracom(), 41);
}

TEST_F(PreferencesTest,
       TheSearchAndPrintOptionsGoToTheUsersSettingsAndTheCommentLabelRulesItsSide) {
    const char* names[] = {"Sauvegarder le tri dans les grilles de recherche",
                           "D\xE9sactiver la recherche automatique",
                           "Supprimer coontenu zone recherche",
                           "Sauvegarder les param\xE8tres des impressions"};
    // All four settings start as false. After two boxes are checked, the expected pattern true,
    // false, true, false shows that each box writes its own setting and no other.
    for (const char* name : names)
        UserSetting("Settings", name).SetBool(false);
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefDivers& page = sheet.DiversPage();
                  sheet.SetActivePage(&page);
                  // For each box the state is set first and the click is sent afterwards, since
                  // the click message alone would leave the box as it was.
                  for (UINT id : {CNewPrefDivers::kTriRecherche, CNewPrefDivers::kViderRecherche}) {
                      page.GetDlgItem(int(id))->SendMessage(BM_SETCHECK, 1);
                      Click(page, id);
                  }
                  EXPECT_TRUE(page.IsModified());
                  CWnd* label = page.GetDlgItem(int(CNewPrefDivers::kLibelleReglements));
                  EXPECT_TRUE(label->IsWindowEnabled());
                  auto* comment = dynamic_cast<EButton*>(
                      page.GetDlgItem(int(CNewPrefDivers::kCommentaireLibelle)));
                  // SetCheck changes the display and TakeCheck hands the new state on to the bound
                  // field. Both are needed for the page to react and for OK to store the value.
                  comment->SetCheck(1);
                  comment->TakeCheck();
                  EXPECT_FALSE(label->IsWindowEnabled()) << "the comment is the label";
                  // The same controls serve customers and suppliers. Switching the radio must load
                  // the suppliers' values, where the comment switch is still off and the label is
                  // therefore open again.
                  ClickRadio(page, CNewPrefDivers::kFournisseurs);
                  EXPECT_EQ(comment->GetCheck(), 0) << "the suppliers' own switch";
                  EXPECT_TRUE(label->IsWindowEnabled()) << "the suppliers' own label";
                  auto* name = dynamic_cast<EButton*>(
                      page.GetDlgItem(int(CNewPrefDivers::kLibelleReglementsNom)));
                  // Cleared on the suppliers' side only. After returning to the customers, the
                  // same box must be checked, because each side keeps its own value.
                  name->SetCheck(0);
                  name->TakeCheck();
                  ClickRadio(page, CNewPrefDivers::kClients);
                  EXPECT_EQ(comment->GetCheck(), 1);
                  EXPECT_EQ(name->GetCheck(), 1) << "the customers' name stays";
                  auto* inclTax =
                      dynamic_cast<EButton*>(page.GetDlgItem(int(CNewPrefDivers::kTableauBordTTC)));
                  inclTax->SetCheck(1);
                  inclTax->TakeCheck();
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    const std::vector<bool> expected = {true, false, true, false};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The order of `expected` follows that of `names`, so the two are read with one index.
        // Each setting is deleted once checked, since user settings remain after the test.
        EXPECT_EQ(UserSetting("Settings", names[i]).GetBool(false), expected[i]) << names[i];
        UserSetting("Settings", names[i]).Delete();
    }
    EXPECT_EQ(OnFile().Rec().CommentaireLibelleReglClient(), 1);
    EXPECT_EQ(OnFile().Rec().CommentaireLibelleReglFourn(), 0);
    EXPECT_EQ(OnFile().Rec().LibelleReglFournNom(), 0);
    EXPECT_EQ(OnFile().Rec().LibelleReglClientNom(), 1);
    EXPECT_EQ(OnFile().Rec().CATableauBordTTC(), 1) << "the dashboards' turnover including tax";
}

TEST_F(PreferencesTest, TheGeneralPageStoresTheScaleTheCountryAndTheOptionsWheneverShown) {
    // 300 is not offered by the page, so the combo falls back to its first entry. OK then replaces
    // the stored value by that entry's 25, although the user did not touch the scale.
    UserSetting("Rurozezi", "GeolocScale").Set(300);
    CSociete& company = *AppTables::Get().societe;
    // Both fields say what is switched off, while the boxes say what is on. A 0 in the first
    // therefore shows as a checked box, and a 1 in the second as an unchecked one.
    company.Rec().SetPdfSansCryptage(0);
    company.Rec().SetISVDesactive(1);
    ASSERT_GE(company.Update(-1), 0);
    EXPECT_EQ(
        OpenPreferences([](CNewPreferences& sheet) {
            CNewPrefGeneral& page = sheet.GeneralPage();
            sheet.SetActivePage(&page);
            EXPECT_EQ(page.Echelles().GetCurSel(), 0) << "300 is not a scale of the list";
            CCheckOptionTreeCtrl& options = page.Options();
            EXPECT_TRUE(options.GetCheck(CNewPrefGeneral::kCryptagePdf));
            EXPECT_FALSE(options.GetCheck(CNewPrefGeneral::kEchangeTiers));
            options.GetItemFromId(CNewPrefGeneral::kCryptagePdf)->setCheckState(0, Qt::Unchecked);
            sheet.SendMessage(WM_COMMAND, IDOK);
            return IDOK;
        }),
        "");
    EXPECT_EQ(UserSetting("Rurozezi", "GeolocScale").Get(0), 25);
    UserSetting("Rurozezi", "GeolocScale").Delete();
    const OnFile file;
    // Unchecking encryption turns the field to 1. The second field must still be 1: the page
    // writes back each option it shows, and an inverted value must survive the round trip.
    EXPECT_EQ(file.Rec().PdfSansCryptage(), 1);
    EXPECT_EQ(file.Rec().ISVDesactive(), 1);
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefGeneral& page = sheet.GeneralPage();
                  sheet.SetActivePage(&page);
                  EXPECT_FALSE(page.Options().GetCheck(CNewPrefGeneral::kCryptagePdf));
                  return IDCANCEL;
              }),
              "");
}

TEST_F(PreferencesTest, TheGeneralPageKeepsTheDossiersDefaultBank) {
    CBanque banques;
    for (const auto& [code, nom] : {std::pair{"BQ1", "BANQUE POPULAIRE"}, {"BQ2", "CIC"}}) {
        banques.InitBuffer();
        banques.Rec().SetCodeBanque(code);
        banques.Rec().SetNomBanque(nom);
        ASSERT_GE(banques.Insert(), 0);
    }
    // Makes a callback that chooses the bank by its name and presses OK. It keeps the pointer it
    // is given, so the name must outlive the sheet, as the literals used here do.
    const auto choisit = [](const char* nom) {
        return [nom](CNewPreferences& sheet) {
            CNewPrefGeneral& page = sheet.GeneralPage();
            sheet.SetActivePage(&page);
            CComboBox& liste = page.Banques();
            liste.SetCurSel(liste.FindStringExact(-1, nom));
            sheet.SendMessage(WM_COMMAND, IDOK);
            return IDOK;
        };
    };
    EXPECT_EQ(OpenPreferences(choisit("CIC")), "");
    // The list shows names, but the record keeps the code of the bank: choosing "CIC" stores
    // "BQ2".
    EXPECT_EQ(OnFile().Rec().BanqueDefaut(), "BQ2");
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefGeneral& page = sheet.GeneralPage();
                  sheet.SetActivePage(&page);
                  EXPECT_EQ(page.Banques().GetLBText(page.Banques().GetCurSel()), "CIC");
                  return IDCANCEL;
              }),
              "");
    // The list has an entry with an empty text for "no bank". Choosing it must clear a bank kept
    // earlier, not leave it in place.
    EXPECT_EQ(OpenPreferences(choisit("")), "");
    EXPECT_EQ(OnFile().Rec().BanqueDefaut(), "") << "no default bank";
}

TEST_F(PreferencesTest, TheItemsPageKeepsEachPriceListAndTheCodeLengthReachesTheItems) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefArticles& page = sheet.ArticlesPage();
                  sheet.SetActivePage(&page);
                  // Third price list, which has index 2 in the company record and in the running
                  // items' settings checked below.
                  ClickRadio(page, CNewPrefArticles::kTarif3);
                  Enter(page, CNewPrefArticles::kIntitule, "Revendeurs");
                  // Numbers are typed with a decimal comma: "1,5" is kept as 1.5.
                  Enter(page, CNewPrefArticles::kCoefficient, "1,5");
                  CComboBox& vat = page.Tva();
                  EXPECT_GT(vat.GetCount(), 1);
                  vat.SetCurSel(1);
                  // The selection change is sent by hand, because SetCurSel alone does not tell
                  // the page. Entry 1 must lead to a VAT code other than 0 for this price list.
                  page.SendMessage(WM_COMMAND,
                                   WPARAM((CBN_SELCHANGE << 16) | CNewPrefArticles::kTva),
                                   LPARAM(&vat));
                  // Going to the first list and back proves that the fields of the third one are
                  // held by the page while another list is displayed.
                  ClickRadio(page, CNewPrefArticles::kTarif1);
                  EXPECT_NE(ShownText(page, CNewPrefArticles::kIntitule), "Revendeurs");
                  ClickRadio(page, CNewPrefArticles::kTarif3);
                  EXPECT_EQ(ShownText(page, CNewPrefArticles::kIntitule), "Revendeurs")
                      << "each list keeps its own fields";
                  // The item code length is limited to 16, and the limit is applied as the field
                  // is left. The same 16 is later expected both on file and in the running
                  // program.
                  Enter(page, CNewPrefArticles::kCodeLength, "40");
                  EXPECT_EQ(ShownText(page, CNewPrefArticles::kCodeLength), "16");
                  // The plural and the singular of the sub-family's name share one edit. The
                  // radios choose which of the two it holds, so each is typed after its own click.
                  ClickRadio(page, CNewPrefArticles::kPluriel);
                  Enter(page, CNewPrefArticles::kSousFamille, "Saisons");
                  ClickRadio(page, CNewPrefArticles::kSingulier);
                  Enter(page, CNewPrefArticles::kSousFamille, "Saison");
                  Enter(page, CNewPrefArticles::kVariableA, "Largeur");
                  Enter(page, CNewPrefArticles::kVariableC, "Hauteur");
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    // The price formula's variables are named by the item fields they stand for.
    const DDico& dico = ESchema::Current()->GetDicoHandler()->GetDico();
    // Reads the heading that the dictionary gives to an item field. "(none)" marks a field that is
    // absent, so it cannot be mistaken for an empty heading.
    const auto formulaName = [&](const char* field) {
        const DVariable* variable = dico.FindVariable(std::string("Article.") + field);
        return variable ? std::string(variable->GetHeader().c_str()) : "(none)";
    };
    // Variable A renames the field Dim1 and variable C the field Dim3. B was left empty, and the
    // sheet opened next must show it empty and not shift the names.
    EXPECT_EQ(formulaName("Dim1"), "Largeur");
    EXPECT_EQ(formulaName("Dim3"), "Hauteur");
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefArticles& page = sheet.ArticlesPage();
                  sheet.SetActivePage(&page);
                  EXPECT_EQ(ShownText(page, CNewPrefArticles::kVariableA), "Largeur");
                  EXPECT_EQ(ShownText(page, CNewPrefArticles::kVariableB), "");
                  return IDCANCEL;
              }),
              "");
    const OnFile file;
    EXPECT_EQ(file.company.NomTarif(2), Chaine("Revendeurs"));
    EXPECT_DOUBLE_EQ(file.Rec().Coefficient(2), 1.5);
    EXPECT_NE(file.Rec().CodeTvaDefaut(2), 0) << "a rate of the dossier, not the exemption";
    EXPECT_EQ(file.Rec().Option2403(), 16);
    EXPECT_EQ(ArticleSociete::Get().longueurCodeAuto, 16) << "the running program's items";
    EXPECT_DOUBLE_EQ(ArticleSociete::Get().coeff[2], 1.5);
    DRubricTable* collections =
        ESchema::Current()->GetDicoHandler()->GetDico().GetTable(tx::rec::Collection::kTable);
    ASSERT_NE(collections, nullptr);
    // The typed plural becomes the table's heading and the singular its description, so the new
    // names reach whatever asks the dictionary.
    EXPECT_EQ(collections->GetHeader(), Chaine("Saisons"));
    EXPECT_EQ(collections->GetDescription(), Chaine("Saison"));
}

TEST_F(PreferencesTest, RangeLengthsMustMakeNineAndARangesNamesReachTheDictionary) {
    CSociete& company = *AppTables::Get().societe;
    // Three ranges of three characters give the 9 that the check demands, so the dossier starts
    // from a valid state.
    company.Rec().SetNbNiveauxGammes(3);
    for (int i = 0; i < 3; ++i)
        company.Rec().SetLongueurGamme(i, 3);
    ASSERT_GE(company.Update(-1), 0);
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  EXPECT_NE(sheet.GammePage(2), nullptr) << "one page per range";
                  EXPECT_EQ(sheet.GammePage(3), nullptr);
                  // Unmanaged ranges take their pages with them; managed again, two come back,
                  // whose lengths (3 and 3) no longer make 9.
                  CNewPrefGammesGal& general = sheet.GammesPage();
                  sheet.SetActivePage(&general);
                  // The count before the change serves as the reference. Switching the ranges off
                  // removes their three pages, and switching them on again brings back two, which
                  // leaves one page fewer than at the start.
                  const int pages = sheet.GetPageCount();
                  general.GetDlgItem(int(CNewPrefGammesGal::kGerer))->SendMessage(BM_SETCHECK, 0);
                  Click(general, CNewPrefGammesGal::kGerer);
                  EXPECT_EQ(sheet.GetPageCount(), pages - 3);
                  general.GetDlgItem(int(CNewPrefGammesGal::kGerer))->SendMessage(BM_SETCHECK, 1);
                  Click(general, CNewPrefGammesGal::kGerer);
                  EXPECT_EQ(sheet.GetPageCount(), pages - 1);
                  ModalScript refusal;
                  // Two ranges of 3 characters make 6 and not 9, so OK is refused and the sheet
                  // must stay open.
                  refusal.ExpectMessageBox(IDOK, "diff\xE9rente de 9 caract");
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  EXPECT_EQ(refusal.Verify(), "");
                  EXPECT_TRUE(sheet.IsWindow());
                  // Cancel drops the change from three ranges to two. The next sheet starts with
                  // three again, which the final check of the number of ranges relies on.
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  // Master items take codes made from their designations.
                  CNewPrefGammesGal& general = sheet.GammesPage();
                  sheet.SetActivePage(&general);
                  // The box is bound to a record field, so TakeCheck follows SetCheck to pass the
                  // new state on.
                  auto* codeAuto =
                      dynamic_cast<EButton*>(general.GetDlgItem(int(CNewPrefGammesGal::kCodeAuto)));
                  EXPECT_NE(codeAuto, nullptr);
                  if (codeAuto) {
                      codeAuto->SetCheck(1);
                      codeAuto->TakeCheck();
                  }
                  // The sheet counts its range pages from 0, while the label functions below count
                  // ranges from 1: page 0 names range 1.
                  CNewPrefGamme& range = *sheet.GammePage(0);
                  sheet.SetActivePage(&range);
                  Enter(range, CNewPrefGamme::kPluriel, "Tailles");
                  Enter(range, CNewPrefGamme::kSingulier, "Taille");
                  // The caption follows the name as soon as the field is left, before OK. The part
                  // after "::" is the page's own title beneath its node.
                  EXPECT_NE(range.GetCaption().find("::Tailles"), std::string::npos);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    EXPECT_EQ(GetLibelleGamme(1), Chaine("Tailles"));
    EXPECT_EQ(GetDescriptionGamme(1), Chaine("Taille"));
    EXPECT_EQ(OnFile().Rec().NbNiveauxGammes(), 3);
    EXPECT_EQ(OnFile().Rec().CodeArtMasterAuto(), 1);
}

TEST_F(PreferencesTest, TheAccountingPagesKeepEachSideAndRefuseAWrongCodeOnItsPage) {
    struct Case {
        const char* name;
        bool journal;
        UINT field;
        const char* wrong;
        const char* message;
        int answer;
    };
    // A journal code may not contain a hyphen, and this account may not start with a letter. The
    // last column is how the user answers the message, since the two refusals are answered with
    // different buttons.
    const Case cases[] = {
        {"journal", true, CNewPrefJournaux::kVente, "V-T", "Le code journal V-T est incorrect",
         IDOK},
        {"account", false, CNewPrefComptes::kRemise, "A709", "A709 est incorrect", IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                      // The cast gives both branches a common type, because the two pages are of
                      // different classes.
                      CPropertyPage& page = c.journal
                                                ? static_cast<CPropertyPage&>(sheet.JournauxPage())
                                                : sheet.ComptesPage();
                      sheet.SetActivePage(&page);
                      Enter(page, c.field, c.wrong);
                      // OK is pressed from another page, so the refusal has to bring the page with
                      // the wrong code back to the front by itself.
                      sheet.SetActivePage(&sheet.GeneralPage());
                      ModalScript refusal;
                      refusal.ExpectMessageBox(c.answer, c.message);
                      sheet.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(refusal.Verify(), "");
                      EXPECT_EQ(sheet.GetActivePage(), &page) << "its page is shown";
                      return IDCANCEL;
                  }),
                  "");
    }
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefJournaux& journals = sheet.JournauxPage();
                  sheet.SetActivePage(&journals);
                  Enter(journals, CNewPrefJournaux::kVente, "VT");
                  ClickRadio(journals, CNewPrefJournaux::kFamillesTiers);
                  auto* settled =
                      dynamic_cast<EButton*>(journals.GetDlgItem(int(CNewPrefJournaux::kPointage)));
                  settled->SetCheck(1);
                  settled->TakeCheck();
                  CNewPrefComptes& accounts = sheet.ComptesPage();
                  sheet.SetActivePage(&accounts);
                  Enter(accounts, CNewPrefComptes::kRemise, "7091");
                  // The discount account is one edit shared by both sides. It must show something
                  // other than the customers' 7091 once the supplier is chosen, and 7091 again
                  // after the return.
                  ClickRadio(accounts, CNewPrefComptes::kFournisseur);
                  EXPECT_NE(ShownText(accounts, CNewPrefComptes::kRemise), "7091")
                      << "the suppliers' own";
                  Enter(accounts, CNewPrefComptes::kRemise, "6091");
                  // The suppliers' discounts go on entries of their own, not the customers'.
                  auto* apart = dynamic_cast<EButton*>(
                      accounts.GetDlgItem(int(CNewPrefComptes::kComptabilisationRemise)));
                  apart->SetCheck(1);
                  apart->TakeCheck();
                  ClickRadio(accounts, CNewPrefComptes::kGenerationNom);
                  // Purchases and sales have radios of their own, separate from those for supplier
                  // and customer. The carriage account typed next therefore belongs to purchases.
                  ClickRadio(accounts, CNewPrefComptes::kAchat);
                  Enter(accounts, CNewPrefComptes::kPort, "6241");
                  ClickRadio(accounts, CNewPrefComptes::kClient);
                  EXPECT_EQ(ShownText(accounts, CNewPrefComptes::kRemise), "7091");
                  EXPECT_EQ(apart->GetCheck(), 0) << "the customers' own switch";
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    // The settings are read as the transfer to accounting reads them. The pairs for sales and
    // purchases are checked together, because a value stored on the wrong side would still look
    // right alone.
    const tx::accounting::TransfertSociete transfer = tx::accounting::TransfertSociete::Lire();
    EXPECT_EQ(transfer.jlVente, Chaine("VT"));
    EXPECT_EQ(transfer.compteRemiseVente, Chaine("7091"));
    EXPECT_EQ(transfer.compteRemiseAchat, Chaine("6091"));
    EXPECT_EQ(transfer.comptePortAchat, Chaine("6241"));
    EXPECT_TRUE(transfer.remiseApartAchat);
    EXPECT_FALSE(transfer.remiseApartVente);
    EXPECT_TRUE(transfer.pointageReglements);
    const OnFile file;
    // Choosing the account from root and name is stored as 3 in this option.
    EXPECT_EQ(file.Rec().Option2842(), 3) << "supplier accounts from root and name";
    EXPECT_EQ(file.Rec().TransfertAnalytiqueTiers(), 1);
}

// The journals page links the dossier to an accounting dossier known on this machine: chosen
// in the list it is linked at once and kept by OK; one found with "Parcourir..." joins the list,
// chosen; the box cleared unlinks and locks the list.
TEST_F(PreferencesTest, TheJournalsPageLinksTheAccountingDossier) {
    // The two dossiers differ in their keys, 4242 and 5151, so the record shows later which of
    // them was linked.
    tx::test::MakeAccountingDossier(m_folder / "compta", "Compta Dupont", "4242", "EUR");
    tx::test::MakeAccountingDossier(m_folder / "ailleurs", "Compta Ailleurs", "5151", "EUR");
    // The folder of the accounting dossiers is the first one's.
    EDynFolders::SetFolder("Compta", (m_folder / "compta").c_str());
    const auto list = [](CWnd& page) {
        return dynamic_cast<CListBox*>(page.GetDlgItem(int(CNewPrefJournaux::kDossiers)));
    };
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  CNewPrefJournaux& page = sheet.JournauxPage();
                  sheet.SetActivePage(&page);
                  CListBox* dossiers = list(page);
                  EXPECT_EQ(dossiers->GetCount(), 1);
                  EXPECT_FALSE(dossiers->IsWindowEnabled()) << "not linked";
                  dossiers->SetCurSel(0);
                  // The list was disabled, but the selection and its message still reach the page,
                  // which ticks the box, enables the list and links the dossier before OK is
                  // pressed.
                  page.SendMessage(WM_COMMAND,
                                   WPARAM((LBN_SELCHANGE << 16) | CNewPrefJournaux::kDossiers));
                  EXPECT_EQ(page.GetDlgItem(CNewPrefJournaux::kLier)->SendMessage(BM_GETCHECK), 1);
                  EXPECT_TRUE(dossiers->IsWindowEnabled());
                  EXPECT_EQ(AppContext::Get().LienCompta, 1) << "linked at once";
                  ModalScript browse;
                  // The file dialog is scripted before the button is clicked, since the click
                  // opens it and waits for its end.
                  browse.ExpectDialog(CFileDialog::kTemplateId, [this](CWnd& w) {
                      dynamic_cast<CFileDialog&>(w).SetPathName(
                          (m_folder / "ailleurs" / "Compta Ailleurs.sbn").string());
                      return IDOK;
                  });
                  Click(page, CNewPrefJournaux::kParcourir);
                  EXPECT_EQ(browse.Verify(), "");
                  EXPECT_EQ(dossiers->GetCount(), 2);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    // 5151 and not 4242: adding a dossier by browsing also selects it, so it replaces the link
    // made a moment earlier.
    EXPECT_EQ(tx::tables::CleDossierCompta(OnFile().Rec()), 5151u) << "the one found, chosen";
    EXPECT_EQ(AppContext::Get().LienCompta, 1);

    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  CNewPrefJournaux& page = sheet.JournauxPage();
                  sheet.SetActivePage(&page);
                  EXPECT_EQ(page.GetDlgItem(CNewPrefJournaux::kLier)->SendMessage(BM_GETCHECK), 1);
                  // The list puts the dossier used last in front, so the one found by browsing now
                  // stands at position 0.
                  EXPECT_EQ(list(page)->GetCurSel(), 0) << "chosen lately: first";
                  page.GetDlgItem(CNewPrefJournaux::kLier)->SendMessage(BM_SETCHECK, 0);
                  Click(page, CNewPrefJournaux::kLier);
                  EXPECT_FALSE(list(page)->IsWindowEnabled());
                  EXPECT_EQ(AppContext::Get().LienCompta, 0);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    // A key of 0 in the record means that no accounting dossier is linked.
    EXPECT_EQ(tx::tables::CleDossierCompta(OnFile().Rec()), 0u);
}

// The rates sheet from its menu command; `act` works the sheet and answers how it ends.
std::string OpenRatesSheet(std::function<int(CTauxTVATPF&)> act) {
    // Works like OpenPreferences but stands outside the fixture, so it fetches the running program
    // itself and sends the command straight to the main frame. The script must be ready first, as
    // the command returns only when the sheet has closed.
    ModalScript script;
    script.ExpectDialog(ids::kRecapTaux,
                        [&](CWnd& wnd) { return act(static_cast<CTauxTVATPF&>(wnd)); });
    CTarlenApp* app = TarlenApp();
    app->GetMainFrame()->OnCmdMsg(5593, CN_COMMAND, nullptr, nullptr);
    return script.Verify();
}

// A missing control counts as disabled, so a wrong id cannot crash the test.
bool ControlEnabled(CWnd& page, UINT id) {
    CWnd* control = page.GetDlgItem(int(id));
    return control != nullptr && control->IsWindowEnabled();
}

TEST_F(PreferencesTest, TheRatesSheetKeepsEachSlotAndANewDocumentTakesTheNewRates) {
    const OnFile before;
    // Kept to prove at the end that editing the account for VAT on receipts has left the one for
    // debits unchanged.
    const std::string debitAccount(before.Rec().CompteTva2A());
    EXPECT_EQ(OpenRatesSheet([](CTauxTVATPF& sheet) {
                  CTauxTVA& tva = sheet.TvaPage();
                  sheet.SetActivePage(&tva);
                  // VAT slot 0 is the exempt one, so slot 2 is VAT number 2, and its rate ends up
                  // in TauxTva2.
                  ClickRadio(tva, CTauxTVA::kSlots[2]);
                  Enter(tva, CTauxTVA::kTaux, "21");
                  const std::string debit = ShownText(tva, CTauxTVA::kAchat);
                  // The account edits show either the debits pair or the receipts pair, as the
                  // radios say. What is typed here must go to the receipts account of the selected
                  // slot.
                  ClickRadio(tva, CTauxTVA::kEncaissements);
                  Enter(tva, CTauxTVA::kAchat, "445662");
                  ClickRadio(tva, CTauxTVA::kDebits);
                  EXPECT_EQ(ShownText(tva, CTauxTVA::kAchat), debit)
                      << "switching shows the other pair, changes nothing";
                  Enter(tva, CTauxTVA::kDeeeVente, "70712");
                  // The exempt slot has no rate and no VAT accounts, so these controls are locked.
                  // Its eco-tax accounts still apply and stay open.
                  ClickRadio(tva, CTauxTVA::kSlots[0]);
                  for (UINT id : {UINT(CTauxTVA::kTaux), UINT(CTauxTVA::kDomTom),
                                  UINT(CTauxTVA::kAchat), UINT(CTauxTVA::kVente),
                                  UINT(CTauxTVA::kDebits), UINT(CTauxTVA::kEncaissements)})
                      EXPECT_FALSE(ControlEnabled(tva, id)) << id << " on the exempt slot";
                  EXPECT_TRUE(ControlEnabled(tva, CTauxTVA::kDeeeAchat));
                  ClickRadio(tva, CTauxTVA::kSlots[2]);
                  EXPECT_EQ(ShownText(tva, CTauxTVA::kTaux).substr(0, 2), "21");
                  CTauxTPF& tpf = sheet.TpfPage();
                  sheet.SetActivePage(&tpf);
                  // The TPF slots have no exempt entry, so their numbers are one ahead of the
                  // index: slot 2 is TPF number 3, which is why TauxTpf3 is read below.
                  ClickRadio(tpf, CTauxTPF::kSlots[2]);
                  Enter(tpf, CTauxTPF::kTaux, "1,5");
                  return IDOK;
              }),
              "");
    const OnFile file;
    EXPECT_DOUBLE_EQ(file.Rec().TauxTva2(), 21);
    EXPECT_EQ(std::string(file.Rec().CompteTvaEncA(2)), "445662");
    EXPECT_EQ(std::string(file.Rec().CompteTva2A()), debitAccount);
    EXPECT_EQ(std::string(file.Rec().CompteVenteTva2()), "70712");
    EXPECT_DOUBLE_EQ(file.Rec().TauxTpf3(), 1.5);
    // A new document takes its rates from the record the running program holds, so this proves
    // that OK also refreshed that record, not just the file.
    CPiece piece;
    piece.InitBuffer();
    piece.CopyTauxTVATPF();
    EXPECT_DOUBLE_EQ(piece.Rec().TauxTVA(2), 21);
    EXPECT_DOUBLE_EQ(piece.Rec().TauxTPF(3), 1.5);
}

TEST_F(PreferencesTest, TheRatesSheetChecksTheAccountsOfTheRatesInUseOnly) {
    struct Case {
        const char* name;
        bool tpf;
        size_t slot;
        UINT field;
        bool receipts;
        const char* rate; // typed first when given
    };
    // The demonstration dossier: VAT 2 at 10 %, VAT 7 and every TPF at 0.
    const Case refused[] = {
        {"VAT on debits", false, 2, CTauxTVA::kAchat, false, nullptr},
        {"VAT on receipts", false, 2, CTauxTVA::kVente, true, nullptr},
        {"eco-tax of the exempt slot", false, 0, CTauxTVA::kDeeeAchat, false, nullptr},
        {"TPF in use", true, 2, CTauxTPF::kAchat, false, "2"},
    };
    // The expected messages, in the order of the cases above. They name the rate and its number:
    // TPF slot 2 with the typed rate of 2 is announced as "TPF 2.00" number 3.
    const char* messages[] = {"TVA 10.00 - N\xB0"
                              "2",
                              "TVA 10.00 - N\xB0"
                              "2",
                              "DEEE HT - TVA 0.00 - Exo",
                              "TPF 2.00 - N\xB0"
                              "3"};
    for (size_t i = 0; i < std::size(refused); ++i) {
        const Case& c = refused[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenRatesSheet([&](CTauxTVATPF& sheet) {
                      CPropertyPage& page =
                          c.tpf ? static_cast<CPropertyPage&>(sheet.TpfPage()) : sheet.TvaPage();
                      sheet.SetActivePage(&page);
                      const std::vector<UINT> radios =
                          c.tpf
                              ? std::vector<UINT>(CTauxTPF::kSlots.begin(), CTauxTPF::kSlots.end())
                              : std::vector<UINT>(CTauxTVA::kSlots.begin(), CTauxTVA::kSlots.end());
                      ClickRadio(page, radios[c.slot]);
                      // With a rate of 0 this TPF would not count as in use and its wrong account
                      // would pass, so the rate is typed before the account.
                      if (c.rate)
                          Enter(page, CTauxTPF::kTaux, c.rate);
                      if (c.receipts)
                          ClickRadio(page, CTauxTVA::kEncaissements);
                      Enter(page, c.field, "A1");
                      ModalScript refusal;
                      // The message is answered with Cancel, which must stop the saving but keep
                      // the sheet open with the wrong account still in its field.
                      refusal.ExpectMessageBox(IDCANCEL, messages[i]);
                      sheet.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(refusal.Verify(), "");
                      EXPECT_EQ(ShownText(page, c.field), "A1") << "the sheet stays as typed";
                      return IDCANCEL;
                  }),
                  "");
    }
    const OnFile cancelled;
    EXPECT_DOUBLE_EQ(cancelled.Rec().TauxTpf3(), 0) << "Cancel wrote nothing";
    // Accounts of rates at 0 are not checked (the empty accounts on receipts of the rates in use
    // pass every time).
    EXPECT_EQ(OpenRatesSheet([](CTauxTVATPF& sheet) {
                  CTauxTVA& tva = sheet.TvaPage();
                  sheet.SetActivePage(&tva);
                  // VAT 7 and the fifth TPF have a rate of 0. Their odd accounts are therefore
                  // accepted and kept, the counterpart of the refusals above.
                  ClickRadio(tva, CTauxTVA::kSlots[7]);
                  Enter(tva, CTauxTVA::kAchat, "Z7");
                  CTauxTPF& tpf = sheet.TpfPage();
                  sheet.SetActivePage(&tpf);
                  ClickRadio(tpf, CTauxTPF::kSlots[4]);
                  Enter(tpf, CTauxTPF::kVente, "Z5");
                  return IDOK;
              }),
              "");
    const OnFile file;
    EXPECT_EQ(std::string(file.Rec().CompteTva7A()), "Z7");
    EXPECT_EQ(std::string(file.Rec().CompteTpf5B()), "Z5");
}

TEST_F(PreferencesTest, TheRatesSheetWritesNothingWhileAnotherStationWorksOnTheDossier) {
    // Another workstation registers as its program does (it runs as long as this one).
    const auto ownName = CConnexions::NomOrdinateur;
    // The function that names the computer can be replaced. It is changed just for the
    // registration, so the connection is recorded under another name, and put back so that the
    // program goes on under its own.
    CConnexions::NomOrdinateur = [] { return std::string("AUTRE-POSTE"); };
    ASSERT_GE(CConnexions().RegisterConnexion(), 0);
    CConnexions::NomOrdinateur = ownName;
    EXPECT_EQ(OpenRatesSheet([](CTauxTVATPF& sheet) {
                  CTauxTVA& tva = sheet.TvaPage();
                  sheet.SetActivePage(&tva);
                  Enter(tva, CTauxTVA::kTaux, "19,6");
                  ModalScript refusal;
                  refusal.ExpectMessageBox(
                      IDOK, tx::core::ResourceText(ids::kTauxPersonneSurDossier).c_str());
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  EXPECT_EQ(refusal.Verify(), "");
                  // The typed rate is already in the running program's record while the sheet is
                  // open, even though the save was refused. Cancel must therefore restore that
                  // record as well as leave the file alone.
                  EXPECT_DOUBLE_EQ(AppTables::Get().societe->Rec().TauxTva1(), 19.6)
                      << "the values typed stay";
                  return IDCANCEL;
              }),
              "");
    const OnFile file;
    EXPECT_DOUBLE_EQ(file.Rec().TauxTva1(), 20);
    EXPECT_DOUBLE_EQ(AppTables::Get().societe->Rec().TauxTva1(), 20) << "Cancel gave it back";
}

TEST_F(PreferencesTest, TheDossierCurrencyChangesOnlyWhileTheDossierIsEmpty) {
    {
        CDevises currencies;
        currencies.InitBuffer();
        currencies.Rec().SetCode("CHF");
        currencies.Rec().SetLibelle("Franc suisse");
        ASSERT_GE(currencies.Insert(), 0);
        EDate today;
        today.Today();
        ASSERT_GE(currencies.Historique().SetTaux(Chaine("CHF"), today, 0.9), 0);
    }
    // Chooses the Swiss franc when the combo lets it; answers whether it did.
    bool enabled = false;
    // Notes whether the combo was open and selects the franc in either case. In the filled dossier
    // the combo is disabled, and the selection must then change nothing on file.
    auto choose = [&](CWnd& wnd) {
        CComboBox& combo = static_cast<CTauxEuro&>(wnd).DeviseCombo();
        enabled = combo.IsWindowEnabled();
        combo.SetCurSel(combo.FindStringExact(-1, "Franc suisse"));
        return IDOK;
    };
    const std::string currency(OnFile().Rec().CodeDevise());
    {
        ModalScript script;
        script.ExpectDialog(CTauxEuro::IDD, choose);
        Run(20071);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_FALSE(enabled) << "the demonstration dossier has customers";
        EXPECT_EQ(std::string(OnFile().Rec().CodeDevise()), currency);
    }
    // Customers, suppliers and items are deleted, and after that the combo is open: these are the
    // records that had made the dossier count as filled.
    tx::test::DeleteAllRecords<CClient>();
    tx::test::DeleteAllRecords<CFourn>();
    tx::test::DeleteAllRecords<CArticle>();
    // Run twice to show that choosing the same currency again adds no second rate.
    for (int run = 0; run < 2; ++run) {
        ModalScript script;
        script.ExpectDialog(CTauxEuro::IDD, choose);
        Run(20071);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_TRUE(enabled);
    }
    EXPECT_EQ(std::string(OnFile().Rec().CodeDevise()), "CHF");
    CHistDev rates;
    // The range limits the walk to the franc's rates. The 0.9 entered earlier for today must no
    // longer be there: a single rate of 1.0 is expected, because the currency is now the dossier's
    // own.
    ASSERT_TRUE(rates.SetRangeDevise(Chaine("CHF")));
    ASSERT_GE(rates.GetFirst(), 0) << "the dossier currency's rate to itself";
    EXPECT_DOUBLE_EQ(rates.Rec().Taux(), 1.0);
    EXPECT_LT(rates.GetNext(), 0) << "added once, though chosen twice";
}

TEST_F(PreferencesTest, TheProxyPagesMoveTheOldSettingsAndKeepTheProxiesInAPrivateFile) {
    const ERegKey old(kRegAppUser, tx::core::ResourceText(ids::kReseauKey));
    // The settings as they used to be kept, as separate values under one user key. The page must
    // show them although nothing has been written to the new place yet.
    ERegValue(old, "Proxy").Set(1);
    ERegValue(old, "Address IP").Set("proxy.local");
    ERegValue(old, "Port").Set(3128);
    ERegValue(old, "Login").Set("jean");
    ERegValue(old, "Password").Set("s3cret");
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CPrefConfigProxy& http = sheet.ProxyHttpPage();
                  sheet.SetActivePage(&http);
                  EXPECT_EQ(ShownText(http, CPrefConfigProxy::kServeur), "proxy.local");
                  EXPECT_EQ(ShownText(http, CPrefConfigProxy::kPort), "3128");
                  EXPECT_EQ(ShownText(http, CPrefConfigProxy::kUtilisateur), "jean");
                  EXPECT_EQ(ShownText(http, CPrefConfigProxy::kMotDePasse), "s3cret");
                  return IDCANCEL;
              }),
              "");
    // The move takes place as the sheet opens and does not depend on OK: the sheet was cancelled
    // and the old key must be gone all the same.
    EXPECT_FALSE(old.Exists()) << "the old values are gone, and their key with them";
    const Chaine file = tx::os::PrivateFilePath(tx::os::kProxyFile);
    EXPECT_TRUE(tx::os::IsPrivateFile(file));
    // Changed on the page and kept by OK; the FTP page, never shown, keeps nothing.
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CPrefConfigProxy& http = sheet.ProxyHttpPage();
                  sheet.SetActivePage(&http);
                  http.GetDlgItem(CPrefConfigProxy::kServeur)->SetWindowText("proxy2.local");
                  return IDOK;
              }),
              "");
    // Just the server was changed. The port, the password and the use of a proxy must come through
    // the save unchanged, including the values that came from the old settings.
    const tx::os::InetProxy kept = tx::os::ReadHttpProxySettings();
    EXPECT_TRUE(kept.useProxy);
    EXPECT_EQ(std::string(kept.server.c_str()), "proxy2.local");
    EXPECT_EQ(kept.port, 3128);
    EXPECT_EQ(std::string(kept.password.c_str()), "s3cret");
    EXPECT_FALSE(tx::os::ReadProxyFile(tx::os::ProxyProtocol::Ftp).useProxy);
    // A file others may read is not trusted with the password.
    ASSERT_EQ(::chmod(tx::core::NativePath(file).c_str(), 0644), 0);
    EXPECT_FALSE(tx::os::ReadHttpProxySettings().useProxy);
}

TEST_F(PreferencesTest, TheMailPageKeepsTheAccountAndItsPasswordApartFromTheSettings) {
    EXPECT_EQ(
        OpenPreferences([](CNewPreferences& sheet) {
            CPrefMessagerie& page = sheet.MessageriePage();
            sheet.SetActivePage(&page);
            // What the page offers before an account exists: port 25 and an automatically chosen
            // encryption.
            EXPECT_EQ(ShownText(page, CPrefMessagerie::kPortSmtp), "25");
            EXPECT_EQ(ShownText(page, CPrefMessagerie::kChiffrement), "Automatique");
            // The server is typed with blanks around it, which must be trimmed, and the password
            // with a leading blank, which must stay, since it may be part of the password. Accents
            // are single bytes here and come back as UTF-8, two bytes each.
            const std::pair<UINT, const char*> typed[] = {
                {CPrefMessagerie::kServeurSmtp, " smtp.exemple.fr "},
                {CPrefMessagerie::kPortSmtp, "465"},
                {CPrefMessagerie::kServeurImap, "imap.exemple.fr"},
                {CPrefMessagerie::kPortImap, "993"},
                {CPrefMessagerie::kUtilisateur, "jean"},
                {CPrefMessagerie::kMotDePasse, " s3cr\xE8t"},
                {CPrefMessagerie::kAdresse, "ventes@exemple.fr"},
                {CPrefMessagerie::kNom, "Soci\xE9t\xE9 Dupont"}};
            for (const auto& [id, text] : typed)
                page.GetDlgItem(int(id))->SetWindowText(text);
            // Entry 1 of the encryption list is TLS, which both the kept setting and the reopened
            // page confirm.
            static_cast<CComboBox*>(page.GetDlgItem(CPrefMessagerie::kChiffrement))->SetCurSel(1);
            return IDOK;
        }),
        "");
    const tx::mail::MailSettings kept = tx::mail::LoadMailSettings();
    EXPECT_EQ(kept.server, "smtp.exemple.fr");
    EXPECT_EQ(kept.port, 465);
    EXPECT_EQ(kept.security, tx::mail::MailSecurity::Tls);
    EXPECT_EQ(kept.imapServer, "imap.exemple.fr");
    EXPECT_EQ(kept.imapPort, 993);
    EXPECT_EQ(kept.user, "jean");
    EXPECT_EQ(kept.password, " s3cr\xC3\xA8t") << "kept as typed, blanks and accent";
    EXPECT_EQ(kept.sender.address, "ventes@exemple.fr");
    EXPECT_EQ(kept.sender.name, "Soci\xC3\xA9t\xC3\xA9 Dupont");
    const Chaine file = tx::os::PrivateFilePath(tx::mail::kMailPasswordFile);
    // With a session bus the desktop's keyring may hold the password instead of the file, so the
    // file is checked only when no bus is present.
    if (!tx::os::keyring::SessionHasBus()) {
        EXPECT_TRUE(tx::os::IsPrivateFile(file)) << "no keyring: the private file keeps it";
    }
    // Shown again as kept; without an account no password is kept at all.
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CPrefMessagerie& page = sheet.MessageriePage();
                  sheet.SetActivePage(&page);
                  EXPECT_EQ(ShownText(page, CPrefMessagerie::kChiffrement), "TLS");
                  EXPECT_EQ(ShownText(page, CPrefMessagerie::kMotDePasse), " s3cr\xC3\xA8t");
                  // Emptying the user name removes the account, and the password must go with it:
                  // both the loaded setting and the private file are checked afterwards.
                  page.GetDlgItem(CPrefMessagerie::kUtilisateur)->SetWindowText("");
                  return IDOK;
              }),
              "");
    EXPECT_EQ(tx::mail::LoadMailSettings().password, "");
    EXPECT_FALSE(std::filesystem::exists(tx::core::NativePath(file)));
}

// What a file holds, byte for byte; "(none)" when it cannot be read.
std::string FileBytes(const Chaine& path) {
    // Opened in binary so that no byte is altered on the way. The marker for an unreadable file
    // lets a missing file be compared like any other content.
    std::ifstream in(tx::core::NativePath(path), std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "(none)";
}

TEST_F(PreferencesTest, CancelLeavesTheProxiesAndTheServiceAccountsAsTheyWere) {
    // Both files are written with real content before the sheet opens. Comparing their bytes later
    // thus proves that nothing was rewritten, where two missing files would prove little.
    tx::os::InetProxy proxy;
    proxy.useProxy = true;
    proxy.server = "proxy.local";
    proxy.port = 8080;
    ASSERT_TRUE(tx::os::WriteProxyFile(tx::os::ProxyProtocol::Http, proxy));
    ASSERT_TRUE(tx::os::WriteServiceAccount(tx::os::InternetService::OnlineBackup,
                                            {"https://save.local", "jean", "s3cret"}));
    const Chaine proxies = tx::os::PrivateFilePath(tx::os::kProxyFile);
    const Chaine services = tx::os::PrivateFilePath(tx::os::kServicesFile);
    const std::string proxiesBefore = FileBytes(proxies);
    const std::string servicesBefore = FileBytes(services);
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  sheet.SetActivePage(&sheet.ProxyHttpPage());
                  sheet.ProxyHttpPage()
                      .GetDlgItem(CPrefConfigProxy::kServeur)
                      ->SetWindowText("other.local");
                  sheet.SetActivePage(&sheet.INetSavePage());
                  // Shows that the page has loaded the stored account, so the name typed next
                  // really differs from what is on file.
                  EXPECT_EQ(ShownText(sheet.INetSavePage(), CPrefConfigAccount::kIdentifiant),
                            "jean");
                  sheet.INetSavePage()
                      .GetDlgItem(CPrefConfigAccount::kIdentifiant)
                      ->SetWindowText("paul");
                  // Both pages were shown and changed, which is the condition under which OK would
                  // save them. Cancel must leave both files byte for byte as they were.
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(FileBytes(proxies), proxiesBefore);
    EXPECT_EQ(FileBytes(services), servicesBefore);
}

TEST_F(PreferencesTest, TheServicePagesKeepTheirAccountsPrivatelyAndOnlyFromAShownPage) {
    using tx::os::InternetService;
    using tx::os::ReadServiceAccount;
    // Without the online report service, its page is not in the sheet.
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  // -1 means that the page object exists but was not added to the sheet, which is
                  // why it can be asked for safely here.
                  EXPECT_EQ(sheet.GetPageIndex(&sheet.KsvPage()), -1);
                  CPrefConfigAccount& backup = sheet.INetSavePage();
                  EXPECT_EQ(backup.GetCaption(), "Internet::Sauvegarde en ligne");
                  sheet.SetActivePage(&backup);
                  backup.GetDlgItem(CPrefConfigAccount::kServeur)->SetWindowText("https://save");
                  backup.GetDlgItem(CPrefConfigAccount::kIdentifiant)->SetWindowText("jean");
                  backup.GetDlgItem(CPrefConfigAccount::kMotDePasse)->SetWindowText("s3cret");
                  return IDOK;
              }),
              "");
    EXPECT_TRUE(tx::os::IsPrivateFile(tx::os::PrivateFilePath(tx::os::kServicesFile)));
    tx::os::ServiceAccount kept = ReadServiceAccount(InternetService::OnlineBackup);
    EXPECT_EQ(std::string(kept.server.c_str()), "https://save");
    EXPECT_EQ(std::string(kept.user.c_str()), "jean");
    EXPECT_EQ(std::string(kept.password.c_str()), "s3cret");
    // The two services share one file, so writing the backup account must not make up an account
    // for the other service.
    EXPECT_TRUE(ReadServiceAccount(InternetService::ReportService).user.IsEmpty());

    // With it, its page comes last but the exchange's; the backup page, never shown this time,
    // keeps its account.
    SetKsvActivated(true);
    // The result is stored and not checked on the spot, so that the service is switched off again
    // before any comparison can fail.
    const std::string script = OpenPreferences([](CNewPreferences& sheet) {
        CPrefConfigAccount& reports = sheet.KsvPage();
        // Two places before the page count, because the exchange's page keeps the last position
        // and the index starts at 0.
        EXPECT_EQ(sheet.GetPageIndex(&reports), sheet.GetPageCount() - 2);
        EXPECT_EQ(reports.GetCaption(), "Internet::Kestrova");
        sheet.SetActivePage(&reports);
        reports.GetDlgItem(CPrefConfigAccount::kIdentifiant)->SetWindowText("marie");
        reports.GetDlgItem(CPrefConfigAccount::kMotDePasse)->SetWindowText("r3ports");
        return IDOK;
    });
    SetKsvActivated(false);
    EXPECT_EQ(script, "");
    kept = ReadServiceAccount(InternetService::ReportService);
    EXPECT_EQ(std::string(kept.user.c_str()), "marie");
    EXPECT_EQ(std::string(kept.password.c_str()), "r3ports");
    // The backup page was not opened this time, so it had no values to give. Its account must
    // survive the rewriting of the shared file.
    EXPECT_EQ(std::string(ReadServiceAccount(InternetService::OnlineBackup).password.c_str()),
              "s3cret");
}

// The exchange's page, last of the sheet: the mailbox checked when the dossier opens and every
// few minutes, which the main frame's timer follows as soon as OK is pressed; a period beyond a
// day keeps the sheet open and changes nothing.
TEST_F(PreferencesTest, TheExchangePageSetsTheMailCheckThatTheMainFrameFollowsAtOnce) {
    using tx::exchange::CPrefEToE;
    using tx::exchange::GEToEManager;
    // Gives the main frame a source for its schedule, which it can ask again after each change.
    // The second function, called when a check is due, does nothing, so the timer can run without
    // any mail being fetched. The fixture removes both afterwards.
    CMainFrame::SetMailCheck(
        [] {
            return MailCheckSchedule{GEToEManager::CheckTime(), GEToEManager::CheckOnStart()};
        },
        [] {});
    CMainFrame& frame = *m_app->GetMainFrame();
    ASSERT_TRUE(frame.AreTimersRunning());
    EXPECT_EQ(frame.MailCheckPeriod(), 0);
    // Types the period and the box on the page, then presses OK; answers the sheet's window.
    const auto setCheck = [&](const char* minutes, bool onStart, const char* refusal) {
        // `refusal` is part of the expected message, and an empty text means that the values
        // should be accepted. A refused sheet is still open, so it is ended with Cancel, an
        // accepted one with OK.
        return OpenPreferences([&](CNewPreferences& sheet) {
            auto* page = dynamic_cast<CPrefEToE*>(sheet.GetPage(sheet.GetPageCount() - 1));
            EXPECT_NE(page, nullptr) << "the exchange's page comes last";
            // Returns before the pointer is used: the expectation above records the failure but
            // does not stop the callback.
            if (page == nullptr)
                return IDCANCEL;
            EXPECT_EQ(page->GetCaption(), "Internet::Pr\xE9"
                                          "f\xE9rences Liaison E-Mail");
            sheet.SetActivePage(page);
            page->GetDlgItem(int(CPrefEToE::kCheckMinutes))->SetWindowText(minutes);
            page->GetDlgItem(int(CPrefEToE::kCheckOnStart))->SendMessage(BM_SETCHECK, onStart);
            ModalScript refused;
            if (*refusal)
                refused.ExpectMessageBox(IDOK, refusal);
            sheet.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(refused.Verify(), "");
            return *refusal ? IDCANCEL : IDOK;
        });
    };
    EXPECT_EQ(setCheck("5", true, ""), "");
    // The page takes minutes and the schedule is kept in seconds: 5 becomes 300.
    EXPECT_EQ(GEToEManager::CheckTime(), 300);
    EXPECT_TRUE(GEToEManager::CheckOnStart());
    EXPECT_EQ(frame.MailCheckPeriod(), 300) << "the timer runs with the new period";
    // A day has 24 times 60, that is 1440 minutes, so 1441 is the first value beyond the limit.
    // The box is sent as unchecked in the same go, and its old state must survive too, since a
    // refusal saves nothing of the page.
    EXPECT_EQ(setCheck("1441", false, "1440"), "");
    EXPECT_EQ(GEToEManager::CheckTime(), 300);
    EXPECT_TRUE(GEToEManager::CheckOnStart());
    // 0 is a valid period and means no periodic check, so the frame's timer must follow it down to
    // 0 as well.
    EXPECT_EQ(setCheck("0", false, ""), "");
    EXPECT_EQ(GEToEManager::CheckTime(), 0);
    EXPECT_EQ(frame.MailCheckPeriod(), 0) << "no periodic check any more";
}

TEST_F(PreferencesTest, AnInternetPageThatCannotKeepItsSettingsSaysSo) {
    struct Case {
        const char* file;
        // The page is given as a function because it does not exist before the sheet is opened.
        // The return type is written out so that a reference to the base class comes back for
        // either kind of page.
        std::function<CPropertyPage&(CNewPreferences&)> page;
        UINT field;
        const char* named;
    };
    const Case cases[] = {
        {tx::os::kProxyFile,
         [](CNewPreferences& sheet) -> CPropertyPage& { return sheet.ProxyHttpPage(); },
         CPrefConfigProxy::kServeur, "Proxy HTTP"},
        {tx::os::kServicesFile,
         [](CNewPreferences& sheet) -> CPropertyPage& { return sheet.INetSavePage(); },
         CPrefConfigAccount::kIdentifiant, "Sauvegarde en ligne"},
    };
    for (const Case& c : cases) {
        // A folder in the file's place: the file cannot be written.
        const std::string path = tx::core::NativePath(tx::os::PrivateFilePath(c.file));
        // A folder with the file's name makes writing fail whatever rights the test runs with,
        // which removing the write permission would not do for an administrator.
        std::filesystem::create_directories(path);
        EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                      CPropertyPage& page = c.page(sheet);
                      sheet.SetActivePage(&page);
                      page.GetDlgItem(int(c.field))->SetWindowText("jean");
                      ModalScript notice;
                      // The notice must name the page whose settings were lost, since several
                      // Internet pages may be saved by the same OK.
                      notice.ExpectMessageBox(IDOK, c.named);
                      sheet.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(notice.Verify(), "") << c.named;
                      return IDOK;
                  }),
                  "")
            << c.named;
        // The folder is removed so that the file can be written again, by the next case or by a
        // later test.
        std::filesystem::remove_all(path);
    }
}

} // namespace
