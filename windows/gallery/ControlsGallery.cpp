// The shared controls of the gallery: the data list with a linked column, the decimals editor,
// the cumulative options list, the option tree, the edit list box and the combinations tree,
// over a throw-away dossier with a few records.
#include "bench/support/BenchDossier.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/CategoryEditorCtrl.h"
#include "windows/controls/CumulOptionsList.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/controls/EditListBox.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/OptionTreeCtrl.h"

#include <QApplication>
#include <QSize>
#include <cstdio>

namespace {

void Put(EDataTable& table, std::initializer_list<std::pair<const char*, EVariant>> values) {
    table.InitBuffer();
    for (const auto& [field, value] : values)
        table.Fields().Field(field).SetValue(value);
    table.Insert();
}

void AddRecords() {
    EDataTable clients(1190), stats(2738), sizes(20002), colours(20009), combis(21599);
    const char* names[] = {"Boulangerie Dupr\xE9", "Garage Martin", "Fleurs de Lys"};
    for (int n = 0; n < 3; ++n) {
        char code[16];
        std::snprintf(code, sizeof code, "CLI%04d", n + 1);
        Put(clients, {{"sCliCode", code}, {"sCliRaisonSoc", names[n]}});
        for (int year = 2024; year <= 2025; ++year)
            Put(stats, {{"CodeClient", code}, {"Annee", year}, {"NetHT", 1250.5 * (n + 1)}});
    }
    for (const char* size : {"S", "M", "L"})
        Put(sizes, {{"Code", size}, {"Libelle", size}});
    for (const char* colour : {"Rouge", "Bleu"})
        Put(colours, {{"Code", colour}, {"Libelle", colour}});
    for (const char* size : {"S", "M", "L"})
        for (const char* colour : {"Rouge", "Bleu"})
            Put(combis, {{"CodeArbre", "T1"}, {"Gamme1", size}, {"Gamme2", colour}});
}

} // namespace

void ControlWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddRecords();
    const CRect area{0, 0, 360, 240};
    {
        CWnd top;
        top.Create(nullptr, "", 0, area, nullptr, 0);
        EDataTable stats(2738);
        EDataListCtrl list;
        list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 100);
        list.SetColumns(&stats, "CodeClient,Client.sCliRaisonSoc,Annee,NetHT");
        list.CheckAll(true);
        list.Fill();
        save(list, "controls-data-list", QSize(360, 200));
        top.DestroyWindow();
    }
    {
        CWnd top;
        top.Create(nullptr, "", 0, area, nullptr, 0);
        ECategoryEditorCtrl editor;
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 101);
        editor.Load(dossier.dico.get());
        save(editor, "controls-decimals-editor", QSize(320, 260));
        top.DestroyWindow();
    }
    {
        CWnd top;
        top.Create(nullptr, "", 0, area, nullptr, 0);
        COptionsCumulListBox cumul;
        cumul.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 102);
        for (uint32_t table : {19744u, 20002u, 20009u, 1427u})
            cumul.AddOption({0, table});
        cumul.SetCheck(1, true);
        save(cumul, "controls-cumulative-options", QSize(220, 120));
        top.DestroyWindow();
    }
    {
        CWnd top;
        top.Create(nullptr, "", 0, area, nullptr, 0);
        CCheckOptionTreeCtrl options;
        options.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 103);
        auto* group = options.AddGroup(1, "Message du 12/03", nullptr, TRUE, nullptr);
        options.AddCheckItem(2, "Facture FA00042", group, 0, 0, nullptr, 1);
        options.AddCheckItem(3, "Avoir AV00007", group, 0, 0, nullptr, 1);
        options.SetCheck(2, true);
        save(options, "controls-option-tree", QSize(240, 120));
        EListBox edits;
        edits.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 104);
        for (const char* text : {"Commande", "Livraison", "Facture"})
            edits.AddString(text);
        save(edits, "controls-edit-list", QSize(240, 160));
        top.DestroyWindow();
    }
    {
        CWnd top;
        top.Create(nullptr, "", 0, area, nullptr, 0);
        EDataTable combis(21599);
        GGammeDataTreeCtrl tree(3);
        tree.Create(nullptr, "", WS_CHILD | WS_VISIBLE, area, &top, 27575);
        tree.InitGammeTree(&combis);
        tree.SetGammeMask((1u << 1) | (1u << 2));
        tree.SetPrefix("CodeArbre", "T1");
        tree.Refill();
        save(tree, "controls-combinations-tree", QSize(240, 260));
        top.DestroyWindow();
    }
    QApplication::processEvents();
}
