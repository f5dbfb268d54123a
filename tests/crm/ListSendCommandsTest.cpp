// A selected record sent out of its list, through the program's start. "Géolocalisation" of the
// customers' and suppliers' lists: offered for one selected record while the cartography
// program is installed (its folder in the machine's settings, its file named in "Carto.ini"
// beside the program), it asks that program to locate the billing address of a customer, the
// ordering address of a supplier, on its map. The contacts' list dials the one selected contact's
// telephone, fax or mobile through the phone menu. "Envoyer un sms" belongs to none of these lists.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "shell/app/InstallMaps.h"
#include "shell/app/PhoneMenu.h"
#include "shell/app/PhoneService.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tests/support/CartographyInstall.h"
#include "tests/support/FakeCartographyWindow.h"
#include "tests/support/ListSelection.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr unsigned kSendCustomersList = 5579, kSendSuppliersList = 5595, kSendContactsList = 6428;
constexpr unsigned kGeolocation = 20303, kSms = 20776, kDialPhone = 20187, kDialFax = 20188,
                   kDialMobile = 20189;
constexpr int16_t kSendCountry = 901;

class ListSendCommandsTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallMaps(*m_app);
        m_opener = std::make_unique<tx::test::RecordingOpener>(m_folder);
    }
    void TearDown() override {
        // The program goes before its window, so that no request waits for the window.
        m_cartography.reset();
        m_window.reset();
        CTarlenApp::SetPhoneService(nullptr);
        m_opener.reset();
        ProgramListsTest::TearDown();
    }
    bool Enabled(UINT command) { return tx::test::ListOffers(*m_list, command); }
    // The list `list` with the record `code` of `table` selected, alone.
    void SelectIn(unsigned list, uint32_t table, const char* code) {
        m_list = OpenList(list);
        ASSERT_NE(m_list, nullptr);
        const long row = RowOf(*m_list, PositionOf(table, code));
        ASSERT_GE(row, 0) << code;
        m_list->Grid().GotoRow(row);
    }
    // The cartography program's request to locate an address in the dossier's country 901.
    static std::string GeolocOf(const char* city, const char* postalCode, const char* address) {
        return std::string(kGeoloc) + " |" + tx::test::kMapCountryName + ";" + city + ";" +
               postalCode + ";" + address + ";";
    }
    static constexpr const char* kGeoloc = "WMU_QVXKARVON_GEOLOC";
    std::unique_ptr<tx::test::RecordingOpener> m_opener;
    std::unique_ptr<tx::test::FakeCartographyWindow> m_window;
    std::unique_ptr<tx::test::CartographyInstall> m_cartography;
};

TEST_F(ListSendCommandsTest, OneCustomerOrSupplierOnTheMapOnceTheCartographyProgramIsThere) {
    tx::test::AddMapCountry(kSendCountry);
    {
        CClient customers;
        customers.InitBuffer();
        auto c = customers.Rec();
        c.SetsCliCode("GEO1");
        c.SetsCliRaisonSoc("Boulangerie du Port");
        c.SetAdresseFact("3 quai Neuf\r\nBatiment B");
        c.SetCodePostalFact("69002");
        c.SetVilleFact("Lyon");
        c.SetPaysFact(kSendCountry);
        ASSERT_GE(customers.Insert(), 0);
        c.SetsCliCode("GEO2");
        ASSERT_GE(customers.Insert(), 0);
        CFourn suppliers;
        suppliers.InitBuffer();
        auto s = suppliers.Rec();
        s.SetsFrnCode("GEOF");
        s.SetsFrnRaisonSoc("Minoterie");
        s.SetAdresseCommande("1 route du Moulin");
        s.SetCodePostalCommande("38000");
        s.SetVilleCommande("Grenoble");
        s.SetPaysCommande(kSendCountry);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    SelectIn(kSendCustomersList, tx::rec::Client::kTable, "GEO1");
    EXPECT_FALSE(Enabled(kGeolocation)) << "no cartography program";
    EXPECT_FALSE(Enabled(kSms));
    m_list->SendMessage(WM_COMMAND, kGeolocation);

    m_window = std::make_unique<tx::test::FakeCartographyWindow>(m_folder);
    m_cartography = std::make_unique<tx::test::CartographyInstall>(m_folder);
    EXPECT_TRUE(Enabled(kGeolocation));
    m_list->SendMessage(WM_COMMAND, kGeolocation);
    // Two customers selected: no single address.
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Client::kTable, "GEO2")), false);
    EXPECT_FALSE(Enabled(kGeolocation));

    SelectIn(kSendSuppliersList, tx::rec::Fourn::kTable, "GEOF");
    EXPECT_TRUE(Enabled(kGeolocation));
    EXPECT_FALSE(Enabled(kSms));
    m_list->SendMessage(WM_COMMAND, kGeolocation);
    EXPECT_EQ(m_window->Requests(2, kGeoloc),
              (std::vector<std::string>{GeolocOf("Lyon", "69002", "3 quai Neuf"),
                                        GeolocOf("Grenoble", "38000", "1 route du Moulin")}));
    EXPECT_EQ(m_window->Requests(10).size(), 10u) << "scale, profile and raise after each";
    EXPECT_TRUE(m_opener->Opened(0).empty()) << "no browser";

    // Contacts have no address of their own.
    m_list = OpenList(kSendContactsList);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(0);
    EXPECT_FALSE(Enabled(kGeolocation));
    EXPECT_FALSE(Enabled(kSms));
}

