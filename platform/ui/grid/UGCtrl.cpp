/*
 * Puts a grid control on top of a Qt table view: the view turns mouse, key, header and selection
 * events into the control's On... notifications, and the control's methods act on the view, its
 * headers and its model. Cells come from the data source, through the model for display and
 * directly for sorting and copying. Callers and notifications use source row numbers, while the
 * view uses shown ones, and the two differ after a sort. The source and the background are kept
 * until the widget is created; most other calls before that do nothing or return a neutral value.
 */
#include "platform/ui/grid/UGCtrl.h"

#include "platform/ui/WndBridge.h"
#include "platform/ui/grid/UGDataSource.h"
#include "platform/ui/grid/UGDelegate.h"
#include "platform/ui/grid/UGModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CUGCtrl, CWnd)

namespace tx::ui {

// Lets the user drag the far edge of a heading (the bottom of the heading row, the right of the
// row selectors) to size it.
class HeadingSizer : public QObject {
public:
    // The header becomes the parent and so deletes this object. The filter sits on the viewport,
    // where a header receives its mouse events, and tracking is on because the cursor must change
    // while no button is down.
    HeadingSizer(QHeaderView* header, std::function<bool(int)> drag)
        : QObject(header), m_header(header), m_drag(std::move(drag)) {
        header->viewport()->installEventFilter(this);
        header->viewport()->setMouseTracking(true);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // The side heading is sized along x, the top heading along y. With a height of 24 and a
        // grip of 3, places 21 to 27 count as the edge.
        const int along = Vertical() ? at.x() : at.y();
        const bool onEdge = along >= Size() - kGrip && along <= Size() + kGrip;
        switch (type) {
        case QEvent::MouseButtonPress:
            m_sizing = mouse->button() == Qt::LeftButton && onEdge;
            // Swallowing the press keeps the header from also taking it as a click on a section or
            // the start of a move.
            return m_sizing;
        case QEvent::MouseMove:
            if (m_sizing) {
                // The callback's answer decides whether the drag goes on: after a false, later
                // moves only set the cursor and the release is passed to the header.
                m_sizing = m_drag(along);
                return true;
            }
            if (onEdge)
                m_header->viewport()->setCursor(Vertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
            else
                m_header->viewport()->unsetCursor();
            return false;
        default: {
            // The release is swallowed only when the press was, so the header sees either both or
            // neither.
            const bool was = m_sizing;
            m_sizing = false;
            return was;
        }
        }
    }

private:
    static constexpr int kGrip = 3;
    bool Vertical() const { return m_header->orientation() == Qt::Vertical; }
    int Size() const { return Vertical() ? m_header->width() : m_header->height(); }

    QHeaderView* m_header;
    std::function<bool(int)> m_drag;
    bool m_sizing = false;
};

// A heading row or column whose palette carries its sections' colours. The view gives each
// section its colours, which the style would otherwise take as a new palette for every
// section it draws, missing its cache of drawn sections each time: with the colours already
// in the palette, every section is drawn from the cache.
class UGHeader : public QHeaderView {
public:
    UGHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        // As the view's own headings are.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The palette must be settled before the base class draws, as the sections are drawn from
        // it.
        AdoptSectionColours();
        QHeaderView::paintEvent(event);
    }

private:
    void AdoptSectionColours() {
        // The section at the near edge of the visible part stands for all of them, so the cache
        // helps as long as the sections share their colours. The result is negative when there is
        // no section to ask.
        const int first = visualIndexAt(0);
        if (model() == nullptr || first < 0)
            return;
        const int section = logicalIndex(first);
        const QVariant text = model()->headerData(section, orientation(), Qt::ForegroundRole);
        const QVariant back = model()->headerData(section, orientation(), Qt::BackgroundRole);
        QPalette colours = palette();
        if (text.canConvert<QBrush>())
            colours.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(text));
        if (back.canConvert<QBrush>()) {
            colours.setBrush(QPalette::Button, qvariant_cast<QBrush>(back));
            colours.setBrush(QPalette::Window, qvariant_cast<QBrush>(back));
        }
        // Setting a palette asks for another paint. Doing so without a change would make each
        // paint cause the next one.
        if (colours.cacheKey() != palette().cacheKey())
            setPalette(colours);
    }
};

