// The header's fields of the party and of the goods' way, through the program's start: the
// party's civility and its reference of the document, the transport mode and the mention are
// kept with the document and carried to its next stage; the transport mode is asked of an intra-EU
// party only; a reverse-charge sale takes the dossier's mention unless another is typed, and none
// without the reverse charge.
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/PetitesTables.h"
#include "tests/entry/EntryFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace tx::test;
using namespace tx::documents;

// Header() and Doc() stand behind these helpers, so a document has to be open before one is
// called. A failed ASSERT inside a helper returns from that helper alone and the test goes on, so
// the checks that follow it may fail as well.
class HeaderPartyFieldsTest : public EntryFixture {
protected:
    CWnd* Control(UINT id) const { return Header()->GetDlgItem(int(id)); }
    // Reads the widget's own hidden state, not whether it can be seen on screen, so the state of
    // the windows around it does not count.
    bool Hidden(UINT id) const { return Control(id)->GetWidget()->isHidden(); }
    // Returned by value, but it works on the buffer of the document's working copy: a setter
    // called on the result changes the document, and a later Save stores that change.
    tx::rec::Piece Rec() const { return Doc()->Copie().Rec(); }
    // Types `text` into the edit `id` and leaves it, as the user does.
    void Type(UINT id, const char* text) {
        CWnd* edit = Control(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetWindowText(text);
        // Setting the text is not enough to play a user's entry; the focus message stands for
        // leaving the field, and the tests read the record after it.
        edit->SendMessage(WM_KILLFOCUS, 0);
        QApplication::processEvents();
    }
    // The click toggles a check box, so a second call on the same id takes the first one back.
    void Click(UINT id) {
        auto* box = qobject_cast<QAbstractButton*>(Control(id)->GetWidget());
        ASSERT_NE(box, nullptr) << id;
        box->click();
        QApplication::processEvents();
    }
};

TEST_F(HeaderPartyFieldsTest, TheCivilityAndTheReferenceAreKeptAndCarriedToTheNextStage) {
    // One sale and one purchase, because the two sides have different reference fields. The last
    // column is the kind that the stored order is transferred to.
    const struct {
        int kind;
        const char* party;
        UINT reference;
        int next;
    } cases[] = {
        {kCommandeClient, "C0001", EntetePieceView::kReferenceVente, kBonLivraison},
        {kCommandeFournisseur, "F0001", EntetePieceView::kReferenceAchat, kReception},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNewDocument(c.kind, c.party);
        ASSERT_NE(Header(), nullptr);
        AddLine("QUINC001", "2");
        Type(c.reference, "CDE-2026-0117");
        EXPECT_EQ(Rec().Reference(), "CDE-2026-0117");

        // Typed: the record keeps its first 20 characters; chosen: the dossier's civility.
        auto* civility = qobject_cast<QComboBox*>(Control(CiviliteEntete::kCivilite)->GetWidget());
        ASSERT_NE(civility, nullptr);
        const int madame = civility->findText("Madame");
        // findText gives -1 for a missing text and 0 is the empty entry, so an index of 1 or more
        // rules out both.
        ASSERT_GE(madame, 1) << "after the empty entry";
        civility->setCurrentIndex(madame);
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is sent
        // by hand to have the header take the choice.
        emit civility->activated(madame);
        QApplication::processEvents();
        EXPECT_EQ(Rec().Civilite(), "Madame");
        // Cleared here so that IsModified, checked after the typing, can be true only through the
        // typing.
        Doc()->SetModifiedFlag(FALSE);
        civility->lineEdit()->clear();
        // Real key strokes, since text set by program does not emit the line edit's textEdited.
        // The 26 characters typed are cut after the 20th, the C of Conseil, and the record is read
        // without leaving the field.
        QTest::keyClicks(civility->lineEdit(), "Maitre et Associes Conseil");
        EXPECT_EQ(Rec().Civilite(), "Maitre et Associes C");
        EXPECT_TRUE(Doc()->IsModified());
        // The transport mode and a reverse charge's mention, edited apart, go the same way.
        Rec().SetModeTransport(3);
        Rec().SetTVAAlternative(1);
        Rec().SetMentionAutoLiquidation("Autoliquidation");

        Save();
        ASSERT_TRUE(Doc()->IsStored());
        // A copy of the key, taken while the document is open: it finds the stored record and
        // opens the document again after the window is closed.
        const sPieceKey key = Doc()->Stocke().Key();
        CloseWindow();

        CPiece source, target;
        // The same four values are expected of the stored order and of the document made from it.
        const auto expectKept = [](const tx::rec::Piece& p) {
            EXPECT_EQ(p.Reference(), "CDE-2026-0117");
            EXPECT_EQ(p.Civilite(), "Maitre et Associes C");
            EXPECT_EQ(p.ModeTransport(), 3);
            EXPECT_EQ(p.MentionAutoLiquidation(), "Autoliquidation");
        };
        // Read back from the table, so the check is on what was stored and not on the window's
        // copy.
        ASSERT_GE(source.GetEqualPiece(key), 0);
        expectKept(source.Rec());
        sTransfert how;
        how.kind = c.next;
        // The target is prepared for the next kind before the transfer fills it, and both steps
        // are given the same kind.
        source.PrepareTransfert(target, how.kind);
        ASSERT_GE(source.TransferePiece(target, how), 0);
        expectKept(target.Rec());

        // Opened again, the header shows them.
        ASSERT_NE(m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Piece)
                      ->OpenDocumentFile(reinterpret_cast<const char*>(&key)),
                  nullptr);
        QApplication::processEvents();
        ASSERT_NE(Header(), nullptr);
        EXPECT_EQ(Shown(*Header(), c.reference), "CDE-2026-0117");
        // Looked up again, because the earlier pointer belonged to the window that was closed.
        civility = qobject_cast<QComboBox*>(Control(CiviliteEntete::kCivilite)->GetWidget());
        ASSERT_NE(civility, nullptr);
        EXPECT_EQ(civility->currentText().toStdString(), "Maitre et Associes C");
        Discard();
    }
}

