// The display formats: values written through each kind of format and the formats the list
// refuses; then, through the program's start, the formats page of the preferences: a format
// created and modified is kept after the sheet is opened again, an unsound one is refused with
// its reason, Cancel keeps nothing, deletion asks first, and the preview shows the test value
// through the selected format in its colour.
#include "core/Chaine.h"
#include "core/NativePath.h"
#include "env/Date.h"
#include "env/Time.h"
#include "platform/formats/ListFormat.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "preferences/formats/FormatDlg.h"
#include "tests/shell/PreferencesAppTest.h"

#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using tx::ui::ModalScript;

// The expected text colours of the display cases. Red belongs to the format and not to the sign
// alone: -1234.5 through "Montant" is red, while -45000 through the thousands-separated integer
// format stays black.
constexpr uint32_t kRouge = CFormat::kRed;
constexpr uint32_t kNoir = CFormat::kBlack;

// Looks a format up by its name and hands back a reference to the list's own entry, so the list
// must outlive the result. A missing name records a test failure and yields an empty format, which
// lets the remaining cases run without a null pointer being followed.
const CFormat& Named(const CListFormat& list, const char* name) {
    const CFormat* format = list.GetFormat(Chaine(name));
    EXPECT_NE(format, nullptr) << name;
    // Static because the function returns a reference: a plain local would be gone by the time the
    // caller reads it.
    static const CFormat none;
    return format ? *format : none;
}

TEST(DisplayFormats, ValuesAreWrittenThroughTheirFormatInTheirColour) {
    const CListFormat list;
    // These two are copies, so changing their pattern or decimals leaves the list's formats as
    // they were. With "dd/MM" the date 3 July 2026 becomes "03/07", and with three decimals 2.5
    // becomes "2,500" where the unchanged "Nombre" gives "2,5".
    CFormat jourMois = Named(list, "Date courte");
    jourMois.pattern = "dd/MM";
    CFormat troisDecimales = Named(list, "Nombre");
    troisDecimales.decimals = 3;
    // Each row holds its format by reference, which works because the list and the two changed
    // copies live until the end of the test. The writer is a function because each kind of value
    // has a method of its own on the format.
    const struct {
        const CFormat& format;
        std::function<FormattedValue(const CFormat&)> write;
        const char* text;
        uint32_t colour;
    } cases[] = {
        {Named(list, "Montant"), [](const CFormat& f) { return f.SetFormatDecimal(-1234.5); },
         "-1 234,50", kRouge},
        {Named(list, "Montant"), [](const CFormat& f) { return f.SetFormatDecimal(1234567.891); },
         "1 234 567,89", kNoir},
        {Named(list, "Nombre"), [](const CFormat& f) { return f.SetFormatDecimal(2.5); }, "2,5",
         kNoir},
        {troisDecimales, [](const CFormat& f) { return f.SetFormatDecimal(2.5); }, "2,500", kNoir},
        {Named(list, "Pourcentage"), [](const CFormat& f) { return f.SetFormatDecimal(19.6); },
         "19,60 %", kNoir},
        {Named(list, "Entier avec s\xE9parateur de milliers"),
         [](const CFormat& f) { return f.SetFormatInteger(-45000); }, "-45 000", kNoir},
        {Named(list, "Date courte"),
         [](const CFormat& f) { return f.SetFormatDate(sDate(3, 7, 2026)); }, "03/07/2026", kNoir},
        {jourMois, [](const CFormat& f) { return f.SetFormatDate(sDate(3, 7, 2026)); }, "03/07",
         kNoir},
        {Named(list, "Date longue"),
         [](const CFormat& f) { return f.SetFormatDate(sDate(3, 7, 2026)); },
         "vendredi 3 juillet 2026", kNoir},
        {Named(list, "Heure avec secondes"),
         [](const CFormat& f) {
             // The first three arguments are hours, minutes and seconds. Single digits are padded
             // when written, so 9, 5 and 7 come out as "09:05:07".
             sTime t;
             t.Set(9, 5, 7, 0);
             return f.SetFormatTime(t);
         },
         "09:05:07", kNoir},
        {Named(list, "Texte en majuscules"),
         [](const CFormat& f) { return f.SetFormatString("Dupont"); }, "DUPONT", kNoir},
        {Named(list, "Coche"), [](const CFormat& f) { return f.SetFormatBoolean(true); }, "X",
         kNoir},
        {Named(list, "Oui / Non"), [](const CFormat& f) { return f.SetFormatBoolean(false); },
         "Non", kNoir},
    };
    for (const auto& c : cases) {
        const FormattedValue shown = c.write(c.format);
        EXPECT_STREQ(shown.text.c_str(), c.text) << c.format.description.c_str();
        EXPECT_EQ(shown.colour, c.colour) << c.text;
    }
    // A value stored in a record is read by its type and size.
    const double stored = 12.5;
    // Type 2 with a size of 8 makes FormatVariable read the bytes behind the pointer as a double.
    // The type, the size and the variable must agree, because the pointer itself carries no type.
    EXPECT_STREQ(Named(list, "Montant").FormatVariable(2, &stored, 8).text.c_str(), "12,50");
    const sDate date(1, 2, 2027);
    // Type 4 with 4 bytes is read as an sDate. Its constructor takes day, month, year, so (1, 2,
    // 2027) is 1 February and not 2 January.
    EXPECT_STREQ(Named(list, "Date courte").FormatVariable(4, &date, 4).text.c_str(), "01/02/2027");
}

