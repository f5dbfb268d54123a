// The cards of the gallery: a delivery-terms card beside nothing, being edited, over a
// throw-away dossier; a customer's card built from the dictionary, then the customer card with
// each of its pages; and one window of each family of bound controls.
#include "cards/generic/NamedCards.h"
#include "cards/generic/ProgramCards.h"
#include "cards/items/CardStatsPages.h"
#include "cards/parties/ClientView.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Unite.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/BenchDossier.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/CountryCombo.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/MaskEdits.h"
#include "windows/controls/RecordCombo.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"
#include "windows/frames/CFichiersView.h"

#include <QApplication>
#include <QSize>
#include <cstring>
#include <memory>
#include <string>

// The small record cards (ReferenceCardsGallery.cpp).
void ReferenceCardWindows(void (*save)(CWnd&, const char*, QSize), CWnd& main,
                          CFichiersDocTemplate& masterFiles);
// The consultations beside the lists (ConsultGallery.cpp).
void ConsultationWindows(void (*save)(CWnd&, const char*, QSize), CWnd& main,
                         CFichiersDocTemplate& masterFiles);

namespace {

using tx::ui::ControlKind;
using tx::ui::DluToPixelsX;
using tx::ui::DluToPixelsY;

// Builds sample windows in code and hands each to the save callback with a name and a size.
// CardWindows opens the dossier, registers the two dialog templates, then runs Card and Controls,
// which both create windows from those templates and so must come after. Each of them first
// inserts the records it needs, then brings its windows to the state to be pictured. Records are
// filled at literal byte offsets in the table buffers, so these offsets must follow the tables'
// layout.
enum : UINT { kCardForm = 39101, kControlsForm = 39102, kCode = 1001, kLabel = 1002 };
// Labels only; DeliveryTermsCard::Create adds the two edits to their right, each starting two
// units higher than its label.
const tx::ui::DialogControl kCardControls[] = {
    {-1, ControlKind::Static, "Code", 0, 27, 9, 40, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, "Libell\xE9", 0, 27, 25, 40, 8, nullptr, nullptr, 0},
};
// The text at index n labels the control that Controls places at Row(n), so both orders must
// change together. A literal is split where the next letter would be taken for another hexadecimal
// digit, as the "c" that follows \xE8.
const char* const kFamilies[] = {"Montant",
                                 "Montant affich\xE9",
                                 "Date",
                                 "Mois",
                                 "Heure",
                                 "Unit\xE9",
                                 "D\xE9partement",
                                 "Pays",
                                 "N\xB0 de pi\xE8"
                                 "ce",
                                 "Dur\xE9"
                                 "e"};
// Label n lies at 9 + 16 * n, two units below the top of Row(n), which centres its 8 units on the
// 12 of the control.
const tx::ui::DialogControl kFamilyLabels[] = {
    {-1, ControlKind::Static, kFamilies[0], 0, 7, 9, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[1], 0, 7, 25, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[2], 0, 7, 41, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[3], 0, 7, 57, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[4], 0, 7, 73, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[5], 0, 7, 89, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[6], 0, 7, 105, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[7], 0, 7, 121, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[8], 0, 7, 137, 60, 8, nullptr, nullptr, 0},
    {-1, ControlKind::Static, kFamilies[9], 0, 7, 153, 60, 8, nullptr, nullptr, 0},
};
// The height of 172 holds the ten rows of the second form: the last one, Row(9), ends at 19 + 16 *
// 9 = 163.
const tx::ui::DialogTemplate kCardTemplates[] = {
    {kCardForm, "", "MS Sans Serif", 8, 230, 60, tx::ui::DS_CHILD, kCardControls,
     std::size(kCardControls)},
    {kControlsForm, "Contr\xF4les li\xE9s", "MS Sans Serif", 8, 240, 172, tx::ui::DS_CHILD,
     kFamilyLabels, std::size(kFamilyLabels)},
};

// Works in dialog units, as the templates do, and converts at the end, so that controls and labels
// stay in line. Row 2 runs from 39 to 51, beside the label at 41.
CRect Row(int row, int width = 150) {
    return CRect(DluToPixelsX(75), DluToPixelsY(7 + 16 * row), DluToPixelsX(75 + width),
                 DluToPixelsY(19 + 16 * row));
}

// A card whose two edits are created by hand over a template that holds only labels.
// CFichiersDocTemplate is given its runtime class and not an object, hence the dynamic creation
// macros and the constructor without arguments.
class DeliveryTermsCard : public CFichiersView {
    DECLARE_DYNCREATE(DeliveryTermsCard)
public:
    DeliveryTermsCard() : CFichiersView(kCardForm) {}
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override {
        // The edits are created as children of this window, so the base class has to create it
        // first.
        if (!CFichiersView::Create(pParent, pContext))
            return FALSE;
        const DDico& dico = *ESchema::Current()->GetDico();
        // Static, so that the address given to both bindings is still valid after Create returns;
        // all cards of this class share it.
        static unsigned char scratch[64];
        m_code.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                      CRect(DluToPixelsX(70), DluToPixelsY(7), DluToPixelsX(120), DluToPixelsY(19)),
                      this, kCode);
        m_label.Create(
            nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
            CRect(DluToPixelsX(70), DluToPixelsY(23), DluToPixelsX(220), DluToPixelsY(35)), this,
            kLabel);
        m_code.BindVariable(dico, 71401, scratch);
        m_label.BindVariable(dico, 71402, scratch);
        return TRUE;
    }
    void RefreshControls() override {
        // The code lies at offset 0 of the record, so the start of the buffer reads as the key
        // text.
        m_keyText = reinterpret_cast<const char*>(GetRecordBuffer());
        RefreshChildren();
        CFichiersView::RefreshControls();
    }
    EEdit m_code, m_label;
};
IMPLEMENT_DYNCREATE(DeliveryTermsCard, CFichiersView)

