/*
 * Checks e-mail addresses, reports each outcome to the owner window and remembers the valid ones
 * for completion. Validate classifies the text, stores a valid address at the head of a per-user
 * registry list, then sends the registered message. The completer built in CreateWidget and the
 * Completions method both read that list again through KnownAddresses, so edits share their
 * history through the registry and not through memory.
 */
#include "windows/controls/MailEdit.h"

#include "platform/os/RegKey.h"
#include "platform/ui/RegisteredMessage.h"
#include "platform/ui/Text.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

#include <algorithm>
#include <cstring>
#include <string_view>

IMPLEMENT_DYNAMIC(ETarlenMailEdit, CEdit)

namespace {

// The ranges are spelled out so that the result does not depend on the C locale.
bool IsAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           c >= 0xC0; // accented letters of the code page
}

// The address punctuation, less what would end an address or start a parameter of a link
// ('?', '&', '=', '%', '/').
bool IsLocalChar(unsigned char c) {
    // strchr also finds the terminating zero of its string, so this returns true for a zero byte;
    // DotAtoms rejects that byte before asking.
    return IsAlnum(c) || std::strchr("!#$'*+^_`{|}~-", c) != nullptr;
}

// Dot-separated non-empty runs of `allowed` characters; `labels` counts them.
template <class Pred> bool DotAtoms(std::string_view text, Pred allowed, int& labels) {
    // The loop runs while start <= size so that a trailing dot is seen: for "a." the second pass
    // starts at 2, finds an empty atom and fails. Empty text fails in the same way, while "a.b"
    // succeeds with labels = 2.
    labels = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view atom = text.substr(start, dot - start);
        if (atom.empty())
            return false;
        for (unsigned char c : atom)
            if (c == 0 || !allowed(c))
                return false;
        ++labels;
        start = dot + 1;
    }
    return true;
}

ERegValue KnownAddressesValue() {
    return ERegValue(ERegKey(kRegAppUser, "Settings\\Adresses e-mail"), "Adresses");
}

} // namespace

std::vector<Chaine> ETarlenMailEdit::KnownAddresses() {
    std::vector<Chaine> known;
    const Chaine joined = KnownAddressesValue().Get("");
    const std::string_view text(joined.c_str(), size_t(joined.GetLength()));
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(';', start), text.size());
        // Empty pieces, as left by doubled or leading separators, are skipped.
        if (end > start)
            known.emplace_back(Chaine(std::string(text.substr(start, end - start)).c_str()));
        start = end + 1;
    }
    return known;
}

// Valid addresses hold no ';', so the list is kept joined by it.
void ETarlenMailEdit::RememberAddress(const Chaine& address) {
    std::vector<Chaine> known = KnownAddresses();
    // Removing the address before inserting it moves a repeated one to the front instead of
    // listing it twice. When a new one makes 51, the resize drops the oldest.
    known.erase(std::remove(known.begin(), known.end(), address), known.end());
    known.insert(known.begin(), address);
    if (known.size() > size_t(kKnownAddresses))
        known.resize(size_t(kKnownAddresses));
    Chaine joined;
    for (const Chaine& one : known) {
        if (!joined.IsEmpty())
            joined += ";";
        joined += one;
    }
    KnownAddressesValue().Set(joined);
}

std::vector<Chaine> ETarlenMailEdit::Completions(const Chaine& typed) const {
    std::vector<Chaine> offered;
    const QString start = tx::ui::FromCp1252(typed.c_str());
    for (const Chaine& address : KnownAddresses())
        if (tx::ui::FromCp1252(address.c_str()).startsWith(start, Qt::CaseInsensitive))
            offered.push_back(address);
    return offered;
}

QWidget* ETarlenMailEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = CEdit::CreateWidget(parent);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Model and completer are children of the line edit, so Qt deletes them with it and the
        // lambda's model pointer lasts as long as the connection.
        auto* model = new QStringListModel(edit);
        auto* completer = new QCompleter(model, edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        edit->setCompleter(completer);
        // The list is read when typing starts, so that an address validated elsewhere is offered.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [model](const QString& text) {
            // Only a text of exactly one character reloads the list; longer input is matched
            // against what was loaded last.
            if (text.size() != 1)
                return;
            QStringList addresses;
            for (const Chaine& address : KnownAddresses())
                addresses << tx::ui::FromCp1252(address.c_str());
            model->setStringList(addresses);
        });
    }
    return widget;
}

UINT ETarlenMailEdit::ValidateMessage() {
    // Registered once per process; Windows gives the same number to everyone who registers the
    // same name.
    static const UINT message = RegisterWindowMessage("QVKRValidate");
    return message;
}

bool ETarlenMailEdit::IsMailAddress(const Chaine& text) {
    const std::string_view address(text.c_str(), size_t(text.GetLength()));
    const size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    int labels = 0;
    if (!DotAtoms(address.substr(0, at), IsLocalChar, labels))
        return false;
    const std::string_view domain = address.substr(at + 1);
    const auto domainChar = [](unsigned char c) { return IsAlnum(c) || c == '-'; };
    if (!DotAtoms(domain, domainChar, labels) || labels < 2)
        return false;
    // A label neither begins nor ends with a hyphen.
    for (size_t i = 0; i < domain.size(); ++i)
        if (domain[i] == '-' &&
            (i == 0 || i + 1 == domain.size() || domain[i - 1] == '.' || domain[i + 1] == '.'))
            return false;
    return true;
}

ETarlenMailEdit::State ETarlenMailEdit::Validate(const Chaine& text) {
    const State state = text.IsEmpty() ? kEmpty : (IsMailAddress(text) ? kValid : kInvalid);
    // Done before the test for a nested call, so an address validated while the owner handles the
    // notice is remembered too.
    if (state == kValid)
        RememberAddress(text);
    if (m_validating)
        return state;
    // SendMessage returns only after the owner has handled the notice, so the flag covers the
    // whole handling. The owner gets a pointer to the caller's text and must copy it to keep it.
    m_validating = true;
    if (CWnd* owner = GetOwner())
        owner->SendMessage(ValidateMessage(), WPARAM(GetDlgCtrlID()),
                           text.IsEmpty() ? 0 : LPARAM(&text));
    m_validating = false;
    return state;
}

ETarlenMailEdit::State ETarlenMailEdit::ValidateText() {
    Chaine text;
    GetWindowText(text);
    return Validate(text);
}
