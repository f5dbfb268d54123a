// The document print dialog, scripted as a user over the program's own start: the sales list's
// print opens it on the selected invoice, which goes to the PDF chosen from its menu; the
// model, the copies and the second document chosen come back the next time; copies outside
// the spins' range are refused with the program's message; a second document and the deposit
// invoices follow the invoices; the document window's print goes through the same dialog; the
// fax waits for the mail part; the amount in words and the items' pictures print where the
// model asks for them.
#include "core/Cp1252.h"
#include "dictionary/rec/Paiement.h"
#include "lists/program/ListPrint.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ModelWriter.h"
#include "platform/report/Printers.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "print/documents/DlgPrintPieces.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintServices.h"
#include "shell/app/TarlenApp.h"
#include "tables/items/CArticle.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CImages.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

// Template number by which each script step below recognises the print dialog; a step given
// another template, such as the file dialog's, stands for another window.
constexpr UINT kDialog = CDlgPrintPieces::kTemplate;
// The control whose drop-down menu holds the print commands. DropMenu opens it from inside the
// dialog's handler, and the next ExpectMenu step of the script picks the entry, IDC_PDF or
// IDC_PRINT.
constexpr int kPreview = IDC_PREVIEW;

// Shared base of the scripted tests: the script is filled first, then the print is called and runs
// the dialogs before it returns, then Verify is compared with an empty text. A step added after
// the call would come too late to answer anything.
class DocumentPrintDialogTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        KeepPdfsInFolder();
    }
    // The list's print of the documents at `positions`, as its "Imprimer" sends it.
    void PrintFromList(const std::vector<int32_t>& positions) {
        // The printer is looked up by table rather than called directly, so the test takes the
        // route registered for the sales list. The ASSERT leaves this helper only; the calling
        // test goes on and its own checks then fail.
        const ListPrinter printer = FindListPrinter(tx::rec::Piece::kTable);
        ASSERT_TRUE(printer);
        printer(positions, false);
    }
    // The print dialog left by its "Générer un PDF".
    static ModalScript& ExpectPdfChosen(ModalScript& script) {
        // The order of steps matters: the dialog's handler drops the menu, and that menu is
        // answered by the step queued right after. The script is returned so that a test can
        // append what follows, such as the file dialog. The handler's IDCANCEL does not undo the
        // print, which the menu entry has already started.
        return script
            .ExpectDialog(kDialog,
                          [](CWnd& dialog) {
                              DropMenu(dialog, kPreview);
                              return IDCANCEL;
                          })
            .ExpectMenu(IDC_PDF);
    }
    // The PDF of several documents printed together.
    fs::path Pdf() const { return m_folder / "Impression des pièces.pdf"; }
    // A model of the invoices' family named `name`, whose title reads `title`.
    void AddInvoiceModel(const char* name, const char* title) {
        // An ASSERT in this void helper returns to the test without stopping it, so a model that
        // could not be made shows up later as a name missing from the dialog's list.
        ASSERT_NE(GetObjLib(), nullptr);
        tx::report::ModelError error;
        // The new model starts as a copy of an existing invoice model, which keeps its family and
        // layout; only the name, the id and the title change.
        auto model = tx::report::ReadModelFile(
            (fs::path(ModelsFolder().c_str()) / "VenteFactureHT.xml").string(), error);
        ASSERT_TRUE(model) << error.detail;
        model->name = name;
        // The copy must not carry the id of the model it was read from.
        model->id = 0;
        // The title normally comes from the document's data. Turning it into fixed text, with its
        // source cleared, puts a mark in the PDF that tells which model printed: with "FACTURE
        // SOBRE" as title, finding those words proves that "Sobre" was used.
        for (tx::report::Section& section : model->sections)
            for (tx::report::Item& item : section.items)
                if (item.source == "Mentions.Titre") {
                    item.kind = tx::report::ItemKind::Text;
                    item.source.clear();
                    item.text = title;
                }
        std::string written;
        ASSERT_TRUE(tx::report::WriteModelFile(
            *model, (fs::path(ModelsFolder().c_str()) / (std::string(name) + ".xml")).string(),
            written));
        // The file is written behind the library's back, so the library has to read its folder
        // again before a dialog can offer the model.
        GetObjLib()->Refresh();
    }
};

