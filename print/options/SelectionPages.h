// The selection pages of the statistics, history and list prints: the items ("Articles"),
// generic items, customers ("Clients") or suppliers ("Fournisseurs") printed, bounded by code
// and by designation or company name, by their families, the items also by nature, the
// customers and suppliers by postcode, and each by a saved filter of its table.
#pragma once

#include "print/options/RangePages.h"

class COptionArticle : public TRangeOptionPage<EEditCodeArt, EEditDesigArt> {
public:
    static constexpr UINT kTemplate = 4200;
    static constexpr int32_t kAllNatures = -1;
    enum : UINT { IDC_FAMILY_FROM = 25082, IDC_FAMILY_TO = 25083, IDC_NATURE = 27459 };
    COptionArticle();

protected:
    // "Tous", then the natures: active, dormant, not invoiced.
    void FillChoiceList(ChoiceList& natures) override;
    BOOL OnInitDialog() override;

private:
    void OnNature();
    DECLARE_MESSAGE_MAP()
};

// The customers, bounded by code, company name, postcode, representative and family, and by
// classification (their status) when the dossier classifies them: the status chosen bounds the
// customers ("Tous": every one), and the first page's orders then begin with the status. The
// saved filters offered are the customers'. Each bound is taken where the page's template
// holds its edits.
class COptionClient : public TRangeOptionPage<GEditCombo, EEditRsCli> {
public:
    static constexpr UINT kTemplate = 4248;
    enum : UINT { IDC_CLASSIFICATION_LABEL = 26461, IDC_CLASSIFICATION = 26236 };
    enum : UINT {
        IDC_CUSTOMER_FROM = 25067,
        IDC_CUSTOMER_TO = 25068,
        IDC_CUSTOMER_NAME_FROM = 25070,
        IDC_CUSTOMER_NAME_TO = 25073,
        IDC_POSTCODE_FROM = 25077,
        IDC_POSTCODE_TO = 25081,
        IDC_REPR_FROM = 25248,
        IDC_REPR_TO = 25249,
        IDC_FAMILY_FROM = 25535,
        IDC_FAMILY_TO = 25536,
    };
    COptionClient() : COptionClient(kTemplate) {}

protected:
    // A page of another template holding the same edits; without `furtherBounds` the page
    // takes only the codes, company names and classification (a template that uses the other
    // controls for its own ends).
    explicit COptionClient(UINT templateId, bool furtherBounds = true);
    BOOL OnInitDialog() override;
    void FillChoiceList(ChoiceList& statuses) override;

private:
    void OnClassification();
    DECLARE_MESSAGE_MAP()
};

// The generic items ("Articles génériques"), bounded by code and designation.
class COptionArticleMaster : public TRangeOptionPage<EEditArtMaster, EEditLibArtMaster> {
public:
    static constexpr UINT kTemplate = 4723;
    COptionArticleMaster()
        : TRangeOptionPage(kTemplate, LookupRef::ArtMaster, LookupRef::LibArtMaster,
                           {27481, 27482, 27498, 27569}) {}
};

// The suppliers, bounded by code, company name, postcode and family; on a template that holds
// its combo, also by state (active, inactive or every one). The saved filters offered are the
// suppliers'.
class COptionFournisseur : public TRangeOptionPage<EEditCodeFrn, GEditCombo> {
public:
    static constexpr UINT kTemplate = 4202;
    static constexpr int32_t kAllStates = 2;
    enum : UINT {
        IDC_SUPPLIER_FROM = 25085,
        IDC_SUPPLIER_TO = 25087,
        IDC_SUPPLIER_NAME_FROM = 25070,
        IDC_SUPPLIER_NAME_TO = 25073,
        IDC_POSTCODE_FROM = 25077,
        IDC_POSTCODE_TO = 25081,
        IDC_FAMILY_FROM = 25535,
        IDC_FAMILY_TO = 25536,
        IDC_STATE = 26236,
    };
    COptionFournisseur() : COptionFournisseur(kTemplate) {}

protected:
    explicit COptionFournisseur(UINT templateId);
    BOOL OnInitDialog() override;
    void FillChoiceList(ChoiceList& states) override;
};

// The write-off's layout of the customers and suppliers pages.
class COptionClientComplete : public COptionClient {
public:
    static constexpr UINT kTemplate = 9159;
    COptionClientComplete() : COptionClient(kTemplate) {}
};

class COptionFournisseurComplete : public COptionFournisseur {
public:
    static constexpr UINT kTemplate = 9161;
    COptionFournisseurComplete() : COptionFournisseur(kTemplate) {}
};
