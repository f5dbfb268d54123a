// The cards of the reference tables in the program started on the demonstration dossier, each
// opened from its list as the menu opens it: the code-and-label cards, the postal-code,
// department and country cards and the contact card; what they save, what they refuse with the
// program's messages, and a location an item carries that its list refuses to delete.
#include "cards/reference/CContactView.h"
#include "cards/reference/CodeLabelCards.h"
#include "cards/reference/GeoCards.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "tables/reference/CPays.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingOpener.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/controls/CountryCombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using tx::ui::ModalScript;

enum : UINT { kCode = 25262, kLabel = 25264, kCountry = 26864 };

class ReferenceTableCardsTest : public tx::test::ProgramListsTest {
protected:
    static bool IsReadOnly(CWnd* edit) {
        auto* line = edit ? qobject_cast<QLineEdit*>(edit->GetWidget()) : nullptr;
        return line && line->isReadOnly();
    }
    // Whether the card enables `command`.
    static bool Enabled(CFichiersView& card, UINT command) {
        struct EnableProbe : CCmdUI {
            bool enabled = true;
            void Enable(BOOL on) override { enabled = on != FALSE; }
        } probe;
        probe.m_nID = command;
        probe.DoUpdate(&card, FALSE);
        return probe.enabled;
    }
    static bool CanDelete(CFichiersView& card) { return Enabled(card, ID_CARD_DELETE); }
    // The card the list's New command opens (the list passing on what it shows).
    template <class Card> Card* NewFromList(unsigned list) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        m_list->SendMessage(WM_COMMAND, ID_GRID_NEW);
        QApplication::processEvents();
        return dynamic_cast<Card*>(CardBeside(*m_list));
    }
    static void Close(CFichiersView& card) {
        card.GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    static QComboBox* Combo(CFichiersView& card, UINT id) {
        CWnd* control = card.GetDlgItem(int(id));
        return control ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
    }
    static void Choose(QComboBox& combo, int data) {
        const int index = combo.findData(data);
        ASSERT_GE(index, 0) << data;
        combo.setCurrentIndex(index);
        emit combo.activated(index);
        QApplication::processEvents();
    }
    // A country stored under `name`, its number.
    static int16_t AddCountry(const char* name, const char* code, bool member) {
        CPays countries;
        countries.InitBuffer();
        countries.Rec().SetNomPays(name);
        countries.Rec().SetCodeIso(code);
        countries.Rec().SetDrapeau(member ? 1 : 0);
        EXPECT_GE(countries.Insert(), 0);
        return countries.Rec().NumPays();
    }
};

