// The address book the desktop offers for picking mail recipients: the addresses it knows,
// each with a check box, the recipients already chosen checked first. Runs through the modal
// runner; a test answers it by setting the chosen entries (SetChosen) and returning IDOK.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CAddressBookDialog : public CDialog {
    DECLARE_DYNAMIC(CAddressBookDialog)
public:
    // The dialog's template id as the runner names it.
    static constexpr UINT kTemplateId = 1538;
    struct Entry {
        std::string name;
        std::string address; // Windows-1252, like the names
        bool operator==(const Entry&) const = default;
    };

    // `chosen` first (checked), then the `known` entries not among them.
    CAddressBookDialog(const std::vector<Entry>& known, const std::vector<Entry>& chosen,
                       CWnd* pParentWnd = nullptr);
    int DoModal() override;

    // Every entry offered, in the order shown.
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // The checked entries, in the order shown (after IDOK: the user's choice).
    const std::vector<Entry>& GetChosen() const { return m_chosen; }
    void SetChosen(const std::vector<Entry>& chosen) { m_chosen = chosen; }

private:
    std::vector<Entry> m_entries;
    std::vector<Entry> m_chosen;
};
