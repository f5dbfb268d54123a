// The header tabs of a document window: the customer (sales) or supplier (purchase) chosen by
// its code, its name and the document's number; the document date and the delivery date; the
// billing and delivery addresses; the representative, the currency and the price basis; for
// sales, the tax regime, the price grid and the price list; for purchases, the delivery lead
// time. Each control is bound to its field of the working copy; a changed value goes to the
// entry document, which applies it to the document (repricing, due dates, totals). Where the
// dossier numbers documents at their creation, a new document's number may be typed, or
// proposed by its link after the last document of the kind; the billing and delivery contacts
// are chosen among the party's contacts, and may bring their own addresses. The billing and
// delivery countries are chosen in their combos; a quote has its status and comment; the
// party may be chosen by its name where the dossier says so, the representative in its list;
// a purchase's lead time has its arrows. The party's civility and its reference of the document
// are kept on the document, with the transport mode of an intra-EU one; a reverse-charge sale
// prints its mention, the dossier's unless typed otherwise.
#pragma once

#include "entry/PieceTabView.h"
#include "entry/tabs/ChampsPiece.h"
#include "entry/tabs/CiviliteEntete.h"
#include "entry/tabs/DevisePiece.h"
#include "entry/tabs/EtatDevisEntete.h"
#include "entry/tabs/PaysEntete.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tables/base/ChoiceList.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EComboBox.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/MaskEdits.h"
#include "windows/controls/OwnTableEdits.h"
#include "windows/frames/ETabFormView.h"

#include <functional>

// The party's code field: tells its tab when the user leaves it; F4 there opens the list.
class CodeTiersEdit : public CEdit {
public:
    // What F4 does in the field: the parties' list.
    std::function<void()> m_liste;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

class EntetePieceView : public tx::entry::PieceTabView<ETabFormView>, public tx::entry::IEnteteTab {
public:
    enum : UINT {
        kCodeTiers = 25514,
        kNomTiers = 27253,
        kNumero = 25450,
        kDate = 25066,
        kModeTTC = 25064,
        kDevise = 25506,
        kRepresentant = 26723,
        kAdresse1 = 25060,
        kCodePostal1 = 25058,
        kVille1 = 25059,
        // Sales only.
        kRegime = 27156,
        kTarif = 27157,
        kGrille = 26725,
        // A quote's validity date and its label.
        kValidite = 25077,
        kLibelleValidite = 25236,
        // The reverse charge of the document: its lines carry no VAT.
        kAutoLiquidationVente = 28359,
        kAutoLiquidationAchat = 28361,
        // The mention a reverse-charge sale prints.
        kMention = 28358,
        // The party's reference of the document (sales, purchases).
        kReferenceVente = 25552,
        kReferenceAchat = 25490,
        // The transport mode of an intra-EU document, and its label.
        kModeTransport = 25694,
        kLibelleModeTransport = 26418,
        // The label of the price basis.
        kLibelleBase = 25420,
        // Sales only: beside the party, the mark of a party the document's checks refused, or
        // of a till receipt (the pictures of each).
        kIconeTiers = 25449,
        kImageTiersRefuse = 19012,
        kImageCaisse = 4324,
        // Purchases only: the delivery lead time in days, and its arrows (0 to 365 days).
        kDelai = 25486,
        kDelaiFleches = 25487,
        // The links: the cards of the party, the representative, the price grid and the
        // billing contact, and the billing address on the map.
        kLienTiers = 26308,
        kLienCodePostal = 26305,
        kLienCommercial = 26307,
        kLienGrille = 26310,
        kLienContact = 26312,
        kLienPays = 26306,
        // The number of a new document: its link proposes the number after the kind's last.
        kLienNumero = 26309,
        // The billing and delivery contacts, chosen among the party's.
        kContact1 = 27158,
        kContact2 = 27159,
        // The cards of the party's billing and delivery addresses that the document shows, and
        // the choice of one of the party's addresses for each.
        kFicheAdresse1 = 25406,
        kFicheAdresse2 = 25408,
        kChoixAdresse1 = 27320,
        kChoixAdresse2 = 27321,
        // The party's frame.
        kGroupeTiers = 25422,
    };
    // The delivery block's controls, which differ between the sales and the purchase forms.
    struct Livraison {
        UINT date, adresse, codePostal, ville, pays;
    };

