// The collections page of the statistics prints and of the collections list ("Collections"):
// the collections printed, by code and by name; the rankings offer the code bounds only.
#pragma once

#include "print/options/RangePages.h"

// What the dossier's dictionary calls its collections ("collection" unless renamed), as the
// prints' titles name them.
Chaine CollectionsDescription();

class COptionCollection : public TRangeOptionPage<EEditCollection, EEditLibCollection> {
public:
    static constexpr UINT kTemplate = 7419;
    explicit COptionCollection(bool withNames = true)
        : TRangeOptionPage(kTemplate, LookupRef::Collection, LookupRef::LibCollection),
          m_withNames(withNames) {}

protected:
    BOOL OnInitDialog() override;

private:
    bool m_withNames;
};