// Each code-and-label card from its list: a new record takes its code and label and is saved;
// shown again the code is read-only (greyed for the activity codes) and the label editable;
// Delete is never offered; a record without code is refused with its message.
TEST_F(ReferenceTableCardsTest, EachCodeAndLabelCardSavesANewRecordAndLocksItsCode) {
    struct Case {
        unsigned list;
        uint32_t table;
        const char* code;
        const char* storedKey; // key 0 as stored
        int keyLength;
        bool greyed;
    };
    const int32_t transport = 7;
    const int16_t nature = 42;
    char transportKey[4], natureKey[2];
    std::memcpy(transportKey, &transport, sizeof transportKey);
    std::memcpy(natureKey, &nature, sizeof natureKey);
    const Case cases[] = {
        {20028, tx::rec::Localisation::kTable, "R12", "R12\0\0\0\0", 7, false},
        {20042, tx::rec::Unite::kTable, "KG2", "KG2\0\0", 5, false},
        {20076, tx::rec::ModeTransport::kTable, "7", transportKey, 4, false},
        {20077, tx::rec::NatTrans::kTable, "42", natureKey, 2, false},
        {20130, tx::rec::NAF::kTable, "47A1", "47A1\0\0", 6, true},
        {20208, tx::rec::CNC8::kTable, "8471300", "8471300\0\0\0", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        auto* card = NewCard<tx::reference::CodeLabelCard>(c.list, c.table);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(IsReadOnly(card->GetDlgItem(kCode)));
        EXPECT_FALSE(CanDelete(*card));
        Type(card->GetDlgItem(kLabel), "Libelle d'essai");
        EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");
        EXPECT_TRUE(card->IsModified());
        Type(card->GetDlgItem(kCode), c.code);
        EXPECT_EQ(Save(*card), "");
        EXPECT_FALSE(card->IsModified());
        GDataTable records{int(c.table)};
        ASSERT_GE(records.GetEqual(0, c.storedKey, c.keyLength), 0);
        EXPECT_EQ(card->GetPosition(), records.GetCurrent());
        EXPECT_TRUE(IsReadOnly(card->GetDlgItem(kCode)));
        EXPECT_EQ(card->GetDlgItem(kCode)->IsWindowEnabled(), !c.greyed);
        EXPECT_FALSE(IsReadOnly(card->GetDlgItem(kLabel)));
        EXPECT_FALSE(CanDelete(*card));

        card->SendMessage(WM_COMMAND, ID_CARD_NEW);
        QApplication::processEvents();
        EXPECT_EQ(card->GetPosition(), -1);
        EXPECT_TRUE(tx::reference::IsCodeEmpty(card->GetRecordBuffer(), uint32_t(c.keyLength)));
        EXPECT_FALSE(IsReadOnly(card->GetDlgItem(kCode)));
        EXPECT_TRUE(card->GetDlgItem(kCode)->IsWindowEnabled());
        Close(*card);
    }
}

// A transport mode whose code exists is named by its label; the list's Duplicate opens a card
// on the copy, already modified, with the label kept and the code emptied.
TEST_F(ReferenceTableCardsTest, DuplicatesKeepTheLabelAndANewCodeIsRequired) {
    auto* first = NewCard<CModeTransportView>(20076, tx::rec::ModeTransport::kTable);
    ASSERT_NE(first, nullptr);
    Type(first->GetDlgItem(kCode), "3");
    Type(first->GetDlgItem(kLabel), "Route");
    ASSERT_EQ(Save(*first), "");
    Close(*first);
    auto* second = NewCard<CModeTransportView>(20076, tx::rec::ModeTransport::kTable);
    ASSERT_NE(second, nullptr);
    Type(second->GetDlgItem(kCode), "3");
    Type(second->GetDlgItem(kLabel), "Rail");
    EXPECT_EQ(Save(*second, {{IDOK, "'Rail' existe d\xE9j\xE0"}}), "");
    second->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    Close(*second);

    m_list = OpenList(20076);
    ASSERT_NE(m_list, nullptr);
    int32_t transport = 3;
    m_list->Grid().GotoRow(
        RowOf(*m_list, PositionOf(tx::rec::ModeTransport::kTable,
                                  reinterpret_cast<const char*>(&transport), sizeof transport)));
    m_list->SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
    QApplication::processEvents();
    auto* copy = dynamic_cast<CModeTransportView*>(CardBeside(*m_list));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPosition(), -1);
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(Text(copy->GetDlgItem(kLabel)), "Route");
    EXPECT_EQ(tx::rec::ModeTransport(copy->GetRecordBuffer()).Code(), 0);
    EXPECT_EQ(Save(*copy, {{IDOK, "Vous devez saisir un code"}}), "");
}

// Without the right of locations the card shows a location but the first key typed is refused.
TEST_F(ReferenceTableCardsTest, AUserWithoutTheLocationsRightCannotModifyOne) {
    {
        GDataTable locations{int(tx::rec::Localisation::kTable)};
        locations.InitBuffer();
        tx::rec::Localisation(locations.GetBuffer()).SetCodeLocalisation("A1");
        ASSERT_GE(locations.GDataTable::Insert(), 0);
    }
    LoggedUser alice("ALICE");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("ALICE", "86"));
    auto* card = StoredCard<CLocalisationView>(20028, tx::rec::Localisation::kTable, "A1", 7);
    ASSERT_NE(card, nullptr);
    ModalScript told;
    told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
    Type(card->GetDlgItem(kLabel), "Allee 1");
    EXPECT_EQ(told.Verify(), "");
    EXPECT_FALSE(card->IsModified());
}

// A location an item carries stays when its list deletes it, the item named; a free one goes.
TEST_F(ReferenceTableCardsTest, ALocationAnItemCarriesIsNotDeleted) {
    {
        GDataTable locations{int(tx::rec::Localisation::kTable)};
        for (const char* code : {"A1", "B2"}) {
            locations.InitBuffer();
            tx::rec::Localisation(locations.GetBuffer()).SetCodeLocalisation(code);
            ASSERT_GE(locations.GDataTable::Insert(), 0);
        }
        GDataTable items{int(tx::rec::Article::kTable)};
        items.InitBuffer();
        tx::rec::Article item(items.GetBuffer());
        item.SetCode("RAYON1");
        item.SetTexteFam3("A1");
        ASSERT_GE(items.GDataTable::Insert(), 0);
    }
    CBrowseViewTarlen* list = OpenList(20028);
    ASSERT_NE(list, nullptr);
    for (const char* code : {"A1", "B2"}) {
        list->Grid().GotoRow(RowOf(*list, PositionOf(tx::rec::Localisation::kTable, code, 7)));
        ModalScript script;
        script.ExpectMessageBox(IDYES, code);
        if (std::string(code) == "A1")
            script.ExpectMessageBox(IDOK, "Le code Localisation ou Rayon A1 est attach\xE9 "
                                          "\xE0 l'article RAYON1");
        list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "") << code;
    }
    EXPECT_GE(PositionOf(tx::rec::Localisation::kTable, "A1", 7), 0);
    EXPECT_LT(PositionOf(tx::rec::Localisation::kTable, "B2", 7), 0);
}