    EntetePieceView(UINT form, const Livraison& livraison);
    void OnInitialUpdate() override;
    void SelectDevise(const char* code) override;

    void DisableNumero() override;
    void SetContacts(int32_t premier, int32_t) override { m_contactFacturation = premier; }
    // The position of the billing contact in the contacts table; -1 when the party has none.
    int32_t GetContactFacturation() const { return m_contactFacturation; }
    const Livraison& GetLivraison() const { return m_ids; }

protected:
    void Refresh(LPARAM hint) override;
    void ApplyModifiable(UINT keepEnabled) override;
    // Back in front (a card it opened was closed), a document waiting for its party gives the
    // keyboard to the party's code again.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    std::span<const UINT> Links() const override;
    // The code field was left: a changed code goes to the document.
    void OnCodeTiers();
    // F4 on the code: the customers' or suppliers' list; the one picked is taken as if its code
    // were typed, through the party's checks (nothing is stored before them).
    void OuvreListeTiers();
    // The party chosen by its name (with the dossier's option) is the document's.
    void OnNomChoisi(CFactureDoc& doc);
    // The party typed or chosen takes the document; its due dates are made again from its
    // terms (`regenere`), or completed.
    void AppliqueTiers(CFactureDoc& doc, const Chaine& code, bool regenere);
    // A bound control changed (message 2125: wParam its id, lParam the control or 0).
    LRESULT OnChampModifie(WPARAM id, LPARAM control);
    void OnRegime() { OnChoix(m_regime); }
    void OnTarif() { OnChoix(m_tarif); }
    void OnDevise();
    void OnAdresse1() { OnAdresse(kAdresse1); }
    void OnAdresse2() { OnAdresse(m_ids.adresse); }
    void OnPays1() { OnPays(PaysEntete::kFacturation); }
    void OnPays2() { OnPays(m_ids.pays); }
    // A quote's status, and its comment chosen in the list or typed; the civility chosen or
    // typed.
    void OnEtatDevis() {
        Modifie([this](tx::rec::Piece p) { m_devis.OnEtat(p); });
    }
    void OnCommentaireChoisi() {
        Modifie([this](tx::rec::Piece p) { m_devis.OnCommentaireChoisi(p); });
    }
    void OnCommentaireTape() {
        Modifie([this](tx::rec::Piece p) { m_devis.OnCommentaireTape(p); });
    }
    void OnCiviliteChoisie() {
        Modifie([this](tx::rec::Piece p) { m_civilite.OnChoisi(p); });
    }
    void OnCiviliteTapee() {
        Modifie([this](tx::rec::Piece p) { m_civilite.OnTape(p); });
    }
    // The user's change, by `change`, into the working copy's record: the document is modified.
    template <class Change> void Modifie(Change change) {
        if (CFactureDoc* doc = GetPieceDoc()) {
            change(doc->Copie().Rec());
            doc->SetModifiedFlag(TRUE);
        }
    }
    void OnFicheAdresse1() { OnFicheAdresse(true); }
    void OnFicheAdresse2() { OnFicheAdresse(false); }
    void OnChoixAdresse1() { OnChoixAdresse(true); }
    void OnChoixAdresse2() { OnChoixAdresse(false); }
    // The lead time's arrows: the delivery date follows.
    void OnDelaiFleches(NMHDR*, LRESULT* result);
    // The card of the billing contact; a new contact of the party when it has none.
    void OnLienContact();
    // The number after the last document of the kind; without one, the counter's next number,
    // which stays free for others until the save.
    void OnLienNumero();
    // A lookup asks for its list (message 2128: lParam the lookup).
    LRESULT OnOuvreListe(WPARAM, LPARAM lookup);
    DECLARE_MESSAGE_MAP()

private:
    void LieControles(CFactureDoc& doc);
    void OnChoix(EComboBox& combo);
    // The address lines typed go into the record's address block.
    void OnAdresse(UINT id);
    void ShowAdresse(UINT id, size_t offset);
    void OnPays(UINT id);
    void OnFicheAdresse(bool facturation);
    // One of the party's addresses of that use, chosen in their list, becomes the document's.
    void OnChoixAdresse(bool facturation);
    void LieDelai();
    void LieNom(CFactureDoc& doc);
    // The transport mode is asked of an intra-EU party only.
    void ShowModeTransport(const tx::rec::Piece& p);
    // The party's mark: refused by the document's checks, else a till receipt's, else none.
    void ShowIconeTiers(const CFactureDoc& doc);
    // The document's window is the one in front of the workbook.
    bool EstEnFace() const;
    // A new document waiting for its party, in front, takes the keyboard in the field of
    // `champ` (its code or its number).
    void ClavierAuTiers(UINT champ);
    // Outside a quote the number, the price basis and the transport mode go down into the row
    // its status and comment leave free.
    void PlaceLigneDevis(const tx::rec::Piece& p);
    // The mention is the reverse-charge document's: the dossier's until another is typed, and
    // none without the reverse charge. `coche` says the box was just ticked or unticked.
    void MajMention(CFactureDoc& doc, bool coche);