// A party's civility comes with it into a new document.
TEST_F(HeaderPartyFieldsTest, TheCivilityComesFromTheCustomerOrTheSupplier) {
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CCIV1");
        customers.Rec().SetsCliRaisonSoc("Atelier Roux");
        // The customer and the supplier get different civilities, so a value read from the wrong
        // table would show.
        customers.Rec().SetCivilite("Mesdames");
        ASSERT_GE(customers.Insert(), 0);
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("FCIV1");
        suppliers.Rec().SetsFrnRaisonSoc("Scierie Blanc");
        suppliers.Rec().SetCivilite("Monsieur");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    for (auto [kind, party, civility] : {std::tuple{kDevis, "CCIV1", "Mesdames"},
                                         std::tuple{kCommandeFournisseur, "FCIV1", "Monsieur"}}) {
        OpenNewDocument(kind, party);
        ASSERT_NE(Header(), nullptr);
        // The record and the combo are checked apart, as one could be filled without the other.
        EXPECT_EQ(Rec().Civilite(), civility) << party;
        auto* combo = qobject_cast<QComboBox*>(Control(CiviliteEntete::kCivilite)->GetWidget());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText().toStdString(), civility) << party;
        Discard();
    }
}

// A sale's tax regime decides; a purchase follows its supplier's.
TEST_F(HeaderPartyFieldsTest, TheTransportModeIsAskedOfAnIntraEUPartyOnly) {
    {
        // Mode 3 is stored first, so that the code typed into the header further down names an
        // existing row.
        CModeTransport modes;
        modes.InitBuffer();
        tx::rec::ModeTransport(modes.GetBuffer()).SetCode(3);
        tx::rec::ModeTransport(modes.GetBuffer()).SetLibelle("Transport routier");
        ASSERT_GE(modes.Insert(), 0);
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("FUE01");
        suppliers.Rec().SetsFrnRaisonSoc("Muehle Bayern GmbH");
        // The same regime value that the sale below is switched to; here it comes from the
        // supplier, and nobody chooses it in the header.
        suppliers.Rec().SetRegimeTaxe(1);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    OpenNewDocument(kFacture, "C0001");
    ASSERT_NE(Header(), nullptr);
    // The sale has to start at regime 0, otherwise the hidden fields below would prove nothing.
    ASSERT_EQ(Rec().RegimeTVA(), 0);
    for (UINT id : {EntetePieceView::kModeTransport, EntetePieceView::kLibelleModeTransport})
        EXPECT_TRUE(Hidden(id)) << id;

    auto* regime = qobject_cast<QComboBox*>(Control(EntetePieceView::kRegime)->GetWidget());
    ASSERT_NE(regime, nullptr);
    // Finds the entry by its data, the regime's value, and not by its position in the list, then
    // emits activated as a user's choice would.
    const auto choose = [&](int data) {
        const int index = regime->findData(data);
        ASSERT_GE(index, 0);
        regime->setCurrentIndex(index);
        emit regime->activated(index);
        QApplication::processEvents();
    };
    // The script has to exist before the regime is chosen, as the message box comes up during that
    // call.
    tx::ui::ModalScript script; // the customer has no intra-EU VAT number
    script.ExpectMessageBox(IDOK, "");
    choose(1);
    EXPECT_EQ(script.Verify(), "");
    for (UINT id : {EntetePieceView::kModeTransport, EntetePieceView::kLibelleModeTransport})
        EXPECT_FALSE(Hidden(id)) << id;
    auto* mode = dynamic_cast<GEditCombo*>(Control(EntetePieceView::kModeTransport));
    ASSERT_NE(mode, nullptr);
    mode->SetWindowText("3");
    // Plays leaving the combo, after which the record is expected to hold the code typed as text,
    // 3.
    mode->CheckOnLeave(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Rec().ModeTransport(), 3);
    // Back at regime 0 the field hides again, so its state follows the current regime and not the
    // first change.
    choose(0);
    EXPECT_TRUE(Hidden(EntetePieceView::kModeTransport));
    Discard();

    // The regime is not touched in these orders: F0001 leaves both controls hidden and FUE01,
    // stored above with regime 1, shows them.
    for (const auto& [supplier, shown] : {std::pair("F0001", false), std::pair("FUE01", true)}) {
        SCOPED_TRACE(supplier);
        OpenNewDocument(kCommandeFournisseur, supplier);
        ASSERT_NE(Header(), nullptr);
        EXPECT_EQ(Hidden(EntetePieceView::kModeTransport), !shown);
        EXPECT_EQ(Hidden(EntetePieceView::kLibelleModeTransport), !shown);
        Discard();
    }
}

TEST_F(HeaderPartyFieldsTest, AReverseChargeSaleTakesTheDossiersMentionUnlessTypedOtherwise) {
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    const Chaine dossiers = company.GetMentionAutoLiquidation();
    // With an empty mention in the dossier, the comparisons after the click would pass even if
    // nothing had been copied.
    ASSERT_FALSE(dossiers.IsEmpty());
    OpenNewDocument(kFacture, "C0001");
    ASSERT_NE(Header(), nullptr);
    CWnd* mention = Control(EntetePieceView::kMention);
    ASSERT_NE(mention, nullptr);
    EXPECT_FALSE(mention->IsWindowEnabled()) << "no reverse charge yet";
    EXPECT_EQ(Rec().MentionAutoLiquidation(), "");

    // The first click turns the reverse charge on: the record goes to 1, and the dossier's mention
    // has to reach both the record and the field, which becomes editable.
    Click(EntetePieceView::kAutoLiquidationVente);
    ASSERT_EQ(Rec().TVAAlternative(), 1);
    EXPECT_EQ(Rec().MentionAutoLiquidation(), dossiers.c_str());
    EXPECT_EQ(Shown(*Header(), EntetePieceView::kMention), dossiers.c_str());
    EXPECT_TRUE(mention->IsWindowEnabled());

    // Typed otherwise, it stays so when the header shows the document again.
    Type(EntetePieceView::kMention, "Autoliquidation, article 283-2 du CGI");
    // A null sender leaves no view out of the update, so the header shows the document again.
    // Filling in the dossier's mention at that point would overwrite the typed one.
    Doc()->UpdateAllViews(nullptr, tx::entry::kHintNumero);
    EXPECT_EQ(Rec().MentionAutoLiquidation(), "Autoliquidation, article 283-2 du CGI");
    EXPECT_EQ(Shown(*Header(), EntetePieceView::kMention), "Autoliquidation, article 283-2 du CGI");

    // The second click turns the reverse charge off. The mention is emptied although it was typed
    // by hand, and the field is disabled as at the start.
    Click(EntetePieceView::kAutoLiquidationVente);
    EXPECT_EQ(Rec().TVAAlternative(), 0);
    EXPECT_EQ(Rec().MentionAutoLiquidation(), "");
    EXPECT_EQ(Shown(*Header(), EntetePieceView::kMention), "");
    EXPECT_FALSE(mention->IsWindowEnabled());
    Discard();
}

} // namespace
