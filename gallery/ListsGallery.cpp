// The list windows of the gallery: customers and items in their lists, the lookup dialog, the
// property sheets of a grid (each page), and a list and a card in the program's main frame with
// its bars, over a throw-away dossier with a few records.
#include "cards/generic/ProgramCards.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/GridSettings.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "lists/program/ListWindow.h"
#include "lists/program/ProgramList.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/WinApp.h"
#include "shell/frame/MainFrame.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tests/support/BenchDossier.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QApplication>
#include <QSize>
#include <QWidget>
#include <cstdio>

namespace {

// Names and towns are read with the same index, so entry 0 pairs "Boulangerie Dupré" with Lyon.
// Both arrays need at least the six entries that the modulo below assumes.
const char* const kNames[] = {"Boulangerie Dupr\xE9", "Garage Martin",   "Fleurs de Lys",
                              "Imprimerie Rolland",   "Caf\xE9 du Port", "Menuiserie Blanc"};
const char* const kTowns[] = {"Lyon", "Nantes", "Lille", "Rennes", "Dijon", "Annecy"};

void AddListRecords() {
    CClient clients;
    // With 24 customers, each name and town pair appears four times, under codes CLI0001 to
    // CLI0024.
    for (int n = 0; n < 24; ++n) {
        clients.InitBuffer();
        auto r = clients.Rec();
        char code[16];
        std::snprintf(code, sizeof code, "CLI%04d", n + 1);
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(kNames[n % 6]);
        // Steps of 17 give distinct values from 69000 to 69391. They are filler and do not match
        // the towns.
        r.SetCodePostalFact(std::to_string(69000 + n * 17));
        r.SetVilleFact(kTowns[n % 6]);
        clients.Insert();
    }
    EDataTable items(tx::rec::Article::kTable); // plain records: the list needs no stock
    for (int n = 0; n < 24; ++n) {
        items.InitBuffer();
        // Wraps the table's own buffer, so the setters below fill the record that Insert writes.
        // InitBuffer clears it first, so no value is carried over from the previous item.
        tx::rec::Article r(items.GetBuffer());
        char code[16], name[48];
        std::snprintf(code, sizeof code, "ART%04d", n + 1);
        std::snprintf(name, sizeof name, "Article de d\xE9monstration %d", n + 1);
        r.SetCode(code);
        r.SetDesignation(name);
        // The family alternates, starting with PAIN for ART0001, and the cost rises by 1.25 per
        // item, from 1.25 to 30.00.
        r.SetCodeFam(n % 2 == 0 ? "PAIN" : "PATIS");
        r.SetPxAchat(1.25 * (n + 1));
        items.Insert();
    }
}

// Each page of `sheet`, shown over the customers' grid.
void SavePages(CPropertySheet& sheet, const char* name, void (*save)(CWnd&, const char*, QSize)) {
    // The sheet belongs to the caller; only its window is created and destroyed here. Files are
    // named after the page's template number, not its index, so adding a page does not rename the
    // others.
    sheet.Create(nullptr, 0, 0);
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.SetActivePage(i);
        const std::string shot =
            std::string(name) + "-" + std::to_string(sheet.GetPage(i)->GetTemplateId());
        save(sheet, shot.c_str(), QSize(460, 360));
    }
    sheet.DestroyWindow();
}

void PropertySheets(void (*save)(CWnd&, const char*, QSize)) {
    CClient clients;
    CWnd top;
    top.Create(nullptr, "", 0, CRect{0, 0, 500, 300}, nullptr, 0);
    CGridData data;
    CGridCtrl grid;
    // Grid and data are linked in both directions before the grid's window is created, and the
    // columns are added to the data afterwards.
    data.SetData(&clients);
    grid.SetGridData(&data);
    data.SetGridCtrl(&grid);
    grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 500, 300}, &top, 27207);
    // A field name the table does not know is skipped, leaving a grid with fewer columns.
    for (const char* field : {"sCliCode", "sCliRaisonSoc", "VilleFact"})
        if (const DVariable* variable = clients.GetRubric()->FindVariable(field))
            data.AddVariableColumn(variable->GetAccelerator(), 120);
    grid.ApplyColumnWidths();
    CGridSettings settings("Galerie/Grille");
    settings.Load(grid);
    // Stores the columns just built under the settings, before the property sheet that works on
    // both is opened.
    settings.SaveColumns(grid);
    {
        // The inner block ends the sheet before the settings and the grid it refers to are taken
        // down. The second sheet is bounded the same way.
        CGridProperty sheet(settings, grid, true, nullptr);
        SavePages(sheet, "lists-grid-properties", save);
    }
    EGridSettings view;
    view.Load("Galerie\\Affichage", &grid);
    {
        EGridPropSheet sheet(view, grid, nullptr);
        SavePages(sheet, "lists-grid-display", save);
    }
    // The child window goes before its parent, and the data then lets go of the customers' table.
    grid.DestroyWindow();
    top.DestroyWindow();
    data.SetData(nullptr);
}

