// The list prints over the program's own start: a dossier opened by the application with the
// prints installed, the PDF files kept in the test's folder, a menu command run as the user
// chooses it, and the text of a print's PDF read back.
#pragma once

#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Representant.h"
#include "dossier/GDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/MaskEdits.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace tx::test {

// An amount as the list prints show it ("1 234,50").
inline std::string Amount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

// The lines of `text` that hold every one of `parts`.
inline size_t LinesWith(const std::string& text, const std::vector<std::string>& parts) {
    std::istringstream lines(text);
    size_t found = 0;
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (const std::string& part : parts)
            all = all && line.find(part) != std::string::npos;
        found += all ? 1 : 0;
    }
    return found;
}
inline size_t LinesWith(const std::string& text, std::initializer_list<std::string> parts) {
    return LinesWith(text, std::vector<std::string>(parts));
}

// How many times `word` stands alone (between blanks) in `text`.
inline size_t WordCount(const std::string& text, const std::string& word) {
    std::istringstream words(text);
    size_t found = 0;
    for (std::string each; words >> each;)
        found += each == word ? 1 : 0;
    return found;
}

class ListPrintTest : public DocumentPrintTest {
protected:
    // A customer of that code and name.
    static void Customer(const char* code, const char* name) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(name);
        ASSERT_GE(customers.Insert(), 0);
    }
    // A supplier of that code and company name.
    static void Supplier(const char* code, const char* name) {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetsFrnRaisonSoc(name);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // A dossier of `count` ranges, with these generic items (codes of 7 characters: shorter
    // ones are completed) and these values of its ranges (each of range 1's table, range 2's...:
    // their layouts are alike).
    static void Ranges(int16_t count, std::initializer_list<const char*> masters,
                       std::initializer_list<std::pair<uint32_t, const char*>> values) {
        CSociete& company = *AppTables::Get().societe;
        company.Rec().SetNbNiveauxGammes(count);
        // The ranges' code lengths share the nine characters of a variant's suffix.
        for (int16_t level = 0; level < count; ++level)
            company.Rec().SetLongueurGamme(level, int16_t(9 / count + (level < 9 % count ? 1 : 0)));
        ASSERT_GE(company.Update(-1), 0);
        for (const auto& [table, code] : values)
            Write(table, [code = code](unsigned char* record) {
                tx::rec::Gamme1 value(record);
                value.SetCode(code);
                value.SetLibelle(code);
            });
        for (const char* master : masters) {
            CArtMaster generics;
            generics.InitBuffer();
            generics.Rec().SetCodeMaster(master);
            generics.Rec().SetLibelleMaster(master);
            ASSERT_GE(generics.Insert(), 0);
        }
    }
    // Item `code` becomes a variant of generic item `master`, of value `value` of range 1.
    static void MakeVariant(const char* code, const char* master, const char* value) {
        GDataTable items{int(tx::rec::Article::kTable)};
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            tx::rec::Article item(items.GetBuffer());
            if (item.Code() != code)
                continue;
            item.SetCodeArtMaster(master);
            item.SetGamme1(value);
            ASSERT_GE(items.Update(pos), 0);
        }
    }
    // A representative of that code and name.
    static void Representative(const char* code, const char* name) {
        ASSERT_GE(Write(tx::rec::Representant::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::Representant record(buffer);
                            record.SetCodeRepresentant(code);
                            record.SetNom(name);
                        }),
                  0);
    }
    // A currency with a rate of today, in the application's list of currencies.
    static void Currency(const char* code, const char* label, double rate) {
        CDevises currencies;
        currencies.InitBuffer();
        currencies.Rec().SetCode(code);
        currencies.Rec().SetLibelle(label);
        ASSERT_GE(currencies.Insert(), 0);
        EDate today;
        today.Today();
        ASSERT_GE(currencies.Historique().SetTaux(Chaine(code), today, rate), 0);
        currencies.LoadListeDevises();
    }
    // On the "Devises" page: the currencies from `first` to `last` by label.
    static void ChooseCurrencies(CWnd& page, const char* first, const char* last) {
        for (auto [id, label] : {std::pair{COptionPrintDevises::IDC_FIRST_DEVISE, first},
                                 {COptionPrintDevises::IDC_LAST_DEVISE, last}}) {
            auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(int(id)));
            ASSERT_NE(combo, nullptr);
            const int found = combo->FindStringExact(-1, label);
            ASSERT_GE(found, 0) << label;
            ChooseIndex(page, int(id), found);
        }
    }
    // A warehouse of that code and label.
    static void Warehouse(const char* code, const char* label) {
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        depots.Rec().SetLibelle(label);
        ASSERT_GE(depots.Insert(), 0);
    }
    // Each of `parts` found in `text` after the one before.
    static void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
        size_t at = 0;
        for (const std::string& part : parts) {
            const size_t found = text.find(part, at);
            ASSERT_NE(found, std::string::npos) << part << "\n" << text;
            at = found + part.size();
        }
    }
    // Each row of `rows` (the parts of one printed line) found in `text` after the one before.
    static void ExpectInTextOrder(const std::string& text,
                                  const std::vector<std::vector<std::string>>& rows) {
        size_t previous = 0;
        for (const auto& parts : rows) {
            std::istringstream lines(text);
            size_t at = std::string::npos;
            for (std::string line; std::getline(lines, line) && at == std::string::npos;) {
                bool all = true;
                for (const std::string& part : parts)
                    all = all && line.find(part) != std::string::npos;
                if (all && text.find(line, previous) != std::string::npos)
                    at = text.find(line, previous);
            }
            ASSERT_NE(at, std::string::npos) << parts[0] << "\n" << text;
            previous = at;
        }
    }
    // A record of `table` as `fill` writes it into a cleared buffer; its position.
    template <class Fill> static int32_t Write(uint32_t table, Fill fill) {
        EDataTable records{int(table)};
        records.InitBuffer();
        fill(records.GetBuffer());
        return records.Insert();
    }
    void SetUp() override {
        DocumentPrintTest::SetUp();
        KeepPdfsInFolder();
    }
    // The print dialog's output goes to the PDF; `act` first does what the user does in it.
    static void ToPdf(tx::ui::ModalScript& script,
                      std::function<void(CPrintDlg& dialog)> act = nullptr) {
        script
            .ExpectDialog(CPrintDlg::kTemplate,
                          [act](CWnd& dialog) {
                              Pump();
                              if (act)
                                  act(dynamic_cast<CPrintDlg&>(dialog));
                              DropMenu(dialog, tx::print::IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(tx::print::IDC_PDF);
    }
    // The period the report's dialog titled `caption` opens on: the combo's entry `custom`
    // ("Personnalisée") with these dates.
    static void KeepPeriod(const char* caption, int custom, const char* start, const char* end) {
        const ERegKey key(kRegAppUser, caption);
        ERegValue(key, "P\xE9riode").Set(custom);
        ERegValue(key, "Date D\xE9"
                       "but")
            .Set(Chaine(start));
        ERegValue(key, "Date Fin").Set(Chaine(end));
    }
    // Rewrites each written record (a document, a line) of document `kind` <number> as
    // `change` alters it.
    template <class Record, class Change>
    static void ChangeRecordsOf(int kind, int32_t number, Change change) {
        GDataTable written{int(Record::kTable)};
        for (int32_t pos = written.GetFirst(); pos >= 0; pos = written.GetNext()) {
            Record record(written.GetBuffer());
            if (record.TypePiece() == kind && record.Numero() == number) {
                change(record);
                ASSERT_GE(written.Update(pos), 0);
            }
        }
    }
    template <class Change> static void ChangeLines(int kind, int32_t number, Change change) {
        ChangeRecordsOf<tx::rec::Ligne>(kind, number, change);
    }
    void RunMenu(UINT command) { m_app->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr); }
    // The print dialog's page at `position` of its sheet, shown as the user shows it.
    static CWnd& ShowPage(CPrintDlg& dialog, int position) {
        dialog.GetSheet().SetActivePage(position);
        Pump();
        return *dialog.GetSheet().GetPage(position);
    }
    // What a test does to a print dialog before confirming it.
    using DialogAction = std::function<void(CPrintDlg&)>;
    // Types `low` and `high` in the bounds `from` and `to` of the dialog's page at `position`.
    static DialogAction TypeBounds(int position, UINT from, const char* low, UINT to,
                                   const char* high) {
        return [=](CPrintDlg& dialog) {
            CWnd& bounds = ShowPage(dialog, position);
            tx::test::TypeText(bounds, int(from), low);
            tx::test::TypeText(bounds, int(to), high);
        };
    }
    // The position of the print dialog's first page of class `Page`.
    template <class Page> static int PositionOf(CPrintDlg& dialog) {
        for (int i = 0; i < dialog.GetSheet().GetPageCount(); ++i)
            if (dynamic_cast<Page*>(dialog.GetSheet().GetPage(i)) != nullptr)
                return i;
        ADD_FAILURE() << "no such page";
        return 0;
    }
    // The print dialog's first page of class `Page`, shown as the user shows it.
    template <class Page> static CWnd& ShowPageOf(CPrintDlg& dialog) {
        return ShowPage(dialog, PositionOf<Page>(dialog));
    }
    // Chooses on the first page, shown, the order that begins with dictionary variable
    // `variable`.
    static void ChooseOrder(CPrintDlg& dialog, uint32_t variable) {
        CWnd& general = ShowPage(dialog, 0);
        auto* orders = dynamic_cast<CPrintDefaultPage&>(general).GetSortVariableCombo();
        ASSERT_NE(orders, nullptr);
        bool chosen = false;
        for (int i = 0; i < orders->GetCount() && !chosen; ++i) {
            ChooseIndex(general, tx::print::IDC_SORT_VARIABLE, i);
            chosen = orders->GetSortVariable() == variable;
        }
        EXPECT_TRUE(chosen);
    }
    // Only the warehouses from `first` to `last`, chosen by code on the "Dépôts" page at
    // `position` (which may open on the range kept from the last print).
    static void ChooseDepots(CPrintDlg& dialog, int position, const char* first, const char* last) {
        CWnd& depots = ShowPage(dialog, position);
        if (depots.GetDlgItem(COptionPrintDepots::IDC_ALL_DEPOTS)->SendMessage(BM_GETCHECK) != 0)
            Click(depots, COptionPrintDepots::IDC_ALL_DEPOTS);
        for (auto [id, code] : {std::pair{COptionPrintDepots::IDC_FIRST_DEPOT, first},
                                {COptionPrintDepots::IDC_LAST_DEPOT, last}}) {
            auto* combo = dynamic_cast<CComboBox*>(depots.GetDlgItem(int(id)));
            ASSERT_NE(combo, nullptr);
            int found = -1;
            for (int i = 0; i < combo->GetCount() && found < 0; ++i)
                if (combo->GetLBText(i).rfind(std::string(code) + " : ", 0) == 0)
                    found = i;
            ASSERT_GE(found, 0) << code;
            ChooseIndex(depots, int(id), found);
        }
    }
    // Whether the page's control `id` is shown (not hidden by the page).
    static bool Shown(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        return control != nullptr && !control->GetWidget()->isHidden();
    }
    // The period the day-period dialog captioned `caption` opens on: "Personnalisée" with these
    // dates ("2026-02-01").
    static void KeepPeriod(const char* caption, const char* start, const char* end) {
        KeepPeriod(caption, 16, start, end);
    }
    // A prefix and number ("FC 2") typed into the page's document-number edit `id`.
    static void TypeNumber(CWnd& page, UINT id, const char* number) {
        auto* edit = dynamic_cast<EEditNoPiece*>(page.GetDlgItem(int(id)));
        ASSERT_NE(edit, nullptr);
        edit->SetInputData(number);
        edit->OnModifyValue();
    }
    // The text of the only PDF in the test's folder, which is then removed (the next print
    // writes its own); the program showed no message. Empty when there is none or several.
    std::string SinglePdf() {
        for (const std::string& box : m_boxes.shown)
            ADD_FAILURE() << box;
        std::vector<std::filesystem::path> pdfs;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.path().extension() == ".pdf")
                pdfs.push_back(entry.path());
        EXPECT_EQ(pdfs.size(), 1u);
        if (pdfs.size() != 1)
            return {};
        const std::string text = PdfText(pdfs[0]);
        std::filesystem::remove(pdfs[0]);
        return text;
    }
    // The text of the PDF that `command` prints once its dialog did `act`.
    std::string PrintedPdf(UINT command, std::function<void(CPrintDlg&)> act = nullptr) {
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return SinglePdf();
    }
    // The print of menu `command` to its PDF `pdf` over the period `start` to `end` kept for its
    // dialog (captioned "Impression <pdf>"), `act` choosing in the dialog; the PDF's text.
    std::string PrintOverPeriod(UINT command, const std::string& pdf, const char* start,
                                const char* end, std::function<void(CPrintDlg&)> act = nullptr) {
        // The dialog's settings are kept under its caption, in the program's own code page.
        const std::string caption = tx::core::Utf8ToCp1252Lossy("Impression " + pdf);
        KeepPeriod(caption.c_str(), start, end);
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(pdf);
    }
    // The text of the PDF named after the print's title; the program showed no message.
    std::string Pdf(const std::string& title) {
        for (const std::string& box : m_boxes.shown)
            ADD_FAILURE() << box;
        return PdfText(m_folder / (title + ".pdf"));
    }
};

} // namespace tx::test
