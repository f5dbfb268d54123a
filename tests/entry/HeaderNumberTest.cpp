// A new document's number in its header, through the program's start. Where the dossier numbers
// documents at their creation, the number field shows the number reserved for the new document
// and takes another one typed by the user, which the save keeps; a number left empty takes the
// counter's next one. The "N° de Pièce :" link proposes the number after the kind's last
// document, or the counter's next number, which it leaves free. An invoice, a stored document
// or a dossier without the option shows no number field.
#include "tests/entry/EntryFixture.h"
#include "windows/controls/MaskEdits.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace tx::test;
using namespace tx::documents;

class HeaderNumberTest : public EntryFixture {
protected:
    static void NumberAtCreation(bool sales, bool purchases) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNumeroteAvantClient(sales ? 1 : 0);
        company.Rec().SetNumeroteAvantFourn(purchases ? 1 : 0);
        ASSERT_GE(company.Update(), 0);
    }
    EEditNoPiece* NumberField() const {
        EntetePieceView* header = Header();
        return header ? dynamic_cast<EEditNoPiece*>(header->GetDlgItem(EntetePieceView::kNumero))
                      : nullptr;
    }
    bool NumberShown() const {
        EEditNoPiece* field = NumberField();
        CWnd* link = Header()->GetDlgItem(EntetePieceView::kLienNumero);
        return field != nullptr && field->IsWindowVisible() && field->IsWindowEnabled() &&
               link != nullptr && link->IsWindowVisible();
    }
    // Types prefix and number into the number field and leaves it, as the user does.
    void TypeNumber(const char* prefix, int32_t number) {
        EEditNoPiece* field = NumberField();
        ASSERT_NE(field, nullptr);
        field->SetInputData(number != 0 ? Chaine().Format("%-3s%d", prefix, int(number))
                                        : Chaine().Format("%-3s", prefix));
        field->OnModifyValue();
        QApplication::processEvents();
    }
    void SaveAnsweringYes() {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        EXPECT_EQ(script.Verify(), "");
    }
    // A stored document of `kind` with that prefix and number, nothing else.
    static void StoreBareDocument(int kind, const char* prefix, int32_t number) {
        CPiece other;
        other.InitBuffer();
        sPieceKey key;
        key.type = int8_t(kind);
        std::strncpy(key.prefixe, prefix, sizeof key.prefixe - 1);
        key.numero = number;
        std::memcpy(other.GetBuffer(), &key, sizeof key);
        ASSERT_GE(other.GDataTable::Insert(), 0);
    }
};

TEST_F(HeaderNumberTest, TheNumberFieldIsANewDocumentsWhereTheDossierNumbersAtCreation) {
    const struct {
        bool sales, purchases; // the dossier's options
        int kind;
        bool shown;
    } cases[] = {
        {true, false, kDevis, true},
        {true, false, kCommandeClient, true},
        {true, true, kFacture, false},
        {false, true, kDevis, false},
        {false, true, kCommandeFournisseur, true},
        {true, false, kFactureFournisseur, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        NumberAtCreation(c.sales, c.purchases);
        OpenNewDocument(c.kind, IsCoteFournisseur(c.kind) ? "F0001" : "C0001");
        ASSERT_NE(Header(), nullptr);
        EXPECT_EQ(NumberShown(), c.shown);
        if (c.shown) {
            const sNumeroPiece& reserved = Doc()->GetReservedNumber();
            EXPECT_NE(reserved.numero, 0);
            EXPECT_NE(
                Shown(*Header(), EntetePieceView::kNumero).find(std::to_string(reserved.numero)),
                std::string::npos);
            const std::string tip = Header()
                                        ->GetDlgItem(EntetePieceView::kLienNumero)
                                        ->GetWidget()
                                        ->toolTip()
                                        .toStdString();
            EXPECT_EQ(tip, "Prochain N\xC2\xB0 de pi\xC3\xA8"
                           "ce");
        }
        Doc()->SetModifiedFlag(FALSE);
        CloseWindow();
    }
}

// The number may be typed before the customer is chosen; the save keeps it, the counter goes
// on from it, and the field goes once the quote is stored. Left empty, the number is the
// counter's next at the save.
TEST_F(HeaderNumberTest, ATypedNumberIsTheOneTheQuoteIsSavedWith) {
    NumberAtCreation(true, false);
    const struct {
        int32_t typed; // from the reserved number; 0: the number emptied
        bool fromCounter;
    } cases[] = {{40, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Command(6218);
        ASSERT_NE(Doc(), nullptr);
        ASSERT_TRUE(NumberShown()) << "usable while the quote waits for its customer";
        const sNumeroPiece reserved = Doc()->GetReservedNumber();
        char prefix[5] = {};
        std::memcpy(prefix, reserved.prefixe, 4);
        const int32_t typed = c.typed != 0 ? reserved.numero + c.typed : 0;
        TypeNumber(prefix, typed);
        EXPECT_EQ(Doc()->GetReservedNumber().numero, typed);
        ChooseParty("C0001");
        EXPECT_TRUE(NumberShown()) << "and once it has one";
        AddLine("QUINC001", "1");
        const int32_t next = Counter(kDevis) + 1;
        SaveAnsweringYes();
        ASSERT_TRUE(Doc()->IsStored());
        const int32_t saved = int32_t(Doc()->Stocke().Key().numero);
        EXPECT_EQ(saved, c.fromCounter ? next : typed);
        EXPECT_EQ(Counter(kDevis), saved);
        EXPECT_FALSE(Header()->GetDlgItem(EntetePieceView::kNumero)->IsWindowVisible());
        CloseWindow();
    }
}

// The link proposes the number after the kind's last document with that document's prefix;
// a kind without document gets the counter's next number, the counter left as it was.
TEST_F(HeaderNumberTest, TheNumberLinkProposesTheNumberAfterTheKindsLastDocument) {
    NumberAtCreation(true, true);
    StoreBareDocument(kCommandeClient, "ZZ", 700);
    OpenNewDocument(kCommandeClient, "C0001");
    QTest::mouseClick(Header()->GetDlgItem(EntetePieceView::kLienNumero)->GetWidget(),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_STREQ(Doc()->GetReservedNumber().prefixe, "ZZ");
    EXPECT_EQ(Doc()->GetReservedNumber().numero, 701);
    EXPECT_NE(Shown(*Header(), EntetePieceView::kNumero).find("701"), std::string::npos);
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();

    // No supplier invoice on file: the counter's next number, not taken from the counter.
    CPiece invoices;
    const int8_t kind = kFactureFournisseur;
    invoices.SetKeyRange(0, &kind, 1, nullptr, 0);
    ASSERT_LT(invoices.GetFirst(), 0);
    OpenNewDocument(kFactureFournisseur, "F0001");
    const int32_t counter = Counter(kFactureFournisseur);
    TypeNumber("", 5);
    QTest::mouseClick(Header()->GetDlgItem(EntetePieceView::kLienNumero)->GetWidget(),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Doc()->GetReservedNumber().numero, counter + 1);
    EXPECT_EQ(Counter(kFactureFournisseur), counter);
    Doc()->SetModifiedFlag(FALSE);
}

} // namespace
