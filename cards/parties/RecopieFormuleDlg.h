// The copy of another representative's commission formulas onto the representative of a card,
// or onto the representatives selected in their list: the source chosen among the other
// representatives that have formulas, added to their formulas or replacing them.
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

    // The formulas taken given to `code` in `working`, which loses the records of its current
    // range first when the user chose to overwrite them. False when a write failed.
    bool ApplyTo(const std::string& code, CFormule& working) const;
    bool Overwrites() const { return m_overwrite; }
    // The representative the formulas were taken from.
    const std::string& TakenFrom() const { return m_takenFrom; }

    // "Recopier les formules..." of the representatives' list: the dialog for the one
    // representative selected (for several, for none in particular), then the formulas taken
    // copied onto each representative at `positions`, each in a transaction of its own.
    static void CopyOntoSelected(CWnd* parent, const std::vector<int32_t>& positions);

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
    std::string m_takenFrom;
    char m_source[8] = {};
    bool m_overwrite = false;
    std::vector<std::vector<unsigned char>> m_copied;
    EEditCodeRepr m_sourceEdit;
};