TEST(DisplayFormats, TheListRefusesAnUnsoundFormatAndKeepsADefaultPerCategory) {
    CListFormat list;
    // Builds a candidate from the default format of a type, which is sound, and then lets `set`
    // spoil or change it. Each refused case therefore has a single flaw, and its message can be
    // tied to that flaw. The id is cleared so that the copy does not pass for the format it was
    // taken from.
    const auto made = [&](int type, const char* name, const std::function<void(CFormat&)>& set) {
        CFormat format = *list.GetDefault(type);
        format.id = 0;
        format.description = name;
        set(format);
        return format;
    };
    // Each row breaks one rule: a name of blanks counts as empty, names are compared without
    // regard to case, a date pattern may not hold hours, a time pattern may not hold days, "Q" is
    // not accepted, decimals stop at 9, and the two texts of type 19 must differ.
    const struct {
        CFormat format;
        const char* reason;
    } refused[] = {
        {made(4, "  ", [](CFormat&) {}), "obligatoire"},
        {made(4, "date COURTE", [](CFormat&) {}), "porte d\xE9j\xE0 le nom"},
        {made(4, "Horodatage", [](CFormat& f) { f.pattern = "dd/MM/yyyy HH:mm"; }),
         "dd/MM/yyyy HH:mm"},
        {made(5, "Jour", [](CFormat& f) { f.pattern = "dd"; }), "\xAB dd \xBB"},
        {made(4, "Trimestre", [](CFormat& f) { f.pattern = "Q yyyy"; }), "Q yyyy"},
        {made(2, "Dix", [](CFormat& f) { f.decimals = 10; }), "entre 0 et 9"},
        {made(19, "Pareil", [](CFormat& f) { f.noText = f.yesText; }), "diff\xE9rer"},
    };
    // Check explains a refusal through `message`, while AddUserFormat applies the same rules and
    // answers 0. Zero is thus free to mean "not added", and an added format has to get another id.
    for (const auto& c : refused) {
        Chaine message;
        EXPECT_FALSE(list.Check(c.format, message)) << c.format.description.c_str();
        EXPECT_NE(std::string(message.c_str()).find(c.reason), std::string::npos)
            << message.c_str();
        EXPECT_EQ(list.AddUserFormat(c.format), 0u);
    }

    const uint32_t id = list.AddUserFormat(made(2, "Poids", [](CFormat& f) {
        f.decimals = 3;
        f.suffix = " kg";
    }));
    // User ids start at kFirstUserId. The steps below all use this id, so the test stops here if
    // the format was not added.
    ASSERT_GE(id, CListFormat::kFirstUserId);
    EXPECT_TRUE(list.SetDefault(id));
    EXPECT_FALSE(list.SetDefault(id)) << "already the default";
    // Type 12 was never given a default of its own here. It answers the new format because a
    // default is held per category, and types 2 and 12 belong to the same one.
    EXPECT_EQ(list.GetDefault(12)->id, id) << "every decimal type shares the category";
    EXPECT_FALSE(list.RemoveUserFormat(list.GetDefault(4)->id)) << "built-in";
    // Removing the format that is currently the default must not leave its category without one.
    // The lines below check that a built-in format steps in.
    EXPECT_TRUE(list.RemoveUserFormat(id));
    ASSERT_NE(list.GetDefault(2), nullptr) << "the category's first format takes the place";
    EXPECT_TRUE(list.GetDefault(2)->builtIn);
}