// A postal code created from its list takes the country chosen there; the country drop-down
// stores the chosen country's number; a copy keeps its town and country with an empty code.
TEST_F(ReferenceTableCardsTest, APostalCodeTakesTheListsCountryAndTheOneChosen) {
    const int16_t belgium = AddCountry("BELGIQUE", "BE", true);
    const int16_t swiss = AddCountry("SUISSE", "CH", false);
    m_list = OpenList(5585);
    ASSERT_NE(m_list, nullptr);
    auto* another = qobject_cast<QComboBox*>(m_list->AnotherCombo().GetWidget());
    ASSERT_NE(another, nullptr);
    Choose(*another, belgium);
    m_list->SendMessage(WM_COMMAND, ID_GRID_NEW);
    QApplication::processEvents();
    auto* card = dynamic_cast<CCPView*>(CardBeside(*m_list));
    ASSERT_NE(card, nullptr);
    QComboBox* combo = Combo(*card, kCountry);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentData().toInt(), belgium);
    Type(card->GetDlgItem(26870), "1000");
    Type(card->GetDlgItem(26872), "Bruxelles");
    Choose(*combo, swiss);
    EXPECT_EQ(Save(*card), "");
    GDataTable towns{int(tx::rec::Villes::kTable)};
    char key[12] = {};
    std::memcpy(key, &swiss, 2);
    std::strcpy(key + 2, "1000");
    ASSERT_GE(towns.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(std::string(tx::rec::Villes(towns.GetBuffer()).Ville()), "Bruxelles");
}

// A department without code is refused; its country is the one chosen. A country's code
// drop-down offers the member countries' codes, takes two characters at most, and its code and
// membership are saved; an empty code is allowed.
TEST_F(ReferenceTableCardsTest, DepartmentsNeedACodeAndCountriesKeepTheirCodeAndMembership) {
    const int16_t belgium = AddCountry("BELGIQUE", "BE", true);
    auto* department = NewCard<CDepartView>(5586, tx::rec::Depart::kTable);
    ASSERT_NE(department, nullptr);
    Type(department->GetDlgItem(26878), "Brabant");
    Choose(*Combo(*department, kCountry), belgium);
    EXPECT_EQ(Save(*department, {{IDOK, "Vous devez saisir un code"}}), "");
    Type(department->GetDlgItem(26877), "BW");
    EXPECT_EQ(Save(*department), "");
    GDataTable departments{int(tx::rec::Depart::kTable)};
    char key[6] = {};
    std::memcpy(key, &belgium, 2);
    std::strcpy(key + 2, "BW");
    ASSERT_GE(departments.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(std::string(tx::rec::Depart(departments.GetBuffer()).LibelleDepart()), "Brabant");
    Close(*department);

    auto* country = NewCard<CPaysView>(5587, tx::rec::Pays::kTable);
    ASSERT_NE(country, nullptr);
    CNIIComboPays* codes = country->GetCodeCombo();
    ASSERT_NE(codes, nullptr);
    auto* combo = qobject_cast<QComboBox*>(codes->GetWidget());
    ASSERT_NE(combo, nullptr);
    bool offersBelgium = false;
    for (int i = 0; i < codes->GetCount(); ++i)
        offersBelgium |= codes->GetColumnText(i, 0) == "BE";
    EXPECT_TRUE(offersBelgium);
    Type(country->GetDlgItem(26874), "LUXEMBOURG");
    Type(codes, "LUX");
    EXPECT_EQ(tx::ui::ToCp1252(combo->currentText()), "LU");
    Click(country->GetDlgItem(26984));
    EXPECT_EQ(Save(*country), "");
    CPays countries;
    ASSERT_GE(countries.GetEqual(1, "LUXEMBOURG", 10), 0);
    EXPECT_EQ(std::string(countries.Rec().CodeIso()), "LU");
    EXPECT_EQ(countries.Rec().Drapeau(), 1);

    Type(country->GetDlgItem(26874), "LUXEMBURG");
    combo->lineEdit()->clear();
    EXPECT_EQ(Save(*country), "");
    ASSERT_GE(countries.GetEqual(1, "LUXEMBURG", 9), 0);
    EXPECT_EQ(std::string(countries.Rec().CodeIso()), "");
}

// A customer's contact from the customers' contacts: an owner that is no customer is refused,
// a customer's is saved as such; without owner the contact belongs to nobody.
TEST_F(ReferenceTableCardsTest, AContactsOwnerIsCheckedAgainstItsKindAndMayBeNobody) {
    auto* card = NewFromList<CContactView>(6428);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetKind(), CContactView::kCustomerContact);
    EXPECT_EQ(Text(card->GetDlgItem(26678)), "Client :");
    EXPECT_TRUE(card->GetDlgItem(26372)->IsWindowVisible());
    EXPECT_FALSE(CanDelete(*card));
    Type(card->GetDlgItem(26825), "Durand");
    Type(card->GetDlgItem(26562), "Lucie");
    // A code the lookup does not know (a customer gone since, say).
    tx::rec::Contacts(card->GetRecordBuffer()).SetCodeTiers("ZZ999");
    EXPECT_EQ(Save(*card, {{IDOK, "rifiez le code client"}}), "");
    EXPECT_TRUE(card->IsModified());
    Type(card->GetDlgItem(26712), "C0001");
    EXPECT_EQ(Save(*card), "");
    EXPECT_FALSE(card->IsModified());
    EXPECT_TRUE(IsReadOnly(card->GetDlgItem(26712)));
    GDataTable contacts{int(tx::rec::Contacts::kTable)};
    ASSERT_GE(contacts.RePos(int32_t(card->GetPosition())), 0);
    EXPECT_EQ(tx::rec::Contacts(contacts.GetBuffer()).TypeTiers(), 0);
    EXPECT_EQ(std::string(tx::rec::Contacts(contacts.GetBuffer()).CodeTiers()), "C0001");

    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    QApplication::processEvents();
    Type(card->GetDlgItem(26825), "Sans Tiers");
    EXPECT_EQ(Save(*card), "");
    ASSERT_GE(contacts.RePos(int32_t(card->GetPosition())), 0);
    EXPECT_EQ(tx::rec::Contacts(contacts.GetBuffer()).TypeTiers(), CContactView::kNoOwner);
    EXPECT_FALSE(card->GetDlgItem(26712)->IsWindowVisible());
}

