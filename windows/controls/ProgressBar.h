// A progress bar in the main frame's status bar, after a message text, taking a share of the
// message pane.
#pragma once

#include "platform/ui/Controls.h"

#include <string>

class CStatusBar;

class CProgressBar : public CProgressCtrl {
    DECLARE_DYNAMIC(CProgressBar)
public:
    CProgressBar() = default;
    CProgressBar(const char* text, int sizePercent, int max);
    ~CProgressBar() override;

    // FALSE when the main window has no status bar or the bar cannot be made.
    BOOL Create(const char* text, int sizePercent, int max);
    void SetRange(int low, int high, int step);
    int SetPos(int pos);
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
    // Puts the text into the status bar and the bar after it.
    void Resize();

private:
    static CStatusBar* FindStatusBar();
    void Reveal();

    BOOL m_created = FALSE;
    std::string m_text;
    int m_sizePercent = 100;
};
