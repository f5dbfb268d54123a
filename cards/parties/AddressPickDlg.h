// The addresses a contact may take: those of its customer or supplier of the kind the contact's
// zone shows, listed from the card's working copy (what the card holds, saved or not). OK or a
// double click takes the address chosen.
#pragma once

#include "windows/frames/GDialog.h"

#include <cstdint>
#include <memory>

class EDataListCtrl;
class EDataTable;

namespace tx::parties {

class AddressPickDlg : public GDialog {
public:
    enum : UINT { IDD = 4636 };

    // The addresses of `addresses` within its current range.
    AddressPickDlg(EDataTable& addresses, CWnd* parent);
    ~AddressPickDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The position of the address chosen; -1 for none.
    int32_t Picked() const { return m_picked; }

private:
    EDataTable& m_addresses;
    std::unique_ptr<EDataListCtrl> m_list;
    int32_t m_picked = -1;
};

} // namespace tx::parties
