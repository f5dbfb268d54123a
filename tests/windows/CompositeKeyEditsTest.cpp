// The composite-key lookup edits on a real dossier: a typed text is sought after the host's
// parts of the key (owner, address level, country), exact codes and unique prefixes are taken,
// shared prefixes and unknown codes ask for the list, and the postcode and department edits
// keep a text as typed after their first focus.
#include "windows/controls/CompositeKeyEdits.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Villes.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/FramedTablesFixture.h"
#include "windows/CardView.h"

#include <QApplication>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A host that records the list requests of its lookup edits.
class ListHost : public CWnd {
public:
    int requests = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgOpenList)
            ++requests;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What leaving the edit after typing a text did.
struct Leave {
    const char* typed;
    const char* bound;  // the bound field afterwards
    bool listAsked;     // the host was asked for the list
    const char* listOn; // the record the list opens on ("" for none), when asked
};

class CompositeKeyEditsTest : public FramedTablesFixture {
protected:
    void SetUp() override {
        FramedTablesFixture::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_CHILD, CRect(0, 0, 300, 60), main, 1));
    }
    void TearDown() override {
        host.DestroyWindow();
        FramedTablesFixture::TearDown();
    }
    template <class View> void Put(std::function<void(View&)> fill) {
        EDataTable table{int(View::kTable)};
        table.InitBuffer();
        View view(table.GetBuffer());
        fill(view);
        ASSERT_GE(table.Insert(), 0);
    }
    void Make(GEditCombo& edit, EDataTable& table, int key, int second) {
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 90));
        ASSERT_TRUE(edit.Bind(kTypeZString, field, sizeof field - 1));
        edit.AttachTable(&table, key, second);
    }
    // Types each case's text into a fresh edit state, leaves, and checks what happened;
    // `text` names the record the list opens on.
    void Check(GEditCombo& edit, const Leave& c, const std::function<std::string()>& text) {
        SCOPED_TRACE(c.typed);
        edit.m_listOffered = false;
        const int before = host.requests;
        edit.SetWindowText(c.typed);
        edit.CheckOnLeave(nullptr);
        EXPECT_STREQ(field, c.bound);
        EXPECT_EQ(host.requests > before, c.listAsked);
        if (c.listAsked && host.requests > before) {
            EXPECT_EQ(edit.m_listPosition < 0 || edit.GetTable()->RePos(edit.m_listPosition) < 0
                          ? std::string()
                          : text(),
                      c.listOn);
        }
    }
    // Empties the bound field and shows it.
    void Reset(GEditCombo& edit) {
        std::memset(field, 0, sizeof field);
        edit.ValueInString();
    }

    ListHost host;
    char field[40] = {};
};

TEST_F(CompositeKeyEditsTest, AddressesAreSoughtWithinTheOwnerAndLevel) {
    using A = tx::rec::Adresses;
    const struct {
        const char* owner;
        uint8_t level;
        const char* code;
    } rows[] = {{"C001", 1, "BUREAU"}, {"C001", 1, "BUREAU2"},  {"C001", 1, "DEPOT"},
                {"C001", 0, "SIEGE"},  {"C002", 1, "ENTREPOT"}, {"C002", 1, "ATELIER"}};
    uint8_t number = 0; // numbered per owner (a unique key)
    for (const auto& r : rows)
        Put<A>([&](A& a) {
            a.SetTypeTiers(1);
            a.SetCodeTiers(r.owner);
            a.SetTypeAdresse(r.level);
            a.SetAdresse(r.code);
            a.SetNumAdresse(++number);
        });
    EDataTable table{int(A::kTable)};
    EEditComboAdresse edit;
    edit.m_ownerKind = 1;
    edit.m_ownerCode = "C001";
    edit.m_addressLevel = 1;
    Make(edit, table, 0, 0);
    EXPECT_TRUE(edit.m_noInitialSearchText);
    auto code = [&] { return std::string(A(table.GetBuffer()).Adresse()); };

    const Leave cases[] = {
        {"DEPOT", "DEPOT", false, ""},  // the whole code
        {"DEP", "DEPOT", false, ""},    // a unique prefix
        {"BUREAU", "", true, "BUREAU"}, // shared by two codes of the owner
        {"ATELIER", "", true, ""},      // another owner's address
        {"SIEGE", "", true, ""},        // the owner's, at another level
        {"", "", false, ""},
    };
    for (const Leave& c : cases) {
        Reset(edit);
        Check(edit, c, code);
    }

    // The bound code is found within the owner and level; unknown codes are shown as they are.
    std::strcpy(field, "DEPOT");
    edit.ValueInString();
    ASSERT_GE(edit.GetFoundPosition(), 0);
    EXPECT_EQ(edit.GetWindowText(), "DEPOT");
    std::strcpy(field, "ENTREPOT");
    edit.ValueInString();
    EXPECT_EQ(edit.GetFoundPosition(), -1);
    EXPECT_EQ(edit.GetWindowText(), "ENTREPOT");
}