// From the suppliers' contacts the owner is a supplier and there is no web password; the
// number, e-mail and web commands wait for their field, dial the number asked and write to
// the address through the desktop's opener.
TEST_F(ReferenceTableCardsTest, ASuppliersContactDialsAndWritesToItsOwnNumbersAndAddress) {
    auto* card = NewFromList<CContactView>(20186);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetKind(), CContactView::kSupplierContact);
    EXPECT_EQ(Text(card->GetDlgItem(26678)), "Fournisseur  :");
    EXPECT_FALSE(card->GetDlgItem(26372)->IsWindowVisible());
    Type(card->GetDlgItem(26825), "Morel");
    tx::rec::Contacts(card->GetRecordBuffer()).SetCodeTiers("ZZ999");
    EXPECT_EQ(Save(*card, {{IDOK, "rifiez le code fournisseur"}}), "");
    EXPECT_TRUE(card->IsModified());

    for (UINT command :
         {ID_CONTACT_PHONE, ID_CONTACT_FAX, ID_CONTACT_MOBILE, ID_CONTACT_MAIL, ID_CONTACT_WEBSITE})
        EXPECT_FALSE(Enabled(*card, command)) << command;
    Type(card->GetDlgItem(25134), "0102030405");
    Type(card->GetDlgItem(25216), "0102030499");
    Type(card->GetDlgItem(4604), "morel@exemple.fr");
    EXPECT_TRUE(Enabled(*card, ID_CONTACT_PHONE));
    EXPECT_TRUE(Enabled(*card, ID_CONTACT_FAX));
    EXPECT_FALSE(Enabled(*card, ID_CONTACT_MOBILE));
    EXPECT_TRUE(Enabled(*card, ID_CONTACT_MAIL));
    EXPECT_FALSE(Enabled(*card, ID_CONTACT_WEBSITE));

    std::vector<std::string> dialled;
    tx::windows::SetPhoneMenuHandler([&dialled](const tx::windows::PhoneMenuRequest& request) {
        dialled.emplace_back(request.number.c_str());
    });
    card->SendMessage(WM_COMMAND, ID_CONTACT_PHONE);
    card->SendMessage(WM_COMMAND, ID_CONTACT_FAX);
    tx::windows::SetPhoneMenuHandler({});
    EXPECT_EQ(dialled, (std::vector<std::string>{"0102030405", "0102030499"}));

    {
        tx::test::RecordingOpener opener(m_folder);
        card->SendMessage(WM_COMMAND, ID_CONTACT_MAIL);
        EXPECT_EQ(opener.Opened(1), std::vector<std::string>{"mailto:morel@exemple.fr"});
    }
}

} // namespace
