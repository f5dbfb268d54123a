// The cards of the reference tables that hold a code and a label: storage locations, units,
// transport modes and natures of transaction of the goods declaration, activity codes and
// combined nomenclature codes. The code is typed only on a new record (a copy of a record
// starts with an empty code) and is required at save; most of them ask a right before editing;
// none deletes its record (that is the list's work).
#pragma once

#include "cards/parties/ReferenceCard.h"

namespace tx::reference {

struct CodeLabelLayout {
    UINT templateId;
    uint32_t codeVariable;
    uint32_t labelVariable;
    uint32_t codeWidth;  // the bytes of the code at the start of the record
    uint32_t textOffset; // where the record's name in titles and messages starts
    int right;           // 0: no right asked
    bool codeDisabled;   // a stored record's code is greyed rather than read-only
};

class CodeLabelCard : public tx::parties::ReferenceCard {
    DECLARE_DYNAMIC(CodeLabelCard)
public:
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;

protected:
    explicit CodeLabelCard(const CodeLabelLayout& layout);
    DECLARE_MESSAGE_MAP()

private:
    const CodeLabelLayout& m_layout;
};

// Clears the first `width` bytes of a record; true when they held something.
bool ClearCode(unsigned char* record, uint32_t width);
// Whether the first `width` bytes of a record are all zero (a text code or a number code).
bool IsCodeEmpty(const unsigned char* record, uint32_t width);

} // namespace tx::reference

#define TX_CODE_LABEL_CARD(name)                                                                   \
    class name : public tx::reference::CodeLabelCard {                                             \
        DECLARE_DYNCREATE(name)                                                                    \
    public:                                                                                        \
        name();                                                                                    \
    };
TX_CODE_LABEL_CARD(CLocalisationView)
TX_CODE_LABEL_CARD(CUniteView)
TX_CODE_LABEL_CARD(CModeTransportView)
TX_CODE_LABEL_CARD(CNatureTransactionView)
TX_CODE_LABEL_CARD(CNAFView)
TX_CODE_LABEL_CARD(CNC8View)
#undef TX_CODE_LABEL_CARD
