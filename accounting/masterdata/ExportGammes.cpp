// The range export's dialog (see ExportGammes.h).
#include "accounting/masterdata/ExportGammes.h"

#include "tables/items/CGamme.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"

#include <cstring>

// Lets the user pick one of three ranges and the two codes that bound the export. The first
// display and each radio click go through Choisit to SelectGamme, which clears both buffers and
// binds both boxes to the table of the range chosen. OnOK copies the texts shown into m_codeDu and
// m_codeAu, which the caller reads afterwards.
BEGIN_MESSAGE_MAP(CExportGammes, GDialog)
ON_BN_CLICKED(CExportGammes::IDC_GAMME1, OnGamme1)
ON_BN_CLICKED(CExportGammes::IDC_GAMME2, OnGamme2)
ON_BN_CLICKED(CExportGammes::IDC_GAMME3, OnGamme3)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
END_MESSAGE_MAP()

CExportGammes::CExportGammes(CWnd* parent) : GDialog(IDD, parent) {}

CExportGammes::~CExportGammes() = default;

void CExportGammes::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CODE_DU, m_du);
    DDX_Control(pDX, IDC_CODE_AU, m_au);
}

BOOL CExportGammes::OnInitDialog() {
    // The base runs first because Choisit(1) below works on the radios and on the edits that
    // DoDataExchange attaches.
    GDialog::OnInitDialog();
    const UINT radios[] = {IDC_GAMME1, IDC_GAMME2, IDC_GAMME3};
    for (int gamme = 1; gamme <= 3; ++gamme)
        if (CWnd* radio = GetDlgItem(int(radios[gamme - 1])))
            radio->SetWindowText(GetLibelleGamme(gamme).c_str());
    Choisit(1);
    return TRUE;
}

void CExportGammes::Choisit(int gamme) {
    m_gamme = gamme;
    const UINT radios[] = {IDC_GAMME1, IDC_GAMME2, IDC_GAMME3};
    // BM_SETCHECK does not clear the other buttons of a group, so each radio is set or cleared
    // explicitly.
    for (int n = 1; n <= 3; ++n)
        if (CWnd* radio = GetDlgItem(int(radios[n - 1])))
            radio->SendMessage(BM_SETCHECK, n == gamme ? 1 : 0);
    SelectGamme();
}

void CExportGammes::SelectGamme() {
    struct Box {
        EEditGamme& edit;
        char* text;
        size_t size;
        LookupEnd end;
    };
    for (const Box& box : {Box{m_du, m_texteDu, sizeof m_texteDu, LookupEnd::kPlain},
                           Box{m_au, m_texteAu, sizeof m_texteAu, LookupEnd::kShowLast}}) {
        // Codes of the previous range mean nothing in the new table, so they are wiped before the
        // boxes are bound again.
        std::memset(box.text, 0, box.size);
        box.edit.rangeTableId = GetAcceleratorGamme(m_gamme);
        // Passes 63 of the 64 bytes, keeping the last one as the terminating zero.
        if (box.edit.Bind(kTypeZString, box.text, int(box.size) - 1))
            BindRangeLookup(box.edit, box.end);
        box.edit.ValueInString();
    }
}

void CExportGammes::OnOK() {
    // What the boxes show: a code typed counts before the box is left.
    for (auto [edit, code] : {std::pair{&m_du, &m_codeDu}, std::pair{&m_au, &m_codeAu}}) {
        Chaine text(edit->GetWindowText().c_str());
        // "AB  " is kept as "AB", and a box holding only blanks gives an empty code.
        text.TrimRight(Chaine(" "));
        *code = text;
    }
    GDialog::OnOK();
}

LRESULT CExportGammes::OnOpenList(WPARAM, LPARAM lParam) {
    // The message carries the window pointer of the box that asks; a window of another class is
    // ignored and gets the same answer.
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam))) {
        tx::windows::OpenLookupDialog(*edit, this);
        edit->ValueInString();
    }
    return -1;
}