TEST(DisplayFormats, TheFileKeepsUserFormatsDefaultsAndChangedBuiltInsButNotABrokenOne) {
    // The process id in the folder name keeps test programs running side by side from sharing a
    // file, and the removal clears what an interrupted run may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarlenix-formats-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Nothing here creates "sub", so SaveXml has to make the missing folders itself for the save
    // below to succeed.
    const Chaine path((folder / "sub" / "Formats.xml").c_str());
    CListFormat list;
    CFormat poids = *list.GetDefault(2);
    poids.id = 0;
    // The letter c is written as \x63 because it is also a hexadecimal digit: straight after \xE9
    // it would be read as part of that escape.
    poids.description = "Poids \xE0 3 d\xE9\x63imales";
    poids.decimals = 3;
    poids.suffix = " kg";
    const uint32_t id = list.AddUserFormat(poids);
    ASSERT_TRUE(list.SetDefault(id));
    // Unlike the new format above, this copy keeps its id, since it is meant to replace the
    // built-in entry. \x80 is the euro sign in the Windows-1252 character set.
    CFormat montant = Named(list, "Montant");
    montant.suffix = " \x80";
    ASSERT_TRUE(list.ModifyFormat(montant));
    ASSERT_TRUE(list.SaveXml(path));

    // A second list starts with the built-in formats alone, so whatever it shows of the changes
    // must have come through the file.
    CListFormat read;
    ASSERT_TRUE(read.LoadXml(path));
    ASSERT_NE(read.GetFormat(id), nullptr);
    EXPECT_STREQ(read.GetFormat(id)->description.c_str(), "Poids \xE0 3 d\xE9\x63imales");
    EXPECT_EQ(read.GetDefault(2)->id, id);
    EXPECT_STREQ(read.GetFormat(id)->SetFormatDecimal(1.5).text.c_str(), "1,500 kg");
    EXPECT_STREQ(Named(read, "Montant").SetFormatDecimal(3).text.c_str(), "3,00 \x80");
    // Equal sizes show that loading merges a changed built-in format into its entry and does not
    // add it a second time.
    EXPECT_EQ(read.Formats().size(), list.Formats().size());

    // The text ends inside an attribute, so it cannot be parsed. This step comes before the one
    // with the missing file, because the user format must still be in the list to prove that a
    // failed load leaves it there.
    ASSERT_TRUE(Chaine("<Formats><Format id=").WriteToFile(path));
    EXPECT_FALSE(read.LoadXml(path));
    EXPECT_NE(read.GetFormat(id), nullptr) << "a broken file leaves the list as it was";
    // A missing file is not a failure: the load answers true and resets the list, which drops the
    // user format. A broken file, just above, answers false and resets nothing.
    EXPECT_TRUE(read.LoadXml(Chaine((folder / "none.xml").c_str())));
    EXPECT_EQ(read.GetFormat(id), nullptr) << "no file: the built-in formats alone";
    std::filesystem::remove_all(folder);
}

// Drives the formats page inside the real preferences sheet. A test hands OnFormatsPage the work
// to do on the open page, scripts the nested format dialogs beforehand, and compares the returned
// text with "" to learn that every expected dialog came.
class PreferencesFormatsTest : public tx::test::PreferencesAppTest {
protected:
    // The dialog is scripted before the command runs, because Run returns only when the modal
    // sheet has closed. `act` works while the sheet is open and its return value ends it: IDOK
    // keeps the changes, IDCANCEL drops them. The result is empty when everything went as
    // scripted.
    std::string OnFormatsPage(std::function<int(CNewPrefFormats&, CNewPreferences&)> act) {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kPrefTitre, [&](CWnd& wnd) {
            auto& sheet = static_cast<CNewPreferences&>(wnd);
            sheet.SetActivePage(&sheet.FormatsPage());
            return act(sheet.FormatsPage(), sheet);
        });
        Run(5590);
        return script.Verify();
    }
    // Fills the format dialog; `answer` says how it ends.
    static std::function<int(CWnd&)> Fill(const char* name, const char* pattern,
                                          int answer = IDOK) {
        // Captures the two pointers and not the texts, so callers must pass strings that outlive
        // the dialog, as literals do. Called directly on an open dialog, the function just fills
        // the fields, and its answer has no effect.
        return [=](CWnd& dialog) {
            dialog.SetDlgItemText(CDlgFormat::kNom, name);
            dialog.SetDlgItemText(CDlgFormat::kModele, pattern);
            return answer;
        };
    }
    static void Type(CNewPrefFormats& page, const char* text) {
        page.SetDlgItemText(CNewPrefFormats::kTestEdit, text);
    }
    static bool Enabled(CWnd& page, UINT id) { return page.GetDlgItem(int(id))->IsWindowEnabled(); }
    // Searches the program's shared list, the one the sheet edits. The result is null when the
    // name is absent, so the tests use it both to find a format and to prove that it is gone.
    static const CFormat* Formats(const char* name) {
        return ApplicationFormats().GetFormat(Chaine(name));
    }
};

