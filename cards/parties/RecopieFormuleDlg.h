// The copy of another representative's commission formulas onto the representative of a card:
// the source chosen among the other representatives that have formulas, added to the card's
// formulas or replacing them.
#pragma once

#include "windows/controls/LookupEdits.h"
#include "windows/frames/GDialog.h"

#include <string>
#include <vector>

class CFormule;

class CRecopieFormuleDlg : public GDialog {
    DECLARE_DYNAMIC(CRecopieFormuleDlg)
public:
    enum : UINT { IDD = 28150, kSourceId = 25262, kOverwriteId = 28149 };

    // For the representative `code`.
    CRecopieFormuleDlg(std::string code, CWnd* parent);
    ~CRecopieFormuleDlg() override;

    BOOL OnInitDialog() override;
    // Takes every stored formula of the source, in key order.
    void OnOK() override;

    // The formulas taken given to `code` in `working`, which loses its own first when the user
    // chose to overwrite them.
    void ApplyTo(const std::string& code, CFormule& working) const;
    bool Overwrites() const { return m_overwrite; }

protected:
    // OK only for another representative that has stored formulas.
    void OnSourceChanged();
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenList(WPARAM wParam, LPARAM lParam);
    void OnOverwrite();
    DECLARE_MESSAGE_MAP()

private:
    std::string Source() const;

    std::string m_code;
    char m_source[8] = {};
    bool m_overwrite = false;
    std::vector<std::vector<unsigned char>> m_copied;
    EEditCodeRepr m_sourceEdit;
};
