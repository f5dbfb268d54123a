// The preferences through the program's start on the demonstration dossier: "&Préférences..."
// opens the sheet; a counter typed on the numbering page numbers the next invoice and is logged;
// a counter below the last invoice is refused and Cancel gives the record back; the quotes'
// validity stops at 200 days; a category's decimals reach the program's precisions; the future
// numbering dialog comes first when the user's settings ask for it and prepares a switch.
#include "core/ResourceText.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "preferences/FuturNoPieceDlg.h"
#include "resources/StringIds.h"
#include "shell/app/ProgramPreferences.h"
#include "tables/company/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CEtatAffaire.h"
#include "tests/shell/DemoAppTest.h"

#include <QApplication>
#include <QTreeWidgetItem>
#include <QWidget>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace ids = tx::res::ids;
using tx::ui::ModalScript;

class PreferencesTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallProgramPreferences(); }
    void TearDown() override {
        CTarlenApp::SetSettingsCommands(nullptr);
        FutureSetting().Delete();
        DemoAppTest::TearDown();
    }
    static ERegValue FutureSetting() {
        return ERegValue(ERegKey(kRegAppUser, tx::core::ResourceText(ids::kSettingPreferencesKey)),
                         "Futurs No Pi\xE8"
                         "ces");
    }
    // Opens the preferences from the menu; `act` works the sheet and answers how it ends.
    std::string OpenPreferences(std::function<int(CNewPreferences&)> act,
                                std::function<void(ModalScript&)> before = nullptr) {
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
        OnFile() { EXPECT_GE(company.ReadSociete(), 0); }
        tx::rec::Societe Rec() const { return company.Rec(); }
        CSociete company;
    };
    static sNumeroPiece InvoiceCounter(const CSociete& company) {
        sNumeroPiece counter;
        company.GetCompteur(23, counter);
        return counter;
    }
    // Types a counter into the numbering page's edit of `index` as the user does.
    static void TypeCounter(CNewPreferences& sheet, size_t index, const char* text) {
        sheet.SetActivePage(&sheet.NumerosPage());
        EEditNoPiece& edit = sheet.NumerosPage().CounterEdit(index);
        edit.SetInputData(text);
        edit.OnModifyValue();
    }
    static bool Shown(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        return control && !control->GetWidget()->isHidden();
    }
    static constexpr size_t kInvoiceIndex = 2;
};

TEST_F(PreferencesTest, TheMenuOpensTheSheetWhoseNumberingPageShowsOneCategoryAtATime) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  std::vector<UINT> pages;
                  for (int i = 0; i < sheet.GetPageCount(); ++i)
                      pages.push_back(sheet.GetPage(i)->GetTemplateId());
                  EXPECT_EQ(pages, (std::vector<UINT>{4366, 4369, 28031, 4359}));
                  CNewPrefNumeros& page = sheet.NumerosPage();
                  sheet.SetActivePage(&page);
                  EXPECT_TRUE(Shown(page, 26743)) << "invoices, a sales counter";
                  EXPECT_FALSE(Shown(page, 26962)) << "stock entries";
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
    const int32_t next = before.numero + 1000;
    char prefix[4] = {};
    std::memcpy(prefix, before.prefixe, 3);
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
    EXPECT_EQ(number.numero, next + 1) << "what a new invoice takes";
    CEventLog log;
    ASSERT_GE(log.GetLast(), 0);
    const tx::rec::EventLog entry(log.GetBuffer());
    EXPECT_EQ(std::string(entry.Code()), "NUP");
    Chaine expected;
    expected.Format("Factures/Avoirs Client (%-3s%ld->%-3s%ld)\n", prefix, long(before.numero),
                    prefix, long(next));
    EXPECT_EQ(std::string(entry.Texte()), expected.c_str());
}

TEST_F(PreferencesTest, ACounterBelowTheLastInvoiceIsRefusedAndCancelGivesTheRecordBack) {
    CSociete& company = *AppTables::Get().societe;
    const auto record = [&] {
        return std::vector<unsigned char>(company.GetBuffer(),
                                          company.GetBuffer() + tx::rec::Societe::kBufferLength);
    };
    std::vector<unsigned char> opened;
    // The last invoice of the counter's prefix, five numbers on.
    sPieceKey last;
    last.type = 23;
    std::memcpy(last.prefixe, InvoiceCounter(company).prefixe, 3);
    last.numero = InvoiceCounter(company).numero + 5;
    GDataTable invoices(int(tx::rec::Piece::kTable));
    invoices.InitBuffer();
    tx::rec::Piece invoice(invoices.GetBuffer());
    invoice.SetTypePiece(uint8_t(last.type));
    invoice.SetPrefixe(last.Prefixe());
    invoice.SetNumero(last.numero);
    ASSERT_GE(invoices.Insert(), 0);
    const std::string prefix(last.Prefixe());
    const std::string typed = (prefix + "   ").substr(0, 3) + std::to_string(last.numero - 1);
    EXPECT_EQ(OpenPreferences([&](CNewPreferences& sheet) {
                  opened = record();
                  ModalScript refusal;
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
    EXPECT_EQ(InvoiceCounter(OnFile().company).numero, InvoiceCounter(company).numero);
}

TEST_F(PreferencesTest, TheQuotePageSetsTheValidityUpTo200DaysAndTheDecimalsReachThePrograms) {
    EXPECT_EQ(OpenPreferences([](CNewPreferences& sheet) {
                  CNewPrefDevis& quotes = sheet.DevisPage();
                  sheet.SetActivePage(&quotes);
                  quotes.ValiditySpin().SetPos(199);
                  quotes.ValiditySpin().Step(1);
                  quotes.ValiditySpin().Step(1);
                  CNewPrefDecimaux& decimals = sheet.DecimauxPage();
                  sheet.SetActivePage(&decimals);
                  ECategoryEditorCtrl& editor = decimals.Editor();
                  for (int row = 0; row < editor.GetCount(); ++row)
                      if (editor.GetCategory(row).EqualsNoCase("Montant"))
                          editor.SetChoice(row, 4);
                  sheet.SendMessage(WM_COMMAND, IDOK);
                  return IDOK;
              }),
              "");
    EXPECT_EQ(OnFile().Rec().Option3372(), 200);
    EXPECT_EQ(AppContext::Get().precisions.montant, 3);
}

TEST_F(PreferencesTest, TheDocumentOptionsGoIntoTheCompanyRecordOnOK) {
    CSociete& company = *AppTables::Get().societe;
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
                  EXPECT_FALSE(options.GetCheck(1142)) << "enabled again, unchecked";
                  options.GetItemFromId(1107)->setCheckState(0, Qt::Checked);
                  options.GetItemFromId(1109)->setCheckState(0, Qt::Checked);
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
}

TEST_F(PreferencesTest, TheFutureNumberingComesFirstAndPreparesAQuoteSwitch) {
    FutureSetting().SetBool(true);
    const OnFile before;
    EDate expected;
    expected.Today();
    expected.day = 1;
    expected.SetNbMonths(1);
    EXPECT_EQ(OpenPreferences([](CNewPreferences&) { return IDCANCEL; },
                              [](ModalScript& script) {
                                  script.ExpectDialog(CFuturNoPieceDlg::IDD, [](CWnd& wnd) {
                                      auto& dialog = static_cast<CFuturNoPieceDlg&>(wnd);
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
    EXPECT_EQ(after.Rec().BasculePrefixeDevis(), before.Rec().PrefixeDevis());
    EXPECT_FALSE(EDate(after.Rec().BasculeDateFacture()).IsValid()) << "the others untouched";
}

} // namespace
