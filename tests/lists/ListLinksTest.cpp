// The links a list opens for a party: the scheme is fixed and the record's text cannot add
// headers, recipients, parameters or another scheme; the e-mail command opens the main
// contact's address (a contact list the contact's own) through the desktop's opener as one
// argument, the bare scheme when there is no address.
#include "lists/program/ListLinks.h"
#include "lists/program/ProgramList.h"
#include "platform/os/ShellOpen.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

TEST(ListLinks, SchemeIsFixedAndRecordTextEncoded) {
    const struct {
        const char* address;
        const char* mail;
        const char* web;
    } cases[] = {
        {"jean.dupont@exemple.fr", "mailto:jean.dupont@exemple.fr",
         "http://jean.dupont@exemple.fr"},
        {"  a@b.fr  ", "mailto:a@b.fr", "http://a@b.fr"},
        {"a@b.fr?cc=x@y.fr&body=z", "mailto:a@b.fr%3Fcc%3Dx@y.fr%26body%3Dz",
         "http://a@b.fr?cc=x@y.fr&body=z"},
        {"a@b.fr\r\nBcc: x@y.fr", "mailto:a@b.fr%0D%0ABcc%3A%20x@y.fr",
         "http://a@b.fr%0D%0ABcc:%20x@y.fr"},
        {"www.boulangerie-dupr\xE9.fr/plan d'acc\xE8s",
         "mailto:www.boulangerie-dupr%C3%A9.fr%2Fplan%20d%27acc%C3%A8s",
         "http://www.boulangerie-dupr%C3%A9.fr/plan%20d'acc%C3%A8s"},
        {"HTTPS://site.fr/a%20b", "mailto:HTTPS%3A%2F%2Fsite.fr%2Fa%2520b",
         "https://site.fr/a%20b"},
        {"file:///etc/passwd", "mailto:file%3A%2F%2F%2Fetc%2Fpasswd", "http://file:///etc/passwd"},
        {"\"; rm -rf ~; \"", "mailto:%22%3B%20rm%20-rf%20%7E%3B%20%22",
         "http://%22;%20rm%20-rf%20~;%20%22"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailToLink(c.address), c.mail) << c.address;
        EXPECT_EQ(WebSiteLink(c.address), c.web) << c.address;
    }
}

class ListMailTest : public ListsTest {
protected:
    // A contact of the customer `n` with these addresses (empty: none).
    static void AddContact(int n, const char* name, const char* mail, const char* web,
                           bool principal = false) {
        CContacts contacts;
        contacts.InitBuffer();
        auto r = contacts.Rec();
        r.SetTypeTiers(tx::parties::kClient);
        r.SetCodeTiers(Code(n));
        r.SetNom(name);
        r.SetEmail(mail);
        r.SetSiteWeb(web);
        r.SetbPrincipal1(principal ? 1 : 0);
        ASSERT_GE(contacts.Insert(), 0);
    }
    // What the desktop's opener receives (its argument, then the argument count) when `view`
    // runs `command` on row `row`.
    std::string Opened(CBrowseViewTarlen* view, long row, UINT command) {
        const std::string script = folder + "/opener.sh", out = folder + "/opened.txt";
        std::filesystem::remove(out);
        {
            std::ofstream file(script);
            file << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > " << out << ".part && mv " << out
                 << ".part " << out << "\n";
        }
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* previous = tx::os::SetOpenerProgram(script.c_str());
        CWnd top;
        EXPECT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0));
        EXPECT_TRUE(view->Create(&top, nullptr));
        view->OnInitialUpdate();
        view->Grid().GotoRow(row);
        view->SendMessage(WM_COMMAND, command);
        std::string opened;
        for (int i = 0; i < 100 && opened.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(out);
            std::getline(in, opened);
        }
        tx::os::SetOpenerProgram(previous);
        view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        return opened;
    }
};

TEST_F(ListMailTest, MailCommandOpensTheMainContactsAddress) {
    {
        CClient clients;
        AddClients(clients, 3);
    }
    AddContact(1, "Autre", "autre@exemple.fr", "");
    AddContact(1, "Principal", "principal@exemple.fr?cc=x@y.fr", "", true);
    EXPECT_EQ(Opened(new CBrowseViewTarlen(1190), 1, ID_LIST_MAIL),
              "mailto:principal@exemple.fr%3Fcc%3Dx@y.fr|1");
}

// A main contact without the address asked for, or no contact at all, opens the bare scheme.
TEST_F(ListMailTest, APartyWithoutTheAddressOpensTheBareScheme) {
    {
        CClient clients;
        AddClients(clients, 3);
    }
    AddContact(1, "Sans site", "sans.site@exemple.fr", "");
    const struct {
        long row;
        UINT command;
        const char* opened;
    } cases[] = {
        {1, ID_LIST_WEBSITE, "http://|1"},
        {2, ID_LIST_MAIL, "mailto:|1"},
        {2, ID_LIST_WEBSITE, "http://|1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Opened(new CBrowseViewTarlen(1190), c.row, c.command), c.opened)
            << c.row << " " << c.command;
}

TEST_F(ListMailTest, AContactListOpensTheSelectedContactsOwnAddresses) {
    AddContact(1, "Durand", "durand@exemple.fr", "www.durand.fr");
    EXPECT_EQ(Opened(CBrowseViewTarlen::PartyList(14979, 0), 0, ID_LIST_MAIL),
              "mailto:durand@exemple.fr|1");
    EXPECT_EQ(Opened(CBrowseViewTarlen::PartyList(14979, 0), 0, ID_LIST_WEBSITE),
              "http://www.durand.fr|1");
}

} // namespace
