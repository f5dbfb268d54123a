// The reception of another installation's documents through the program's start: the file
// written by the sending dossier imported by the command "Depuis un fichier XML..." into the
// receiving dossier, its customer and items found or created, the choices the user makes, and
// the files and documents the import refuses.
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "doclists/periodic/ChangerDateFactPerDlg.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "exchange/intercompany/ChoixCorrespondanceDlg.h"
#include "exchange/intercompany/ReceptionPiecesXML.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tests/exchange/intercompany/ExchangeFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTreeWidget>

namespace tx::test {
namespace {

constexpr unsigned kReceptionCommand = 20183;

class ReceptionTest : public ExchangeTest {
protected:
    // The user imports `file` by the menu command; `more` scripts what the import then asks.
    std::string Receive(const std::string& file, bool documentsMade,
                        const std::function<void(tx::ui::ModalScript&)>& more = nullptr) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CReceptionPiecesXML::kTemplate, [&file](CWnd& dialog) {
            dialog.SetDlgItemText(CReceptionPiecesXML::kFichier, file.c_str());
            return IDOK;
        });
        if (more)
            more(script);
        if (documentsMade)
            script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
        m_app->GetMainFrame()->OnCmdMsg(kReceptionCommand, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        return script.Verify();
    }
    // Answers the choice of a customer or item with row `row`, after checking the rows.
    static std::function<int(CWnd&)> Choose(int row, std::vector<std::string> codes) {
        return [row, codes](CWnd& dialog) {
            auto* list = qobject_cast<QTreeWidget*>(
                dialog.GetDlgItem(CImportCommandeChoixClient::kListe)->GetWidget());
            EXPECT_EQ(list->topLevelItemCount(), int(codes.size()) + 1);
            for (size_t i = 0; i < codes.size(); ++i)
                EXPECT_EQ(list->topLevelItem(int(i))->text(0).toStdString(), codes[i]);
            EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
            list->setCurrentItem(list->topLevelItem(row));
            EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
            return IDOK;
        };
    }
    void Customer(const char* code, const char* name) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(name);
        ASSERT_GE(customers.Insert(), 0);
    }
    void Item(const char* code, const char* designation) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation(designation);
        ASSERT_GE(items.Insert(), 0);
    }
    static int Count(int kind) { return CountPieces(kind); }
    std::vector<std::pair<std::string, double>> Lines(const sPieceKey& key) {
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        pieces.SetKeyRangeLignes(true);
        std::vector<std::pair<std::string, double>> lines;
        for (int32_t pos = pieces.Lignes()->GetFirst(); pos >= 0; pos = pieces.Lignes()->GetNext())
            lines.emplace_back(pieces.Lignes()->Rec().CodeArticle(),
                               pieces.Lignes()->Rec().MontantNetHT());
        return lines;
    }
};

// A text of the program as it shows it (Windows-1252).
std::string W(const char* text) {
    return tx::core::Utf8ToCp1252Lossy(text);
}

TEST_F(ReceptionTest, InvoiceSentIsReceivedOnceWithItsCustomerItemsAndAmounts) {
    const sPieceKey sent =
        Invoice(7, {{"ART1", "Farine T55", 3, 10, 1}, {"ART2", "Sel fin", 2, 2.5, 2}});
    const std::vector<unsigned char> original = Stored(sent);
    const auto sentLines = Lines(sent);
    ASSERT_EQ(WriteFile({sent}), 1);
    OpenReceivingDossier();

    EXPECT_EQ(Receive(FilePath(), true), "");
    // An invoice keeps the sender's number; the customer and the items come with it.
    const std::vector<unsigned char> received = Stored(sent);
    const tx::rec::Piece a(const_cast<unsigned char*>(original.data()));
    const tx::rec::Piece b(const_cast<unsigned char*>(received.data()));
    EXPECT_EQ(std::string(b.CodeTiers()), "CLI0042");
    EXPECT_EQ(b.TotalHT(), a.TotalHT());
    EXPECT_EQ(b.NetAPayer(), a.NetAPayer());
    EXPECT_EQ(b.EnvoyeEchange(), 0);
    EXPECT_EQ(Lines(sent), sentLines);
    CClient customers;
    ASSERT_GE(customers.GetEqualKey(std::string("CLI0042\0\0\0", 11).data(), 0, 11), 0);
    EXPECT_EQ(std::string(customers.Rec().sCliRaisonSoc()), "Boulangerie Martin");
    CArticle items;
    ASSERT_GE(items.GetEqualCode("ART2"), 0);
    EXPECT_EQ(std::string(items.Rec().Designation()), "Sel fin");
    EXPECT_EQ(items.Rec().PxVenteHT(0), 2.5);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_NE(ReadText("ErreurImport.log").find("Fin"), std::string::npos);

    // Received again, it is recognised: nothing new, the log says why.
    EXPECT_EQ(Receive(FilePath(), false), "");
    EXPECT_EQ(Count(tx::documents::kFacture), 1);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], W("Certaines pièces n'ont pas pu être importées"));
    EXPECT_NE(m_boxes.lastContent.find(W("Pièce déja existante Facture")), std::string::npos)
        << m_boxes.lastContent;
}