void Card(void (*save)(CWnd&, const char*, QSize), CWinApp& app) {
    // Takes all its pictures in one main frame with one document template, closing the documents
    // between one group and the next. The customer is inserted once and opened twice, first with
    // the card built from the dictionary, then with CClientView.
    EDataTable terms(tx::rec::CondLiv::kTable);
    int32_t pos = -1;
    for (auto [code, label] : {std::pair{"FR", "Franco de port"}, std::pair{"PD", "Port d\xFB"}}) {
        terms.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(terms.GetBuffer()), code);
        // The label starts at offset 5, which leaves the code four characters and its terminating
        // zero; strcpy checks neither length.
        std::strcpy(reinterpret_cast<char*>(terms.GetBuffer() + 5), label);
        // Overwritten on each turn, so the card below opens on the last record inserted, "PD".
        pos = terms.Insert();
    }
    auto* main = new CMDIFrameWnd;
    main->LoadFrame(128, 0, nullptr, nullptr);
    app.m_pMainWnd = main;
    auto* tmpl = new CFichiersDocTemplate(4590, RUNTIME_CLASS(CFichiersDoc),
                                          RUNTIME_CLASS(CFichiersMDIChildWnd),
                                          RUNTIME_CLASS(DeliveryTermsCard));
    app.AddDocTemplate(tmpl);
    if (CFichiersDoc* doc =
            tmpl->OpenFiche(tx::rec::CondLiv::kTable, RUNTIME_CLASS(DeliveryTermsCard), pos)) {
        auto* card = dynamic_cast<DeliveryTermsCard*>(doc->GetViews().front());
        // The text differs from the stored label and no call here saves the record before the
        // picture, so the card is shown in the middle of an edit.
        card->m_label.SetWindowText("Port d\xFB (au poids)");
        card->m_label.ValidateOnLeave(nullptr);
    }
    save(*main, "card-delivery-terms", QSize(560, 260));
    app.CloseAllDocuments(TRUE);
    // A customer's card built from the dictionary.
    EDataTable customers(tx::rec::Client::kTable);
    customers.InitBuffer();
    std::strcpy(reinterpret_cast<char*>(customers.GetBuffer()), "DUPONT");
    // The name starts at offset 11, so the code before it can have ten characters and its
    // terminating zero.
    std::strcpy(reinterpret_cast<char*>(customers.GetBuffer() + 11), "Dupont et Fils");
    const int32_t customer = customers.Insert();
    if (tx::cards::OpenRecordCard(*tmpl, tx::rec::Client::kTable, customer))
        save(*main, "card-customer", QSize(1100, 520));
    app.CloseAllDocuments(TRUE);
    // Set only after the first customer picture: the card opened above is the one built from the
    // dictionary, and the next call for the same record is expected to give a CClientView.
    tx::cards::SetCardClass(tx::rec::Client::kTable, RUNTIME_CLASS(CClientView));
    tx::cards::items::InstallPartyStatsPages();
    if (auto* card = dynamic_cast<CClientView*>(
            tx::cards::OpenRecordCard(*tmpl, tx::rec::Client::kTable, customer)))
        for (int page = 0; page < CClientView::kPageCount; ++page) {
            // A page the card lacks is passed over without renumbering the others: if page 1 is
            // absent, the names go from "card-customer-page1" to "card-customer-page3".
            if (!card->GetPage(CClientView::Page(page)))
                continue;
            card->ShowPage(CClientView::Page(page));
            const std::string name = "card-customer-page" + std::to_string(page + 1);
            save(*main, name.c_str(), QSize(1100, 620));
        }
    app.CloseAllDocuments(TRUE);
    // Both calls use this frame and this template, so they come before the frame is destroyed.
    ReferenceCardWindows(save, *main, *tmpl);
    ConsultationWindows(save, *main, *tmpl);
    main->DestroyWindow();
    // Cleared so that the application keeps no pointer to the destroyed frame.
    app.m_pMainWnd = nullptr;
    QApplication::processEvents();
}