TEST_F(PreferencesFormatsTest, AFormatCreatedAndModifiedIsKeptAndAnUnsoundOneRefusedWithItsReason) {
    uint32_t id = 0;
    EXPECT_EQ(OnFormatsPage([&](CNewPrefFormats& page, CNewPreferences&) {
                  // The selection decides the kind of the new format: with a date format selected,
                  // OnNouveau creates another date format.
                  EXPECT_TRUE(page.SelectFormat(Formats("Date courte")->id));
                  ModalScript dialogs;
                  dialogs.ExpectDialog(CDlgFormat::IDD, Fill("Jour et mois", "dd/MM"));
                  // A name already taken, ignoring case: refused, the dialog stays open.
                  dialogs.ExpectDialog(CDlgFormat::IDD, [](CWnd& dialog) {
                      // Here Fill merely fills the fields and its answer is ignored. OK is sent by
                      // hand further down, because the refusal has to be observed while the dialog
                      // is still open.
                      Fill("JOUR et mois", "dd")(dialog);
                      ModalScript refusal;
                      refusal.ExpectMessageBox(IDOK, "porte d\xE9j\xE0 le nom");
                      dialog.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(refusal.Verify(), "");
                      EXPECT_TRUE(dialog.IsWindow());
                      // A pattern with an hour does not suit a date.
                      Fill("Jour", "dd HH")(dialog);
                      refusal.ExpectMessageBox(IDOK, "dd HH");
                      dialog.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_EQ(refusal.Verify(), "");
                      return IDCANCEL;
                  });
                  // The two calls meet the two scripted dialogs in order: the first creates the
                  // format, and the second is refused twice and then cancelled. The created format
                  // must still be the selected one afterwards.
                  page.OnNouveau();
                  page.OnNouveau();
                  EXPECT_EQ(dialogs.Verify(), "");
                  const CFormat* created = page.SelectedFormat();
                  EXPECT_TRUE(created && created->description == Chaine("Jour et mois"));
                  id = created ? created->id : 0;
                  Type(page, "25/12/2026");
                  EXPECT_STREQ(page.Preview().text.c_str(), "25/12");
                  EXPECT_TRUE(Enabled(page, CNewPrefFormats::kSupprimer));
                  return IDOK;
              }),
              "");
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(std::filesystem::exists(tx::core::NativePath(CListFormat::DefaultPath())));

    // Read back from the file at the next start of the sheet's list.
    ASSERT_TRUE(ApplicationFormats().LoadXml(CListFormat::DefaultPath()));
    EXPECT_EQ(OnFormatsPage([&](CNewPrefFormats& page, CNewPreferences&) {
                  EXPECT_TRUE(page.SelectFormat(id)) << "kept after reopening";
                  ModalScript dialogs;
                  dialogs.ExpectDialog(CDlgFormat::IDD, Fill("Jour et mois en lettres", "d MMMM"));
                  // Modifying keeps the id, which is why the same id is expected again further
                  // down. Making the format the default then disables the button for doing so.
                  page.OnModifier();
                  page.OnDefaut();
                  EXPECT_EQ(dialogs.Verify(), "");
                  EXPECT_FALSE(Enabled(page, CNewPrefFormats::kDefaut));
                  return IDOK;
              }),
              "");
    ASSERT_TRUE(ApplicationFormats().LoadXml(CListFormat::DefaultPath()));
    const CFormat* date = ApplicationFormats().GetDefault(4);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->id, id);
    EXPECT_STREQ(date->description.c_str(), "Jour et mois en lettres");
    // "d MMMM" writes the day without padding and the month in letters: 14 July 2026 gives "14
    // juillet".
    EXPECT_STREQ(date->SetFormatDate(sDate(14, 7, 2026)).text.c_str(), "14 juillet");
}

