// The period of a payments dialog or window: the period combo 25379 and the date edits 25265
// ("Du :") and 25267 ("Au :") made in place of their templates' place-holders, the dates read
// from and kept in the settings ("Date Début", "Date Fin"). A date the user changes reaches the
// parent as the edits' modification notice (2125).
#pragma once

#include "platform/os/RegKey.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

class PeriodeSaisie {
public:
    enum : UINT { kPeriode = 25379, kDu = 25265, kAu = 25267 };

    // `comboCle` names the combo's own kept choice.
    void Cree(CWnd& parent, const ERegKey& cle, const char* comboCle);
    // The same on the dates given, kept nowhere.
    void Cree(CWnd& parent, const sDate& du, const sDate& au, const char* comboCle);
    void Garde(const ERegKey& cle) const;
    // The dates given stay as they are: the combo shows its last entry, the custom period.
    void Personnalisee();

    const sDate& Du() const { return m_du; }
    const sDate& Au() const { return m_au; }

private:
    EComboDefaultDate m_combo;
    CDateEdit m_editDu, m_editAu;
    sDate m_du{}, m_au{};
};
