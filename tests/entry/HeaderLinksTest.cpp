// The header's and footer's links, clicked, through the program's start. "Contact :" opens the card
// of the document's billing contact, on a new document as on a stored, locked one; a party without
// contact gets the card of a new contact of its own, whose party cannot be changed. "CP / Ville :"
// has the cartography program locate the billing address while that program is installed. "Code :",
// "Commercial :" and "Grille de tarifs :" open the cards of the party, the representative and
// the price grid. The footer's party name, "Frais de port :" and "Règlement :" open the cards of
// the party, the shipping costs and the payment's method, on a locked document too, and each
// link tells what it opens.
#include "cards/commerce/CFraisPortView.h"
#include "cards/commerce/CModeReglView.h"
#include "cards/items/CGrilleTarifsView.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/RepresentantView.h"
#include "cards/reference/CContactView.h"
#include "cards/reference/GeoCards.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Pays.h"
#include "entry/FactureTabbedView.h"
#include "shell/app/InstallMaps.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/CartographyInstall.h"
#include "tests/support/FakeCartographyWindow.h"
#include "windows/bound/EEdit.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tx::test;

constexpr UINT kContactOwner = 26712;
constexpr int16_t kHeaderCountry = 901;

class HeaderLinksTest : public EntryFixture {
protected:
    void BeforeStart() override {
        EntryFixture::BeforeStart();
        tx::shell::InstallMaps(*m_app);
    }
    static int32_t AddContact(uint8_t kind, const char* party, const char* name, bool billing) {
        CContacts contacts;
        contacts.InitBuffer();
        auto r = contacts.Rec();
        r.SetTypeTiers(kind);
        r.SetCodeTiers(party);
        r.SetInterlocuteur(name);
        r.SetNom(name);
        r.SetbPrincipal1(billing ? 1 : 0);
        return contacts.Insert();
    }
    static void Click(CWnd& header, UINT link) {
        CWnd* control = header.GetDlgItem(int(link));
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control->GetWidget(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The view of the window the link opened, now the active one.
    template <class View> View* FollowLink(CWnd& header, UINT link) {
        Click(header, link);
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<View*>(child->GetActiveView()) : nullptr;
    }
    CContactView* FollowContact(EntetePieceView& header) {
        return FollowLink<CContactView>(header, EntetePieceView::kLienContact);
    }
};

TEST_F(HeaderLinksTest, TheCardOfTheDocumentsBillingContact) {
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CTC1");
        customers.Rec().SetsCliRaisonSoc("Boulangerie Contact");
        ASSERT_GE(customers.Insert(), 0);
    }
    ASSERT_GE(AddContact(0, "CTC1", "Anne Autre", false), 0);
    const int32_t billing = AddContact(0, "CTC1", "Jean Martin", true);
    ASSERT_GE(billing, 0);

    OpenNewDocument(20, "CTC1");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    CContactView* card = FollowContact(*header);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), billing);
    EXPECT_EQ(card->GetKind(), CContactView::kCustomerContact);
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    // Stored, the document finds its contact again, and its links work while it is locked.
    tx::ui::ModalScript save;
    save.ExpectMessageBox(IDYES, "nregistrer");
    Command(57603);
    EXPECT_EQ(save.Verify(), "");
    ASSERT_TRUE(Doc()->IsStored());
    const sPieceKey key = Doc()->Copie().Key();
    CloseWindow();
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    Doc()->SetModifiable(false, 0);
    QApplication::processEvents();
    EXPECT_FALSE(header->GetDlgItem(EntetePieceView::kCodePostal1)->IsWindowEnabled());
    card = FollowContact(*header);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), billing);
}

TEST_F(HeaderLinksTest, ASupplierWithoutContactGetsANewOneOfItsOwn) {
    {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("FRNC");
        suppliers.Rec().SetsFrnRaisonSoc("Minoterie Contact");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    OpenNewDocument(10, "FRNC");
    CEnteteFrnTabView* header = Tab<CEnteteFrnTabView>();
    ASSERT_NE(header, nullptr);
    CContactView* card = FollowContact(*header);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), -1);
    EXPECT_EQ(card->GetKind(), CContactView::kSupplierContact);
    EXPECT_EQ(tx::rec::Contacts(card->GetRecordBuffer()).CodeTiers(), "FRNC");
    auto* owner = dynamic_cast<EEdit*>(card->GetDlgItem(kContactOwner));
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->IsReadOnly());
}

TEST_F(HeaderLinksTest, TheBillingAddressOnTheMapOnceTheCartographyProgramIsThere) {
    AddMapCountry(kHeaderCountry);
    {
        CClient customers;
        customers.InitBuffer();
        auto c = customers.Rec();
        c.SetsCliCode("GEOD");
        c.SetsCliRaisonSoc("Boulangerie Haute");
        c.SetAdresseFact("5 rue Haute\r\nEtage 2");
        c.SetCodePostalFact("69002");
        c.SetVilleFact("Lyon");
        c.SetPaysFact(kHeaderCountry);
        ASSERT_GE(customers.Insert(), 0);
    }
    OpenNewDocument(20, "GEOD");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    FakeCartographyWindow window(m_folder);
    Click(*header, EntetePieceView::kLienCodePostal); // no cartography program: nothing
    CartographyInstall cartography(m_folder);
    Click(*header, EntetePieceView::kLienCodePostal);
    const std::string geoloc = "WMU_QVXKARVON_GEOLOC";
    EXPECT_EQ(window.Requests(1, geoloc),
              std::vector<std::string>{geoloc + " |" + tx::test::kMapCountryName +
                                       ";Lyon;69002;5 rue Haute;"});
}