TEST_F(PreferencesFormatsTest, CancelKeepsNothingAndDeletionAsksFirst) {
    EXPECT_EQ(
        OnFormatsPage([&](CNewPrefFormats& page, CNewPreferences&) {
            page.SelectFormat(Formats("Montant")->id);
            ModalScript dialogs;
            dialogs.ExpectDialog(CDlgFormat::IDD, [](CWnd& dialog) {
                Fill("Prix unitaire", "")(dialog);
                // Variable decimals are switched off so that the number typed below counts. 12 is
                // outside 0 to 9 and keeps the dialog open, then 4 is accepted by the same dialog.
                dialog.GetDlgItem(CDlgFormat::kDecimalesVariables)->SendMessage(BM_SETCHECK, 0);
                dialog.SetDlgItemText(CDlgFormat::kDecimales, "12");
                ModalScript refusal;
                refusal.ExpectMessageBox(IDOK, "entre 0 et 9");
                dialog.SendMessage(WM_COMMAND, IDOK);
                EXPECT_EQ(refusal.Verify(), "");
                dialog.SetDlgItemText(CDlgFormat::kDecimales, "4");
                return IDOK;
            });
            page.OnNouveau();
            EXPECT_EQ(dialogs.Verify(), "");
            // The new format is in the shared list as soon as its own dialog closes, before the
            // sheet is ended. Cancel therefore has to undo it, which the checks after the sheet
            // look at.
            const CFormat* created = Formats("Prix unitaire");
            EXPECT_TRUE(created && created->decimals == 4 && created->IsThisType(2));
            return IDCANCEL;
        }),
        "");
    EXPECT_EQ(Formats("Prix unitaire"), nullptr) << "the list was read again";
    // No file existed before, and a cancelled sheet must not create one, not even with unchanged
    // content.
    EXPECT_FALSE(std::filesystem::exists(tx::core::NativePath(CListFormat::DefaultPath())));

    EXPECT_EQ(OnFormatsPage([&](CNewPrefFormats& page, CNewPreferences&) {
                  EXPECT_EQ(Formats("Prix unitaire"), nullptr);
                  page.SelectFormat(Formats("Montant")->id);
                  EXPECT_FALSE(Enabled(page, CNewPrefFormats::kSupprimer)) << "built-in";
                  ModalScript dialogs;
                  dialogs.ExpectDialog(CDlgFormat::IDD, Fill("Prix unitaire", ""));
                  // The two questions are answered in order, No and then Yes, so the same format
                  // first survives a deletion and then goes.
                  dialogs.ExpectMessageBox(IDNO, "Confirmez-vous la suppression");
                  dialogs.ExpectMessageBox(IDYES, "Confirmez-vous la suppression");
                  page.OnNouveau();
                  page.OnSupprimer();
                  EXPECT_NE(Formats("Prix unitaire"), nullptr) << "No keeps the format";
                  page.OnSupprimer();
                  EXPECT_EQ(Formats("Prix unitaire"), nullptr);
                  EXPECT_EQ(dialogs.Verify(), "");
                  return IDOK;
              }),
              "");
}

TEST_F(PreferencesFormatsTest, ThePreviewShowsTheTestValueThroughTheSelectedFormatInItsColour) {
    EXPECT_EQ(OnFormatsPage([&](CNewPrefFormats& page, CNewPreferences&) {
                  // The rows run in order and build on one another. Zero is not negative and stays
                  // black, an empty test value gives an empty preview, and the date typed for
                  // "Date courte" is needed again after the loop.
                  const struct {
                      const char* format;
                      const char* typed;
                      const char* shown;
                      uint32_t colour;
                  } cases[] = {
                      {"Montant", "-1234,5", "-1 234,50", kRouge},
                      {"Montant", "0", "0,00", kNoir},
                      {"Date longue", "", "", kNoir},
                      {"Date courte", "5/3/2026", "05/03/2026", kNoir},
                      {"Heure", "8:30", "08:30", kNoir},
                  };
                  for (const auto& c : cases) {
                      EXPECT_TRUE(page.SelectFormat(Formats(c.format)->id)) << c.format;
                      Type(page, c.typed);
                      EXPECT_STREQ(page.Preview().text.c_str(), c.shown) << c.format;
                      EXPECT_EQ(page.Preview().colour, c.colour) << c.format;
                  }
                  // The formats of one kind share its test value.
                  page.SelectFormat(Formats("Date longue")->id);
                  // The last value typed was a time, yet the date typed earlier comes back: the
                  // test value is remembered per kind, so 5/3/2026 entered under "Date courte" now
                  // appears in the long form.
                  EXPECT_STREQ(page.Preview().text.c_str(), "jeudi 5 mars 2026");
                  // A category has no preview and cannot be deleted or made default.
                  page.Tree()->setCurrentItem(page.Tree()->topLevelItem(0));
                  EXPECT_EQ(page.SelectedFormat(), nullptr);
                  EXPECT_STREQ(page.Preview().text.c_str(), "");
                  EXPECT_FALSE(Enabled(page, CNewPrefFormats::kSupprimer));
                  EXPECT_FALSE(Enabled(page, CNewPrefFormats::kDefaut));
                  EXPECT_EQ(page.GetDlgItemText(CNewPrefFormats::kDescription),
                            "Cat\xE9gorie de formats");
                  return IDCANCEL;
              }),
              "");
}

} // namespace
