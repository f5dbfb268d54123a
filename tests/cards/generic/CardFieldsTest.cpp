// What a dictionary-built card shows of a table, read from the program's dictionary.
#include "cards/generic/CardFields.h"
#include "cards/generic/PhoneButton.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "tests/support/TablesFixture.h"
#include "windows/PhoneMenuRequest.h"

#include <QAction>
#include <string>
#include <vector>

namespace {

using tx::cards::CardControl;
using tx::cards::CardField;

// Looks tables up by number in the current schema's dictionary and checks the field list that
// CardFieldsOf builds from each: control, label, array element and lookup target. Most tests read
// that list through Find and need no window; the phone test also creates a real edit to follow a
// click through to the installed handler.
class CardFieldsTest : public TablesFixture {
protected:
    // The result is dereferenced unchecked, so the number passed must be one the dictionary holds.
    const DRubricTable& Rubric(uint32_t table) {
        return *ESchema::Current()->GetDico()->GetTable(table);
    }
    // Returns a pointer into `fields`, valid only while that vector lives unchanged, or null when
    // no entry has both the name and the element. Elements count from 0, so the default also fits
    // a variable that is not an array.
    static const CardField* Find(const std::vector<CardField>& fields, const char* name,
                                 int element = 0) {
        for (const CardField& field : fields)
            if (field.variable->GetName() == name && field.element == element)
                return &field;
        return nullptr;
    }
};

TEST_F(CardFieldsTest, EachFieldTakesTheControlOfItsType) {
    const std::vector<CardField> fields = tx::cards::CardFieldsOf(Rubric(1190));
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(std::string(fields.front().variable->GetName().c_str()), "sCliCode");
    struct Case {
        const char* name;
        int element;
        CardControl control;
        const char* label;
    };
    // Elements count from 0 but labels from 1: element 15 reads "ModelesPieces (16)" and element 3
    // "BanqueNom (4)".
    const Case cases[] = {
        {"sCliRaisonSoc", 0, CardControl::Edit, "Raison sociale"},
        {"TauxRemise", 0, CardControl::Edit, "TauxRemise"},
        {"DateCreation", 0, CardControl::Date, "DateCreation"},
        {"CompteBloque", 0, CardControl::Check, "CompteBloque"},
        {"ModelesPieces", 15, CardControl::Edit, "ModelesPieces (16)"},
        {"BanqueNom", 3, CardControl::Edit, "BanqueNom (4)"},
    };
    for (const Case& c : cases) {
        const CardField* field = Find(fields, c.name, c.element);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->control, c.control) << c.name;
        EXPECT_EQ(std::string(field->label.c_str()), c.label);
    }
    // Element 15 was found above, so a miss on 16 pins the array's end at sixteen entries.
    EXPECT_EQ(Find(fields, "ModelesPieces", 16), nullptr);
    EXPECT_EQ(Find(fields, "BanqueBIC"), nullptr) << "raw bytes are not edited";
    // Holds for the whole list: a field may end exactly at the record's length, never beyond it,
    // and computed variables are left out.
    for (const CardField& field : fields) {
        EXPECT_FALSE(field.variable->IsComputed()) << field.variable->GetName().c_str();
        EXPECT_LE(field.variable->GetOffset() + field.variable->GetWidth(),
                  Rubric(1190).GetRecordLength());
    }
}

TEST_F(CardFieldsTest, ACodeLinkedToAnotherTableIsLookedUpThere) {
    // An item-supplier link names the item and the supplier by their codes.
    const std::vector<CardField> fields = tx::cards::CardFieldsOf(Rubric(1097));
    for (auto [name, table] :
         {std::pair{"CodeArticle", 1116u}, std::pair{"CodeFournisseur", 1427u}}) {
        const CardField* code = Find(fields, name);
        ASSERT_NE(code, nullptr) << name;
        EXPECT_EQ(code->control, CardControl::Lookup) << name;
        EXPECT_EQ(code->lookupTable, table);
        // Key 0 is the first key of the linked table.
        EXPECT_EQ(code->lookupKey, 0);
    }
    // A department's country is a number, not a code typed in: a plain edit.
    const std::vector<CardField> departments = tx::cards::CardFieldsOf(Rubric(1349));
    const CardField* country = Find(departments, "CodePays");
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->control, CardControl::Edit);
}

// The dictionary alone decides which field names a record, so tables with differently named code
// fields need no special case.
TEST_F(CardFieldsTest, TheRecordIsNamedByTheFirstTextOfItsFirstKey) {
    for (auto [table, name] :
         {std::pair{1190u, "sCliCode"}, std::pair{1427u, "sFrnCode"}, std::pair{1116u, "Code"}}) {
        const DVariable* text = tx::cards::RecordTextField(Rubric(table));
        ASSERT_NE(text, nullptr) << table;
        EXPECT_EQ(std::string(text->GetName().c_str()), name);
    }
}

TEST_F(CardFieldsTest, PagesHoldTwoColumnsOfRows) {
    using tx::cards::CardPageCount;
    using tx::cards::kCardFieldsPerPage;
    // An empty card still has one page, an exactly full page does not spill over, and one field
    // more opens the second.
    EXPECT_EQ(CardPageCount(0), 1);
    EXPECT_EQ(CardPageCount(1), 1);
    EXPECT_EQ(CardPageCount(kCardFieldsPerPage), 1);
    EXPECT_EQ(CardPageCount(kCardFieldsPerPage + 1), 2);
}

} // namespace

// Checks the choice of control first, then the click: the edit's text must reach the installed
// handler as the number, with the edit itself as the request's window.
TEST_F(CardFieldsTest, NumberFieldsOpenThePhoneMenuOfTheApplication) {
    const std::vector<CardField> fields = tx::cards::CardFieldsOf(Rubric(14979));
    for (const char* name : {"Telephone", "Telecopie", "Portable"}) {
        const CardField* field = Find(fields, name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->control, CardControl::Phone) << name;
    }

    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Dupont", 0, CRect(0, 0, 200, 40), nullptr, 1));
    tx::cards::CardPhoneEdit edit;
    // The edit is created as a child of `parent`, which therefore has to exist first.
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &parent, 2));
    edit.SetWindowText("01 02 03 04 05");
    edit.OnClicked(); // no menu installed yet: nothing happens
    std::vector<std::string> asked;
    // The handler is global and captures `asked` and `edit` by reference, so it has to be removed
    // before this test returns.
    tx::windows::SetPhoneMenuHandler([&](const tx::windows::PhoneMenuRequest& request) {
        asked.push_back(request.number.c_str());
        EXPECT_EQ(request.window, &edit);
        EXPECT_TRUE(request.fromButton);
    });
    // Goes through the button's action this time, and the single entry expected in `asked` shows
    // that one trigger sends one request.
    edit.GetButtonAction()->trigger();
    tx::windows::SetPhoneMenuHandler(nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"01 02 03 04 05"}));
    parent.DestroyWindow();
}