TEST_F(HeaderLinksTest, TheCardsOfThePartyTheRepresentativeAndThePriceGrid) {
    int32_t customer = -1;
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("LNK1");
        customers.Rec().SetsCliRaisonSoc("Boulangerie des Liens");
        customer = customers.Insert();
        ASSERT_GE(customer, 0);
    }
    OpenNewDocument(20, "LNK1");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    CClientView* party = FollowLink<CClientView>(*header, EntetePieceView::kLienTiers);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->GetPosition(), customer);
    party->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_NE(FollowLink<CRepresentantView>(*header, EntetePieceView::kLienCommercial), nullptr);
    EXPECT_NE(FollowLink<CGrilleTarifsView>(*header, EntetePieceView::kLienGrille), nullptr);
}

// "Code :" clicked after typing a code the dossier refuses: the click leaves the field, which
// refuses the code and would take the keyboard back; the card comes in front and keeps it, and
// closing it brings the document back.
TEST_F(HeaderLinksTest, ThePartysCardStaysInFrontOfTheDocumentThatRefusedTheCode) {
    OpenNewWaitingDocument(23);
    CMDIChildWnd* document = Window();
    EntetePieceView* header = Header();
    ASSERT_NE(header, nullptr);
    header->SetDlgItemText(EntetePieceView::kCodeTiers, "INCONNU");
    header->SendMessage(WM_COMMAND, MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                        LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
    ASSERT_TRUE(Doc()->IsPartyRefused());
    auto* card = FollowLink<CClientView>(*header, EntetePieceView::kLienTiers);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->GetParentFrame(), document);
    EXPECT_TRUE(card->GetWidget()->isAncestorOf(QApplication::focusWidget()));
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_EQ(m_app->GetMainFrame()->MDIGetActive(), document);
    EXPECT_EQ(QApplication::focusWidget(),
              header->GetDlgItem(EntetePieceView::kCodeTiers)->GetWidget());
}

TEST_F(HeaderLinksTest, TheFootersLinksOpenTheirCardsOnALockedDocumentToo) {
    OpenNewDocument(23, "C0001");
    auto* tabbed = Tab<CFactureTabbedView>();
    ASSERT_NE(tabbed, nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabPied));
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    Doc()->SetModifiable(false, 0);
    QApplication::processEvents();
    const auto tip = [&](UINT link) {
        return footer->GetDlgItem(int(link))->GetWidget()->toolTip().toStdString();
    };
    EXPECT_EQ(tip(PiedPieceView::kNomTiers), "Consulter la fiche client");
    EXPECT_EQ(tip(PiedPieceView::kLienPort), "Acc\xC3\xA8s \xC3\xA0 la fiche frais de port");
    EXPECT_EQ(tip(PiedPieceView::kLienReglement),
              "Acc\xC3\xA8s \xC3\xA0 la fiche mode de r\xC3\xA8glement");
    EXPECT_EQ(tip(PiedPieceView::kLienDEEE), "D\xC3\xA9tail de la TVA DEEE");
    for (UINT link :
         {PiedPieceView::kNomTiers, PiedPieceView::kLienPort, PiedPieceView::kLienReglement})
        EXPECT_TRUE(footer->GetDlgItem(int(link))->IsWindowEnabled()) << link;
    EXPECT_FALSE(footer->GetDlgItem(PiedPieceView::kPort)->IsWindowEnabled());

    CClientView* party = FollowLink<CClientView>(*footer, PiedPieceView::kNomTiers);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(std::string(tx::rec::Client(party->GetRecordBuffer()).sCliCode()), "C0001");
    party->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_NE(FollowLink<CFraisPortView>(*footer, PiedPieceView::kLienPort), nullptr);
    EXPECT_NE(FollowLink<CModeReglView>(*footer, PiedPieceView::kLienReglement), nullptr);
}

// "Pays :" opens the card of the billing address's country, on a sales and on a purchase
// document, and tells what it opens.
TEST_F(HeaderLinksTest, TheCountryLinkOpensTheBillingCountrysCard) {
    AddCountry(DossierCountry(), "FRANCE");
    for (const auto& [kind, party] : {std::pair(23, "C0001"), std::pair(10, "F0001")}) {
        SCOPED_TRACE(kind);
        OpenNewDocument(kind, party);
        auto* header = dynamic_cast<EntetePieceView*>(Doc()->FindTab(tx::entry::kTabEntete));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(
            header->GetDlgItem(EntetePieceView::kLienPays)->GetWidget()->toolTip().toStdString(),
            "Acc\xC3\xA8s \xC3\xA0 la fiche Pays");
        const int16_t country = Doc()->Copie().Rec().TiersAdresse1CodePa();
        ASSERT_NE(country, 0);
        CPaysView* card = FollowLink<CPaysView>(*header, EntetePieceView::kLienPays);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(tx::rec::Pays(card->GetRecordBuffer()).NumPays(), country);
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        Doc()->SetModifiedFlag(FALSE);
        CloseWindow();
    }
}

} // namespace