// The table view of the kit: forwards its events to the control's notifications.
class UGView : public QTableView {
public:
    UGView(CUGCtrl* ctrl, QWidget* parent) : QTableView(parent), m_ctrl(ctrl) {
        setHorizontalHeader(new UGHeader(Qt::Horizontal, this));
        setVerticalHeader(new UGHeader(Qt::Vertical, this));
        // Selection is by whole rows, which GetSelectedRows relies on: the selection model's row
        // list holds only rows selected in full.
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setWordWrap(false);
        setItemDelegate(new UGDelegate(this));
        horizontalHeader()->setSectionsMovable(true);
        horizontalHeader()->setHighlightSections(false);
        verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        verticalHeader()->setDefaultSectionSize(20);
        verticalHeader()->setFixedWidth(20);
        // The sizers need no pointer kept here, since each one belongs to its header.
        new HeadingSizer(horizontalHeader(),
                         [this](int height) { return m_ctrl->DragTopHeading(height); });
        new HeadingSizer(verticalHeader(),
                         [this](int width) { return m_ctrl->DragSideHeading(width); });
        connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                [this](int col) { m_ctrl->OnTH_DClicked(col); });
        // The two values passed on are places on screen, not column numbers; GetColumnAtPlace
        // turns a place into a column.
        connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
                [this](int, int from, int to) { m_ctrl->OnColSwapped(from, to); });
        // This also fires when the width is set by code, so OnColSized is called for SetColWidth
        // as well as for the user's drags.
        connect(horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int col, int, int width) { m_ctrl->OnColSized(col, width); });
        // A row of its own size is one the user dragged (the others follow the default).
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int height) {
            if (height != verticalHeader()->defaultSectionSize())
                m_ctrl->OnRowSized(height);
        });
    }

    // The background under the cells: the colour, the hatch, then the image.
    void SetBackground(const CUGCtrl::Background& background, const QPixmap& image) {
        m_background = background;
        m_image = image;
        m_hasBackground = true;
        viewport()->update();
    }

    void paintEvent(QPaintEvent* event) override {
        if (m_hasBackground) {
            // The painter lives in this block so that it has ended before the base class opens its
            // own on the same viewport; two cannot be active on it at once.
            QPainter painter(viewport());
            const QRect area = viewport()->rect();
            painter.fillRect(area, ToQColor(m_background.color));
            if (m_background.hatch != CUGCtrl::kNoHatch)
                painter.fillRect(area, QBrush(ToQColor(m_background.hatchColor),
                                              HatchPattern(m_background.hatch)));
            if (!m_image.isNull()) {
                if (m_background.stretched)
                    painter.drawPixmap(area, m_image);
                else
                    painter.drawPixmap(0, 0, m_image);
            }
        }
        QTableView::paintEvent(event);
        m_ctrl->OnPainted();
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The cell is looked up before the base class handles the press, which can scroll or run
        // selection handlers. Those handlers may also destroy the view, hence the guarded pointer.
        const QModelIndex index = indexAt(event->position().toPoint());
        QPointer<UGView> alive(this);
        QTableView::mousePressEvent(event);
        if (alive && event->button() == Qt::LeftButton && index.isValid())
            m_ctrl->OnLClicked(index.column(), Source(index.row()));
    }

    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override {
        QTableView::selectionChanged(selected, deselected);
        m_ctrl->OnSelectionChanged();
    }

    void keyPressEvent(QKeyEvent* event) override {
        // The modifiers are recorded first, so that they are up to date when OnKeyDown and
        // OnCharDown run.
        SetKeyModifiers(event->modifiers() & Qt::ControlModifier,
                        event->modifiers() & Qt::ShiftModifier,
                        event->modifiers() & Qt::AltModifier);
        QPointer<UGView> alive(this);
        const UINT vk = VirtualKeyOf(event);
        // A key goes through up to three steps: OnKeyDown, then OnCharDown if it stands for a
        // character, then the table view's own handling. A handler that returns true ends the
        // chain. Either handler may close the window, so the view is checked before it is used
        // again.
        if (vk != 0 && m_ctrl->OnKeyDown(vk))
            return;
        if (!alive)
            return;
        const QString text = event->text();
        UINT ch = 0;
        // These four keys are reported as characters by their key code, whatever text Qt gives for
        // them.
        if (vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_BACK || vk == VK_TAB)
            ch = vk;
        else if (text.size() == 1 && text[0].isPrint() &&
                 !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            ch = UINT(static_cast<unsigned char>(text[0].toLatin1()));
        if (ch != 0 && m_ctrl->OnCharDown(ch))
            return;
        if (alive)
            QTableView::keyPressEvent(event);
    }

    // Only the left button's double click acts: two quick right clicks in a row (a context
    // menu dismissed, then asked again) open nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        QTableView::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && index.isValid())
            m_ctrl->OnDClicked(index.column(), Source(index.row()));
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        const QPoint p = event->pos();
        // A click beside the cells is still reported, with -1 as column and row, so a menu can be
        // shown for the empty area.
        m_ctrl->OnRClicked(index.isValid() ? index.column() : -1,
                           index.isValid() ? Source(index.row()) : -1, CPoint{p.x(), p.y()});
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        // A move along the same row is not a row change. A side without a cell, such as the
        // previous one at the first selection, is given as -1.
        if (current.row() != previous.row())
            m_ctrl->OnRowChange(previous.isValid() ? Source(previous.row()) : -1,
                                current.isValid() ? Source(current.row()) : -1);
    }

