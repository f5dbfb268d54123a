/*
 * These dialogs ask for the code of a copy and write it, for items and for master items.
 * RegisterItemDuplications ties them to their tables: it positions the table on the source, runs
 * the dialog and gives back the copy's position, or -1. Writing happens in the WriteCopy
 * overrides. For items, WriteItem makes the copy first and the initial stock is entered
 * afterwards, because the stock entry needs the new record. An item that moves no stock is copied
 * without one.
 */
#include "cards/items/SaisirCodeArt.h"

#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "documents/CLigne.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/UiTypes.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/EGridMsg.h"
#include "windows/controls/ProgressDialogs.h"

#include <string>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(CSaisirCodeArt, CSaisirCodeDlg)
IMPLEMENT_DYNAMIC(CSaisirCodeArtMultiDepot, CSaisirCodeArt)
IMPLEMENT_DYNAMIC(CSaisirCodeArtMaster, CSaisirCodeDlg)

namespace {

using tx::rec::Article;

constexpr int kItemCodeLength = 16, kMasterCodeLength = 7;

Chaine ItemCode(const unsigned char* item) {
    return Chaine(std::string(Article(const_cast<unsigned char*>(item)).Code()).c_str());
}

// Packages and services move no stock.
bool MovesStock(const unsigned char* item) {
    const uint8_t typeKit = Article(const_cast<unsigned char*>(item)).TypeArticle();
    return typeKit != 2 && typeKit != 3;
}

// The rows are titled with their warehouse; Esc closes the dialog rather than a cell.
class DuplicationRowsMsg : public EGridMsg {
public:
    DuplicationRowsMsg(CWnd& dialog, InitialQuantityRows& rows) : m_dialog(dialog), m_rows(rows) {}

    Chaine GetTitleLine(int row) override { return m_rows.Title(row); }
    bool OnKeyDown(UINT key) override {
        if (key != VK_ESCAPE)
            return false;
        // The command is posted, not sent, so the dialog closes after the grid has finished with
        // the key.
        m_dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
        return true;
    }

private:
    CWnd& m_dialog;
    InitialQuantityRows& m_rows;
};

// The widths of the per-warehouse grid, apart from the item card's.
constexpr const char* kDuplicationLayout = "Grilles/Article/QteInitDupli";

} // namespace

BEGIN_MESSAGE_MAP(CSaisirCodeArtMultiDepot, CSaisirCodeArt)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CSaisirCodeArt::CSaisirCodeArt(const unsigned char* item) : CSaisirCodeArt(IDD, item) {}

// The dialog keeps its own copy of the source item, which also serves as the buffer behind the
// quantity edit. Its initial quantity is set to 0 so that the source's quantity is not entered
// again for the copy.
CSaisirCodeArt::CSaisirCodeArt(UINT templateId, const unsigned char* item)
    : CSaisirCodeDlg(templateId, Article::kTable, kItemCodeLength, ItemCode(item), nullptr),
      m_item(item, item + Article::kBufferLength), m_stocked(MovesStock(item)),
      m_date(InitialQuantityDate()) {
    m_madeCode = ArticleSociete::Get().codeAuto;
    m_closesOnFailure = true;
    Article(m_item.data()).SetQteStockInitial(0);
}

BOOL CSaisirCodeArt::OnInitDialog() {
    CSaisirCodeDlg::OnInitDialog();
    // A template without the quantity field needs none of the edits below, and they are then left
    // without a window.
    if (GetDlgItem(int(kQuantity)) == nullptr)
        return TRUE;
    tx::windows::CreateInPlaceOf(m_quantity, *this, kQuantity);
    tx::windows::CreateInPlaceOf(m_dateEdit, *this, kDate);
    BindItemField(m_quantity, "QteStockInitial", m_item.data());
    m_dateEdit.BindDate(&m_date);
    for (EEdit* edit : {&m_quantity, static_cast<EEdit*>(&m_dateEdit)}) {
        // Both edits are set to update at once, before InitControl shows the bound values.
        edit->SetFlag(EControl::kImmediateUpdate, true);
        edit->InitControl();
    }
    if (!m_stocked)
        for (const UINT id : {kQuantityLabel, kQuantity, kDateLabel, kDate})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    return TRUE;
}

int32_t CSaisirCodeArt::WriteCopy(const Chaine& code) {
    // The edits hold what was typed until they store it.
    m_quantity.StoreValue();
    m_dateEdit.StoreValue();
    // From here on the copy's position is returned whatever happens to the stock: a quantity of 0,
    // an item without stock or a copy that cannot be read again all leave a valid copy with no
    // entry.
    const int32_t copy = WriteItem(code);
    const float quantity = Article(m_item.data()).QteStockInitial();
    CArticle items;
    if (copy < 0 || !m_stocked || quantity == 0 || items.RePos(copy) < 0)
        return copy;
    // The copy enters the default warehouse as the item card enters a new item's initial stock.
    std::vector<unsigned char> entered(items.GetBuffer(),
                                       items.GetBuffer() + Article::kBufferLength);
    // The typed quantity goes into a buffer in memory, built from the copy's record so that the
    // entry carries the new code. Nothing here writes that buffer to the item table.
    Article(entered.data()).SetQteStockInitial(quantity);
    CLigne lines;
    lines.InitBuffer();
    lines.NumeroteEntreeStock(sEntreeStock{this, entered.data(), m_date, "", false, nullptr});
    return copy;
}

