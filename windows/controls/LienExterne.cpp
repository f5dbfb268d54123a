// The external link's edit and open button.
#include "windows/controls/LienExterne.h"

#include "core/AppServices.h"
#include "core/Chaine.h"
#include "core/ResourceText.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"

#include <QLineEdit>

namespace tx::windows {

namespace {

QLineEdit* LineEditOf(CWnd& parent, UINT id) {
    CWnd* edit = parent.GetDlgItem(int(id));
    // A missing control and one that is not a line edit both give null, which the callers take as
    // nothing to do.
    return edit ? qobject_cast<QLineEdit*>(edit->GetWidget()) : nullptr;
}

} // namespace

LienExterne::LienExterne(CWnd& parent, UINT editId, UINT openId)
    : m_parent(parent), m_editId(editId), m_openId(openId) {}

void LienExterne::Init() {
    if (QLineEdit* line = LineEditOf(m_parent, m_editId))
        line->setMaxLength(int(kLongueurMax) + 1);
}

void LienExterne::SetEditText(std::string_view text) {
    QLineEdit* line = LineEditOf(m_parent, m_editId);
    if (line == nullptr)
        return;
    // setText signals the change before it returns. While the flag is up, a call to Typed made
    // from that signal gives nothing, so the owner does not take the text for the user's typing.
    m_setting = true;
    line->setText(tx::ui::FromCp1252(std::string(text)));
    m_setting = false;
}

void LienExterne::Show(std::string_view link) {
    SetEditText(link);
    ShowOpenButton(link);
}

std::optional<std::string> LienExterne::Typed() {
    QLineEdit* line = LineEditOf(m_parent, m_editId);
    if (line == nullptr || m_setting)
        return std::nullopt;
    // The length is checked after conversion to Windows-1252, the form in which the text is
    // returned.
    std::string text = tx::ui::ToCp1252(line->text());
    if (text.size() > kLongueurMax) {
        const Chaine message =
            Chaine().FormatRes(tx::res::ids::kLienTropLong, int(text.size()), int(kLongueurMax));
        TaskMessageBox(&m_parent, message, kTaskOk, nullptr, TaskIcon::Information, 0);
        // The cut follows the message, which needs the size before it: a text of 128 is reported
        // with 128 and 127, then reduced to 127.
        text.resize(kLongueurMax);
        SetEditText(text);
    }
    return text;
}

void LienExterne::ShowOpenButton(std::string_view link) {
    if (CWnd* button = m_parent.GetDlgItem(int(m_openId)))
        button->ShowWindow(link.empty() ? SW_HIDE : SW_SHOW);
}

void LienExterne::Open(std::string_view link) {
    if (!link.empty())
        ShellOpenProgramFile(Chaine(link.data(), int(link.size())), &m_parent);
}

} // namespace tx::windows
