// EEditBtn: a bound edit with a button at its end. What the button does is the subclass's
// (OnClicked); AfterInit gives the button its picture.
#pragma once

#include "windows/bound/EEdit.h"

class QAction;

// The picture of the buttons that open a list of what may be chosen.
inline constexpr unsigned kLookupButtonImage = 19041;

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
    // The button shows the picture `id` instead of the lookup's.
    void SetButtonBitmap(UINT id);
    UINT m_buttonBitmap = 0;

private:
    QAction* m_button = nullptr;
};
