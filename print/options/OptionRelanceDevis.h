// "Général" of the reminders of quotes: the quotes still in progress whose validity date is
// before a date (today at every opening), the order, the saved filter and the model.
#pragma once

#include "print/options/OptionCmdeClient.h"

class COptionRelanceDevis : public COptionCmdeClient {
    DECLARE_DYNAMIC(COptionRelanceDevis)
public:
    static constexpr UINT kTemplate = 20470;
    enum : UINT { IDC_VALIDITY = 28137 };
    COptionRelanceDevis() : COptionCmdeClient(kTemplate) {}

    // Sets `date` to today and binds the validity date edit to it. Called once the page exists.
    void SetDateValidite(sDate* date);

protected:
    BOOL OnInitDialog() override;

private:
    CDateEdit m_validityEdit;
};