private:
    // Turns a shown row into the source row that the notifications carry. The cast holds because
    // CreateWidget gives the view no other model.
    long Source(int row) const { return static_cast<UGModel*>(model())->SourceRow(row); }
    static QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
    static Qt::BrushStyle HatchPattern(int hatch) {
        switch (hatch) {
        case 0:
            return Qt::HorPattern;
        case 1:
            return Qt::VerPattern;
        case 2:
            return Qt::FDiagPattern;
        case 3:
            return Qt::BDiagPattern;
        case 4:
            return Qt::CrossPattern;
        // Stands for 5, as SetBackground lets only 0 to 5 through and paintEvent skips kNoHatch.
        default:
            return Qt::DiagCrossPattern;
        }
    }

    CUGCtrl* m_ctrl;
    CUGCtrl::Background m_background;
    QPixmap m_image;
    bool m_hasBackground = false;
};

} // namespace tx::ui

using tx::ui::UGView;

CUGCtrl::CUGCtrl() = default;
CUGCtrl::~CUGCtrl() = default;

LRESULT CUGCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Navigation keys that arrive as window messages are replayed as Qt key presses, so they take
    // the same path as keys typed in the view. Anything else, or a key before the view exists,
    // goes to the base class.
    const int key = message == WM_KEYDOWN ? tx::ui::NavigationKeyOf(UINT(wParam)) : 0;
    if (key == 0 || View() == nullptr)
        return CWnd::WindowProc(message, wParam, lParam);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(View(), &press);
    return 0;
}

QWidget* CUGCtrl::CreateWidget(QWidget* parent) {
    auto* view = new UGView(this, parent);
    // Applies a background chosen before the widget existed. With the default one the view is told
    // nothing and skips its background painting.
    if (m_background.hatch != kNoHatch || m_background.color != 0xFFFFFF ||
        !m_background.image.empty())
        view->SetBackground(m_background, QPixmap(QString::fromStdString(m_background.image)));
    m_model = new tx::ui::UGModel(view);
    // The source is set before the view gets the model, so the first questions of the view already
    // have an answer. The model is a child of the view and is deleted with it.
    m_model->SetSource(m_source);
    view->setModel(m_model);
    // Comes last, when the view has its model and its columns can be set up.
    OnSetup();
    return view;
}

UGView* CUGCtrl::View() const {
    return static_cast<UGView*>(GetWidget());
}

QTableView* CUGCtrl::GetView() const {
    return View();
}

void CUGCtrl::EnableRowDrag() {
    if (View() == nullptr || m_model == nullptr)
        return;
    m_model->SetRowDrag(true);
    View()->setDragEnabled(true);
    View()->setDragDropMode(QAbstractItemView::DragDrop);
    // Copy, not move: after a move Qt's item views remove the dragged rows from their model.
    View()->setDefaultDropAction(Qt::CopyAction);
}

void CUGCtrl::SetDataSource(CUGDataSource* source) {
    // Kept as well as passed on, since CreateWidget needs it if the model comes later and SortBy
    // and GetSelectedText read it directly.
    m_source = source;
    if (m_model)
        m_model->SetSource(source);
}

long CUGCtrl::GetNumberRows() const {
    return m_model ? m_model->rowCount() : 0;
}

void CUGCtrl::SetNumberRows(long rows) {
    if (m_model)
        m_model->Reset(rows);
}

void CUGCtrl::InsertRows(long row, long count) {
    if (m_model)
        m_model->RowsInserted(row, count);
}

long CUGCtrl::GetCurrentRow() const {
    if (!View())
        return -1;
    const QModelIndex current = View()->currentIndex();
    return current.isValid() ? SourceRow(current.row()) : -1;
}

long CUGCtrl::SourceRow(long row) const {
    return m_model ? m_model->SourceRow(row) : row;
}

