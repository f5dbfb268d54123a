// The range pages of the reference lists: after a list's "Général" page, a page captioned with
// its table on which the user bounds the records printed by code ("Du :" / "Au :") and by label.
// Each bound is a lookup edit of the table: a "from" edit starts empty, a "to" edit on the
// table's last record in its key's order, so that the range first covers the whole table. A
// page only holds the bounds; its dialog reads them when the user confirms, if the page was
// shown. The pages differ only by their template, their table's references and their edits.
#pragma once

#include "print/framework/PrintDefaultPage.h"
#include "print/options/LabelEdits.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/OwnTableEdits.h"

class CCondition;
class ChoiceList;

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tx::print {

// A pair of bounds of one more field; an empty text does not bound.
struct BoundPair {
    Chaine from, to;
};

// The bounds a range page hands its dialog; an empty text does not bound.
struct RecordRange {
    Chaine codeFrom, codeTo, labelFrom, labelTo;
    // The one payment-method kind or representatives' state printed; none: every one.
    std::optional<int32_t> choice;
    // The parties' pages whose template holds them: postcodes, representatives and families;
    // the departments' page: the names of the countries.
    BoundPair postcodes = {}, representatives = {}, families = {}, countries = {};
    // The saved filter chosen on the page, over the page's own table; none: every record.
    std::shared_ptr<const CCondition> condition = {};
};

// The bound a range edit holds when the user confirms. A text restored from the saved
// parameters, or typed and not yet left, is first taken as the record it names (or none).
Chaine TakeRangeBound(GEditCombo& edit);
// Whether the edit holds the last record of its key: a "to" bound there runs to the table's end.
bool HoldsLastRecord(GEditCombo& edit);
// The dossier's country, which the towns and departments offered keep to.
int16_t DossierCountry();

} // namespace tx::print

class CRangeOptionPage : public CPrintDefaultPage {
    DECLARE_DYNAMIC(CRangeOptionPage)
public:
    enum : UINT { IDC_CODE_FROM = 25678, IDC_CODE_TO, IDC_LABEL_FROM, IDC_LABEL_TO };
    // The bounds the edits hold. A text restored from the saved parameters, or typed and not
    // yet left, is first taken as the record it names (or none).
    virtual tx::print::RecordRange TakeRange();

protected:
    using Edits = std::array<std::unique_ptr<GEditCombo>, 4>;
    using Controls = std::array<UINT, 4>;
    CRangeOptionPage(UINT templateId, LookupRef code, std::optional<LookupRef> label, Edits edits,
                     Controls controls = {IDC_CODE_FROM, IDC_CODE_TO, IDC_LABEL_FROM,
                                          IDC_LABEL_TO});
    // A page that also bounds one field to a single value chosen in combo `control`, whose
    // first entry "Tous" (`all`) takes every value unless `offersAll` is false; FillChoiceList
    // gives the other entries.
    void SetChoice(UINT control, int32_t all, bool offersAll = true) {
        m_choiceControl = control;
        m_choiceAll = all;
        m_choiceOffersAll = offersAll;
    }
    virtual void FillChoiceList(ChoiceList&) {}
    // The orders offered by the first page of the page's print dialog, when it offers some: a
    // choice made here may make them begin with the field it bounds.
    CTriVariableComboPrint* FirstPageOrders() const;
    // The "to" code opens empty, as the "from" code does, rather than on the last record.
    void OpenCodeToEmpty() { m_codeToEmpty = true; }
    // How a further pair of edits opens and reads: both empty, the "to" edit on the table's
    // last record, or both empty and taken as typed (postcodes need no town of their own).
    enum class PairKind { kPlain, kToLast, kFreeText };
    // One more pair of lookup edits of `ref` in controls `from` and `to`, taken into `field`
    // where the template holds them.
    void AddBoundPair(UINT from, UINT to, LookupRef ref, std::unique_ptr<GEditCombo> fromEdit,
                      std::unique_ptr<GEditCombo> toEdit,
                      tx::print::BoundPair tx::print::RecordRange::*field, PairKind kind);
    // Postcodes of the dossier's country, bounded as typed.
    void AddPostcodeBounds(UINT from, UINT to);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    LookupRef m_code;
    std::optional<LookupRef> m_label;
    Edits m_edits; // code from, code to, label from, label to
    Controls m_controls;
    std::array<tx::print::RangeBound, 4> m_bounds;
    UINT m_choiceControl = 0;
    int32_t m_choiceAll = 0;
    bool m_choiceOffersAll = true;
    bool m_codeToEmpty = false;
    CComboBox m_choice;
    struct ExtraPair {
        UINT from, to;
        LookupRef ref;
        std::unique_ptr<GEditCombo> fromEdit, toEdit;
        tx::print::RangeBound fromBound, toBound;
        tx::print::BoundPair tx::print::RecordRange::*field;
        PairKind kind;
    };
    std::vector<ExtraPair> m_pairs;
};

