// CTraceParamsDlg: the choice of the contexts to trace, a list of check boxes. OK is enabled
// once the user has checked an item.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <utility>
#include <vector>

class QListWidget;

class CTraceParamsDlg : public CDialog {
public:
    // Context numbers (single bits) with their names, in the order they are listed.
    explicit CTraceParamsDlg(std::vector<std::pair<uint16_t, Chaine>> contexts);

    BOOL OnInitDialog() override;
    void OnOK() override;

    uint16_t m_mask = 0;

protected:
    void OnSelectAll();
    DECLARE_MESSAGE_MAP()

private:
    QListWidget* List() const;
    void OnCheckChange();

    std::vector<std::pair<uint16_t, Chaine>> m_contexts;
};
