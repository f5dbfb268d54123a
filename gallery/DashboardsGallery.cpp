// The dashboards of the gallery, over a throw-away dossier of two customers with three years of
// sales: the HTML dashboard on its default model with the turnover chart, and the chart of a
// customer's last twelve months.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/StatCli.h"
#include "gallery/GalleryFrame.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "print/dashboards/charts/GraphDoc.h"
#include "print/dashboards/charts/GraphFigures.h"
#include "print/dashboards/html/TableauDeBordDefaultModel.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "print/dashboards/html/TableauDeBordView.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CTableauBord.h"
#include "tables/stats/CStatCli.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>
#include <QWidget>

namespace {

// Each month's sales grow through the year and from one year to the next.
double GallerySales(int customer, int yearsAgo, int month) {
    // Customers, years and months count from 0. The first customer's January this year is 1200;
    // the second one's December last year is (1200 + 1650) * 2 * 0.85 = 4845. The last factor
    // stays positive up to six years ago.
    return (1200.0 + 150.0 * month) * (customer + 1) * (1.0 - 0.15 * yearsAgo);
}

// Writes two customers, then for each of three years one figures record a customer and one record
// of totals over both.
void AddDashboardRecords() {
    EDate today;
    today.Today();
    const char* const names[] = {"Boulangerie Marchand", "Epicerie Dupont"};
    for (int c = 0; c < 2; ++c) {
        CClient customers;
        customers.InitBuffer();
        // Gives "C0001" and "C0002". The figures below build their customer code in the same way,
        // and that is what links them.
        customers.Rec().SetsCliCode("C000" + std::to_string(c + 1));
        customers.Rec().SetsCliRaisonSoc(names[c]);
        customers.Insert();
    }
    for (int yearsAgo = 0; yearsAgo < 3; ++yearsAgo) {
        const int year = today.year - yearsAgo;
        CTableauBord board;
        board.InitBuffer();
        // `totals` writes through to the board's buffer, so whatever is set on it is stored by
        // board.Insert().
        tx::rec::TableauBord totals = board.Rec();
        totals.SetTypeEnreg(CTableauBord::kTypeClients);
        totals.SetAnnee(int16_t(year));
        for (int c = 0; c < 2; ++c) {
            GDataTable stats{int(tx::rec::StatCli::kTable)};
            stats.InitBuffer();
            tx::rec::StatCli customer(stats.GetBuffer());
            customer.SetCodeClient("C000" + std::to_string(c + 1));
            customer.SetAnnee(uint16_t(year));
            for (int m = 0; m < 12; ++m) {
                // m counts from 0 and today.month from 1, so the current month still has sales: in
                // March, m = 0 to 2 are filled and m = 3 onwards is 0. Past years are filled
                // completely.
                const double sales =
                    yearsAgo == 0 && m >= today.month ? 0 : GallerySales(c, yearsAgo, m);
                customer.SetNetHT(m, sales);
                customer.SetNetTTC(m, sales * 1.2);
                // Adds to what the customers before left in the same month: this January, 1200 and
                // then 2400 make 3600. The sums rely on the cleared buffer starting at zero.
                totals.SetMontantHT(m, totals.MontantHT(m) + sales);
                totals.SetMontantTTC(m, totals.MontantTTC(m) + sales * 1.2);
            }
            stats.Insert();
        }
        // Only after the customer loop are the totals complete.
        board.Insert();
    }
}

// The windows of the documents of `opened`, filling the main frame.
void MaximiseOpened(CDocTemplate& opened) {
    // GetNextDoc moves `pos` on by itself, and 0 ends the loop. A view without a parent frame is
    // passed over.
    for (POSITION pos = opened.GetFirstDocPosition(); pos != 0;)
        for (CView* view : opened.GetNextDoc(pos)->GetViews())
            if (CFrameWnd* frame = view->GetParentFrame())
                frame->GetWidget()->showMaximized();
    // Lets the windows take their new size before a picture is made.
    QApplication::processEvents();
}

} // namespace

void DashboardWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddDashboardRecords();
    GalleryMasterFiles frame;
    CWinApp& app = *AfxGetApp();
    CDocTemplate* dashboards = tx::print::dashboards::NewTableauDeBordTemplate();
    CDocTemplate* charts = tx::print::charts::NewGraphTemplate();
    app.AddDocTemplate(dashboards);
    app.AddDocTemplate(charts);

    const Chaine models((dossier.folder + "/TableauDeBord").c_str());
    // Writes the default model into the dossier's folder; it must come before the open call, which
    // reads that file.
    tx::print::dashboards::InstallDefaultTableauDeBordModel(models);
    dashboards->OpenDocumentFile(tx::print::dashboards::TableauDeBordModelFile(models).c_str(),
                                 TRUE);
    MaximiseOpened(*dashboards);
    frame.SaveFrame(save, "dashboard-html", QSize(900, 760));

    CClient customers;
    // Loads the first customer into the buffer that OpenGraph is given, so it has to come first.
    customers.GetFirst();
    tx::print::charts::OpenGraph(*charts, tx::print::charts::kGraphClient, customers.GetBuffer());
    // Touches the chart windows only; the dashboard's document is still open in the same main
    // frame.
    MaximiseOpened(*charts);
    frame.SaveFrame(save, "dashboard-customer-chart", QSize(900, 600));
}
