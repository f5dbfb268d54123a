// The deal code of a document window: given to the focused line from the lines tab and to the
// document from its header and footer tabs, for a customer in customer relations only.
#include "crm/AffecterAffaireDlg.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/HistActionFixture.h"

#include <string>

namespace {

using namespace tx::documents;
using tx::ui::ModalScript;

// Where a line and a document keep their deal code and subject.
constexpr uint32_t kLigneAffaire = 671, kLigneObjet = 678, kPieceAffaire = 2768, kPieceObjet = 2775;

std::string Texte(const unsigned char* record, uint32_t offset) {
    return reinterpret_cast<const char*>(record + offset);
}

// The dialog checks what it shows first, then is given `deal` and `subject` and confirmed.
std::function<int(CWnd&)> Assigns(const char* deal, const char* subject, std::string* shown) {
    return [=](CWnd& dialog) {
        *shown = dialog.GetDlgItemText(CAffecterAffaireDlg::kCodeAffaire) + "/" +
                 dialog.GetDlgItemText(CAffecterAffaireDlg::kObjet);
        dialog.SetDlgItemText(CAffecterAffaireDlg::kCodeAffaire, deal);
        dialog.SetDlgItemText(CAffecterAffaireDlg::kObjet, subject);
        return IDOK;
    };
}

bool Enabled(CCmdTarget& target) {
    struct EnableProbe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } probe;
    probe.m_nID = tx::entry::kCmdAffecteAffaire;
    probe.DoUpdate(&target, FALSE);
    return probe.enabled;
}

class EntryDealTest : public tx::test::EntryFixture {
protected:
    // A new invoice with one line for `party`, the line focused in the lines tab.
    CFactureView& InvoiceWithLine(const char* party) {
        OpenNewDocument(kFacture, party);
        AddLine("QUINC001", "2");
        Grid().SetFocusLine(0);
        return *Tab<CFactureView>();
    }
    void Send(CCmdTarget& view) {
        view.OnCmdMsg(tx::entry::kCmdAffecteAffaire, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
    }
    // The record of the line on grid row 0, as the working copy keeps it.
    std::vector<unsigned char> FirstLine() {
        CLigne& lignes = *Doc()->Copie().Lignes();
        EXPECT_GE(lignes.RePos(Grid().GetRowPosition(0)), 0);
        return {lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer()};
    }
};

TEST_F(EntryDealTest, LineOfCustomerInRelationsTakesDealAndSubject) {
    SetClientHistorise("C0001", 1);
    CFactureView& lines = InvoiceWithLine("C0001");
    ASSERT_TRUE(Enabled(lines));
    Doc()->SetModifiedFlag(FALSE);

    std::string shown;
    ModalScript script;
    script.ExpectDialog(CAffecterAffaireDlg::kTemplate, Assigns("AFF1", "Salon 2026", &shown));
    Send(lines);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(shown, "/");
    const std::vector<unsigned char> line = FirstLine();
    EXPECT_EQ(Texte(line.data(), kLigneAffaire), "AFF1");
    EXPECT_EQ(Texte(line.data(), kLigneObjet), "Salon 2026");
    EXPECT_TRUE(Doc()->IsModified());
    // The document's own deal is not the line's.
    EXPECT_EQ(Texte(Doc()->Copie().GetBuffer(), kPieceAffaire), "");

    // Asked again, the line shows its deal; cancelled, it keeps it.
    ModalScript again;
    again.ExpectDialog(CAffecterAffaireDlg::kTemplate, [&](CWnd& dialog) {
        shown = dialog.GetDlgItemText(CAffecterAffaireDlg::kCodeAffaire) + "/" +
                dialog.GetDlgItemText(CAffecterAffaireDlg::kObjet);
        dialog.SetDlgItemText(CAffecterAffaireDlg::kCodeAffaire, "AFF2");
        return IDCANCEL;
    });
    Send(lines);
    EXPECT_EQ(again.Verify(), "");
    EXPECT_EQ(shown, "AFF1/Salon 2026");
    EXPECT_EQ(Texte(FirstLine().data(), kLigneAffaire), "AFF1");
}

TEST_F(EntryDealTest, HeaderAndFooterGiveTheDocumentItsDeal) {
    SetClientHistorise("C0001", 1);
    InvoiceWithLine("C0001");
    struct Case {
        CCmdTarget* tab;
        const char* deal;
    } cases[] = {{Tab<CEnteteTabView>(), "AFF1"}, {Tab<CPiedTabView>(), "AFF2"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.tab, nullptr);
        ASSERT_TRUE(Enabled(*c.tab));
        std::string shown;
        ModalScript script;
        script.ExpectDialog(CAffecterAffaireDlg::kTemplate, Assigns(c.deal, "Relance", &shown));
        Send(*c.tab);
        EXPECT_EQ(script.Verify(), "") << c.deal;
        EXPECT_EQ(Texte(Doc()->Copie().GetBuffer(), kPieceAffaire), c.deal);
        EXPECT_EQ(Texte(Doc()->Copie().GetBuffer(), kPieceObjet), "Relance");
    }
    EXPECT_EQ(Texte(FirstLine().data(), kLigneAffaire), "");
}

TEST_F(EntryDealTest, CustomerOutsideRelationsIsToldSo) {
    SetClientHistorise("C0001", 0);
    CFactureView& lines = InvoiceWithLine("C0001");
    ModalScript script;
    script.ExpectMessageBox(IDOK, "'Relation Client' n'est pas activ");
    script.ExpectMessageBox(IDOK, "'Relation Client' n'est pas activ");
    Send(lines);
    Send(*Tab<CEnteteTabView>());
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Texte(FirstLine().data(), kLigneAffaire), "");
}

TEST_F(EntryDealTest, PurchaseDocumentHasNoDeal) {
    OpenNewDocument(kFactureFournisseur, "F0001");
    AddLine("QUINC001", "2");
    Grid().SetFocusLine(0);
    EXPECT_FALSE(Enabled(*Tab<CFactureView>()));
    EXPECT_FALSE(Enabled(*Tab<CEnteteFrnTabView>()));
    EXPECT_FALSE(Enabled(*Tab<CPiedFrnTabView>()));
}

} // namespace
