// Renders the program's windows off-screen at fixed sizes, in one fixed style and font, and
// writes one PNG per window into the folder given on the command line.
#include "core/NativePath.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "shell/frame/ApparencesFilters.h"
#include "shell/frame/MainFrame.h"
#include "trace/TraceFile.h"
#include "trace/TraceParamsDlg.h"
#include "trace/TraceReaderDlg.h"
#include "users/LoginDlg.h"
#include "windows/controls/ERichEditCtrl.h"
#include "windows/controls/ProgressBar.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/EFormView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMdiArea>
#include <QPixmap>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

// The list windows (ListsGallery.cpp).
void ListWindows(void (*save)(CWnd&, const char*, QSize));
// A card and the bound controls (CardsGallery.cpp).
void CardWindows(void (*save)(CWnd&, const char*, QSize));
// The item card's pages (ItemCardGallery.cpp).
void ItemCardWindows(void (*save)(CWnd&, const char*, QSize));
// The shared controls (ControlsGallery.cpp).
void ControlWindows(void (*save)(CWnd&, const char*, QSize));
// The document windows (EntryGallery.cpp).
void DocumentWindows(void (*save)(CWnd&, const char*, QSize));
// Takes the same saver as the other groups and is called right after DocumentWindows.
void DocumentListWindows(void (*save)(CWnd&, const char*, QSize));
// The payments windows (PaymentsGallery.cpp).
void PaymentWindows(void (*save)(CWnd&, const char*, QSize));
// The customer relations windows (CrmGallery.cpp).
void CrmWindows(void (*save)(CWnd&, const char*, QSize));
// The dashboards and a chart window (DashboardsGallery.cpp).
void DashboardWindows(void (*save)(CWnd&, const char*, QSize));
// Unlike the other groups it takes the folder instead of the saver, so its files bypass Save. It
// reports through its result, and main counts a false as a single failure.
bool PrintWindows(const QString& outDir);
// The print dialogs (PrintDialogsGallery.cpp).
void PrintDialogWindows(void (*save)(CWnd&, const char*, QSize));
// The preferences sheet's pages (PreferencesGallery.cpp).
void PreferenceWindows(void (*save)(CWnd&, const char*, QSize));