    // An order opened after a part of it was delivered (or received) stays open to changes;
    // the user is told so.
    void SignaleLivraisonPartielle(const tx::rec::Piece& p);
    // The billing contact the record names, among its party's contacts.
    void FindContactFacturation(CFactureDoc& doc);
    void LieNumero(CFactureDoc& doc);
    void LieContacts(CFactureDoc& doc);
    void SetTips(const CFactureDoc& doc);
    // A new document whose number the user may type.
    bool IsNumeroLibre(const CFactureDoc& doc) const { return m_numeroLibre && !doc.IsStored(); }
    // A contact was chosen (`id` the billing or the delivery lookup): the address the contact
    // names as its own of that use may replace the document's, the user agreeing.
    void OnContactChoisi(CFactureDoc& doc, UINT id);

    Livraison m_ids;
    bool m_showing = false;
    // The dossier numbers the kind at creation: a new document's number may be typed.
    bool m_numeroLibre = false;
    int32_t m_contactFacturation = -1;
    // The party whose contacts the lookups offer, as the record names it.
    char m_codeContacts[12] = {};
    CodeTiersEdit m_code;
    // The party's name: with the dossier's option, a lookup that chooses the party by its name;
    // else the document's own text of the name.
    EEditComboClientPiece m_nomRecherche;
    EEdit m_nom;
    bool m_choixParNom = false;
    EEditNoPiece m_numero;
    EEditComboContact m_contact1, m_contact2;
    tx::entry::ChampsPiece m_champs;
    CDateEdit m_date, m_dateLivraison, m_validite;
    EEdit m_codePostal1, m_ville1, m_codePostal2, m_ville2, m_grille, m_delai;
    // The representative, typed or chosen in the representatives' list.
    EEditCodeRepr m_representant;
    EComboBox m_regime, m_tarif;
    EButton m_modeTTC, m_autoLiquidation;
    CSpinButtonCtrl m_delaiFleches;
    EtatDevisEntete m_devis;
    CiviliteEntete m_civilite;
    EEdit m_reference, m_mention;
    EEditModeTrans m_modeTransport;
    PaysEntete m_pays;
    DevisePiece m_devise;
};

class CEnteteTabView : public EntetePieceView {
    DECLARE_DYNCREATE(CEnteteTabView)
public:
    CEnteteTabView();
};

class CEnteteFrnTabView : public EntetePieceView {
    DECLARE_DYNCREATE(CEnteteFrnTabView)
public:
    CEnteteFrnTabView();
};
