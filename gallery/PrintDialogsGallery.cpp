// The gallery's print dialogs over a throw-away dossier with the shipped models: the document
// print dialog of an invoice open in its window, the print dialog of a list on its "Général"
// page and on its range page, the item labels' "Général" page, the range values list's two pages,
// the customer-relations actions print's and the goods declarations' "Général" pages, the model
// designer on the invoice model, the printers' set-up, and one dialog of each family of pages.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Unite.h"
#include "print/crm/PrintCRM.h"
#include "print/documents/DlgPrintPieces.h"
#include "print/documents/PieceModels.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/ModelDesigner.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
#include "print/framework/PrinterSetup.h"
#include "print/options/OptionDEB.h"
#include "print/options/OptionDefault.h"
#include "print/options/OptionEtiquettes.h"
#include "print/options/OptionFactureClient.h"
#include "print/options/RangePages.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "tests/support/BenchDossier.h"

#include <QSize>
#include <QWidget>

// One print dialog of each family of option pages, page by page (PrintFamiliesGallery.cpp).
void PrintFamilyDialogs(void (*save)(CWnd&, const char*, QSize));

namespace {

// An invoice open in its window, as the document print sees it.
class OpenInvoice final : public tx::print::PieceSource {
public:
    // Kind 23 and the false tax flag are the values given to GetPieceModel below. Change them in
    // both places, or the job's model and the invoice behind the dialog no longer match.
    int Kind() const override { return 23; }
    bool TaxIncluded() const override { return false; }
    double Deposits() override { return 150; }
    // Returns true and leaves the key as it came in: no stored record stands behind this invoice.
    bool SaveBeforePrint(sPieceKey&) override { return true; }
};

} // namespace

