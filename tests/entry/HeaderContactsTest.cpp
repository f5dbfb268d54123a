// The billing and delivery contacts of a document's header, through the program's start. Each is
// chosen among the contacts of the document's party by typing its name; the document takes the
// contact, and the address the contact names for that use replaces the document's once the
// user agrees (none asked when the contact has no address, or the same one). An emptied lookup
// takes the contact away. The header's links carry their tips.
#include "cards/parties/AdresseView.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Contacts.h"
#include "lists/grid/GridCtrl.h"
#include "lists/lookup/BrowseDlg.h"
#include "shell/frame/MainFrame.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tests/entry/EntryFixture.h"
#include "windows/controls/CompositeKeyEdits.h"

#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace tx::test;
using tx::rec::Adresses;
using tx::rec::Contacts;
using tx::rec::Piece;

// Contacts, addresses and the customer record all carry this code together with party type 0; that
// pair ties them to one party.
constexpr const char* kCustomer = "CTA1";
// The address numbers the contacts name: a second billing address, and one equal to the
// document's billing address (made once the document has it).
constexpr uint8_t kAutreAdresse = 7, kMemeAdresse = 8;
// The delivery address lines of the sales header.
constexpr UINT kLivraisonAdresse = 25069;
// Length of the address part of an address record, from its address lines through the country
// field plus one byte. The same length is read out of the document's buffer in the first test, so
// both sides must share this layout.
constexpr size_t kBloc =
    Adresses::kPaysOffset + Adresses::kPaysWidth + 1 - Adresses::kAdresseOffset;

// Builds a customer with contacts and addresses, then checks the results in the document's working
// copy instead of in the window's controls.
class HeaderContactsTest : public EntryFixture {
protected:
    // The two numbers name addresses of the same customer by use, 0 meaning none. The address need
    // not exist yet: "Eve Egale" is stored before address 8 is.
    static void AddContact(const char* name, uint8_t billing, uint8_t delivery) {
        CContacts contacts;
        contacts.InitBuffer();
        auto r = contacts.Rec();
        r.SetTypeTiers(0);
        r.SetCodeTiers(kCustomer);
        r.SetInterlocuteur(name);
        r.SetNom(name);
        r.SetNumAdresseFact(billing);
        r.SetNumAdresseLiv(delivery);
        ASSERT_GE(contacts.Insert(), 0);
    }
    // Reads kBloc bytes from `block`, so a shorter source would be overrun.
    static void AddAddress(uint8_t number, const unsigned char* block) {
        CAdresses addresses;
        addresses.InitBuffer();
        auto r = addresses.Rec();
        // Copied before the setters, so that the party, kind and number passed here are what the
        // record ends up with.
        std::memcpy(r.Data() + Adresses::kAdresseOffset, block, kBloc);
        r.SetTypeTiers(0);
        r.SetCodeTiers(kCustomer);
        r.SetTypeAdresse(1);
        r.SetNumAdresse(number);
        ASSERT_GE(addresses.Insert(), 0);
    }
    // Runs before a document is opened for this customer. Address 8 is left out because it has to
    // be copied from the open document.
    void SetUpCustomer() {
        CClient customers;
        customers.InitBuffer();
        auto c = customers.Rec();
        c.SetsCliCode(kCustomer);
        c.SetsCliRaisonSoc("Epicerie Contacts");
        c.SetAdresseFact("1 place du Marche");
        c.SetCodePostalFact("69001");
        c.SetVilleFact("Lyon");
        ASSERT_GE(customers.Insert(), 0);
        // Zero-filled, so the two strings are terminated and the fields not written below stay
        // empty.
        unsigned char other[kBloc] = {};
        std::strcpy(reinterpret_cast<char*>(other), "9 rue Neuve");
        // Record offsets count from the start of the record while this buffer starts at the
        // address lines, hence the subtraction.
        std::strcpy(reinterpret_cast<char*>(other) + Adresses::kCodePostalOffset -
                        Adresses::kAdresseOffset,
                    "75011");
        AddAddress(kAutreAdresse, other);
        AddContact("Paul Durand", kAutreAdresse, 0);
        AddContact("Zoe Sans", 0, 0);
        AddContact("Eve Egale", kMemeAdresse, 0);
        AddContact("Liv Rey", 0, kAutreAdresse);
    }
    // Reads the text at a byte offset of the working copy, ending at the first zero byte or after
    // 100 bytes. A document must be in front.
    std::string Block(size_t offset) const {
        const char* text = reinterpret_cast<const char*>(Doc()->Copie().GetBuffer() + offset);
        return std::string(text, strnlen(text, 100));
    }
    // `block` is where one of the document's two contact blocks starts; the difference of the
    // record offsets is the name's place inside it.
    std::string ContactName(size_t block) const {
        return Block(block + Contacts::kInterlocuteurOffset - Contacts::kDonneesContactOffset);
    }
    // Types `text` into the contact lookup `id` and leaves it.
    void TypeContact(UINT id, const char* text) {
        auto* lookup = dynamic_cast<EEditComboContact*>(Tab<CEnteteTabView>()->GetDlgItem(int(id)));
        ASSERT_NE(lookup, nullptr);
        lookup->SetWindowText(text);
        // Setting the text alone does not leave the field; this call does the check made on
        // leaving. A question it raises appears before the helper returns, so the answer must be
        // scripted beforehand.
        lookup->CheckOnLeave(nullptr);
        QApplication::processEvents();
    }
};

