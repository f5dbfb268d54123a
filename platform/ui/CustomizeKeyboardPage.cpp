// The customisation sheet's keyboard page: the shortcuts of the menu's commands.
#include "platform/ui/CustomizePages.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QKeySequence>

#include <algorithm>

namespace {
// "Affectée actuellement à : %1", "Cette touche de raccourci n'est pas valide."
} // namespace
using tx::ui::KeyBinding;

// Edits the key list of the sheet's working copy for one command at a time. Choosing a category
// refills the command list, which in turn refills the list of that command's keys; handlers that
// change the key list end in OnCommandChanged, so the page is redrawn from the model. TypedKeys
// turns the edit's text into one standard spelling, and that string is what gets compared and
// stored.
IMPLEMENT_DYNAMIC(GCustomizeKeyboardPage, GCustomizePage)

BEGIN_MESSAGE_MAP(GCustomizeKeyboardPage, GCustomizePage)
ON_LBN_SELCHANGE(IDC_KEY_CATEGORIES, OnCategoryChanged)
ON_LBN_SELCHANGE(IDC_KEY_COMMANDS, OnCommandChanged)
ON_EN_CHANGE(IDC_KEY_NEW, OnKeyTyped)
ON_BN_CLICKED(IDC_KEY_ASSIGN, OnAssign)
ON_BN_CLICKED(IDC_KEY_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_KEY_RESET_ALL, OnResetAll)
END_MESSAGE_MAP()

void GCustomizeKeyboardPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEY_CATEGORIES, m_categories);
    DDX_Control(pDX, IDC_KEY_COMMANDS, m_commands);
    DDX_Control(pDX, IDC_KEY_CURRENT, m_current);
    DDX_Control(pDX, IDC_KEY_NEW, m_newKey);
    DDX_Control(pDX, IDC_KEY_TAKEN, m_taken);
}

BOOL GCustomizeKeyboardPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillCategories(m_categories, false);
    OnCategoryChanged();
    return TRUE;
}

// Returns 0 for no usable selection. The list position is used directly as an index into the
// category's items, so the list must hold them in that order.
UINT GCustomizeKeyboardPage::SelectedCommand() const {
    const tx::ui::CommandCategory* category = SelectedCategory(m_categories, false);
    const int at = m_commands.GetCurSel();
    if (!category || at < 0 || size_t(at) >= category->items.size())
        return 0;
    return category->items[size_t(at)].entry.command;
}

std::string GCustomizeKeyboardPage::TypedKeys() const {
    const QKeySequence sequence(tx::ui::FromCp1252(m_newKey.GetWindowText().c_str()).trimmed(),
                                QKeySequence::PortableText);
    // Only a single chord is accepted: "Ctrl+K, Ctrl+C" has a count of 2 and an empty edit a count
    // of 0. The count is tested first, so element 0 is read only when it exists.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    // The text is rebuilt from the parsed sequence, so "ctrl+k" comes out as "Ctrl+K" and plain
    // string comparison finds the stored binding.
    return sequence.toString(QKeySequence::PortableText).toStdString();
}

void GCustomizeKeyboardPage::OnCategoryChanged() {
    FillItems(m_categories, m_commands, false);
    OnCommandChanged();
}

void GCustomizeKeyboardPage::OnCommandChanged() {
    m_current.ResetContent();
    const UINT command = SelectedCommand();
    for (const KeyBinding& binding : Model().keys)
        if (binding.command == command)
            m_current.AddString(binding.keys.c_str());
    if (m_current.GetCount() > 0)
        m_current.SetCurSel(0);
}

void GCustomizeKeyboardPage::OnKeyTyped() {
    const std::string keys = TypedKeys();
    const auto& bindings = Model().keys;
    const auto taken = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const KeyBinding& b) { return b.keys == keys; });
    // Unreadable text only clears the message here, since a key may still be half typed; OnAssign
    // reports it.
    if (keys.empty() || taken == bindings.end()) {
        m_taken.SetWindowText("");
        return;
    }
    Chaine text;
    text.FormatMessageRes(tx::res::ids::kShortcutKeyTaken,
                          tx::ui::CommandName(Sheet().GetMenuResource(), taken->command).c_str());
    m_taken.SetWindowText(text.c_str());
}

void GCustomizeKeyboardPage::OnAssign() {
    const UINT command = SelectedCommand();
    const std::string keys = TypedKeys();
    if (command == 0)
        return;
    if (keys.empty()) {
        Chaine text;
        text.LoadString(tx::res::ids::kShortcutKeyInvalid);
        m_taken.SetWindowText(text.c_str());
        return;
    }
    // A key runs one command: the new assignment takes it from any other.
    auto& bindings = Model().keys;
    std::erase_if(bindings, [&](const KeyBinding& b) { return b.keys == keys; });
    // Added after the erase, so assigning a key again to the same command still leaves one binding
    // for it.
    bindings.push_back({keys, command});
    m_newKey.SetWindowText("");
    OnCommandChanged();
}

void GCustomizeKeyboardPage::OnRemove() {
    const int at = m_current.GetCurSel();
    if (at < 0)
        return;
    const std::string keys = m_current.GetText(at);
    const UINT command = SelectedCommand();
    // Both key and command must match, so a binding of another command is left alone.
    std::erase_if(Model().keys,
                  [&](const KeyBinding& b) { return b.keys == keys && b.command == command; });
    OnCommandChanged();
}

void GCustomizeKeyboardPage::OnResetAll() {
    // Replaces the bindings of all commands, not just the selected one.
    Model().keys = Model().defaultKeys;
    OnCommandChanged();
}