// Builds each dialog on local objects, creates it with no parent, hands it to `save` at the size
// its widget has once created, and destroys it before the next. Jobs and pages are declared before
// the dialog that holds their addresses; C++ destroys locals in reverse order, so they outlive it.
// Keep that order when adding a dialog.
void PrintDialogWindows(void (*save)(CWnd&, const char*, QSize)) {
    using namespace tx::print;
    tx::bench::Dossier dossier;
    PrintHost host;
    // The callback holds a reference to `dossier`, so it may be called only while that object
    // lives. The last line of the function installs another host before `dossier` is destroyed.
    host.dossierFolder = [&dossier] { return Chaine(dossier.folder.c_str()); };
    InstallPrintHost(host);
    RegisterOptionPageTemplates();

    OpenInvoice invoice;
    SPrintPiece job;
    GetPieceModel(23, false, job, nullptr, true);
    // Set after GetPieceModel, which also receives the job, so the dialog starts from two copies
    // whatever that call wrote.
    job.NbExemplaires = 2;
    CDlgPrintPieces pieces(&job, &invoice);
    pieces.Create(CDlgPrintPieces::kTemplate, nullptr);
    save(pieces, "print-pieces-4118", pieces.GetWidget()->size());
    pieces.DestroyWindow();

    SPrintOption list;
    list.ReportName = "Unit\xE9s";
    COptionFicheUnite general;
    COptionUnites range;
    CPrintDlg units(tx::rec::Unite::kTable, &list);
    // The order of the AddPage calls gives the page numbers, from 0: `general` is page 0 and
    // `range` page 1, which SetActivePage(1) brings up for the second picture.
    units.AddPage(&general);
    units.AddPage(&range);
    units.SetReportTitle("Impression Liste des unit\xE9s");
    units.Create(CPrintDlg::kTemplate, nullptr);
    save(units, "print-list-4037", units.GetWidget()->size());
    units.GetSheet().SetActivePage(1);
    save(units, "print-range-4292", units.GetWidget()->size());
    units.DestroyWindow();

    SPrintOption labelsJob;
    labelsJob.ReportName = "Articles!Etiquettes";
    COptionEtiquettes labelsPage;
    COptionArticle itemsPage;
    CPrintDlg labels(tx::rec::Article::kTable, &labelsJob);
    // Both pages are in the sheet, but the one picture is taken on the page the dialog opens on;
    // the items page is not brought up.
    labels.AddPage(&labelsPage);
    labels.AddPage(&itemsPage);
    labels.SetReportTitle("Impression des \xE9tiquettes Articles");
    labels.Create(CPrintDlg::kTemplate, nullptr);
    save(labels, "print-labels-4298", labels.GetWidget()->size());
    labels.DestroyWindow();

    SPrintOption customersJob;
    customersJob.ReportName = "Clients!Liste";
    COptionFicheClient customersGeneral;
    COptionFactureClient customersPage;
    CPrintDlg customers(tx::rec::Client::kTable, &customersJob);
    customers.AddPage(&customersGeneral);
    customers.AddPage(&customersPage);
    customers.SetReportTitle("Impression de la liste des clients");
    customers.Create(CPrintDlg::kTemplate, nullptr);
    // Goes straight to the second page added, so the general page of this dialog gets no picture.
    customers.GetSheet().SetActivePage(1);
    save(customers, "print-customers-9196", customers.GetWidget()->size());
    customers.DestroyWindow();

    SPrintOption rangesJob;
    rangesJob.ReportName = "Gammes!Liste";
    COptionFicheGammes rangesPage;
    COptionGammes codesPage;
    CPrintDlg ranges(tx::rec::Gamme1::kTable, &rangesJob);
    // As with the units, the first picture shows the page the dialog opens on and the second shows
    // page 1, the codes.
    ranges.AddPage(&rangesPage);
    ranges.AddPage(&codesPage);
    ranges.SetReportTitle("Impression Liste des gammes");
    ranges.Create(CPrintDlg::kTemplate, nullptr);
    save(ranges, "print-ranges-4734", ranges.GetWidget()->size());
    ranges.GetSheet().SetActivePage(1);
    save(ranges, "print-range-codes-4735", ranges.GetWidget()->size());
    ranges.DestroyWindow();

    crm::SPrintCRM crmJob;
    // Takes the job alone: no page is added here, though the dialog is created on the same
    // template as the others.
    crm::CPrintCRM crm(&crmJob);
    crm.Create(CPrintDlg::kTemplate, nullptr);
    save(crm, "print-crm-4587", crm.GetWidget()->size());
    crm.DestroyWindow();

    SPrintOption declarationsJob;
    DeclarationModels declarationModels;
    // The literal is cut before its last letter because a hexadecimal escape takes in every
    // hexadecimal digit after it: written in one piece, \xE9e would be a single escape too large
    // for a char. The next name is cut for the same reason.
    declarationModels.detailedFamily = "D.E.B. D\xE9taill\xE9"
                                       "e";
    declarationModels.simplifiedFamily = "D.E.B. Simplifi\xE9"
                                         "e";
    COptionDEB declarationsPage;
    // The page keeps to its own pair of model families, given before it joins the dialog;
    // `declarationModels` is declared first so that its address outlives the page.
    declarationsPage.SetPrintJob(&declarationModels);
    CPrintDlg declarations(tx::rec::EDEB::kTable, &declarationsJob);
    declarations.AddPage(&declarationsPage);
    declarations.SetReportTitle("Impression de la D.E.B.");
    declarations.Create(CPrintDlg::kTemplate, nullptr);
    save(declarations, "print-declarations-4302", declarations.GetWidget()->size());
    declarations.DestroyWindow();

    CModelDesignerDlg designer(Dictionary(), ModelsFolder(), "Pieces de Vente!Facture HT",
                               "Standard");
    designer.Create(CModelDesignerDlg::kTemplate, nullptr);
    // Done between Create and the picture, so that the designer is shown with this node selected.
    designer.SelectNode(1, 4);
    save(designer, "print-designer-64560", designer.GetWidget()->size());
    designer.DestroyWindow();

    CPrinterSetupDlg printers;
    printers.Create(CPrinterSetupDlg::kTemplate, nullptr);
    save(printers, "print-printers-64550", printers.GetWidget()->size());
    printers.DestroyWindow();
    // The family dialogs install no host of their own, so they must run before the host is
    // replaced below.
    PrintFamilyDialogs(save);
    // Puts a default host in place of the one whose callback refers to `dossier`, which is
    // destroyed on return.
    InstallPrintHost(PrintHost());
}
