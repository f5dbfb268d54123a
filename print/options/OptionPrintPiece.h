// "Options" of the print of documents: the document numbers printed ("Du :" and "Au :", a
// prefix and a number each), the documents not printed yet only, and the copies: each
// document's own or a number from 0 to 99.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/PrintDefaultPage.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/MaskEdits.h"

#include <cstdint>

struct PrintPieceOptions {
    sNumeroPiece from, to;
    bool notPrinted = false;
    bool documentCopies = false;
    uint32_t copies = 1;
};

class COptionPrintPiece : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPrintPiece)
public:
    static constexpr UINT kTemplate = 4274;
    enum : UINT {
        IDC_FROM = 25523,
        IDC_TO = 25524,
        IDC_NOT_PRINTED = 25442,
        IDC_DOCUMENT_COPIES = 25484,
        IDC_COPIES = 25289,
        IDC_COPIES_SPIN = 26782,
    };
    COptionPrintPiece() : CPrintDefaultPage(kTemplate) {}

    // The options the page edits; the number edits write their bounds as they are typed.
    void SetOptions(PrintPieceOptions* options) { m_options = options; }
    // The boxes and the copies into the options.
    void TakeOptions();

protected:
    // A page of another template holding the number edits and the copies ("&Pièces non
    // imprimées" only when the template has it).
    explicit COptionPrintPiece(UINT templateId) : CPrintDefaultPage(templateId) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnDocumentCopies();
    DECLARE_MESSAGE_MAP()

    EEditNoPiece m_from, m_to;
    CButton m_notPrinted, m_documentCopies;
    CEdit m_copies;
    CSpinButtonCtrl m_spin;
    PrintPieceOptions* m_options = nullptr;
};
