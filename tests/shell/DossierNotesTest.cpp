// The dossier's notes through the program's start on the demonstration dossier: the notes
// command shows the notes file's text and flag (missing, damaged, narrow and wide forms), OK
// writes them byte for byte in their layout (an empty text as one blank, at most 16384
// characters), Cancel leaves the file alone, and notes that ask to be shown open with the
// dossier.
#include "core/Chaine.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNotesDlg.h"
#include "shell/app/DossierSession.h"
#include "tests/shell/PreferencesAppTest.h"

#include <QApplication>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kNotesCommand = 20098;

class DossierNotesTest : public tx::test::PreferencesAppTest {
protected:
    std::string NotesPath() {
        return std::string(
            CNotesDlg::CheminNotes(m_app->GetDossierSession().GetApp().GetDataDirectory()).c_str());
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(NotesPath(), std::ios::binary) << bytes;
    }
    std::string ReadFile() {
        std::ifstream in(NotesPath(), std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "(none)";
    }
    // The notes file of `text` (Windows-1252, below 255 bytes) and `flag`.
    static std::string Layout(const std::string& text, char flag) {
        return std::string(1, char(text.size())) + text + std::string{flag, 0, 0, 0};
    }
    // What the notes command shows: the text, and whether the box is checked; the dialog is
    // then left by `answer` after `act`.
    struct Shown {
        std::string text;
        bool hidden;
        bool operator==(const Shown&) const = default;
    };
    Shown RunNotes(int answer, const std::function<void(CWnd&)>& act = nullptr) {
        Shown shown{"(not shown)", false};
        ModalScript script;
        script.ExpectDialog(CNotesDlg::IDD, [&](CWnd& dialog) {
            shown = {dialog.GetDlgItem(CNotesDlg::kTexte)->GetWindowText(),
                     dialog.GetDlgItem(CNotesDlg::kMasquer)->SendMessage(BM_GETCHECK) != 0};
            if (act)
                act(dialog);
            return answer;
        });
        Run(kNotesCommand);
        EXPECT_EQ(script.Verify(), "");
        return shown;
    }
};

TEST_F(DossierNotesTest, TheNotesFileShowsItsTextAndFlagWhateverItsForm) {
    const std::string longText(300, 'x');
    const struct {
        const char* name;
        std::string bytes; // empty: no file
        Shown shown;
    } cases[] = {
        {"no file", "", {"", true}},
        {"shown at opening", Layout("R\xE9union lundi", 0), {"R\xE9union lundi", false}},
        {"hidden", Layout("abc", 1), {"abc", true}},
        {"16-bit length",
         std::string("\xFF\x2C\x01", 3) + longText + std::string(4, '\0'),
         {longText, false}},
        {"wide form",
         std::string("\xFF\xFE\xFF\x02\xE9\x00\x20\x20\x00\x00\x00\x00", 12),
         {"\xE9\x86", false}},
        {"text cut short",
         std::string("\x0A"
                     "abc",
                     4),
         {"", true}},
        {"flag cut short", Layout("abc", 0).substr(0, 5), {"", true}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(NotesPath());
        if (!c.bytes.empty())
            WriteFile(c.bytes);
        EXPECT_EQ(RunNotes(IDCANCEL), c.shown) << c.name;
        // Cancel leaves the file as it was.
        EXPECT_EQ(ReadFile(), c.bytes.empty() ? "(none)" : c.bytes) << c.name;
    }
}

TEST_F(DossierNotesTest, OkWritesTheNotesInTheirLayoutAndTheyOpenWithTheDossier) {
    std::filesystem::remove(NotesPath());
    RunNotes(IDOK, [](CWnd& dialog) {
        dialog.SetDlgItemText(CNotesDlg::kTexte, "Inventaire le 3\r\nappeler M. L\xE9vy");
        dialog.GetDlgItem(CNotesDlg::kMasquer)->SendMessage(BM_SETCHECK, 0);
    });
    EXPECT_EQ(ReadFile(), Layout("Inventaire le 3\r\nappeler M. L\xE9vy", 0));
    // The dossier opened again shows them at once.
    const Chaine path = m_app->GetDossierPath();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    {
        ModalScript script;
        script.ExpectDialog(CNotesDlg::IDD, IDCANCEL);
        ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // An empty text is kept as one blank; hidden, the notes no longer open with the dossier.
    RunNotes(IDOK, [](CWnd& dialog) {
        dialog.SetDlgItemText(CNotesDlg::kTexte, "");
        dialog.GetDlgItem(CNotesDlg::kMasquer)->SendMessage(BM_SETCHECK, 1);
    });
    EXPECT_EQ(ReadFile(), Layout(" ", 1));
    ASSERT_EQ(m_app->CloseDossier(), 1);
    {
        ModalScript script;
        ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
}

TEST_F(DossierNotesTest, TheTextTakesAtMost16384Characters) {
    std::filesystem::remove(NotesPath());
    const std::string longest(CNotesDlg::kNotesMax, 'n');
    // One character more is refused and the dialog stays.
    RunNotes(IDCANCEL, [&](CWnd& dialog) {
        dialog.SetDlgItemText(CNotesDlg::kTexte, (longest + "n").c_str());
        ModalScript refusal;
        refusal.ExpectMessageBox(IDOK);
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(refusal.Verify(), "");
    });
    EXPECT_EQ(ReadFile(), "(none)");
    RunNotes(IDOK,
             [&](CWnd& dialog) { dialog.SetDlgItemText(CNotesDlg::kTexte, longest.c_str()); });
    EXPECT_EQ(ReadFile(), std::string("\xFF\x00\x40", 3) + longest + std::string("\x01\0\0\0", 4));
}

} // namespace
