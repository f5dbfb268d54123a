// What the transfer and copy dialogs share: the working record (the header of the document to
// generate, read from the first selected document), the date proposed (today, or the last
// inventory date of the document's warehouse when later), the customer or supplier of a single
// document, and the options kept per user under the side's subkey: "Copier Textes" and, in a
// dossier of two warehouses or more, "Dépôt Tiers". When the dossier has the kind generated
// numbered by hand and one document is generated, the user types its number: a number in use
// is refused, or replaced by the next one when the user wants it.
#pragma once

#include "doclists/lists/ListCriteria.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "windows/bound/EDateEdit.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/GDialog.h"

#include <string_view>
#include <vector>

namespace tx::doclists {
// False when the customer (sales) or supplier of `code` exists and may not receive a document
// (blocked, incomplete address: its own message shown).
bool PartyAllowsDocument(CWnd* parent, Side side, std::string_view code);
} // namespace tx::doclists

class CTargetPieceDlg : public GDialog {
    DECLARE_DYNAMIC(CTargetPieceDlg)
public:
    enum : UINT {
        kTexte = 27254,
        kTitre = 25146,
        kClient = 25145,
        kLabelClient = 25718,
        kFournisseur = 25546,
        kLabelFournisseur = 25373,
        kDepotTiers = 27579,
        kBoutonNumero = 26309,
        kNumero = 25450,
    };
    // The controls that differ between the dialogs.
    struct Controls {
        UINT date;
        UINT copyTexts;
    };

    ~CTargetPieceDlg() override;

    // The header of the document to generate: the first selected document's, with the kind,
    // date and (one document) customer or supplier chosen.
    CPiece& Working() { return m_working; }
    const EDate& GetDate() const { return m_date; }
    bool IsSingle() const { return m_selection.size() == 1; }
    bool IsCopyTexts() const { return m_copyTexts != 0; }
    bool IsPartyWarehouse() const { return m_warehouses && m_partyWarehouse != 0; }
    tx::doclists::Side GetSide() const { return m_side; }
    // The number the user gave the one document generated (checked free, or the next one
    // taken); null when the generation numbers it.
    const sNumeroPiece* TypedNumber() const { return m_numberShown ? &m_typed : nullptr; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The boxes are read on Cancel too: the options are kept as the user left them.
    void OnCancel() override;

protected:
    CTargetPieceDlg(UINT templateId, tx::doclists::Side side, const std::vector<int32_t>& selection,
                    Controls controls, const char* copyTextsValue, CWnd* parent);

    // The date and, for one document, the customer or supplier typed, into the working record;
    // false when the date is not one (its edit says why).
    bool TakeInput();
    // A date before the last inventory of the document's warehouse (its warning shown) goes on
    // only when the user confirms.
    bool ConfirmInventoryDate();
    const std::vector<int32_t>& Selection() const { return m_selection; }
    // The copy of text lines kept under another value: the box shows what that one holds.
    void SetCopyTextsValue(const char* name);
    void ShowItem(UINT id, bool show);
    void EnableItem(UINT id, bool enable);
    // The singular name of a kind, for the captions.
    static Chaine KindName(int kind);
    // The number field for a document of `kind`: shown with the kind's next number (not
    // taken) when the dossier has that kind numbered by hand and one document is generated,
    // hidden otherwise.
    void ProposeNumber(int kind);
    // The number typed for a document of `kind`, on OK: a free one becomes the kind's counter;
    // one in use asks whether to take the next number instead, which an empty field takes at
    // once. False when the dialog stays open.
    bool TakeTypedNumber(int kind);
    // The number after the last document of the kind shown in the field, with its prefix.
    void OnLastNumber();
    DECLARE_MESSAGE_MAP()

    ERegKey m_settings;
    bool m_readable = false; // the first selected document was read
    int m_copyTexts = 0;
    int m_partyWarehouse = 0;

private:
    tx::doclists::Side m_side;
    const std::vector<int32_t>& m_selection;
    Controls m_controls;
    Chaine m_copyTextsValue;
    bool m_warehouses = false;
    CPiece m_working;
    EDateEdit m_dateEdit;
    EDate m_date;
    EEditNoPiece m_numberEdit;
    sNumeroPiece m_typed;
    int m_numberKind = 0;
    bool m_numberShown = false;
};
