// The accounts of the accounts lookup's selected tab: from its first root (or the searched
// number) up to its second root (or every number the search begins, or to the end without a
// search). A typed number beginning a tab's root selects that tab first. The accounts are not
// filtered by the user.
#pragma once

#include "lists/browse/BrowseGridMethod.h"

class CListeComptesDlg;

class CBrowseGridMethodComptes : public CBrowseGridMethod {
public:
    explicit CBrowseGridMethodComptes(CListeComptesDlg& dialog);

protected:
    int32_t SetSearchRange() override;

private:
    static constexpr uint32_t kNumCompte = 31920;
    CListeComptesDlg& m_dialog;
};