// A page whose edits are of the table's own lookup classes.
template <class CodeEdit, class LabelEdit> class TRangeOptionPage : public CRangeOptionPage {
protected:
    TRangeOptionPage(UINT templateId, LookupRef code, std::optional<LookupRef> label,
                     Controls controls = {IDC_CODE_FROM, IDC_CODE_TO, IDC_LABEL_FROM, IDC_LABEL_TO})
        : CRangeOptionPage(templateId, code, label,
                           {std::make_unique<CodeEdit>(), std::make_unique<CodeEdit>(),
                            std::make_unique<LabelEdit>(), std::make_unique<LabelEdit>()},
                           controls) {}
};

#define TX_RANGE_PAGE(name, templateId, CodeEdit, codeRef, LabelEdit, labelRef)                    \
    class name : public TRangeOptionPage<CodeEdit, LabelEdit> {                                    \
        DECLARE_DYNCREATE(name)                                                                    \
    public:                                                                                        \
        static constexpr UINT kTemplate = templateId;                                              \
        name() : TRangeOptionPage(kTemplate, LookupRef::codeRef, LookupRef::labelRef) {}           \
    };
TX_RANGE_PAGE(COptionAffaire, 4520, EEditAffaire, Affaire, EEditLibAffaire, LibAffaire)
TX_RANGE_PAGE(COptionBanque, 4287, EEditBanque, Banque, EEditLibBanque, LibBanque)
TX_RANGE_PAGE(COptionCondLiv, 4294, EEditCodeCondLiv, CondLiv, EEditLibCondLiv, LibCondLiv)
TX_RANGE_PAGE(COptionCodesRemises, 4288, EEditRemise, Remise, EEditLibRemise, LibRemise)
TX_RANGE_PAGE(COptionDepots, 4759, EEditDepot, Depot, EEditLibDepot, LibDepot)
TX_RANGE_PAGE(COptionDevises, 4388, EEditDevises, Devise, EEditLibDevises, LibDevise)
TX_RANGE_PAGE(COptionFamCli, 4285, EEditFamCliCode, FamilleClient, EEditFamCliLib, LibFamilleClient)
TX_RANGE_PAGE(COptionFamFrn, 4377, EEditFamFrnCode, FamilleFourn, EEditFamFrnLib, LibFamilleFourn)
TX_RANGE_PAGE(COptionFamilleArticle, 4201, EEditCodeFam, Famille, EEditLibFam, LibFamille)
TX_RANGE_PAGE(COptionLocalisations, 4293, EEditLocal, Localisation, EEditLibLocal, LibLocalisation)
TX_RANGE_PAGE(COptionModeTrans, 4376, EEditModeTrans, ModeTransport, EEditLibModeTrans,
              LibModeTransport)
TX_RANGE_PAGE(COptionNatureTrans, 4375, EEditNatureTrans, NatureTrans, EEditLibNatureTrans,
              LibNatureTrans)
TX_RANGE_PAGE(COptionNAF, 4454, EEditNAF, NAF, EEditLibNAF, LibNAF)
TX_RANGE_PAGE(COptionUnites, 4292, EEditUnites, Unite, EEditLibUnites, LibUnite)
TX_RANGE_PAGE(COptionPrintGrillesTarifs, 4589, EEditCodeGT, GrilleTarifs, EEditLibGT,
              LibGrilleTarifs)
#undef TX_RANGE_PAGE

// The promotions' codes both open empty: the list runs over every code until one is typed.
class COptionPrintPromotion : public TRangeOptionPage<EEditCodePromo, EEditLibPromo> {
    DECLARE_DYNCREATE(COptionPrintPromotion)
public:
    static constexpr UINT kTemplate = 4472;
    COptionPrintPromotion() : TRangeOptionPage(kTemplate, LookupRef::Promo, LookupRef::LibPromo) {
        OpenCodeToEmpty();
    }
};