// "..." chooses the file among the XML files from the one named; the next import proposes it.
TEST_F(ReceptionTest, TheFileChosenWithTheButtonIsImportedAndProposedNextTime) {
    ASSERT_EQ(WriteFile({Invoice(7, {{"ART1", "Farine T55", 3, 10, 1}})}), 1);
    OpenReceivingDossier();
    const std::string file = FilePath();
    tx::ui::ModalScript script;
    script.ExpectDialog(CReceptionPiecesXML::kTemplate, [&file](CWnd& dialog) {
        dialog.SetDlgItemText(CReceptionPiecesXML::kFichier, "ancien.xml");
        tx::test::Click(dialog, CReceptionPiecesXML::kParcourir);
        EXPECT_EQ(dialog.GetDlgItemText(CReceptionPiecesXML::kFichier), file);
        return IDOK;
    });
    script.ExpectDialog(CFileDialog::kTemplateId, [&file](CWnd& shown) {
        auto& chooser = dynamic_cast<CFileDialog&>(shown);
        EXPECT_TRUE(chooser.IsOpenDialog());
        EXPECT_EQ(chooser.GetPathName(), "ancien.xml");
        EXPECT_EQ(chooser.GetFilter().rfind("Fichiers xml (*.xml)|*.xml|", 0), 0u);
        chooser.SetPathName(file);
        return IDOK;
    });
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    m_app->GetMainFrame()->OnCmdMsg(kReceptionCommand, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Count(tx::documents::kFacture), 1);

    tx::ui::ModalScript again;
    again.ExpectDialog(CReceptionPiecesXML::kTemplate, [&file](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(CReceptionPiecesXML::kFichier), file);
        return IDCANCEL;
    });
    m_app->GetMainFrame()->OnCmdMsg(kReceptionCommand, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(again.Verify(), "");
}

TEST_F(ReceptionTest, LookAlikeCustomerAndItemAreChosenOnceForTheRun) {
    const sPieceKey first = Document(tx::documents::kDevis, "DV", 4, {{"ART1", "Farine", 1, 8, 1}});
    const sPieceKey second =
        Document(tx::documents::kDevis, "DV", 5, {{"ART1", "Farine", 2, 8, 1}});
    ASSERT_EQ(WriteFile({first, second}), 2);
    OpenReceivingDossier();
    // The received code names another customer here; an item has the code with another name.
    Customer("CLI0042", "Autre client");
    Customer("MARTIN", "Boulangerie Martin");
    Item("ART1", "Levure");
    Item("FAR", "Farine");

    EXPECT_EQ(Receive(FilePath(), true,
                      [](tx::ui::ModalScript& script) {
                          script.ExpectDialog(CImportCommandeChoixClient::kTemplate,
                                              Choose(0, {"MARTIN", "CLI0042"}));
                          script.ExpectDialog(CImportCommandeChoixClient::kTemplate,
                                              Choose(2, {"FAR", "ART1"}));
                      }),
              "");
    // Both quotes went to the chosen customer; the new item took an automatic code, and the
    // second quote used the same choices without asking.
    EXPECT_EQ(Count(tx::documents::kDevis), 2);
    CPiece pieces;
    std::vector<std::string> items;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        EXPECT_EQ(std::string(pieces.Rec().CodeTiers()), "MARTIN");
        pieces.SetKeyRangeLignes(true);
        ASSERT_GE(pieces.Lignes()->GetFirst(), 0);
        items.emplace_back(pieces.Lignes()->Rec().CodeArticle());
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], items[1]);
    EXPECT_NE(items[0], "ART1");
    EXPECT_NE(items[0], "FAR");
    // Quotes take the dossier's numbers unless asked to keep the sender's.
    EXPECT_LT(Position(first), 0);
}

