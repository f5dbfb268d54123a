// The phone menu (its entries, their enabling, what a choice hands the phone service, where it
// opens) and the phone edit bound to a fixed-size field of a record buffer.
#include "shell/app/PhoneMenu.h"
#include "shell/app/PhoneEdit.h"

#include "platform/dictionary/DDico.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tx::shell;

namespace {

struct Handed {
    std::string what, number, country, name;
};

class RecordingService : public PhoneService {
public:
    void Call(const SmsRecipient& r) override { Record("call", r); }
    void SendSms(const SmsRecipient& r) override { Record("sms", r); }
    std::vector<Handed> handed;

private:
    void Record(const char* what, const SmsRecipient& r) {
        handed.push_back({what, r.number.c_str(), r.countryCode.c_str(), r.name.c_str()});
    }
};

SmsRecipient Recipient(const char* number) {
    return {Chaine(number), Chaine("BE"), Chaine("Ad\xE8le Martin")};
}

TEST(PhoneMenuTest, EntriesNameTheNumberAndNeedAServiceAndANumber) {
    RecordingService service;
    struct Case {
        const char* label;
        const char* number;
        PhoneService* service;
        bool enabled;
    };
    const Case cases[] = {
        {"number and service", "0478 12 34 56", &service, true},
        {"no number", "", &service, false},
        {"no service", "0478 12 34 56", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CMenu menu;
        menu.CreatePopupMenu();
        PhoneButtonAction(Recipient(c.number), c.service).FillMenu(menu);
        const QList<QAction*> actions = menu.GetQMenu()->actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0]->text(), QStringLiteral("Appeler le %1").arg(c.number));
        EXPECT_EQ(actions[1]->text(), QStringLiteral("Envoyer un SMS au %1").arg(c.number));
        for (QAction* a : actions)
            EXPECT_EQ(a->isEnabled(), c.enabled);
    }
}

TEST(PhoneMenuTest, EachChoiceHandsTheServiceItsOwnCopyOfTheRecipient) {
    RecordingService service;
    SmsRecipient recipient = Recipient("+32 478 12 34 56");
    const PhoneButtonAction action(recipient, &service);
    recipient.number = "changed afterwards";
    tx::ui::ModalScript script;
    script.ExpectMenu(PhoneButtonAction::kSendSms)
        .ExpectMenu(PhoneButtonAction::kCall)
        .ExpectMenu(0);
    for (int shown = 0; shown < 3; ++shown)
        action.ShowMenuAt({10, 10}, nullptr);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(service.handed.size(), 2u);
    EXPECT_EQ(service.handed[0].what, "sms");
    EXPECT_EQ(service.handed[1].what, "call");
    for (const Handed& h : service.handed) {
        EXPECT_EQ(h.number, "+32 478 12 34 56");
        EXPECT_EQ(h.country, "BE");
        EXPECT_EQ(h.name, "Ad\xE8le Martin");
    }
}

TEST(PhoneMenuTest, MenuOpensAtTheCursorOrWhereTheKeyboardCommandPointsTo) {
    const CRect rect{100, 50, 300, 150};
    struct Case {
        const char* label;
        CPoint cursor;
        CPoint onButton;
        CPoint onWindow;
    };
    const Case cases[] = {
        {"inside", {120, 60}, {120, 60}, {120, 60}},
        {"top-left corner is inside", {100, 50}, {100, 50}, {100, 50}},
        {"right edge is outside", {300, 60}, {100, 50}, {200, 100}},
        {"far away", {5, 900}, {100, 50}, {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PhoneMenuPointForButton(c.cursor, rect), c.onButton);
        EXPECT_EQ(PhoneMenuPointForWindow(c.cursor, &rect), c.onWindow);
    }
    EXPECT_EQ(PhoneMenuPointForWindow({5, 900}, nullptr), (CPoint{5, 900}));
}

class PhoneEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0));
    }
    void CreateEdit() {
        ASSERT_TRUE(
            m_edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 200, 20}, &m_parent, 10));
    }
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(m_edit.GetWidget()); }

    CWnd m_parent;
    PhoneEdit m_edit;
    char m_field[21] = {};
};

