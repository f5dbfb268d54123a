// The masked edit over the toolkit's input masks.
#include "windows/bound/EMaskEdit.h"

#include "platform/ui/Text.h"
#include "windows/bound/BoundNotify.h"

#include <QLineEdit>
#include <cstring>

IMPLEMENT_DYNAMIC(EMaskEdit, CEdit)

BEGIN_MESSAGE_MAP(EMaskEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// The toolkit's mask for ours: '#' stays, 'A' becomes an optional letter or digit, literals
// that the toolkit would read as positions are escaped; blanks show empty positions.
QString ToolkitMask(const Chaine& mask) {
    static const char kSpecial[] = "AaNnXx90Dd#HhBb><!{}[]\\;";
    std::string out;
    for (int i = 0; i < mask.GetLength(); ++i) {
        const char c = mask.GetAt(i);
        if (c == '#')
            out += '#';
        else if (c == 'A')
            out += 'n';
        else {
            if (std::strchr(kSpecial, c))
                out += '\\';
            out += c;
        }
    }
    return tx::ui::FromCp1252(out) + QStringLiteral("; ");
}

} // namespace

QWidget* EMaskEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = CEdit::CreateWidget(parent);
    WatchEdits(widget);
    return widget;
}

void EMaskEdit::WatchEdits(QWidget* widget) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr || m_watched == edit)
        return;
    m_watched = edit;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
        if (!m_showing)
            m_modified = true;
    });
}

void EMaskEdit::SetMask(const Chaine& mask) {
    m_mask = mask;
    // An edit of a dialog's template taken over by this control is watched from its mask on.
    WatchEdits(GetWidget());
    if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
        edit->setInputMask(ToolkitMask(mask));
}

Chaine EMaskEdit::GetInputData() const {
    const auto* edit = qobject_cast<const QLineEdit*>(GetWidget());
    const std::string shown = edit ? tx::ui::ToCp1252(edit->displayText()) : std::string();
    Chaine data;
    for (int i = 0; i < m_mask.GetLength(); ++i)
        if (IsInputPosition(m_mask.GetAt(i)))
            data += size_t(i) < shown.size() ? shown[size_t(i)] : ' ';
    return data;
}

void EMaskEdit::SetInputData(const Chaine& data) {
    std::string text;
    int next = 0;
    for (int i = 0; i < m_mask.GetLength(); ++i) {
        if (!IsInputPosition(m_mask.GetAt(i)))
            text += m_mask.GetAt(i);
        else
            text += next < data.GetLength() ? data.GetAt(next++) : ' ';
    }
    m_showing = true;
    if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
        edit->setText(tx::ui::FromCp1252(text));
    m_showing = false;
    m_modified = false;
}

void EMaskEdit::OnModifyValue() {
    tx::bound::SendFieldModified(*this);
}

void EMaskEdit::OnKillFocus(CWnd*) {
    if (!m_modified)
        return;
    m_modified = false;
    OnModifyValue();
}
