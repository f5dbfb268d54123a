// The companion export's progress window: the current table's header, the bar, and Cancel,
// which stops the clone at its next notification.
#pragma once

#include "accounting/masterdata/FatClone.h"
#include "windows/controls/ProgressDlg.h"

class CFatCloneProgress : public CProgressDlg,
                          public ECountedUnknown,
                          public EFatClone::IStatusClient {
public:
    static constexpr UINT kTemplate = 28099;

    CFatCloneProgress();
    bool OnStatus(const EFatClone::Status& status) override;

private:
    bool m_cancelled = false;
    bool m_started = false;
    Chaine m_lastText;
    int m_lastPercent = -1;
};