TEST_F(ListSendCommandsTest, TheOneContactSelectedIsDialledOnTheNumberAsked) {
    struct Service : tx::shell::PhoneService {
        void Call(const tx::shell::SmsRecipient& r) override { called.push_back(r.number.c_str()); }
        void SendSms(const tx::shell::SmsRecipient&) override {}
        std::vector<std::string> called;
    } service;
    CTarlenApp::SetPhoneService(&service);
    {
        CContacts contacts;
        contacts.InitBuffer();
        auto r = contacts.Rec();
        r.SetTypeTiers(0);
        r.SetCodeTiers("TEL1");
        r.SetInterlocuteur("Paul Appel");
        r.SetNom("Appel");
        r.SetTelephone("01 23 45 67 89");
        r.SetTelecopie("01 23 45 67 80");
        r.SetPortable("06 11 22 33 44");
        ASSERT_GE(contacts.Insert(), 0);
        r.SetCodeTiers("TEL2");
        ASSERT_GE(contacts.Insert(), 0);
    }
    m_list = OpenList(kSendContactsList);
    ASSERT_NE(m_list, nullptr);
    const auto rowOf = [this](const char* party) {
        CGridData& rows = *m_list->Grid().GetGridData();
        for (long row = 0; row < rows.GetRowsLoaded(); ++row)
            if (m_list->GetTable()->RePos(rows.GetPosition(row)) >= 0 &&
                tx::rec::Contacts(m_list->GetTable()->GetBuffer()).CodeTiers() == party)
                return row;
        return -1L;
    };
    ASSERT_GE(rowOf("TEL1"), 0);
    m_list->Grid().GotoRow(rowOf("TEL1"));
    {
        // The list's context menu offers them, with what else goes to a contact.
        CMenu menu;
        CMenu* popup = m_list->Method()->PrepareContextMenu(menu, m_list);
        ASSERT_NE(popup, nullptr);
        std::vector<UINT> offered;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i)
            offered.push_back(popup->GetMenuItemID(i));
        for (const UINT command : {6274u, 6275u, kDialPhone, kDialFax, kDialMobile, 20210u})
            EXPECT_NE(std::find(offered.begin(), offered.end(), command), offered.end()) << command;
    }
    tx::ui::ModalScript script;
    for (const unsigned command : {kDialPhone, kDialFax, kDialMobile}) {
        EXPECT_TRUE(Enabled(command)) << command;
        script.ExpectMenu(tx::shell::PhoneButtonAction::kCall);
        m_list->SendMessage(WM_COMMAND, command);
    }
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(service.called,
              (std::vector<std::string>{"01 23 45 67 89", "01 23 45 67 80", "06 11 22 33 44"}));
    // Two contacts: none to dial.
    m_list->Grid().GotoRow(rowOf("TEL2"), false);
    EXPECT_FALSE(Enabled(kDialPhone));
}

} // namespace