int32_t CSaisirCodeArt::WriteItem(const Chaine& code) {
    CArticle items;
    Chaine newCode = code;
    std::string designation;
    // With made codes, the typed text is the designation and the code is generated. Typing "Blue
    // chair" gives the copy a generated code and the designation "Blue chair". Otherwise the text
    // is the code and the designation is passed empty. If no code can be generated, -1 is returned
    // before anything is copied.
    if (m_madeCode) {
        items.InitBuffer();
        items.Rec().SetDesignation(code.c_str());
        if (!items.GenereCodeAuto())
            return -1;
        newCode = Chaine(std::string(items.Rec().Code()).c_str());
        designation = code.c_str();
    }
    const int32_t copy = items.DupliqueArticle(this, m_source.c_str(), newCode.c_str(), designation,
                                               0, EDate(), true);
    // The new code is recorded only once the copy exists.
    if (copy >= 0)
        m_newCode = newCode;
    return copy;
}

CSaisirCodeArtMultiDepot::CSaisirCodeArtMultiDepot(const unsigned char* item)
    : CSaisirCodeArt(IDD, item), m_msg(std::make_unique<DuplicationRowsMsg>(*this, m_rows)) {}

CSaisirCodeArtMultiDepot::~CSaisirCodeArtMultiDepot() = default;

BOOL CSaisirCodeArtMultiDepot::OnInitDialog() {
    CSaisirCodeArt::OnInitDialog();
    // Without stock or a table of rows the grid is never created; its place is hidden, and
    // WriteCopy finds no grid window to save.
    if (!Stocked() || m_rows.Table() == nullptr) {
        for (const UINT id : {kGridGroup, kGrid})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
        return TRUE;
    }
    m_rows.ShowIn(m_grid, *this, kGrid, *m_msg, kDuplicationLayout);
    return TRUE;
}

void CSaisirCodeArtMultiDepot::OnDestroy() {
    m_rows.SaveLayout(m_grid, kDuplicationLayout);
    CSaisirCodeArt::OnDestroy();
}

int32_t CSaisirCodeArtMultiDepot::WriteCopy(const Chaine& code) {
    // The cell still being typed is saved before the rows are used for the stock entries.
    if (m_grid.GetSafeHwnd())
        m_grid.SaveCurrent();
    const int32_t copy = WriteItem(code);
    if (copy < 0 || !Stocked())
        return copy;
    CArticle items;
    // EnterStock receives the copy's record, read again at its position, and not the source's. If
    // that reading fails the copy remains, without stock.
    if (items.RePos(copy) >= 0)
        m_rows.EnterStock(this, items.GetBuffer());
    return copy;
}

CSaisirCodeArtMaster::CSaisirCodeArtMaster(const Chaine& source)
    : CSaisirCodeDlg(CSaisirCodeDlg::IDD, tx::rec::ArtMaster::kTable, kMasterCodeLength, source,
                     nullptr) {
    m_closesOnFailure = true;
}

int32_t CSaisirCodeArtMaster::WriteCopy(const Chaine& code) {
    CProgressClient progress;
    // The progress window is created before the duplication, which receives it, and is destroyed
    // whether or not the copy succeeds.
    progress.Create(this);
    progress.SetCaption(tx::core::ResourceText(tx::res::ids::kDuplicationEnCours).c_str());
    const int32_t copy =
        CArtMaster().Duplique(m_source.c_str(), code.c_str(), this, "", false, &progress);
    progress.DestroyWindow();
    return copy;
}

void RegisterItemDuplications(const std::function<void(uint32_t, Duplicator)>& registrar) {
    registrar(Article::kTable, [](EDataTable& items, int32_t pos) {
        if (items.RePos(pos) < 0)
            return int32_t(-1);
        // The record is copied out of the table's buffer, so later reads through that table cannot
        // change what the dialog is given.
        const std::vector<unsigned char> item(items.GetBuffer(),
                                              items.GetBuffer() + Article::kBufferLength);
        // The dialog is taken by reference so that the multi-warehouse one keeps its own
        // overrides; passed by value it would be cut down to the base class. The temporary lives
        // until the call has returned the position.
        auto ask = [](CSaisirCodeArt&& dialog) {
            return dialog.DoModal() == IDOK ? dialog.GetCopyPosition() : int32_t(-1);
        };
        if (ArticleSociete::Get().MultiDepot())
            return ask(CSaisirCodeArtMultiDepot(item.data()));
        return ask(CSaisirCodeArt(item.data()));
    });
    registrar(tx::rec::ArtMaster::kTable, [](EDataTable& masters, int32_t pos) {
        if (masters.RePos(pos) < 0)
            return int32_t(-1);
        // The source code is read as text from the very start of the master's record, so this
        // depends on the code being its first field and ending with a zero byte.
        CSaisirCodeArtMaster dialog(Chaine(reinterpret_cast<const char*>(masters.GetBuffer())));
        return dialog.DoModal() == IDOK ? dialog.GetCopyPosition() : int32_t(-1);
    });
}

} // namespace tx::cards::items
