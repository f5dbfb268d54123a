// EMaskEdit: an edit with an input mask. In the mask '#' is a position for a digit or a sign,
// 'A' a position for a letter or digit, and any other character a literal shown as it stands.
// The control reads and shows the characters of the input positions only (blanks included);
// when the focus leaves after the user changed the text it takes the change (OnModifyValue),
// which tells the parent with message 2125.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

class QWidget;

class EMaskEdit : public CEdit {
    DECLARE_DYNAMIC(EMaskEdit)
public:
    void SetMask(const Chaine& mask);
    const Chaine& GetMask() const { return m_mask; }
    // The characters at the input positions, left to right, a blank for an empty one.
    Chaine GetInputData() const;
    // Shows `data` in the input positions (blanks after its end); not counted as a change.
    void SetInputData(const Chaine& data);
    // The user changed the text since it was last shown.
    bool IsTextModified() const { return m_modified; }
    // Takes the user's change; the base tells the parent.
    virtual void OnModifyValue();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    static bool IsInputPosition(char c) { return c == '#' || c == 'A'; }
    // The user's changes to `widget`'s text are noted, once per widget.
    void WatchEdits(QWidget* widget);

    Chaine m_mask;
    const QWidget* m_watched = nullptr;
    bool m_modified = false;
    bool m_showing = false;
};
