// EEditBtn: a bound edit with a button at its end. What the button does is the subclass's
// (OnClicked); AfterInit gives the button its picture.
#pragma once

#include "windows/bound/EEdit.h"

class QAction;

class EEditBtn : public EEdit {
    DECLARE_DYNAMIC(EEditBtn)
public:
    virtual void AfterInit();
    // The button was clicked.
    virtual void OnClicked() {}
    // The execute keystroke presses the button.
    bool Execute() override;
    // Resource id of the button's picture (0: the default one).
    UINT GetButtonBitmap() const { return m_buttonBitmap; }
    QAction* GetButtonAction() const { return m_button; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // Sends 2128 (control id, this control) to the parent, when there is one: the owner opens
    // what the button stands for.
    void AskParentForList();
    UINT m_buttonBitmap = 0;

private:
    QAction* m_button = nullptr;
};