TEST_F(CompositeKeyEditsTest, ContactsAreSoughtAfterTheOwnerOnTheHostsKey) {
    using C = tx::rec::Contacts;
    const struct {
        const char* owner;
        const char* name;
    } rows[] = {{"C001", "Anne Martin"},
                {"C001", "Bernard Petit"},
                {"C001", "Bernard Roux"},
                {"C002", "Anne Zed"}};
    for (const auto& r : rows)
        Put<C>([&](C& c) {
            c.SetTypeTiers(1);
            c.SetCodeTiers(r.owner);
            c.SetInterlocuteur(r.name);
        });
    EDataTable table{int(C::kTable)};
    EEditComboContact edit;
    edit.SetOwner(1, "C001");
    EXPECT_EQ(edit.m_plainList, 1);
    Make(edit, table, 6, 6);
    auto name = [&] { return std::string(C(table.GetBuffer()).Interlocuteur()); };

    const Leave cases[] = {
        {"Anne Martin", "Anne Martin", false, ""},
        {"Anne", "Anne Martin", false, ""},     // the next one no longer matches
        {"Bernard", "", true, "Bernard Petit"}, // two of the owner's contacts
        {"Zed", "", true, ""},                  // nothing after it for this owner
    };
    for (const Leave& c : cases) {
        Reset(edit);
        Check(edit, c, name);
    }

    // Under rubric 14993 a unique prefix followed by another contact is not taken.
    edit.SetDefaultRubric(14993);
    Reset(edit);
    Check(edit, {"Anne", "", false, ""}, name);

    // A key whose layout the edit does not know finds nothing.
    EEditComboContact other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD, CRect(0, 20, 80, 40), &host, 91));
    other.AttachTable(&table, 0, 0);
    other.SetWindowText("Anne");
    EXPECT_EQ(other.SearchText(), -1);
}

TEST_F(CompositeKeyEditsTest, PostcodesAreWholeCodesOfTheCountryAndFreeAfterTheFirstFocus) {
    using V = tx::rec::Villes;
    constexpr int16_t kFrance = 1, kSwitzerland = 2;
    const struct {
        int16_t country;
        const char* code;
        const char* town;
    } rows[] = {{kFrance, "75001", "Paris"},
                {kFrance, "13001", "Marseille A"},
                {kFrance, "13001", "Marseille B"},
                {kFrance, "2A004", "Ajaccio"},
                {kSwitzerland, "1000", "Lausanne"}};
    for (const auto& r : rows)
        Put<V>([&](V& v) {
            v.SetPaysVille(r.country);
            v.SetCodePostal(r.code);
            v.SetVille(r.town);
        });
    EDataTable table{int(V::kTable)};
    const int16_t country = kFrance;
    EEditComboCP edit;
    edit.m_country = &country;
    Make(edit, table, 0, -1);
    auto town = [&] { return std::string(V(table.GetBuffer()).Ville()); };

    edit.SendMessage(WM_SETFOCUS); // the first focus
    EXPECT_EQ(edit.m_focusCounter, 0);
    const Leave first[] = {
        {"75001", "75001", false, ""},
        {"2A004", "2A004", false, ""},
        {"13001", "", true, "Marseille A"}, // two towns share it
        {"750", "", true, ""},              // not a whole code
        {"1000", "", true, ""},             // another country's
    };
    for (const Leave& c : first) {
        Reset(edit);
        Check(edit, c, town);
    }

    edit.SendMessage(WM_SETFOCUS);
    EXPECT_FALSE(edit.m_listOffered) << "a focus gain forgets the offered list";
    const Leave later[] = {
        {"1000", "1000", false, ""}, // kept as typed
        {"75001", "75001", false, ""},
    };
    for (const Leave& c : later) {
        Reset(edit);
        Check(edit, c, town);
    }
}

TEST_F(CompositeKeyEditsTest, DepartmentsAreCheckedDuringTheFirstFocusOnly) {
    using D = tx::rec::Depart;
    constexpr int16_t kFrance = 1, kSwitzerland = 2;
    const struct {
        int16_t country;
        const char* code;
    } rows[] = {{kFrance, "01"}, {kFrance, "95"}, {kSwitzerland, "VD"}};
    for (const auto& r : rows)
        Put<D>([&](D& d) {
            d.SetCodePays(r.country);
            d.SetCodeDepart(r.code);
        });
    EDataTable table{int(D::kTable)};
    const int16_t country = kFrance;
    EEditDepart edit;
    edit.m_country = &country;
    Make(edit, table, 0, -1);
    auto code = [&] { return std::string(D(table.GetBuffer()).CodeDepart()); };

    edit.SendMessage(WM_SETFOCUS);
    const Leave first[] = {
        {"95", "95", false, ""},
        {"vd", "", true, ""}, // another country's
        {"9", "", true, ""},  // not a whole code
    };
    for (const Leave& c : first) {
        Reset(edit);
        Check(edit, c, code);
    }
    edit.SendMessage(WM_SETFOCUS);
    Reset(edit);
    Check(edit, {"VD", "VD", false, ""}, code);
}

} // namespace
