// The exchange's page of the preferences: whether the user's mailbox is read for exchange mails
// when the dossier opens, and every how many minutes while it stays open (0: never). OK keeps
// both in the user's exchange settings, which the main frame's mail check follows.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "windows/frames/GResizablePage.h"

namespace tx::exchange {

class CPrefEToE : public GResizablePage {
    DECLARE_DYNAMIC(CPrefEToE)
public:
    enum : UINT { IDD = 9191, kCheckOnStart = 7891, kCheckMinutes = 7892, kCheckSpin = 7893 };
    static constexpr int kMaxMinutes = 24 * 60;

    CPrefEToE();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Keeps what the page shows (a period left as shown keeps its seconds); false when the
    // settings could not be written.
    bool Save();

private:
    CSpinButtonCtrl m_spin;
    int m_checkOnStart = 0;
    int m_minutes = 0;
    int m_shownMinutes = 0;
    int m_seconds = 0;
};

} // namespace tx::exchange