TEST_F(ReceptionTest, RefusedFilesAndDocumentsCreateNothing) {
    const sPieceKey order =
        Document(tx::documents::kCommandeClient, "CC", 2, {{"A", "A", 1, 1, 1}});
    const sPieceKey note = Document(tx::documents::kBonLivraison, "BL", 3, {});
    ASSERT_EQ(WriteFile({order, note}), 2);
    // The second document made a stock exit on the way.
    std::string text = ReadText(FilePath());
    const size_t type = text.find("<Type>22</Type>");
    ASSERT_NE(type, std::string::npos);
    text.replace(type, 15, "<Type>25</Type>");
    std::ofstream(FilePath()) << text;
    OpenReceivingDossier();
    // A stock document is not for another firm: the order alone comes in.
    EXPECT_EQ(Receive(FilePath(), true), "");
    EXPECT_EQ(Count(tx::documents::kCommandeClient), 1);
    EXPECT_EQ(Count(25) + Count(tx::documents::kBonLivraison), 0);
    EXPECT_NE(m_boxes.lastContent.find(W("Type de pièce invalide : 25")), std::string::npos);

    // Outside input that is no exchange file is refused whole, with the reason.
    const std::vector<std::pair<const char*, std::string>> hostile = {
        {"entites.xml", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]>"
                        "<QVX_EToE><Pieces><Piece><Type>&e;</Type></Piece></Pieces></QVX_EToE>"},
        {"coupe.xml", "<QVX_EToE><Pieces><Piece><Type>21</Type>"},
        {"absent.xml", ""}};
    for (const auto& [name, text] : hostile) {
        if (!text.empty())
            std::ofstream(FilePath(name)) << text;
        m_boxes.shown.clear();
        EXPECT_EQ(Receive(FilePath(name), false), "") << name;
        ASSERT_EQ(m_boxes.shown.size(), 1u) << name;
        EXPECT_NE(m_boxes.shown[0].find(W("n'est pas un fichier d'échange")), std::string::npos);
    }
    EXPECT_EQ(Count(tx::documents::kCommandeClient), 1);
}

TEST_F(ReceptionTest, InvoicesBeforeTheLastInvoiceTakeTheDateTheUserGivesOnce) {
    const sPieceKey first = Invoice(11, {{"A", "A", 1, 10, 1}});
    const sPieceKey second = Invoice(12, {{"B", "B", 1, 20, 1}});
    ASSERT_EQ(WriteFile({first, second}), 2);
    OpenReceivingDossier();
    m_date = EDate(1, 3, 2026);
    Document(tx::documents::kFacture, "FA", 900, {{"C", "C", 1, 5, 1}});
    CSociete company;
    company.ReadSociete();
    company.Rec().SetModeChronologie(0);
    ASSERT_GE(company.GDataTable::Update(), 0);
    const EDate chosen(2, 3, 2026);
    EXPECT_EQ(Receive(FilePath(), true,
                      [&chosen](tx::ui::ModalScript& script) {
                          script.ExpectDialog(
                              CChangerDateFactPerDlg::kTemplate, [&chosen](CWnd& dialog) {
                                  dialog.GetDlgItem(CChangerDateFactPerDlg::kDate)
                                      ->SetWindowText(chosen.DateToString(1).c_str());
                                  return IDOK;
                              });
                      }),
              "");
    // The dossier refused the first invoice's date; the date chosen served both.
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    for (const sPieceKey& key : {first, second}) {
        const std::vector<unsigned char> stored = Stored(key);
        EXPECT_EQ(tx::rec::Piece(const_cast<unsigned char*>(stored.data())).DatePiece(), chosen);
    }
}

} // namespace
} // namespace tx::test