void CUGCtrl::GotoRow(long row, bool clearSelection) {
    if (!View() || row < 0 || row >= GetNumberRows())
        return;
    // The current column is kept so that going to a row does not jump sideways; without a current
    // cell the column is -1 and 0 is taken.
    const int col = std::max(0, View()->currentIndex().column());
    // The argument is a source row, so it is turned into its shown place: after a sort, source row
    // 7 may stand at the top.
    const QModelIndex target = m_model->index(int(m_model->ShownRow(row)), col);
    // The row joins the rows already selected unless they are let go.
    View()->selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::Rows | (clearSelection ? QItemSelectionModel::ClearAndSelect
                                                            : QItemSelectionModel::Select));
    View()->scrollTo(target);
}

void CUGCtrl::ClearSelection() {
    if (View())
        View()->clearSelection();
}

std::vector<long> CUGCtrl::GetSelectedRows() const {
    std::vector<long> rows;
    if (!View())
        return rows;
    // The set gives source rows in ascending order, whatever order the grid shows or the user
    // clicked.
    std::set<long> unique;
    for (const QModelIndex& index : View()->selectionModel()->selectedRows())
        unique.insert(SourceRow(index.row()));
    rows.assign(unique.begin(), unique.end());
    // Without a selection the current row stands in for it, so the result is empty only when there
    // is no current row either.
    if (rows.empty() && GetCurrentRow() >= 0)
        rows.push_back(GetCurrentRow());
    return rows;
}

long CUGCtrl::GetVisibleRows() const {
    if (!View())
        return 0;
    const int height = View()->verticalHeader()->defaultSectionSize();
    // Counts whole rows of the default height: a viewport of 310 with rows of 20 gives 15. Rows
    // the user sized are not allowed for.
    return height > 0 ? View()->viewport()->height() / height : 0;
}

void CUGCtrl::FetchMore() {
    if (m_model && m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
}

void CUGCtrl::RedrawAll() {
    if (!m_model)
        return;
    m_model->Redraw();
    if (View())
        View()->viewport()->update();
}

void CUGCtrl::PostTask(std::function<void()> task) {
    // The task runs once control is back in the event loop. The widget is its context, so the task
    // is dropped if the widget goes first, and also when there is none yet.
    if (GetWidget())
        QTimer::singleShot(0, GetWidget(), std::move(task));
}

int CUGCtrl::GetNumberCols() const {
    return m_model ? m_model->columnCount() : 0;
}

void CUGCtrl::ResetColumns() {
    if (m_model)
        m_model->Reset(m_source ? m_source->GetRowsLoaded() : 0);
}

int CUGCtrl::GetColWidth(int col) const {
    return View() ? View()->horizontalHeader()->sectionSize(col) : 0;
}

void CUGCtrl::SetColWidth(int col, int width) {
    if (View())
        View()->horizontalHeader()->resizeSection(col, width);
}

void CUGCtrl::SetColWidthForText(int col, const std::string& sample) {
    if (!View())
        return;
    QHeaderView* header = View()->horizontalHeader();
    // Measured in bold, the wider case, so that the sample also fits in a cell drawn bold. The
    // column never gets narrower than its heading asks for.
    QFont bold = View()->font();
    bold.setBold(true);
    // The margins a cell's text keeps on each side.
    const int margins = 2 * View()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const int text = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(sample)) + margins;
    header->resizeSection(col, std::max(header->sectionSizeHint(col), text));
}