// The customers' list, then a customer's card beside it, in the program's main frame with the
// bars it shows at first start.
void FramedWindows(void (*save)(CWnd&, const char*, QSize)) {
    CWinApp& app = *AfxGetApp();
    auto* frame = new CMainFrame;
    // The toolbars are created only on a frame that loaded; otherwise neither framed picture is
    // taken.
    if (!frame->LoadFrame(kMenuDossier, WS_CAPTION | WS_SYSMENU, nullptr, nullptr) ||
        !frame->CreateToolbars(true))
        return;
    frame->SetWindowText("Tarlenix - Galerie");
    // Set before the template is used, so that the list opens inside this frame.
    app.m_pMainWnd = frame;
    auto* masterFiles = static_cast<CFichiersDocTemplate*>(NewListTemplate());
    app.AddDocTemplate(masterFiles);
    if (OpenListWindow(*masterFiles, frame, new CBrowseViewTarlen(tx::rec::Client::kTable))) {
        QApplication::processEvents();
        // The program never enters an event loop, so the idle-time refresh of the commands is
        // called by hand. Otherwise the bars could be pictured with the states they had before the
        // list opened.
        frame->OnIdleUpdateCmdUI();
        save(*frame, "shell-main-list", QSize(1000, 600));
        CClient customers;
        customers.SetCurKey(0);
        const int32_t first = customers.GetFirst();
        // A negative position means there is no customer to show. The list is still open at this
        // point, so the second picture shows the card together with it.
        if (first >= 0 &&
            tx::cards::OpenCardFromList(*masterFiles, tx::rec::Client::kTable, first)) {
            QApplication::processEvents();
            frame->OnIdleUpdateCmdUI();
            save(*frame, "shell-main-card", QSize(1000, 600));
        }
    }
    // Documents, frame and pointer go in this order, so that no view outlives the frame it sits in
    // and the application is not left pointing at a destroyed window.
    app.CloseAllDocuments(TRUE);
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    QApplication::processEvents();
}

} // namespace

void ListWindows(void (*save)(CWnd&, const char*, QSize)) {
    // Declared before any window so that the records outlast everything that displays them.
    tx::bench::Dossier dossier;
    AddListRecords();
    const struct {
        uint32_t table;
        const char* name;
    } lists[] = {{tx::rec::Client::kTable, "lists-customers"},
                 {tx::rec::Article::kTable, "lists-items"}};
    for (const auto& list : lists) {
        // Each list sits in a bare parent window, without frame or template. Sizing the view to
        // the parent and running its initial update, normally their work, is therefore done by
        // hand below.
        CWnd top;
        top.Create(nullptr, "", 0, CRect{0, 0, 760, 420}, nullptr, 0);
        auto* view = new CBrowseViewTarlen(list.table);
        view->Create(&top, nullptr);
        view->GetWidget()->setGeometry(0, 0, 760, 420);
        view->OnInitialUpdate();
        save(top, list.name, QSize(760, 420));
        // The view is destroyed before its parent, and it is not used again after this call.
        view->DestroyWindow();
        top.DestroyWindow();
    }
    CBrowseDlgTarlen lookup(tx::rec::Client::kTable, nullptr);
    lookup.Create(IDD_BROWSE);
    save(lookup, "lists-lookup-4036", QSize(640, 440));
    lookup.DestroyWindow();
    PropertySheets(save);
    FramedWindows(save);
    QApplication::processEvents();
}
