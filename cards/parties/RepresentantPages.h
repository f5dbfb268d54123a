// The address page and the information page of the representative card: the representative's
// address; the state (active or inactive) and the free notes, kept as the representative's
// memo.
#pragma once

#include "cards/parties/NotesPage.h"

class CRepresentantView;

namespace tx::parties {

class CRepAdresse : public RecordPage {
public:
    explicit CRepAdresse(CRepresentantView& card);

    BOOL OnInitDialog() override;
};

class CRepInfos : public NotesPage {
public:
    CRepInfos(CRepresentantView& card, CMemos& memo, bool& shown);

    BOOL OnInitDialog() override;
    void Reload() override;
};

} // namespace tx::parties
