// The texts the web shop shows for the causes of unavailability 1 to 3 (out of stock, available
// at the supplier, discontinued), at most 40 characters each; OK keeps them in the shop
// settings.
#pragma once

#include "cards/items/WebReasons.h"
#include "windows/frames/GDialog.h"

namespace tx::cards::items {

class CArtWebModifLibelles : public GDialog {
    DECLARE_DYNAMIC(CArtWebModifLibelles)
public:
    enum : UINT { kTemplate = 4778, kFirstEdit = 28140, kMaxLength = 40 };

    CArtWebModifLibelles(const WebReasonLabels& labels, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The texts as the user left them (after OK).
    const WebReasonLabels& Labels() const { return m_labels; }

private:
    WebReasonLabels m_labels;
};

// The dialog over the settings' texts; after OK the radio buttons of `page` show the new ones.
void EditWebReasonTexts(CWnd& page, CWnd* parent);

} // namespace tx::cards::items
