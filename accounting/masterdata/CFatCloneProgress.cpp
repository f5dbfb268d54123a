// The companion export's progress window (see CFatCloneProgress.h).
#include "accounting/masterdata/CFatCloneProgress.h"

CFatCloneProgress::CFatCloneProgress() : CProgressDlg(kTemplate, TRUE) {}

bool CFatCloneProgress::OnStatus(const EFatClone::Status& status) {
    if (!m_started) {
        SetRange(0, 100);
        m_started = true;
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->EnableWindow(TRUE);
    }
    if (status.percent != m_lastPercent) {
        SetPos(status.percent);
        m_lastPercent = status.percent;
    }
    if (status.text != m_lastText) {
        SetItemText(status.text.c_str());
        m_lastText = status.text;
    }
    // Once asked, the run stops whatever the next calls say.
    m_cancelled = m_cancelled || IsCancelled();
    return !m_cancelled;
}