TEST_F(PhoneEditTest, ShowsTheFieldUpToItsFirstZeroAndTakesOneCharacterLessThanItsSize) {
    std::memcpy(m_field, "0123456789", 10);
    m_field[20] = 'X';
    CreateEdit();
    m_edit.BindToBuffer(m_field, sizeof m_field);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->text(), QStringLiteral("0123456789"));
    EXPECT_EQ(Line()->maxLength(), 20);
}

TEST_F(PhoneEditTest, BindingBeforeTheEditExistsOnlyRemembersTheField) {
    std::memcpy(m_field, "0123456789", 10);
    m_edit.BindToBuffer(m_field, sizeof m_field);
    CreateEdit();
    EXPECT_TRUE(Line()->text().isEmpty());
    // The field is bound all the same: leaving the edit writes into it.
    Line()->setText(QStringLiteral("0499"));
    Q_EMIT Line()->editingFinished();
    EXPECT_EQ(std::string(m_field, sizeof m_field), std::string("0499") + std::string(17, '\0'));
}

TEST_F(PhoneEditTest, ValidatingPadsWithZerosOrCutsToTheField) {
    struct Case {
        const char* text;
        std::string field;
    };
    const Case cases[] = {
        {"0123456789", std::string("0123456789") + std::string(11, '\0')},
        {"", std::string(21, '\0')},
        {"+33 1 23 45 67 89 00 11", std::string("+33 1 23 45 67 89 00") + '\0'},
    };
    std::memset(m_field, 'Z', sizeof m_field);
    m_edit.BindToBuffer(m_field, sizeof m_field);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(m_edit.Validate(Chaine(c.text)));
        EXPECT_EQ(std::string(m_field, sizeof m_field), c.field);
    }
}

TEST_F(PhoneEditTest, AnUnboundEditWritesNothing) {
    std::memset(m_field, 'Z', sizeof m_field);
    EXPECT_TRUE(m_edit.Validate(Chaine("0123456789")));
    EXPECT_EQ(std::string(m_field, sizeof m_field), std::string(21, 'Z'));
}

// Bound through the dictionary: the customer's invoicing telephone, 21 bytes at 2762.
TEST_F(PhoneEditTest, BindsToATextVariableThroughTheDictionary) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tarlenix-phone-" + std::to_string(::getpid()) + ".dic");
    ASSERT_TRUE(DDicoHandler::Create(path.c_str(), tx::dico::CompiledDictionary()));
    const std::unique_ptr<DDicoHandler> dico = DDicoHandler::Load(path.c_str(), 1);
    ASSERT_NE(dico, nullptr);
    std::vector<unsigned char> record(4096, 0);
    std::memcpy(&record[2762], "0478123456", 10);
    CreateEdit();
    // A number that is no text variable leaves the edit as it was.
    EXPECT_FALSE(m_edit.BindToRubric(26678, record.data(), &dico->GetDico()));
    EXPECT_FALSE(m_edit.BindToRubric(1, record.data(), &dico->GetDico()));
    EXPECT_TRUE(Line()->text().isEmpty());
    ASSERT_TRUE(m_edit.BindToRubric(31075, record.data(), &dico->GetDico()));
    EXPECT_EQ(Line()->text(), QStringLiteral("0478123456"));
    EXPECT_EQ(Line()->maxLength(), 20);
    EXPECT_TRUE(m_edit.Validate(Chaine("0499")));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&record[2762]), 21),
              std::string("0499") + std::string(17, '\0'));
    EXPECT_EQ(record[2761], 0);
    EXPECT_EQ(record[2783], 0);
    std::filesystem::remove(path);
}

// The edit's own button offers the typed number to the phone service.
TEST_F(PhoneEditTest, ItsButtonOffersTheTypedNumber) {
    RecordingService service;
    CreateEdit();
    m_edit.SetPhoneService(&service);
    Line()->setText(QStringLiteral("0478 12 34 56"));
    const QList<QAction*> buttons = Line()->actions();
    ASSERT_EQ(buttons.size(), 1);
    tx::ui::ModalScript script;
    script.ExpectMenu(PhoneButtonAction::kCall);
    buttons[0]->trigger();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(service.handed.size(), 1u);
    EXPECT_EQ(service.handed[0].what, "call");
    EXPECT_EQ(service.handed[0].number, "0478 12 34 56");
}

} // namespace