// Puts one control of each family on a dialog, most of them bound to a local variable. The
// variables are declared before the controls and so are destroyed after them, which keeps the
// bound addresses valid for as long as the controls exist.
void Controls(void (*save)(CWnd&, const char*, QSize)) {
    for (const char* code : {"KG", "PCE"}) {
        EDataTable units(tx::rec::Unite::kTable);
        units.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(units.GetBuffer()), code);
        units.Insert();
    }
    // Declared outside the loop, unlike units, because the department combo is given this table
    // and pointers into its buffer further down.
    EDataTable departs(tx::rec::Depart::kTable);
    for (auto [code, name] : {std::pair{"69", "Rh\xF4ne"}, std::pair{"74", "Haute-Savoie"}}) {
        departs.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(departs.GetBuffer()), code);
        std::strcpy(reinterpret_cast<char*>(departs.GetBuffer() + 4), name);
        const int16_t france = 1;
        // Copied as two raw bytes, since offset 39 need not be aligned for an int16_t. The value
        // is the number that the country list below gives France.
        std::memcpy(departs.GetBuffer() + 39, &france, 2);
        departs.Insert();
    }

    CDialog host;
    host.Create(kControlsForm, nullptr);
    int64_t amount = 12345678; // 1 234,5678 in ten-thousandths
    double shown = 1234.5;
    sDate date(14, 12, 2026), month(1, 12, 2026);
    char time[12] = "09:30", unit[8] = {}, depart[5] = "74", hoursText[12] = "     7h45";
    // The same duration as hoursText: 7 h 45 is 7 + 45 / 60 = 7.75 hours. SetValue receives both
    // forms, so they have to agree.
    double hours = 7.75;
    sNumeroPiece piece;
    std::memcpy(piece.prefixe, "FA", 2);
    piece.numero = 153;

    ECurrencyEdit amountEdit;
    amountEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(0, 80), &host, 2001);
    amountEdit.Bind(kTypeCurrency, &amount, 8);
    amountEdit.ValueInString();
    ECurrencyStatic amountStatic;
    // In Windows-1252 the byte \x80 is the euro sign.
    amountStatic.currencySymbol = "\x80";
    amountStatic.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(1, 80), &host, 2002);
    amountStatic.Bind(kTypeDouble, &shown, 8, 2);
    amountStatic.ValueInString();
    CDateEdit dateEdit;
    dateEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(2, 80), &host, 2003);
    dateEdit.Bind(kTypeDate, &date, 4);
    dateEdit.ValueInString();
    MonthYearEdit monthEdit;
    monthEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(3, 120), &host, 2004);
    monthEdit.Bind(kTypeDate, &month, 4);
    monthEdit.InitControl();
    monthEdit.ValueInString();
    GEditTime timeEdit;
    timeEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(4, 60), &host, 2005);
    // The size counts the terminating zero: the five characters of "09:30" make 6, although the
    // array is longer.
    timeEdit.Bind(kTypeZString, time, 6);
    timeEdit.AfterInit();
    timeEdit.ValueInString();
    EEditUnites unitEdit;
    unitEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(5, 80), &host, 2006);
    unitEdit.Bind(kTypeZString, unit, 5);
    unitEdit.AfterInit();
    BindLookup(unitEdit, LookupRef::Unite, LookupEnd::kShowLast);
    EComboDepart departCombo;
    departCombo.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(6, 120), &host, 2007);
    departCombo.Bind(kTypeZString, depart, 4);
    // The code is at the start of the buffer and the name that Fill receives is at offset 4, the
    // same places the inserts above wrote to.
    departCombo.SetTable(&departs, reinterpret_cast<char*>(departs.GetBuffer()), 1);
    departCombo.Fill(reinterpret_cast<char*>(departs.GetBuffer() + 4));
    CNIIComboPays countries;
    countries.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(7, 120), &host, 2008);
    const std::vector<InfoPays> list = {{1, "France", 1, "FR"}, {2, "Suisse", 1, "CH"}};
    countries.FillPays(&list);
    countries.SetCurSel(0);
    EEditNoPiece pieceEdit;
    pieceEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(8, 150), &host, 2009);
    pieceEdit.InitMask();
    pieceEdit.SetPieceKey(&piece);
    EEditHeure hoursEdit;
    hoursEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Row(9, 60), &host, 2010);
    hoursEdit.InitMask();
    hoursEdit.SetValue(hoursText, sizeof hoursText, &hours);
    // Pictured at the size the dialog has, where the cards are given a fixed one.
    save(host, "controls-bound", host.GetWidget()->size());
    // Destroys the window while the control objects still exist; declared after host, they would
    // otherwise be gone before it.
    host.DestroyWindow();
}

} // namespace

void CardWindows(void (*save)(CWnd&, const char*, QSize)) {
    // Held until the function returns, so that it outlives the tables and windows made by the
    // calls below.
    tx::bench::Dossier dossier;
    tx::ui::RegisterDialogTemplates(kCardTemplates, std::size(kCardTemplates));
    Card(save, *AfxGetApp());
    Controls(save);
}
