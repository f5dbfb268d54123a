// "Envoi des pièces de vente...".
#include "exchange/intercompany/EnvoiE2EDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/parties/CContacts.h"

#include <string>

// Asks who is to receive an exchange mail and fills m_message for the caller; nothing is sent from
// here. The last recipient confirmed comes from the exchange settings key. A name validated in the
// recipient field is looked up and its addresses replace the address field, and OK takes both
// fields as they then stand, saves them and closes. The lookup itself is static and works on plain
// text, so it needs no open dialog.
IMPLEMENT_DYNAMIC(CEnvoiE2EDlg, GDialog)

namespace {

constexpr const char* kValeurNomDestinataire = "Name";
constexpr const char* kValeurAdresseDestinataire = "Adress";
constexpr const char* kPrefixeSmtp = "SMTP:";
constexpr const char* kSeparateurAdresses = "; ";

// An address without the "SMTP:" an address book puts before it (that case only).
Chaine SansPrefixeSmtp(const Chaine& address) {
    // "SMTP:x" gives "x". The 5 is the length of kPrefixeSmtp, so the two must change together.
    return address.StartsWith(kPrefixeSmtp) ? address.Mid(5) : address;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // A text made of spaces alone ends here: with first at npos, the substr below would throw.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The address text split at every "; " and joined again, the empty pieces before the first
// address left out.
Chaine AdressesJointes(const Chaine& text) {
    const std::string all(text.c_str());
    std::string joined;
    bool started = false;
    for (size_t start = 0;;) {
        const size_t end = all.find(kSeparateurAdresses, start);
        const std::string piece = all.substr(start, end - start);
        if (started)
            joined += kSeparateurAdresses;
        // "; ; a; ; b" gives "a; ; b": the empty pieces before "a" are dropped, but once an
        // address has been taken an empty piece is kept between its separators.
        if (started || !piece.empty()) {
            joined += piece;
            started = true;
        }
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return Chaine(joined.c_str());
}

} // namespace

CEnvoiE2EDlg::CEnvoiE2EDlg(const Chaine& reference, CWnd* parent)
    : GDialog(kTemplate, parent), m_reference(reference) {}

void CEnvoiE2EDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kDestinataire), m_destinataire);
}

std::vector<EToERecipient> CEnvoiE2EDlg::DestinatairesDesignes(const Chaine& text) {
    std::vector<EToERecipient> recipients;
    const std::string all(text.c_str());
    for (size_t start = 0; start <= all.size();) {
        // The last piece ends at the text's size, which puts start one past it and ends the loop.
        // An empty text gives a single empty piece, skipped below.
        const size_t end = std::min(all.find(';', start), all.size());
        const Chaine piece(Trimmed(all.substr(start, end - start)).c_str());
        start = end + 1;
        if (piece.IsEmpty())
            continue;
        // Tested before the contacts, so a typed address needs no lookup; it goes out with an
        // empty name.
        if (ETarlenMailEdit::IsMailAddress(piece)) {
            recipients.push_back({Chaine(), piece});
            continue;
        }
        CContacts contacts;
        // The loop does not stop at the first match: two contacts of the same name both become
        // recipients. The whole name must match, in any case, and a negative position ends the
        // table.
        for (int32_t at = contacts.GetFirst(); at >= 0; at = contacts.GetNext()) {
            const std::string_view nameText = contacts.Rec().Interlocuteur();
            const std::string_view addressText = contacts.Rec().Email();
            const Chaine name(nameText.data(), int(nameText.size()), true);
            const Chaine address(addressText.data(), int(addressText.size()), true);
            if (name.IsEqualNoCase(piece) && !address.IsEmpty())
                recipients.push_back({name, address});
        }
    }
    return recipients;
}

void CEnvoiE2EDlg::SetRecipient(const Chaine& name, const Chaine& address) {
    m_message.Recipient = {name, address};
}

BOOL CEnvoiE2EDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const ERegKey key = tx::exchange::CleEchange();
    const Chaine address =
        SansPrefixeSmtp(ERegValue(key, kValeurAdresseDestinataire).Get(Chaine()));
    const Chaine name = ERegValue(key, kValeurNomDestinataire).Get(Chaine());
    SetRecipient(name, address);
    SetDlgItemText(kDestinataire, name.c_str());
    SetDlgItemText(kAdresse, address.c_str());
    m_message.Reference = m_reference;
    return TRUE;
}

BOOL CEnvoiE2EDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // wParam holds the identifier of the validated field, so the same message from another control
    // goes on to the base class.
    if (message == ETarlenMailEdit::ValidateMessage() && wParam == kDestinataire) {
        OnValidate();
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return GDialog::OnWndMsg(message, wParam, lParam, pResult);
}

Chaine CEnvoiE2EDlg::AdressesDesignees(const Chaine& text) {
    Chaine addresses;
    for (const EToERecipient& recipient : DestinatairesDesignes(text)) {
        // A contact's address may carry the prefix too. One that is nothing else becomes empty
        // here and is skipped, which keeps empty pieces out of the joined text.
        const Chaine address = SansPrefixeSmtp(recipient.address);
        if (address.IsEmpty())
            continue;
        if (!addresses.IsEmpty())
            addresses += kSeparateurAdresses;
        addresses += address;
    }
    return addresses;
}

void CEnvoiE2EDlg::OnValidate() {
    // A name that designates nobody empties the address field, and OK then refuses until an
    // address is there.
    SetDlgItemText(kAdresse,
                   AdressesDesignees(Chaine(GetDlgItemText(kDestinataire).c_str())).c_str());
}

void CEnvoiE2EDlg::OnOK() {
    Chaine name(GetDlgItemText(kDestinataire).c_str());
    const Chaine address(GetDlgItemText(kAdresse).c_str());
    // The base OnOK is not reached, so the dialog stays open and the recipient saved before is
    // kept.
    if (address.IsEmpty()) {
        if (CWnd* field = GetDlgItem(kAdresse))
            field->SetFocus();
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kEnvoiEToESansAdresse), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return;
    }
    if (name.IsEmpty())
        name = address;
    // The mail gets the rejoined addresses while the settings keep the field's own text, which is
    // what the next opening proposes.
    SetRecipient(name, AdressesJointes(address));
    ERegKey key = tx::exchange::CleEchange();
    key.Create();
    ERegValue(key, kValeurNomDestinataire).Set(name);
    ERegValue(key, kValeurAdresseDestinataire).Set(address);
    GDialog::OnOK();
}