// The NC8 codes are bounded by code only.
class COptionPrintNC8 : public TRangeOptionPage<EEditNC8, EEditNC8> {
    DECLARE_DYNCREATE(COptionPrintNC8)
public:
    static constexpr UINT kTemplate = 4585;
    COptionPrintNC8() : TRangeOptionPage(kTemplate, LookupRef::NC8, std::nullopt) {}
};

// The payment methods are also bounded by their kind ("Type"): every kind, or one.
class COptionModeRegl : public TRangeOptionPage<EEditModeRegl, EEditLibModeRegl> {
    DECLARE_DYNCREATE(COptionModeRegl)
public:
    static constexpr UINT kTemplate = 4284;
    static constexpr int32_t kAllKinds = 100;
    enum : UINT { IDC_KIND = 26135 };
    COptionModeRegl() : TRangeOptionPage(kTemplate, LookupRef::ModeRegl, LookupRef::LibModeRegl) {
        SetChoice(IDC_KIND, kAllKinds);
    }

protected:
    void FillChoiceList(ChoiceList& kinds) override;
};

// The representatives ("Commerciaux / Vendeurs"), also bounded by their state (active,
// inactive or every one) and a saved filter.
class COptionRepresentant : public TRangeOptionPage<EEditCodeRepr, EEditNomRepr> {
    DECLARE_DYNCREATE(COptionRepresentant)
public:
    static constexpr UINT kTemplate = 4250;
    static constexpr int32_t kAllStates = 2;
    enum : UINT { IDC_STATE = 26236 };
    enum : UINT { IDC_REPR_FROM = 25248, IDC_REPR_TO, IDC_NAME_FROM = 27208, IDC_NAME_TO };
    COptionRepresentant() : COptionRepresentant(kTemplate) {}

protected:
    // A page of another template holding the same controls.
    explicit COptionRepresentant(UINT templateId)
        : TRangeOptionPage(templateId, LookupRef::Representant, LookupRef::LibRepresentant,
                           {IDC_REPR_FROM, IDC_REPR_TO, IDC_NAME_FROM, IDC_NAME_TO}) {
        SetChoice(IDC_STATE, kAllStates);
    }
    BOOL OnInitDialog() override;
    void FillChoiceList(ChoiceList& states) override;
};

// The shipping costs. The freight-cost history also shows the switch that leaves out the
// documents attached to no shipping-cost record (hidden elsewhere).
class COptionFraisPort : public TRangeOptionPage<EEditFraisPort, EEditLibFraisPort> {
public:
    static constexpr UINT kTemplate = 4295;
    enum : UINT { IDC_EXCLUDE_UNATTACHED = 25739 };
    COptionFraisPort()
        : TRangeOptionPage(kTemplate, LookupRef::FraisPort, LookupRef::LibFraisPort) {}
    void ShowExcludeUnattached(bool show) { m_showExclude = show; }
    bool ExcludesUnattached() const { return m_exclude.IsWindow() && m_exclude.GetCheck() != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    bool m_showExclude = false;
    CButton m_exclude;
};

// The one page of the lists bounded by name only (countries, standard texts): the selection
// switch, the names "Du :" / "Au :" and the model. The names bound the list only from a first
// name chosen; printing the selection sets them aside.
class CNameRangeListPage : public CRangeOptionPage {
public:
    tx::print::RecordRange TakeRange() override;

protected:
    CNameRangeListPage(UINT templateId, LookupRef name, Edits edits)
        : CRangeOptionPage(templateId, name, name, std::move(edits)) {}
    void OnPrintSelection() override;
};

template <class NameEdit> class TNameRangeListPage : public CNameRangeListPage {
protected:
    TNameRangeListPage(UINT templateId, LookupRef name)
        : CNameRangeListPage(templateId, name,
                             {std::make_unique<NameEdit>(), std::make_unique<NameEdit>(),
                              std::make_unique<NameEdit>(), std::make_unique<NameEdit>()}) {}
};

class COptionPays : public TNameRangeListPage<EEditPays> {
    DECLARE_DYNCREATE(COptionPays)
public:
    static constexpr UINT kTemplate = 4290;
    COptionPays() : TNameRangeListPage(kTemplate, LookupRef::LibPays) {}
};

class COptionTextes : public TNameRangeListPage<EEditLibTextes> {
    DECLARE_DYNCREATE(COptionTextes)
public:
    static constexpr UINT kTemplate = 4286;
    COptionTextes() : TNameRangeListPage(kTemplate, LookupRef::LibTextes) {}
};
