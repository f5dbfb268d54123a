#include "windows/controls/CumulOptionsList.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <cstring>

IMPLEMENT_DYNAMIC(COptionsCumulListBox, CWnd)

namespace {

constexpr int kOptionRole = Qt::UserRole;
constexpr int kEdgePeriod = 250; // ms per item when the mouse is just outside the list
constexpr int kDropMarkHeight = 2;

// The tables whose records name a dimension's code: the code's width, then the text.
struct CodeTable {
    uint32_t table;
    int codeWidth;
};
constexpr CodeTable kCodeTables[] = {
    {1190, 11},  // customers
    {1427, 11},  // suppliers
    {19744, 8},  // master items
    {20002, 10}, // range 1
    {20009, 10}, // range 2
    {20016, 10}, // range 3
};

} // namespace

// Mouse presses, moves and releases of the list's viewport drive the drag.
class CumulDragFilter : public QObject {
public:
    CumulDragFilter(QObject* parent, COptionsCumulListBox& box) : QObject(parent), m_box(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse()->button() == Qt::LeftButton)
                m_box.OnPress(mouse()->position().toPoint());
            break;
        case QEvent::MouseMove:
            if (mouse()->buttons() & Qt::LeftButton)
                m_box.OnDrag(mouse()->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            if (mouse()->button() == Qt::LeftButton)
                m_box.OnRelease(mouse()->position().toPoint());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    COptionsCumulListBox& m_box;
};

COptionsCumulListBox::COptionsCumulListBox() = default;
COptionsCumulListBox::~COptionsCumulListBox() = default;

QWidget* COptionsCumulListBox::CreateWidget(QWidget* parent) {
    m_list = new QListWidget(parent);
    m_list->viewport()->installEventFilter(new CumulDragFilter(m_list, *this));
    m_timer = new QTimer(m_list);
    QObject::connect(m_timer, &QTimer::timeout, m_list, [this] { ScrollStep(); });
    m_dropMark = new QFrame(m_list->viewport());
    m_dropMark->setStyleSheet("background: black");
    m_dropMark->hide();
    return m_list;
}

void COptionsCumulListBox::AddOption(const Option& option) {
    m_options.push_back(std::make_unique<Option>(option));
    if (!m_list)
        return;
    ESchema* schema = ESchema::Current();
    const DDicoBase* item = schema ? schema->GetItem(option.table) : nullptr;
    auto* row = new QListWidgetItem(tx::ui::FromCp1252(item ? item->GetHeader().c_str() : ""),
                                    m_list);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
    row->setData(kOptionRole, QVariant::fromValue(reinterpret_cast<quintptr>(m_options.back().get())));
}

COptionsCumulListBox::Selection COptionsCumulListBox::GetOptions() const {
    Selection selection;
    for (int i = 0; i < GetCount(); ++i) {
        if (!GetCheck(i))
            continue;
        const auto* option =
            reinterpret_cast<const Option*>(m_list->item(i)->data(kOptionRole).value<quintptr>());
        SelectedOption chosen;
        chosen.variable = option->variable;
        chosen.table = option->table;
        selection.options.push_back(chosen);
        selection.any = 1;
    }
    return selection;
}

int COptionsCumulListBox::GetCount() const {
    return m_list ? m_list->count() : 0;
}

Chaine COptionsCumulListBox::GetText(int index) const {
    const QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
    return item ? Chaine(tx::ui::ToCp1252(item->text()).c_str()) : Chaine();
}

bool COptionsCumulListBox::GetCheck(int index) const {
    const QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void COptionsCumulListBox::SetCheck(int index, bool ticked) {
    if (QListWidgetItem* item = m_list ? m_list->item(index) : nullptr)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int COptionsCumulListBox::GetCurSel() const {
    return m_list ? m_list->currentRow() : -1;
}

void COptionsCumulListBox::SetCurSel(int index) {
    if (m_list)
        m_list->setCurrentRow(index);
}

void COptionsCumulListBox::MoveSelection(bool up) {
    const int from = GetCurSel();
    const int to = from + (up ? -1 : 1);
    if (from < 0 || to < 0 || to >= GetCount())
        return;
    QListWidgetItem* item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void COptionsCumulListBox::MoveItem(int source, int target) {
    if (m_list && source >= 0 && source < GetCount() && source != target) {
        const int top = m_list->verticalScrollBar()->value();
        // One notice for the whole move, sent below.
        const QSignalBlocker quiet(m_list);
        m_list->setUpdatesEnabled(false);
        QListWidgetItem* item = m_list->takeItem(source);
        const int at = target < 0 ? m_list->count() : (source < target ? target - 1 : target);
        m_list->insertItem(at, item);
        m_list->setCurrentRow(at);
        m_list->verticalScrollBar()->setValue(top);
        m_list->setUpdatesEnabled(true);
    }
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM((UINT(LBN_SELCHANGE) << 16) | UINT(GetDlgCtrlID())),
                            LPARAM(GetWidget()));
}

int COptionsCumulListBox::ScrollPeriod(int distance, int itemHeight) {
    return kEdgePeriod / (distance / qMax(1, itemHeight) + 1);
}

// ----- Dragging -----

void COptionsCumulListBox::OnPress(const QPoint& point) {
    StopScrolling();
    m_dragSource = m_dropTarget = -1;
    m_dragging = false;
    const QModelIndex index = m_list->indexAt(point);
    if (index.isValid()) {
        m_dragSource = index.row();
        m_list->setCurrentRow(m_dragSource);
    }
}

void COptionsCumulListBox::OnDrag(const QPoint& point) {
    if (m_dragSource < 0)
        return;
    m_dragging = true;
    const QRect inside = m_list->viewport()->rect();
    if (!inside.contains(point)) {
        const int itemHeight = qMax(1, m_list->sizeHintForRow(0));
        const bool below = point.y() >= inside.bottom();
        const int distance = below ? point.y() - inside.bottom() : inside.top() - point.y();
        const int period = ScrollPeriod(qMax(0, distance), itemHeight);
        m_scrollBy = below ? 1 : -1;
        if (period != m_scrollInterval) {
            m_scrollInterval = period;
            m_timer->start(period);
            ScrollStep();
        }
        return;
    }
    StopScrolling();
    const QModelIndex index = m_list->indexAt(point);
    const int target = index.isValid() ? index.row() : -1;
    if (target != m_dropTarget || m_dropMark->isHidden()) {
        m_dropTarget = target;
        PlaceDropMark();
    }
}

void COptionsCumulListBox::PlaceDropMark() {
    if (!m_dropMark)
        return;
    QRect line;
    const int count = GetCount();
    if (m_dragging && m_dropTarget != m_dragSource && count > 0) {
        const bool after = m_dropTarget < 0 || m_dropTarget >= count;
        const QRect item = m_list->visualItemRect(m_list->item(after ? count - 1 : m_dropTarget));
        const int y = after ? item.bottom() : item.top() + 1;
        line = QRect(item.left(), y, item.width() - 1, kDropMarkHeight);
    }
    if (line.isEmpty() || !m_list->viewport()->rect().contains(line.topLeft())) {
        m_dropMark->hide();
        return;
    }
    m_dropMark->setGeometry(line);
    m_dropMark->show();
}

QRect COptionsCumulListBox::DropMarkRect() const {
    return m_dropMark && !m_dropMark->isHidden() ? m_dropMark->geometry() : QRect();
}

void COptionsCumulListBox::OnRelease(const QPoint& point) {
    if (m_dragging) {
        StopScrolling();
        if (m_list->viewport()->rect().contains(point))
            MoveItem(m_dragSource, m_dropTarget);
        else
            m_list->viewport()->update();
    }
    m_dragSource = m_dropTarget = -1;
    m_dragging = false;
    PlaceDropMark();
}

void COptionsCumulListBox::ScrollStep() {
    const int last = GetCount() - 1;
    const int current = m_dropTarget < 0 ? last + 1 : m_dropTarget;
    const int next = qBound(0, current + m_scrollBy, last);
    m_dropTarget = next;
    QScrollBar* bar = m_list->verticalScrollBar();
    bar->setValue(bar->value() + m_scrollBy);
    PlaceDropMark();
}

void COptionsCumulListBox::StopScrolling() {
    if (m_timer)
        m_timer->stop();
    m_scrollInterval = 0;
}

// ----- Printed texts -----

Chaine COptionsCumulListBox::GetValueText(uint32_t table, const Chaine& code) {
    if (code.IsEmpty())
        return tx::core::ResourceText(tx::res::ids::kNoValue);
    for (const CodeTable& t : kCodeTables) {
        if (t.table != table)
            continue;
        EDataTable data(int(t.table));
        std::vector<char> image(size_t(t.codeWidth), '\0');
        std::memcpy(image.data(), code.c_str(), std::min<size_t>(size_t(code.GetLength()), image.size() - 1));
        if (!data.IsOpen() || data.GetEqual(0, image.data(), t.codeWidth) == -1)
            break;
        const char* text = reinterpret_cast<const char*>(data.GetBuffer()) + t.codeWidth;
        return Chaine(text, int(strnlen(text, size_t(data.GetSizeBuffer() - t.codeWidth))));
    }
    return code;
}
