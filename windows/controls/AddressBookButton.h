// CButtonAdrBook: the button beside an e-mail field that opens the mail client's address book,
// preset with the recipients the button holds. When the user confirms, the button keeps the
// chosen recipients and sends its parent command 2349; the parent reads them and, as a rule,
// copies the first one's address into its record. The address book is the program's own
// (KnownAddressBook) unless another is installed (SetAddressBook).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <utility>
#include <vector>

struct MailRecipient {
    Chaine name;
    Chaine address; // the display address; empty for a name the address book did not resolve
    bool resolved = true;
};

class IAddressBook {
public:
    virtual ~IAddressBook() = default;
    // Shows the address book preset with `recipients`; true, with the chosen recipients in
    // `recipients`, when the user confirmed.
    virtual bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd* parent) = 0;
    // The recipient of a name; `resolved` false when the book knows no such name.
    virtual MailRecipient FindRecipient(const Chaine& name) = 0;
};

class CButtonAdrBook : public CButton {
    DECLARE_DYNAMIC(CButtonAdrBook)
public:
    static constexpr UINT kCmdRecipientsChosen = 2349;
    static constexpr UINT kIcon = 4315;

    // The address book of the process (not owned; null: the program's own); returns the
    // previous one.
    static IAddressBook* SetAddressBook(IAddressBook* book);

    std::vector<MailRecipient> GetRecipients() const;
    // The address of the first recipient; empty when there is none or it has no address.
    Chaine FirstAddress() const;
    // Keeps the recipients in order, each under its name (under its address when an earlier one
    // has the same name); a name holding ';' is split and each part looked up in the book.
    void SetRecipients(const std::vector<MailRecipient>& recipients);
    // What a click does.
    void OnClicked();

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    using Entry = std::pair<Chaine, MailRecipient>;
    static const MailRecipient* Find(const std::vector<Entry>& entries, const Chaine& key);

    std::vector<Entry> m_recipients;
};
