// The shared controls of the gallery: the data list with a linked column, the decimals editor,
// the cumulative options list, the option tree, the edit list box and the combinations tree,
// over a throw-away dossier with a few records.
#include "bench/support/BenchDossier.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/CategoryEditorCtrl.h"
#include "windows/controls/CumulOptionsList.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EditVariable.h"
#include "windows/controls/EditListBox.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/OptionTreeCtrl.h"
#include "windows/controls/SortKey.h"
#include "windows/frames/SearchDateDlg.h"
#include "windows/frames/SearchPanel.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

#include <QApplication>
#include <QWidget>
#include <QSize>
#include <cstdio>

namespace {

// Builds sample controls one after another over a temporary dossier and hands them to a save
// callback with a name and a size. ControlWindows opens the dossier and runs AddRecords first,
// since the data list and the combinations tree read their rows from its tables. AddRecords writes
// through Put, which resets the record buffer, sets the named fields and inserts. The controls
// live in blocks run by InTop, which lends them a parent window and destroys it once the block has
// returned.
void Put(EDataTable& table, std::initializer_list<std::pair<const char*, EVariant>> values) {
    table.InitBuffer();
    for (const auto& [field, value] : values)
        table.Fields().Field(field).SetValue(value);
    table.Insert();
}

// The codes tie the tables together: the statistics carry the customers' codes, and the
// combinations carry the size and colour codes. Changing one here means changing its users,
// including the values ControlWindows asks for.
void AddRecords() {
    EDataTable clients(1190), stats(2738), sizes(20002), colours(20009), combis(21599);
    // \xE9 is the single-byte Windows-1252 form of an accented e, not UTF-8.
    const char* names[] = {"Boulangerie Dupr\xE9", "Garage Martin", "Fleurs de Lys"};
    for (int n = 0; n < 3; ++n) {
        char code[16];
        // n = 0 gives "CLI0001", seven characters and the final zero, well within the 16 bytes.
        std::snprintf(code, sizeof code, "CLI%04d", n + 1);
        Put(clients, {{"sCliCode", code}, {"sCliRaisonSoc", names[n]}});
        // Two years for three customers make six rows. NetHT depends on the customer, not the
        // year: 1250.5, 2501 and 3751.5.
        for (int year = 2024; year <= 2025; ++year)
            Put(stats, {{"CodeClient", code}, {"Annee", year}, {"NetHT", 1250.5 * (n + 1)}});
    }
    for (const char* size : {"S", "M", "L"})
        Put(sizes, {{"Code", size}, {"Libelle", size}});
    for (const char* colour : {"Rouge", "Bleu"})
        Put(colours, {{"Code", colour}, {"Libelle", colour}});
    // Three sizes by two colours give six combinations, all under the code "T1" that the tree
    // later uses as its prefix.
    for (const char* size : {"S", "M", "L"})
        for (const char* colour : {"Rouge", "Bleu"})
            Put(combis, {{"CodeArbre", "T1"}, {"Gamme1", size}, {"Gamme2", colour}});
}

const CRect kArea{0, 0, 360, 240};

// A search pane with a date group and a customer group searched by code.
class GalleryPanel : public CSearchPanel {
public:
    // The numbers 1 and 2 are the ones later passed to AddControlItem and ExpandGroup.
    void CreateSearchGroups() override {
        AddGroup(1, "Dates");
        AddGroup(2, "Client");
    }
    const SortKey* BuildSearchIndex() override { return GetSearchIndex(); }
    // The default and the main group are both the dates group.
    bool ExpandDefaultGroup() override { return ExpandGroup(1); }
    bool ExpandMainGroup() override { return ExpandGroup(1); }
    // No field leads to a group of its own, so the answer is false whatever the field.
    bool ExpandGroupForField(uint32_t) override { return false; }
};

// Runs `build` with a throw-away top window for its controls.
template <class Build> void InTop(Build build) {
    CWnd top;
    top.Create(nullptr, "", 0, kArea, nullptr, 0);
    build(top);
    top.DestroyWindow();
}

} // namespace