TEST_F(HeaderContactsTest, AChosenContactMayBringItsAddress) {
    SetUpCustomer();
    OpenNewDocument(tx::documents::kFacture, kCustomer);
    ASSERT_NE(Tab<CEnteteTabView>(), nullptr);
    const std::string own = Block(Piece::kAdresse1Offset);
    ASSERT_EQ(own, "1 place du Marche");
    // Copies the whole block from the document, so address 8 matches its billing address in every
    // byte and not just in the first line.
    AddAddress(kMemeAdresse, Doc()->Copie().GetBuffer() + Piece::kAdresse1Offset);

    // The rows run in order on one document, each starting from what the previous one left. "Eve"
    // must come before the accepted "Paul": once billing is "9 rue Neuve", address 8 would no
    // longer be the same address.
    const struct {
        UINT lookup;
        const char* typed;
        int answer; // to the address question; 0: none asked
        const char* contact;
        const char *billing, *delivery; // the document's addresses afterwards
    } cases[] = {
        {EntetePieceView::kContact1, "Paul", IDNO, "Paul Durand", own.c_str(), ""},
        {EntetePieceView::kContact1, "Zoe", 0, "Zoe Sans", own.c_str(), ""},
        {EntetePieceView::kContact1, "Eve", 0, "Eve Egale", own.c_str(), ""},
        {EntetePieceView::kContact1, "Paul", IDYES, "Paul Durand", "9 rue Neuve", ""},
        {EntetePieceView::kContact2, "Liv", IDYES, "Liv Rey", "9 rue Neuve", "9 rue Neuve"},
    };
    // Delivery address before any contact is chosen. An empty `delivery` in a row means it must
    // still be this one.
    const std::string delivery = Block(Piece::kAdresse2Offset);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tx::ui::ModalScript script;
        // With 0 nothing is scripted, as for "Zoe", who names no address, and "Eve", whose address
        // the document already has.
        if (c.answer != 0)
            script.ExpectMessageBox(c.answer, c.lookup == EntetePieceView::kContact1
                                                  ? "l'adresse de Facturation param\xE9tr\xE9"
                                                  : "l'adresse de livraison param\xE9tr\xE9");
        TypeContact(c.lookup, c.typed);
        EXPECT_EQ(script.Verify(), "");
        const size_t block = c.lookup == EntetePieceView::kContact1 ? Piece::kContact1Offset
                                                                    : Piece::kContact2Offset;
        EXPECT_EQ(ContactName(block), c.contact);
        // Both addresses are checked on every row, so a billing choice that touched the delivery
        // address would show.
        EXPECT_EQ(Block(Piece::kAdresse1Offset), c.billing);
        EXPECT_EQ(Block(Piece::kAdresse2Offset), *c.delivery ? c.delivery : delivery);
    }

    TypeContact(EntetePieceView::kContact1, "");
    EXPECT_EQ(ContactName(Piece::kContact1Offset), "");
    // Emptying one lookup must leave the other contact in place.
    EXPECT_EQ(ContactName(Piece::kContact2Offset), "Liv Rey");
}