int CUGCtrl::WidthForAllColumns() const {
    if (!View())
        return 0;
    const QHeaderView* rows = View()->verticalHeader();
    // A row selector given a width keeps it; else it is as wide as its numbers need.
    const int selector = rows->isHidden()                         ? 0
                         : rows->maximumWidth() < QWIDGETSIZE_MAX ? rows->maximumWidth()
                                                                  : rows->sizeHint().width();
    // Room for the vertical scroll bar is counted even when it is not shown. Columns of 400 in
    // all, a selector of 20, a frame of 1 and a bar of 16 give 438.
    return View()->horizontalHeader()->length() + selector + 2 * View()->frameWidth() +
           View()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int CUGCtrl::GetColumnAtPlace(int place) const {
    // A place is a position on screen, a column its fixed number in the source. After the first of
    // three columns is moved to the end, place 2 gives column 0.
    return View() ? View()->horizontalHeader()->logicalIndex(place) : place;
}

void CUGCtrl::MoveColumn(int from, int to) {
    // Both arguments are places. The move ends in OnColSwapped, as it does when the user drags a
    // heading.
    if (View())
        View()->horizontalHeader()->moveSection(from, to);
}

void CUGCtrl::SetRowHeight(int height) {
    if (View() && height > 0)
        View()->verticalHeader()->setDefaultSectionSize(height);
}

int CUGCtrl::GetRowHeight() const {
    return View() ? View()->verticalHeader()->defaultSectionSize() : 0;
}

void CUGCtrl::SetSideHeadingWidth(int width) {
    // A fixed width also sets the maximum width, which WidthForAllColumns reads back.
    if (View() && width > 0)
        View()->verticalHeader()->setFixedWidth(width);
}

void CUGCtrl::SetTopHeadingHeight(int height) {
    // A drag beyond the top of the grid gives a height of 0 or less, which is ignored here.
    if (View() && height > 0)
        View()->horizontalHeader()->setFixedHeight(height);
}

int CUGCtrl::GetSideHeadingWidth() const {
    return View() ? View()->verticalHeader()->width() : 0;
}

int CUGCtrl::GetTopHeadingHeight() const {
    return View() ? View()->horizontalHeader()->height() : 0;
}

void CUGCtrl::SetBackground(COLORREF color, COLORREF hatchColor, int hatch) {
    m_background.color = color;
    m_background.hatchColor = hatchColor;
    // A value outside 0 to 5, such as -1 or 6, means no hatch.
    m_background.hatch = hatch >= 0 && hatch <= 5 ? hatch : kNoHatch;
    if (View())
        View()->SetBackground(m_background, QPixmap(QString::fromStdString(m_background.image)));
}

bool CUGCtrl::SetBackgroundImage(const std::string& nativePath, bool stretched) {
    const QPixmap image(QString::fromStdString(nativePath));
    // An image that cannot be loaded leaves an empty path, so the former image goes too and the
    // colour and hatch remain. The path is kept because CreateWidget and SetBackground load the
    // image from it again.
    m_background.image = image.isNull() ? std::string() : nativePath;
    m_background.stretched = stretched;
    if (View())
        View()->SetBackground(m_background, image);
    return !image.isNull();
}

void CUGCtrl::RemoveBackgroundImage() {
    m_background.image.clear();
    if (View())
        View()->SetBackground(m_background, QPixmap());
}

void CUGCtrl::SortBy(int col, int flags) {
    if (!m_model || m_source == nullptr || col < 0 || col >= GetNumberCols())
        return;
    const long rows = GetNumberRows();
    // Each cell is read once before the sort, as comparing would otherwise ask the source for the
    // same cells again and again. Only the rows the model has now take part.
    std::vector<CUGCell> cells(size_t(std::max(0L, rows)));
    for (long row = 0; row < rows; ++row)
        m_source->GetCell(col, row, cells[size_t(row)]);
    m_model->Sort([&](long a, long b) {
        // Both numbers are source rows and index the cells read above. Equal cells must give
        // false, since a sort needs a strict order.
        return OnSortEvaluate(&cells[size_t(a)], &cells[size_t(b)], flags) < 0;
    });
    if (View())
        View()->viewport()->update();
}

bool CUGCtrl::DragTopHeading(int height) {
    // Called by HeadingSizer for each mouse move of a drag; the answer tells it whether the drag
    // goes on.
    const bool accepted = OnTopHdgSizing(height);
    SetTopHeadingHeight(height);
    return accepted;
}

bool CUGCtrl::DragSideHeading(int width) {
    const bool accepted = OnSideHdgSizing(width);
    SetSideHeadingWidth(width);
    return accepted;
}

Chaine CUGCtrl::GetSelectedText() const {
    std::string text;
    if (m_source == nullptr)
        return Chaine();
    for (const long row : GetSelectedRows()) {
        for (int place = 0; place < GetNumberCols(); ++place) {
            CUGCell cell;
            // Columns follow their order on screen, so the text matches what the user sees after
            // moving one. Tabs stand between cells and each row ends with a line break, the last
            // one too.
            m_source->GetCell(GetColumnAtPlace(place), row, cell);
            if (place > 0)
                text += '\t';
            text += cell.text.c_str();
        }
        text += "\r\n";
    }
    return Chaine(text.c_str());
}

void CUGCtrl::StartDrag(QMimeData* data) {
    if (!View()) {
        // The data belongs to this method from the call on: it is deleted here without a view,
        // else the drag takes it over.
        delete data;
        return;
    }
    auto* drag = new QDrag(View());
    drag->setMimeData(data);
    // Returns only when the user has dropped or given up.
    drag->exec(Qt::CopyAction);
}