// Needs a running QApplication, as Qt widgets do. The dossier is declared first so that it
// outlives the tables and controls that use it.
void ControlWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddRecords();
    InTop([&](CWnd& top) {
        EDataTable stats(2738);
        EDataListCtrl list;
        list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 100);
        // The dotted name is the linked column: it goes from the statistics row to its customer to
        // show the name, which is why the customers have records too.
        list.SetColumns(&stats, "CodeClient,Client.sCliRaisonSoc,Annee,NetHT");
        list.CheckAll(true);
        list.Fill();
        save(list, "controls-data-list", QSize(360, 200));
    });
    InTop([&](CWnd& top) {
        ECategoryEditorCtrl editor;
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 101);
        editor.Load(dossier.dico.get());
        save(editor, "controls-decimals-editor", QSize(320, 260));
    });
    InTop([&](CWnd& top) {
        COptionsCumulListBox cumul;
        cumul.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 102);
        // 20002 and 20009 are the size and colour tables that AddRecords fills.
        for (uint32_t table : {19744u, 20002u, 20009u, 1427u})
            cumul.AddOption({0, table});
        cumul.SetCheck(1, true);
        save(cumul, "controls-cumulative-options", QSize(220, 120));
    });
    InTop([&](CWnd& top) {
        CCheckOptionTreeCtrl options;
        options.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 103);
        // The returned group is passed as the parent of both items, so it has to be added before
        // them.
        auto* group = options.AddGroup(1, "Message du 12/03", nullptr, TRUE, nullptr);
        options.AddCheckItem(2, "Facture FA00042", group, 0, 0, nullptr, 1);
        options.AddCheckItem(3, "Avoir AV00007", group, 0, 0, nullptr, 1);
        options.SetCheck(2, true);
        save(options, "controls-option-tree", QSize(240, 120));
        // A second control under the same top window, created after the first was saved and saved
        // by itself.
        EListBox edits;
        edits.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 104);
        for (const char* text : {"Commande", "Livraison", "Facture"})
            edits.AddString(text);
        save(edits, "controls-edit-list", QSize(240, 160));
    });
    InTop([&](CWnd& top) {
        EDataTable combis(21599);
        GGammeDataTreeCtrl tree(3);
        tree.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 27575);
        tree.InitGammeTree(&combis);
        // The mask is 2 + 4 = 6: bits 1 and 2 match the Gamme1 and Gamme2 fields set in
        // AddRecords, and bit 0 stays clear.
        tree.SetGammeMask((1u << 1) | (1u << 2));
        tree.SetPrefix("CodeArbre", "T1");
        // The refill comes after the table, mask and prefix are set, so that it works with them.
        tree.Refill();
        save(tree, "controls-combinations-tree", QSize(240, 260));
    });
    InTop([&](CWnd& top) {
        GalleryPanel panel;
        panel.CreatePanel(&top, nullptr);
        // The groups must exist before the items that name them by number.
        panel.CreateSearchGroups();
        CSearchDateDlg dates;
        dates.SetHostPanel(&panel);
        dates.Create(&panel, SearchPeriodSetup{});
        dates.GetWidget()->setMinimumHeight(80);
        panel.AddControlItem(1, dates);
        EEditVariable editor;
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 22), &panel, 7);
        // The editor's text, check and date controls become three separate items of group 2, and
        // SetPanelItems hands these items back to the editor in that same order.
        ISearchPanelItem* text = panel.AddControlItem(2, static_cast<CWnd&>(editor.TextEdit()));
        ISearchPanelItem* check = panel.AddControlItem(2, static_cast<CWnd&>(editor.CheckBox()));
        ISearchPanelItem* date = panel.AddControlItem(2, static_cast<CWnd&>(editor.DateEdit()));
        editor.SetPanelItems(text, check, date);
        const DDico& dico = dossier.dico->GetDico();
        // The editor's variable is the first dictionary key of the customers table. If the
        // dictionary lacks that table, no variable is set.
        if (const DRubricTable* customers = dico.GetTable(1190))
            editor.SetVariable(DictionaryKeys(*customers).front(), 0, dico);
        // This is the code AddRecords gives the first customer.
        editor.SetValue(Chaine("CLI0001"));
        panel.ExpandGroup(1);
        panel.GetWidget()->resize(240, 220);
        save(panel, "controls-search-panel", QSize(240, 220));
        // The same panel serves for two pictures: the first taken with the dates group expanded,
        // the second after expanding the customer group.
        panel.ExpandGroup(2);
        save(panel, "controls-value-editor", QSize(240, 220));
    });
    // Lets Qt handle events still queued before control returns to the caller.
    QApplication::processEvents();
}
