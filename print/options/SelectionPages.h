// The selection pages of the statistics and history prints: the items ("Articles"), customers
// ("Clients") or suppliers ("Fournisseurs") printed, bounded by code and by designation or company
// name.
#pragma once

#include "print/options/RangePages.h"

class COptionArticle : public TRangeOptionPage<EEditCodeArt, EEditDesigArt> {
public:
    static constexpr UINT kTemplate = 4200;
    COptionArticle()
        : TRangeOptionPage(kTemplate, LookupRef::Article, LookupRef::LibArticle,
                           {25079, 25080, 25070, 25073}) {}
};

class COptionClient : public TRangeOptionPage<GEditCombo, EEditRsCli> {
public:
    static constexpr UINT kTemplate = 4248;
    COptionClient() : COptionClient(kTemplate) {}

protected:
    // A page of another template holding the same code and company name edits.
    explicit COptionClient(UINT templateId)
        : TRangeOptionPage(templateId, LookupRef::Client, LookupRef::LibClient,
                           {25067, 25068, 25070, 25073}) {}
};

class COptionFournisseur : public TRangeOptionPage<EEditCodeFrn, GEditCombo> {
public:
    static constexpr UINT kTemplate = 4202;
    COptionFournisseur()
        : TRangeOptionPage(kTemplate, LookupRef::Fournisseur, LookupRef::LibFournisseur,
                           {25085, 25087, 25070, 25073}) {}
};