TEST_F(HeaderContactsTest, TheLinksTellWhatTheyOpen) {
    const auto tip = [&](UINT link) {
        CFactureDoc* doc = Doc();
        CView* header = doc->FindTab(tx::entry::kTabEntete);
        // toStdString gives UTF-8, so accents are two bytes in the expected tips, where the
        // message box texts above use one.
        return header->GetDlgItem(int(link))->GetWidget()->toolTip().toStdString();
    };
    OpenNewDocument(tx::documents::kFacture, "C0001");
    EXPECT_EQ(tip(EntetePieceView::kLienTiers), "Consulter la fiche client");
    EXPECT_EQ(tip(EntetePieceView::kLienGrille), "Acc\xC3\xA8s \xC3\xA0 la fiche Grille de tarifs");
    EXPECT_EQ(tip(EntetePieceView::kLienContact), "Acc\xC3\xA8s \xC3\xA0 la fiche Contact");
    EXPECT_EQ(tip(EntetePieceView::kLienCodePostal), "G\xC3\xA9olocalisation");
    EXPECT_EQ(tip(EntetePieceView::kFicheAdresse2), "Acc\xC3\xA8s \xC3\xA0 la fiche Adresse");
    // Cleared so that closing does not ask to save.
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
    OpenNewDocument(tx::documents::kCommandeFournisseur, "F0001");
    // The same link as for the invoice; its tip follows the kind of document.
    EXPECT_EQ(tip(EntetePieceView::kLienTiers), "Acc\xC3\xA8s \xC3\xA0 la fiche fournisseur");
    EXPECT_EQ(tip(EntetePieceView::kLienCommercial), "Acc\xC3\xA8s \xC3\xA0 la fiche Commercial");
    Doc()->SetModifiedFlag(FALSE);
}

TEST_F(HeaderContactsTest, TheAddressButtonsOpenThePartysAddressCardAndThePickersChooseOne) {
    SetUpCustomer();
    OpenNewDocument(tx::documents::kFacture, kCustomer);
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    const auto click = [&](UINT id) {
        header->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)),
                            LPARAM(header->GetDlgItem(int(id))));
        QApplication::processEvents();
    };
    // Gives null when the window in front after the click is not an address card.
    const auto card = [&](UINT button) -> CAdresseView* {
        click(button);
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CAdresseView*>(child->GetActiveView()) : nullptr;
    };
    // The card of the address the document shows: the customer's own, or a new address of the
    // customer starting with the one typed.
    header->SetDlgItemText(int(kLivraisonAdresse), "5 quai Neuf");
    QApplication::processEvents();
    // The typed line must have reached the working copy before the address buttons are tried.
    ASSERT_EQ(Block(Piece::kAdresse2Offset), "5 quai Neuf");
    const struct {
        UINT button;
        const char* lines;
        uint8_t kind;
        bool stored;
    } cases[] = {{EntetePieceView::kFicheAdresse1, "1 place du Marche", 1, true},
                 {EntetePieceView::kFicheAdresse2, "5 quai Neuf", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        CAdresseView* view = card(c.button);
        ASSERT_NE(view, nullptr);
        // A negative position means the card shows a record not yet stored, as expected for the
        // typed delivery address.
        EXPECT_EQ(view->GetPosition() >= 0, c.stored);
        const Adresses shown(view->GetRecordBuffer());
        EXPECT_EQ(shown.Adresse(), c.lines);
        EXPECT_EQ(shown.CodeTiers(), kCustomer);
        EXPECT_EQ(shown.TypeTiers(), 0);
        EXPECT_EQ(shown.TypeAdresse(), c.kind);
        // Closed before the next row; otherwise a button that opened nothing would find this card
        // still in front and pass it off as its own.
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }

    // The picker lists the customer's billing addresses; the one chosen is the document's.
    tx::ui::ModalScript script;
    // The picker is modal, so this runs inside the click below and has to be registered first.
    script.ExpectDialog(IDD_BROWSE, [](CWnd& list) {
        CGridCtrl& rows = static_cast<CBrowseDlg&>(list).Grid();
        // Waits for the customer's own address and number 7, handling events meanwhile, for at
        // most 200 pauses of 10 ms, about two seconds.
        for (int wait = 0; wait < 200 && rows.GetNumberRows() < 2; ++wait) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        CAdresses addresses;
        // Finds the row by reading each row's record, so the test does not depend on the list's
        // order.
        for (long row = 0; row < rows.GetNumberRows(); ++row)
            if (addresses.RePos(rows.GetGridData()->GetPosition(row)) >= 0 &&
                addresses.Rec().Adresse() == "9 rue Neuve")
                rows.GotoRow(row, true);
        return IDOK;
    });
    // Cleared first, so that the modified flag checked after the click comes from the choice and
    // not from the typing above.
    Doc()->SetModifiedFlag(FALSE);
    click(EntetePieceView::kChoixAdresse1);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Block(Piece::kAdresse1Offset), "9 rue Neuve");
    // The postal code shows that more than the first address line was taken over.
    EXPECT_EQ(
        Block(Piece::kAdresse1Offset + Adresses::kCodePostalOffset - Adresses::kAdresseOffset),
        "75011");
    EXPECT_EQ(header->GetDlgItemText(EntetePieceView::kAdresse1), "9 rue Neuve");
    EXPECT_TRUE(Doc()->IsModified());
    Doc()->SetModifiedFlag(FALSE);
}

} // namespace
