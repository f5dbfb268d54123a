// The dialog a representative card opens when the departments of its region changed: the
// customers of the representative's departments, within a range of customer families, get him
// as their representative, and those of the departments he left lose him. OK applies the change
// with a progress window that may be cancelled (nothing changes then) and tells how many
// customers changed; Cancel changes nothing.
#pragma once

#include "platform/ui/Dialog.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace tx::parties {

// A representative's departments: code and country.
using RegionDepartments = std::set<std::pair<std::string, int16_t>>;

class CModifFicheClient : public CDialog {
public:
    enum : UINT {
        IDD = 4452,
        kFirstFamily = 7702,
        kLastFamily = 7703,
        kFirstLabel = 26059,
        kLastLabel = 26060,
        kFirstTitle = 25989,
        kLastTitle = 25985,
    };

    // `former` are the representative's stored departments, `current` those the card saves.
    CModifFicheClient(std::string representative, RegionDepartments former,
                      RegionDepartments current, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The customers changed by the last OK; -1 when cancelled or not written.
    long Changed() const { return m_changed; }

protected:
    LRESULT OnFamilyChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::string m_representative;
    RegionDepartments m_former;
    RegionDepartments m_current;
    EEditFamCliCode m_firstFamily, m_lastFamily;
    tx::windows::BornesPaire m_families;
    long m_changed = 0;
};

} // namespace tx::parties
