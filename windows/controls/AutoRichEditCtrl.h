// The rich edit that moves its whole content in and out as RTF, with helpers that read and set
// the selection's format directly (no change notice).
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"
#include "platform/ui/RichEditCtrl.h"

class CAutoRichEditCtrl : public CRichEditCtrl {
    DECLARE_DYNAMIC(CAutoRichEditCtrl)
public:
    // The whole content as RTF.
    Chaine GetRTF();
    // Replaces the whole content with RTF text.
    void SetRTF(const Chaine& rtf);

    CHARFORMAT GetCharFormat(DWORD mask = CFM_COLOR | CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC |
                                          CFM_UNDERLINE);
    void SetCharStyle(DWORD mask, DWORD effect);
    void ToggleBold() { SetCharStyle(CFM_BOLD, CFE_BOLD); }
    void ToggleItalic() { SetCharStyle(CFM_ITALIC, CFE_ITALIC); }
    void ToggleUnderline() { SetCharStyle(CFM_UNDERLINE, CFE_UNDERLINE); }
    BOOL IsBold() { return (GetCharFormat().dwEffects & CFE_BOLD) != 0; }
    BOOL IsItalic() { return (GetCharFormat().dwEffects & CFE_ITALIC) != 0; }
    BOOL IsUnderlined() { return (GetCharFormat().dwEffects & CFE_UNDERLINE) != 0; }
    void AlignLeft() { SetAlign(PFA_LEFT); }
    void AlignRight() { SetAlign(PFA_RIGHT); }
    void AlignCenter() { SetAlign(PFA_CENTER); }
    PARAFORMAT GetParaFormat();
    BOOL IsLeft() { return GetParaFormat().wAlignment == PFA_LEFT; }
    BOOL IsRight() { return GetParaFormat().wAlignment == PFA_RIGHT; }
    BOOL IsCentered() { return GetParaFormat().wAlignment == PFA_CENTER; }
    void ToggleBullets();
    BOOL IsBulleted() { return GetParaFormat().wNumbering == PFN_BULLET; }
    void SetFontName(const Chaine& name);
    Chaine GetFontName();
    void SetFontSize(int points);
    int GetFontSize();
    // Colour dialog for the selection; the automatic colour is dropped in any case.
    void ChooseColor();
    // Appends the face name of every scalable font of the screen.
    void GetSystemFonts(PTableau<Chaine>& names);

    PTableau<Chaine> fontNames;

protected:
    UINT OnGetDlgCode();
    QWidget* CreateWidget(QWidget* parent) override;
    DECLARE_MESSAGE_MAP()

private:
    void SetAlign(WORD alignment);
};