namespace {

// Set once by main, before the first window is saved. It lives at namespace level because Save is
// handed around as a plain function pointer and cannot carry the folder with it.
QString outDir;
// A failed picture is counted and the run goes on, so one bad file does not keep the remaining
// windows from being rendered. main turns any count above zero into exit status 1.
int failures = 0;

// The saver that main passes to the window groups. The window must already be created. It is left
// shown afterwards, and taking it down is the caller's business. The name is read as Latin-1 and
// carries no extension: "sheet-tabs" becomes sheet-tabs.png in the output folder. A name used
// twice overwrites the first picture.
void Save(CWnd& wnd, const char* name, QSize size) {
    QWidget* w = wnd.GetWidget();
    w->resize(size);
    w->show();
    // No event loop runs in this program, so the pending resize, layout and paint events are
    // delivered here. Without this the picture could show the window before it has settled at its
    // new size.
    QApplication::processEvents();
    const QString path = QDir(outDir).filePath(QString::fromLatin1(name) + ".png");
    // QPixmap picks the file format from the suffix of the path, so the ".png" added above is what
    // makes the output a PNG.
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// A demonstration form: a few fields and a formatted note.
const tx::ui::DialogControl kFormControls[] = {
    {-1, tx::ui::ControlKind::Static, "Code", 0, 7, 9, 40, 8, nullptr, nullptr, 0},
    {1001, tx::ui::ControlKind::Edit, "CLI0042", 0, 50, 7, 80, 12, nullptr, nullptr, 0},
    {-1, tx::ui::ControlKind::Static, "Raison sociale", 0, 7, 25, 40, 8, nullptr, nullptr, 0},
    {1002, tx::ui::ControlKind::Edit, "Boulangerie Dupr\xE9", 0, 50, 23, 150, 12, "LR", nullptr, 0},
    {1003, tx::ui::ControlKind::Check, "Client actif", 0, 50, 40, 80, 10, nullptr, nullptr, 0},
    {-1, tx::ui::ControlKind::Group, "Notes", 0, 5, 55, 200, 70, "LRTB", nullptr, 0},
};
// Each row has position -1, -1 and size 0, 0, where kFormControls gives real coordinates. Two
// templates share this table, so a change here shows in the pages of all three sheets.
const tx::ui::DialogControl kPageControls[] = {
    {-1, tx::ui::ControlKind::Static, "Libell\xE9", 0, -1, -1, 0, 0, nullptr, nullptr, 0},
    {1101, tx::ui::ControlKind::Edit, "Tarif g\xE9n\xE9ral", 0, -1, -1, 0, 0, nullptr, nullptr, 0},
    {-1, tx::ui::ControlKind::Static, "Remise (%)", 0, -1, -1, 0, 0, nullptr, nullptr, 0},
    {1102, tx::ui::ControlKind::Edit, "5,00", 0, -1, -1, 0, 0, nullptr, nullptr, 0},
    {1103, tx::ui::ControlKind::Check, "Appliquer aux promotions", 0, -1, -1, 0, 0, nullptr,
     nullptr, 0},
};
// The numbers must match those given to the GalleryForm and CPropertyPage constructors below. main
// registers the table before it creates any window.
const tx::ui::DialogTemplate kTemplates[] = {
    {39001, "Fiche client", "MS Sans Serif", 8, 210, 130, tx::ui::DS_CHILD, kFormControls,
     std::size(kFormControls)},
    {39002, "G\xE9n\xE9ral", "MS Sans Serif", 8, 180, 90, tx::ui::DS_CHILD, kPageControls,
     std::size(kPageControls)},
    {39003, "Options::Avanc\xE9", "MS Sans Serif", 8, 180, 90, tx::ui::DS_CHILD, kPageControls,
     std::size(kPageControls)},
};

// The view shown in the MDI frame. The document template creates it through its runtime class,
// which is why the constructor takes no argument and fixes the template number itself.
class GalleryForm : public EFormView {
    DECLARE_DYNCREATE(GalleryForm)
public:
    GalleryForm() : EFormView(39001) {}
    ERichEditCtrl note;
    void OnInitialUpdate() override {
        EFormView::OnInitialUpdate();
        // Keeps a second initial update from creating the note again on a window that already
        // exists.
        if (!note.IsWindow()) {
            // The rectangle is converted from dialog units so that it follows the form's own
            // scale. In those units it runs from 10, 66 to 200, 120, inside the "Notes" group,
            // which spans 5, 55 to 205, 125.
            note.Create(nullptr, "", WS_CHILD | WS_VISIBLE,
                        CRect{tx::ui::DluToPixelsX(10), tx::ui::DluToPixelsY(66),
                              tx::ui::DluToPixelsX(200), tx::ui::DluToPixelsY(120)},
                        this, 1004);
            // In RTF, font sizes are in half points, so \fs18 is 9 points. The colour table starts
            // with an empty entry for the default colour, hence \cf1 is the red and \cf0 goes back
            // to the default. The control is created first, as the text is loaded into its window.
            note.SetRTF(Chaine("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl ;\\red200"
                               "\\green0\\blue0;}\\pard\\f0\\fs18 Livrer \\b avant 8h\\b0 , "
                               "\\cf1 code portail 4512\\cf0 .\\par}"));
            AddRichEditCtrl(&note, -1);
        }
    }
};
IMPLEMENT_DYNCREATE(GalleryForm, EFormView)

class GalleryDoc : public CDocument {
    // An empty document: the template needs a document class to create, and the form shows nothing
    // from it.
    DECLARE_DYNCREATE(GalleryDoc)
};
IMPLEMENT_DYNCREATE(GalleryDoc, CDocument)

void ProgressDialogs() {
    // The three dialogs are stopped part-way so that the bar is visible: 40 of 100 here, then 3 of
    // 10 and 7 of 10. The range is given before the position, since the position is meant within
    // it.
    CProgressClient check;
    check.Create(nullptr);
    check.SetOperationText("V\xE9rification des fiches articles", FALSE);
    check.SetDetailText("ART-00412 Farine T65 25 kg", FALSE);
    check.ShowProgressBar(TRUE, 100);
    check.SetPos(40);
    // Passing the dialog's current size makes the resize in Save a no-op, so the picture shows the
    // dialog as it was created.
    Save(check, "progress-4646", check.GetWidget()->size());

    CProgressPrintDlg print(nullptr, FALSE);
    print.Create(nullptr);
    print.SetOperationText("Impression des factures");
    print.SetDetailText("Facture FA-2026-0153");
    print.ShowProgressBar(TRUE, 10);
    print.SetPos(3);
    Save(print, "progress-4644", print.GetWidget()->size());

    CProgressFacture invoices;
    invoices.Create(nullptr);
    invoices.ShowProgressBar(TRUE, 10);
    invoices.SetPos(7);
    Save(invoices, "progress-4647", invoices.GetWidget()->size());
}

void Sheets() {
    // AddPage receives pointers, so the pages are declared before their sheet: locals are
    // destroyed in reverse order and the pages outlive it. Each of the three sheets gets its own
    // pair made from the same two templates.
    CPropertyPage general(39002), advanced(39003);
    CPropertySheet tabs("Propri\xE9t\xE9s du tarif");
    tabs.AddPage(&general);
    tabs.AddPage(&advanced);
    tabs.Create(nullptr, 0, 0);
    Save(tabs, "sheet-tabs", QSize(420, 300));
    tabs.DestroyWindow();

    CPropertyPage first(39002), second(39003);
    // The header texts are filled in before the page is added and the wizard created, so they are
    // in place when the first page is shown.
    first.m_strHeaderTitle = "Param\xE8tres";
    first.m_strHeaderSubTitle = "Choisissez le tarif \xE0 mettre \xE0 jour.";
    CPropertySheet wizard("Mise \xE0 jour des tarifs");
    wizard.AddPage(&first);
    wizard.AddPage(&second);
    // The mode is chosen before Create because it decides how the sheet is built, whereas the
    // buttons are set afterwards, on the existing window. Next alone is what a first page offers,
    // with nothing to go back to.
    wizard.SetWizardMode();
    wizard.Create(nullptr, 0, 0);
    wizard.SetWizardButtons(PSWIZB_NEXT);
    Save(wizard, "sheet-wizard", QSize(480, 340));
    wizard.DestroyWindow();

    CPropertyPage a(39002), b(39003);
    CTreePropSheet tree;
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\xE9f" would be read as one escape that also takes in the f.
    tree.SetTitle("Pr\xE9"
                  "f\xE9rences");
    tree.AddPage(&a);
    tree.AddPage(&b);
    tree.Create(nullptr, 0, 0);
    Save(tree, "sheet-tree", QSize(520, 320));
    tree.DestroyWindow();
}

void MainFrame(CWinApp& app) {
    auto* main = new CMDIFrameWnd;
    main->LoadFrame(128, 0, nullptr, nullptr);
    main->SetWindowText("Tarlenix");
    // Assigned before the documents are opened, because MDI child windows are opened inside the
    // application's main window.
    app.m_pMainWnd = main;
    CStatusBar status;
    status.Create(main);
    auto* tmpl = new CMultiDocTemplate(4590, RUNTIME_CLASS(GalleryDoc), RUNTIME_CLASS(CMDIChildWnd),
                                       RUNTIME_CLASS(GalleryForm));
    app.AddDocTemplate(tmpl);
    // A null path asks for a new, empty document. Two are opened so that there are two windows to
    // arrange; only the first is given a title here.
    tmpl->OpenDocumentFile(nullptr)->SetTitle("Clients");
    tmpl->OpenDocumentFile(nullptr);
    main->GetWidget()->resize(900, 600);
    Save(*main, "mainframe-tabs", QSize(900, 600));
    // The same two windows are pictured a second time, now as free windows. Tabbing is switched
    // off first, since cascading has a meaning only for free windows.
    main->SetTabbedChildren(false);
    main->MDICascade();
    Save(*main, "mainframe-windows", QSize(900, 600));
    main->DestroyWindow();
}

// A small trace of two threads, shown in the trace reader; then the choice of contexts.
void TraceWindows() {
    using namespace tx::trace;
    const Chaine path =
        tx::core::NativeToProgramPath(QDir(outDir).filePath("trace-sample.txt").toStdString());
    // Removes the trace left by an earlier run in the same folder, so the picture depends only on
    // the records written below.
    QFile::remove(QDir(outDir).filePath("trace-sample.txt"));
    {
        // The inner block ends the file object's life before the reader is given the same path, so
        // the reader opens a trace that is completely written.
        TraceFile file(path);
        SystemTime time;
        time.wDay = 14;
        time.wMonth = 12;
        time.wYear = 2026;
        time.wHour = 9;
        TraceHeader header;
        header.m_time = time;
        header.m_text = "tarlenix";
        file.WriteRecord(header);
        // Each elapsed value is the end time less the matching begin time: 58 - 15 = 43, 71 - 60 =
        // 11 and 90 - 12 = 78. Keep them consistent when editing. The call of thread 4130 falls
        // inside the outer call of thread 4121, so the reader has two interleaved threads to show.
        // The comment's text is split so that the escape does not take in the "e" after it.
        const struct {
            int kind, thread, depth, ms, elapsed;
            const char* text;
        } lines[] = {
            {kTraceBegin, 4121, 1, 12, 0, "CPiece::Valider"},
            {kTraceBegin, 4121, 2, 15, 0, "CLigne::CalcMontants"},
            {kTraceComment, 4121, 2, 17, 0,
             "12 lignes recalcul\xE9"
             "es"},
            {kTraceEnd, 4121, 2, 58, 43, "CLigne::CalcMontants"},
            {kTraceBegin, 4130, 1, 60, 0, "CStock::MajDepot"},
            {kTraceEnd, 4130, 1, 71, 11, "CStock::MajDepot"},
            {kTraceEnd, 4121, 1, 90, 78, "CPiece::Valider"},
        };
        for (const auto& line : lines) {
            // One time structure serves all the records, and only its milliseconds change from
            // line to line.
            time.wMilliseconds = uint16_t(line.ms);
            std::unique_ptr<TraceBase> record;
            // Only an end record carries an elapsed time; the zeros in the other rows are never
            // read.
            if (line.kind == kTraceEnd) {
                auto end = std::make_unique<TraceEnd>();
                end->m_depth = int16_t(line.depth);
                end->m_elapsed = line.elapsed;
                record = std::move(end);
            } else {
                // A comment is held as a TraceBegin, from which it derives, so both cases share
                // the depth assignment. The two branches must have the same pointer type, hence
                // the spelled-out unique_ptr in the second.
                auto begin = line.kind == kTraceBegin
                                 ? std::make_unique<TraceBegin>()
                                 : std::unique_ptr<TraceBegin>(new TraceComment);
                begin->m_depth = int16_t(line.depth);
                record = std::move(begin);
            }
            record->m_time = time;
            record->m_threadId = line.thread;
            record->m_text = line.text;
            file.WriteRecord(*record);
        }
    }
    CTraceReaderDlg reader(path, false);
    reader.Create(3900);
    // Opens every node, so that the nested calls appear in the picture and not just the outer
    // ones.
    reader.GetTreeList().GetTree()->expandAll();
    Save(reader, "trace-reader-3900", QSize(860, 320));
    reader.DestroyWindow();

    CTraceParamsDlg contexts({{1, "Stock"}, {2, "Documents"}, {4, "Comptabilit\xE9"}});
    contexts.Create(3906);
    Save(contexts, "trace-contexts-3906", contexts.GetWidget()->size());
    contexts.DestroyWindow();
}

// The program's main frame without and with a dossier (toolbars and navigation panel), the
// login dialog and the appearance filters.
void ShellWindows() {
    auto* frame = new CMainFrame;
    // The toolbars are attempted only if the frame loaded. A failure of either counts once and
    // leaves the function, so the login and filter dialogs are not pictured either.
    if (!frame->LoadFrame(kMenuNoDossier, WS_CAPTION | WS_SYSMENU, nullptr, nullptr) ||
        !frame->CreateToolbars(true)) {
        ++failures;
        return;
    }
    // The panel is initialised and the toolbars exist before LoadState, so the remembered state
    // has something to apply to.
    frame->GetTaskPanelManager().InitPanel();
    frame->LoadState();
    frame->SetWindowText("Tarlenix");
    Save(*frame, "shell-main-128", QSize(900, 560));
    // The same frame is reused: switching its menu takes it from the state without a dossier to
    // the one with a dossier.
    frame->SwitchMenu(kMenuDossier);
    frame->SetWindowText("Tarlenix - D\xE9monstration");
    Save(*frame, "shell-main-159", QSize(900, 560));
    frame->DestroyWindow();

    CLoginDlg login;
    login.Create(IDD_LOGIN);
    // The field exists only once the dialog has been created, so its text is set after Create.
    login.SetDlgItemText(IDC_LOGIN_USER, "ADMIN");
    Save(login, "shell-login-64310", login.GetWidget()->size());
    login.DestroyWindow();

    CApparencesFilters filters;
    filters.Create(IDD_APPARENCES_FILTRES);
    Save(filters, "shell-filters-4782", filters.GetWidget()->size());
    filters.DestroyWindow();
}

} // namespace

// Exit status: 0 when every window was written, 1 when the folder could not be created or
// something failed, 2 for a wrong command line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery <outdir>\n");
        return 2;
    }
    // Must come before QApplication, whose constructor chooses the platform plugin. A value
    // already in the environment is kept, so the windows can still be shown on a real screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // A fixed style and font keep the pictures from following the desktop settings of the machine
    // that runs the program.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(QFont("DejaVu Sans", 9));
    outDir = QString::fromLocal8Bit(argv[1]);
    // Windows that remember their place keep it in the gallery's folder, not the user's.
    qputenv("XDG_CONFIG_HOME", QDir(outDir).absoluteFilePath("config").toLocal8Bit());
    // mkpath also creates missing parents and succeeds if the folder already exists, so a run can
    // be repeated over the same folder.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    tx::ui::RegisterDialogTemplates(kTemplates, std::size(kTemplates));
    // Created after QApplication and alive until main returns. The groups that build their own
    // frame reach it through AfxGetApp.
    CWinApp app("Tarlenix");
    ProgressDialogs();
    Sheets();
    MainFrame(app);
    TraceWindows();
    ShellWindows();
    ListWindows(&Save);
    CardWindows(&Save);
    ItemCardWindows(&Save);
    ControlWindows(&Save);
    DocumentWindows(&Save);
    DocumentListWindows(&Save);
    PaymentWindows(&Save);
    PreferenceWindows(&Save);
    CrmWindows(&Save);
    DashboardWindows(&Save);
    if (!PrintWindows(outDir))
        ++failures;
    PrintDialogWindows(&Save);
    // The count itself is not returned: exit statuses are commonly cut to eight bits, and 256
    // failures would then read as 0.
    return failures == 0 ? 0 : 1;
}