TEST_F(DocumentPrintDialogTest, TheListPrintOpensTheDialogAndPrintsTheChosenInvoiceToPdf) {
    // This invoice is never selected. It is there so that its line, "Farine de seigle", would
    // betray a print that ignored the selection.
    Invoice(42, {{"FAR-T65", "Farine de seigle", 25, 1.18, 2}});
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: the "ca" of "canique" would be read as part of it. The earlier \xE9 needs no cut,
    // since "t" is not a hex digit.
    const sPieceKey chosen = Invoice(43, {{"PETR-01",
                                           "P\xE9trin m\xE9"
                                           "canique",
                                           1, 1249.9, 1}});
    ModalScript script;
    script
        .ExpectDialog(kDialog,
                      [](CWnd& dialog) {
                          EXPECT_EQ(dialog.GetWindowText(), "Impression des pi\xE8"
                                                            "ces");
                          EXPECT_EQ(Chosen(dialog, IDC_MODEL_COMBO), "Standard");
                          DropMenu(dialog, kPreview);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF);
    PrintFromList({Position(chosen)});
    EXPECT_EQ(script.Verify(), "");
    // Text given to the program is in Windows-1252 (\xE9), while the text read back from the PDF
    // is UTF-8, so the expected words are written here with plain accents.
    const std::string text = PdfText(DocumentPdf(chosen));
    EXPECT_NE(text.find("Pétrin mécanique"), std::string::npos) << text;
    EXPECT_EQ(text.find("Farine de seigle"), std::string::npos) << text;
    EXPECT_NE(text.find("43"), std::string::npos);
    // A PDF is no print: the document is not marked printed.
    std::vector<unsigned char> record = Stored(chosen);
    EXPECT_EQ(tx::rec::Piece(record.data()).Imprime(), 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// "Générer un PDF" asks where the PDF goes, as the preview's "Enregistrer en PDF" does, proposing
// the print's name in the folder of the last PDF; a file dialog cancelled writes nothing.
TEST_F(DocumentPrintDialogTest, TheDialogsPdfGoesWhereTheUserSays) {
    const sPieceKey chosen = Invoice(44, {{"FAR-T65", "Farine de seigle", 25, 1.18, 2}});
    // The host is copied, one function is replaced and the whole is installed again, so the other
    // services stay as the fixture set them. The replacement calls the application's own path
    // chooser, which opens the file dialog scripted below.
    tx::print::PrintHost host = tx::print::GetPrintHost();
    host.choosePdfPath = [](const Chaine& title) { return CTarlenApp::ChoosePdfPath(title); };
    tx::print::InstallPrintHost(host);
    const std::filesystem::path folder = m_folder / "Factures d'avril";
    std::filesystem::create_directories(folder);
    // The cancelled round comes first: the file cannot yet exist from a saved round, so its
    // existence must equal `save` in both.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "cancelled");
        ModalScript script;
        ExpectPdfChosen(script).ExpectDialog(
            CFileDialog::kTemplateId, [&folder, save](CWnd& window) {
                auto& files = dynamic_cast<CFileDialog&>(window);
                EXPECT_EQ(files.m_title, "Enregistrer en PDF");
                // Named after the document, one blank after its prefix.
                const std::string proposed = files.GetPathName();
                EXPECT_TRUE(proposed.starts_with("Facture N\xB0 ")) << proposed;
                EXPECT_TRUE(proposed.ends_with(" 44.pdf")) << proposed;
                EXPECT_EQ(proposed.find("  "), std::string::npos) << proposed;
                // The path is set in both rounds, so in the cancelled one a path is filled in and
                // only the dialog's answer keeps the file from being written.
                files.SetPathName((folder / "facture 44.pdf").string());
                return save ? IDOK : IDCANCEL;
            });
        PrintFromList({Position(chosen)});
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(std::filesystem::exists(folder / "facture 44.pdf"), save);
    }
    EXPECT_NE(PdfText(folder / "facture 44.pdf").find("Farine de seigle"), std::string::npos);
}

TEST_F(DocumentPrintDialogTest, TheModelAndTheCopiesChosenComeBackTheNextTime) {
    AddInvoiceModel("Sobre", "FACTURE SOBRE");
    const sPieceKey key = Invoice(44, {{"A", "Baguette", 10, 0.95, 2}});
    ModalScript script;
    // One script serves two prints: the first call uses up the dialog and the menu, the second
    // call meets the last dialog step, which only reads what was kept and cancels.
    script
        .ExpectDialog(kDialog,
                      [](CWnd& dialog) {
                          EXPECT_TRUE(Choose(dialog, IDC_MODEL_COMBO, "Sobre"));
                          TypeText(dialog, CDlgPrintPieces::IDC_COPIES, "3");
                          DropMenu(dialog, kPreview);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF)
        .ExpectDialog(kDialog, [](CWnd& dialog) {
            Pump();
            EXPECT_EQ(Chosen(dialog, IDC_MODEL_COMBO), "Sobre");
            EXPECT_EQ(dialog.GetDlgItemText(CDlgPrintPieces::IDC_COPIES), "3");
            return IDCANCEL;
        });
    PrintFromList({Position(key)});
    EXPECT_NE(PdfText(DocumentPdf(key)).find("FACTURE SOBRE"), std::string::npos);
    // The first print's file is removed so that the last check can only see a file made by the
    // second, cancelled print.
    fs::remove(DocumentPdf(key));
    PrintFromList({Position(key)});
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(fs::exists(DocumentPdf(key))) << "a cancelled dialog prints nothing";
}

TEST_F(DocumentPrintDialogTest, CopiesOutsideTheRangeAreRefusedWithTheProgramsMessage) {
    const sPieceKey key = Invoice(45, {{"A", "Croissant", 12, 1.1, 2}});
    const fs::path printer = m_folder / "imprimante-factures.pdf";
    // The invoice printer is pointed at a PDF file, so a real print job, not the PDF command,
    // leaves something the test can read.
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterFacture, printer.string().c_str());
    ModalScript script;
    script
        .ExpectDialog(kDialog,
                      [](CWnd& dialog) {
                          // The dialog stays open through three attempts in a single handler. Each
                          // bad value uses up a menu step and a message step: "150" meets the
                          // range message, "deux" the whole-number message. The third attempt,
                          // with "2", has a menu step and no message.
                          for (const char* bad : {"150", "deux"}) {
                              TypeText(dialog, CDlgPrintPieces::IDC_COPIES, bad);
                              DropMenu(dialog, kPreview);
                              EXPECT_TRUE(dialog.IsWindow()) << bad << " closed the dialog";
                          }
                          TypeText(dialog, CDlgPrintPieces::IDC_COPIES, "2");
                          DropMenu(dialog, kPreview);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PRINT)
        .ExpectMessageBox(IDOK, "compris entre 0 et 99")
        .ExpectMenu(IDC_PRINT)
        .ExpectMessageBox(IDOK, "nombre entier")
        .ExpectMenu(IDC_PRINT);
    PrintFromList({Position(key)});
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(PdfText(printer).find("Croissant"), std::string::npos);
    std::vector<unsigned char> record = Stored(key);
    EXPECT_EQ(tx::rec::Piece(record.data()).Imprime(), 1);
    // The default passed to Get is 0, so reading 2 proves that the value was written.
    EXPECT_EQ(
        ERegValue(ERegKey(kRegAppUser, "Pieces de Vente!Facture HT"), "Nombre Exemplaires").Get(0),
        2)
        << "the copies chosen are kept for the next print";
}

TEST_F(DocumentPrintDialogTest, ASecondDocumentAndTheDepositInvoicesFollowTheInvoices) {
    const sPieceKey first = Invoice(50, {{"A", "Farine T45", 10, 0.9, 2}});
    const sPieceKey second = Invoice(51, {{"B",
                                           "Levure fra\xEE"
                                           "che",
                                           2, 3.2, 2}});
    // The deposit invoice has no lines; its title in the PDF is enough to recognise it.
    const sPieceKey deposit = Document(tx::documents::kFactureAcompte, "FA", 7, {});
    // The first invoice's payment is the deposit invoice's.
    CPaiement payments;
    payments.InitBuffer();
    tx::rec::Paiement payment = payments.Rec();
    payment.SetCodeTiers("CLI0042");
    payment.SetNumPaiement(1);
    // Type, prefix and number name the invoice being paid; the deposit fields further down name
    // the deposit invoice the money came from. Both halves are needed for the print to go from one
    // to the other, and only the first invoice gets such a payment.
    payment.SetTypePiece(first.type);
    payment.SetPrefixe("FC");
    payment.SetNumero(first.numero);
    payment.SetAcompte(1);
    payment.SetPrefixeAcompte("FA");
    payment.SetNumeroAcompte(deposit.numero);
    ASSERT_GE(payments.Insert(), 0);

    ModalScript script;
    script
        .ExpectDialog(kDialog,
                      [](CWnd& dialog) {
                          // Casting to a reference throws if another kind of dialog has opened, so
                          // the test cannot go on with the wrong window.
                          auto& print = dynamic_cast<CDlgPrintPieces&>(dialog);
                          EXPECT_TRUE(print.IsSecondShown());
                          EXPECT_TRUE(print.IsDepositShown()) << "several invoices are selected";
                          Click(dialog, CDlgPrintPieces::IDC_SECOND_CHECK);
                          // The delivery note, third of the kinds offered.
                          ChooseIndex(dialog, CDlgPrintPieces::IDC_SECOND_KIND, 2);
                          Click(dialog, CDlgPrintPieces::IDC_DEPOSIT_CHECK);
                          DropMenu(dialog, kPreview);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF);
    PrintFromList({Position(first), Position(second)});
    EXPECT_EQ(script.Verify(), "");
    const std::string text = PdfText(Pdf());
    EXPECT_NE(text.find("Farine T45"), std::string::npos) << text;
    EXPECT_NE(text.find("Levure fraîche"), std::string::npos);
    // Two invoices are printed but only one is tied to a deposit, so the deposit invoice's title
    // must appear exactly once.
    EXPECT_EQ(Count(text, "FACTURE D'ACOMPTE"), 1u) << text;
    // Each invoice's delivery note is a report of its own, beside the invoices' file.
    int notes = 0;
    // The second documents are found by the "(2).pdf" in their names, and there must be one for
    // each of the two invoices.
    for (const auto& entry : fs::directory_iterator(m_folder))
        if (entry.path().filename().string().find("(2).pdf") != std::string::npos) {
            EXPECT_NE(PdfText(entry.path()).find("BON DE LIVRAISON"), std::string::npos);
            ++notes;
        }
    EXPECT_EQ(notes, 2);
    const ERegKey settings(kRegAppUser, "Pieces de Vente!Facture HT");
    EXPECT_TRUE(ERegValue(settings, "Print Piece 2").GetBool(false));
    // What is kept is the kind of document, 22, not the index 2 picked in the list, so the setting
    // does not hang on the order of the choices.
    EXPECT_EQ(ERegValue(settings, "Type Piece 2").Get(0), 22);
    EXPECT_EQ(ERegValue(settings, "Imprimante Piece2").Get(0), tx::report::kPrinterBL);
}

// The document open in its window, as the entry window hands it to the print.
class OpenInvoice final : public PieceSource {
public:
    // Stands in for the entry window: it describes an invoice before tax without deposits and,
    // when asked to save, writes nothing but hands back the key of a document already stored.
    // Returning true lets the print go on.
    explicit OpenInvoice(const sPieceKey& key) : m_key(key) {}
    int Kind() const override { return tx::documents::kFacture; }
    bool TaxIncluded() const override { return false; }
    double Deposits() override { return 0; }
    bool SaveBeforePrint(sPieceKey& key) override {
        ++saves;
        key = m_key;
        return true;
    }
    // Lets a test check that the print asked for exactly one save, and whether it had done so at a
    // given moment.
    int saves = 0;

private:
    sPieceKey m_key;
};

TEST_F(DocumentPrintDialogTest, TheDocumentWindowsPrintGoesThroughTheDialog) {
    const sPieceKey key = Invoice(60, {{"A",
                                        "Pain aux c\xE9r\xE9"
                                        "ales",
                                        4, 2.1, 2}});
    const fs::path printer = m_folder / "imprimante-factures.pdf";
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterFacture, printer.string().c_str());
    OpenInvoice source(key);
    ModalScript script;
    script
        .ExpectDialog(kDialog,
                      [](CWnd& dialog) {
                          auto& print = dynamic_cast<CDlgPrintPieces&>(dialog);
                          EXPECT_TRUE(print.IsSecondShown());
                          EXPECT_FALSE(print.IsDepositShown()) << "no deposit";
                          TypeText(dialog, CDlgPrintPieces::IDC_COPIES, "4");
                          DropMenu(dialog, kPreview);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PRINT);
    const std::vector<unsigned char> record = Stored(key);
    // No selection is passed: the document comes from the record and from the source, as for a
    // window holding a single document.
    EXPECT_TRUE(PrintPieces(nullptr, record.data(), nullptr, &source, kModePrint));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(source.saves, 1);
    EXPECT_NE(PdfText(printer).find("Pain aux céréales"), std::string::npos);
    // A document printed alone keeps its copies and its printed mark.
    std::vector<unsigned char> stored = Stored(key);
    EXPECT_EQ(tx::rec::Piece(stored.data()).Imprime(), 1);
    EXPECT_EQ(tx::rec::Piece(stored.data()).NbExemplaires(), 4);
}

// The window's document takes its number when it is saved for the print: its PDF's name is asked
// for once it is saved, after the document as written.
TEST_F(DocumentPrintDialogTest, TheWindowsPdfIsNamedAfterTheDocumentAsSaved) {
    const sPieceKey key = Invoice(62, {{"A", "Fougasse", 1, 3.5, 2}});
    std::vector<unsigned char> unsaved = Stored(key);
    // The record handed over has number 0 while the source's save gives back the key of invoice
    // 62. A name ending in " 62" can therefore only come from the saved document.
    tx::rec::Piece(unsaved.data()).SetNumero(0);
    OpenInvoice source(key);
    std::string proposed;
    // Starts at -1 to tell three cases apart: the path was never asked for (-1), asked for before
    // the save (0), or after it (1).
    int savesBefore = -1;
    tx::print::PrintHost host = tx::print::GetPrintHost();
    host.choosePdfPath = [&](const Chaine& title) {
        proposed = title.c_str();
        savesBefore = source.saves;
        // An empty path stands for a user who cancels, which is why the print is expected to
        // return false.
        return Chaine();
    };
    tx::print::InstallPrintHost(host);
    ModalScript script;
    ExpectPdfChosen(script);
    EXPECT_FALSE(PrintPieces(nullptr, unsaved.data(), nullptr, &source, kModePrint));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(savesBefore, 1) << "asked once the document is saved";
    EXPECT_TRUE(proposed.starts_with("Facture N\xB0 ")) << proposed;
    EXPECT_TRUE(proposed.ends_with(" 62")) << proposed;
}

TEST_F(DocumentPrintDialogTest, TheFaxWaitsForTheMailPart) {
    const sPieceKey key = Invoice(61, {{"A", "Fougasse", 1, 3.5, 2}});
    const std::vector<unsigned char> record = Stored(key);
    const std::vector<int32_t> selection{Position(key)};
    // The refusal is a message caught by the fixture's m_boxes, not by a script step; the print
    // returns false and exactly one message has been shown.
    EXPECT_FALSE(PrintPieces(nullptr, record.data(), &selection, nullptr, kModeFax));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("t\xE9l\xE9"
                                    "copie"),
              std::string::npos)
        << m_boxes.shown[0];
}

TEST_F(DocumentPrintDialogTest, ItemPicturesPrintWhereTheModelAsksForThem) {
    // A model whose lines show the item's picture (section 8).
    ASSERT_NE(GetObjLib(), nullptr);
    tx::report::ModelError error;
    auto model = tx::report::ReadModelFile(
        (fs::path(ModelsFolder().c_str()) / "VenteFactureHT.xml").string(), error);
    ASSERT_TRUE(model);
    // The name is UTF-8 in the model, while the setting below gives the same name in Windows-1252.
    // The file is called "Illustre.xml", without the accent, so it is the name inside the model
    // that has to match.
    model->name = "Illustré";
    model->id = 0;
    tx::report::Section pictures;
    pictures.number = 8;
    // The section is 22 high so that the picture, 20 high, fits in it.
    pictures.height = 22;
    tx::report::Item picture;
    picture.kind = tx::report::ItemKind::Picture;
    picture.x = 26;
    picture.w = 30;
    picture.h = 20;
    picture.source = "Images.CheminTemporaire";
    pictures.items.push_back(picture);
    model->sections.push_back(pictures);
    std::string written;
    ASSERT_TRUE(tx::report::WriteModelFile(
        *model, (fs::path(ModelsFolder().c_str()) / "Illustre.xml").string(), written));
    GetObjLib()->Refresh();
    // PrintDocument opens no dialog here, so the model is chosen beforehand through the setting
    // that the dialog would have kept.
    ERegValue(ERegKey(kRegAppUser, "Pieces de Vente!Facture HT"), "Modele").Set("Illustr\xE9");
    // The picture of item "PAIN".
    const fs::path bmp = m_folder / "pain.bmp";
    // The width of 40 pixels is what the check on the PDF's image list looks for at the end.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    ASSERT_TRUE(image.save(QString::fromStdString(bmp.string()), "BMP"));
    CImages images;
    images.InitBuffer();
    ASSERT_TRUE(images.LoadFromFile(bmp.string().c_str()));
    // The picture is stored under the item code "PAIN", the same code as the invoice line's; that
    // code is what ties the two together.
    ASSERT_GE(images.ReplaceImage(4, "PAIN"), 0);

    const sPieceKey key = Invoice(62, {{"PAIN", "Pain de campagne", 1, 4.2, 2}});
    // The invoice is in euros, held as the shipped currencies hold them: a symbol, no words of
    // their own; the euro sign names them.
    CDevises currencies;
    currencies.InitBuffer();
    currencies.Rec().SetCode("EUR");
    currencies.Rec().SetLibelle("Euro");
    // \x80 is the euro sign in Windows-1252.
    currencies.Rec().SetSymbole("\x80");
    ASSERT_GE(currencies.Insert(), 0);
    CPiece pieces;
    // The lookup also loads the invoice into the table's buffer, so changing the currency and
    // updating at that position leaves the other fields as they were.
    const int32_t position = pieces.GetEqualPiece(key);
    pieces.Rec().SetCodeDevise("EUR");
    ASSERT_GE(pieces.Update(position), 0);
    const fs::path pdf = m_folder / "illustree.pdf";
    ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
    std::string list;
    // The pdfimages tool lists the images held in the PDF. The path is quoted because it may
    // contain blanks; if the tool cannot be run, the list stays empty and the check below fails.
    if (FILE* out = popen(("pdfimages -list '" + pdf.string() + "'").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
            list.append(buffer, n);
        pclose(out);
    }
    EXPECT_NE(list.find(" 40 "), std::string::npos) << "the item's picture, 40 pixels wide\n"
                                                    << list;
    // The net to pay in words, in the dossier's currency.
    const std::string text = PdfText(pdf);
    // The line is 4.20 before tax at 5.5 %: 4.20 x 1.055 = 4.431, rounded to 4.43, hence four
    // euros and forty-three cents.
    EXPECT_NE(text.find("Arrêté à la somme de : quatre euros et quarante-trois centimes"),
              std::string::npos)
        << text;
}

} // namespace
