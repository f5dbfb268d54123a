// The table of dialog templates and the builder of their controls.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/ui/Icons.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThreeStateCheckBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

namespace tx::ui {

namespace {

detail::ResourceTable<DialogTemplate>& Templates() {
    static detail::ResourceTable<DialogTemplate> table;
    return table;
}

// Horizontal and vertical base units of the dialog font (8-point sans serif).
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

QWidget* CreateControl(const DialogControl& c, QWidget* parent) {
    const QString text = FromCp1252(c.text ? c.text : "");
    switch (c.kind) {
    case ControlKind::Static: {
        // A label shows its mnemonic marker as the system's do: "&&" is an ampersand, a single
        // '&' only marks the next letter.
        QString shown = text;
        shown.replace(QLatin1String("&&"), QChar(0x1))
            .remove(QLatin1Char('&'))
            .replace(QChar(0x1), QLatin1Char('&'));
        auto* l = new QLabel(shown, parent);
        l->setAlignment((c.style & CS_RIGHT)    ? Qt::AlignRight | Qt::AlignTop
                        : (c.style & CS_CENTER) ? Qt::AlignHCenter | Qt::AlignTop
                                                : Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    }
    case ControlKind::Edit: {
        if (c.style & CS_MULTILINE) {
            auto* e = new QPlainTextEdit(text, parent);
            e->setReadOnly(c.style & CS_READONLY);
            // Tab goes on to the next field as from any field of a dialog; Return starts a line.
            e->setTabChangesFocus(true);
            return e;
        }
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(c.style & CS_READONLY);
        if (c.style & CS_PASSWORD)
            e->setEchoMode(QLineEdit::Password);
        if (c.style & CS_RIGHT)
            e->setAlignment(Qt::AlignRight);
        return e;
    }
    case ControlKind::RichEdit: {
        auto* e = new QTextEdit(parent);
        e->setReadOnly(c.style & CS_READONLY);
        return e;
    }
    case ControlKind::Button:
    case ControlKind::DefButton: {
        auto* b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefButton);
        return b;
    }
    case ControlKind::Check: {
        if (c.style & CS_TRISTATE) {
            auto* b = new tx::ui::ThreeStateCheckBox(text, parent);
            b->setTristate(true);
            return b;
        }
        return new QCheckBox(text, parent);
    }
    case ControlKind::Radio:
        return new QRadioButton(text, parent);
    case ControlKind::Group:
        return new QGroupBox(text, parent);
    case ControlKind::Combo:
    case ControlKind::ComboList: {
        auto* b = new QComboBox(parent);
        b->setEditable(c.kind == ControlKind::Combo);
        return b;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        p->setRange(0, 100);
        p->setValue(0);
        return p;
    }
    case ControlKind::Icon: {
        auto* l = new QLabel(parent);
        l->setPixmap(ImageResource(c.image).pixmap(32, 32));
        return l;
    }
    case ControlKind::Tab: {
        auto* t = new QTabWidget(parent);
        if (c.style & CS_TABS_BOTTOM)
            t->setTabPosition(QTabWidget::South);
        else if (c.style & CS_TABS_LEFT)
            t->setTabPosition(QTabWidget::West);
        else if (c.style & CS_TABS_RIGHT)
            t->setTabPosition(QTabWidget::East);
        return t;
    }
    case ControlKind::Tree: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        return t;
    }
    case ControlKind::ListView:
        return new QTreeWidget(parent);
    case ControlKind::Slider:
        return CreateSliderControl(parent);
    case ControlKind::Spin:
        return CreateSpinControl(parent);
    case ControlKind::Date: {
        auto* d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
        return d;
    }
    case ControlKind::Time: {
        auto* t = new QTimeEdit(parent);
        t->setDisplayFormat("HH:mm:ss");
        return t;
    }
    }
    return new QWidget(parent);
}

// Keeps anchored controls at their distance to the sides they are anchored to.
class AnchorKeeper : public QObject {
public:
    // A control anchored to the top and bottom stretches with the parent's height; one
    // anchored to the bottom alone moves with it. A control sharing the height ("H") takes half
    // of its change: kept at the top it grows by that half, kept at the bottom it moves down by
    // that half and grows by the other, so two such controls stacked split the height.
    struct Item {
        QPointer<QWidget> widget;
        QRect start;
        bool left, top, right, bottom, half;
    };
    AnchorKeeper(QWidget* parent, QSize start) : QObject(parent), m_start(start) {}
    void Add(const Item& item) { m_items.push_back(item); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Apply(static_cast<QWidget*>(parent())->size());
        return false;
    }

private:
    void Apply(QSize now) {
        const int dx = now.width() - m_start.width();
        const int dy = now.height() - m_start.height();
        for (const Item& it : m_items) {
            if (!it.widget)
                continue;
            QRect r = it.start;
            if (it.right && it.left)
                r.setWidth(std::max(0, r.width() + dx));
            else if (it.right)
                r.moveLeft(r.left() + dx);
            if (it.half) {
                const int upper = dy / 2;
                if (it.top) {
                    r.setHeight(std::max(0, r.height() + upper));
                } else {
                    r.moveTop(r.top() + upper);
                    r.setHeight(std::max(0, r.height() + dy - upper));
                }
            } else if (it.bottom && it.top) {
                r.setHeight(std::max(0, r.height() + dy));
            } else if (it.bottom) {
                r.moveTop(r.top() + dy);
            }
            it.widget->setGeometry(r);
        }
    }
    QSize m_start;
    std::vector<Item> m_items;
};

bool IsButton(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::DefButton;
}

bool IsField(ControlKind k) {
    switch (k) {
    case ControlKind::Edit:
    case ControlKind::RichEdit:
    case ControlKind::Combo:
    case ControlKind::ComboList:
    case ControlKind::ListBox:
    case ControlKind::Date:
    case ControlKind::Time:
    case ControlKind::Tree:
    case ControlKind::ListView:
        return true;
    default:
        return false;
    }
}

// A label names the field that follows it, as the system's dialogs do: assistive technologies
// read the field under the label's text.
void NameFieldsByLabels(const DialogTemplate& tpl, const std::vector<QWidget*>& widgets) {
    for (size_t i = 0; i + 1 < tpl.count; ++i) {
        if (!IsField(tpl.controls[i + 1].kind))
            continue;
        if (tpl.controls[i].kind == ControlKind::Static) {
            if (auto* label = qobject_cast<QLabel*>(widgets[i]))
                label->setBuddy(widgets[i + 1]);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widgets[i]);
                   button && tpl.controls[i].kind == ControlKind::Button &&
                   button->text().trimmed().endsWith(':')) {
            // A button that stands as a field's label ("Code Postal :" opening the town
            // lookup) names the field as a label would.
            widgets[i + 1]->setAccessibleName(QString(button->text()).remove('&').trimmed());
        }
    }
}

// Controls without geometry: labels and fields in a two-column grid, push buttons in a row
// at the bottom right.
void LayOut(const DialogTemplate& tpl, const std::vector<QWidget*>& widgets, QWidget* parent) {
    auto* outer = new QVBoxLayout(parent);
    auto* form = new QFormLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (size_t i = 0; i < tpl.count; ++i) {
        const DialogControl& c = tpl.controls[i];
        QWidget* w = widgets[i];
        if (IsButton(c.kind)) {
            buttons->addWidget(w);
        } else if (c.kind == ControlKind::Static && i + 1 < tpl.count &&
                   !IsButton(tpl.controls[i + 1].kind) &&
                   tpl.controls[i + 1].kind != ControlKind::Static) {
            form->addRow(w, widgets[i + 1]);
            ++i;
        } else {
            form->addRow(w);
        }
    }
    outer->addLayout(form);
    outer->addStretch(1);
    outer->addLayout(buttons);
}

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    return Templates().Find(id);
}

void RegisterDialogTemplates(const DialogTemplate* templates, size_t count) {
    Templates().Register(templates, count);
}

int DluToPixelsX(int dlu) {
    return (dlu * kBaseX + 2) / 4;
}
int DluToPixelsY(int dlu) {
    return (dlu * kBaseY + 4) / 8;
}

// The width a left-aligned label one line high needs for its whole text, or 0. The screen's
// font is wider than the one the templates were drawn for: a caption a few pixels too long
// would wrap its last word (often its colon) onto a second line nobody sees.
namespace {
int OneLineLabelWidth(const DialogControl& c, QWidget* w, int height) {
    auto* label = qobject_cast<QLabel*>(w);
    if (c.kind != ControlKind::Static || !label || (c.style & (CS_RIGHT | CS_CENTER)))
        return 0;
    const QFontMetrics metrics(label->font());
    if (height >= 2 * metrics.lineSpacing())
        return 0;
    return metrics.horizontalAdvance(label->text().trimmed()) + 1;
}

// A label widened to its caption (OneLineLabelWidth) stops short of a control that its template
// puts after it on the same line, past its own box: drawn over by that control, the end of the
// caption was lost. Its font is made up to two points smaller as far as that lets the caption
// fit the room left before the control; `r` is the label's place, cut back to that room.
void FitLabelBeforeNeighbour(const DialogTemplate& tpl, size_t index, QWidget* w, QRect& r) {
    const DialogControl& c = tpl.controls[index];
    const int boxRight = DluToPixelsX(c.x) + DluToPixelsX(c.cx);
    if (r.width() <= DluToPixelsX(c.cx))
        return;
    int limit = r.x() + r.width();
    for (size_t j = 0; j < tpl.count; ++j) {
        const DialogControl& o = tpl.controls[j];
        if (j == index || o.x < 0 || o.kind == ControlKind::Group)
            continue;
        const int top = DluToPixelsY(o.y), left = DluToPixelsX(o.x);
        if (left >= boxRight && left < limit && top < r.y() + r.height() &&
            top + DluToPixelsY(o.cy) > r.y())
            limit = left;
    }
    if (limit == r.x() + r.width())
        return;
    const int room = std::max(limit - r.x() - 2, DluToPixelsX(c.cx));
    auto* label = static_cast<QLabel*>(w);
    QFont font = label->font();
    const QString text = label->text().trimmed();
    const qreal drawn = font.pointSizeF();
    for (qreal size = drawn - 0.5;
         drawn > 0 && size >= drawn - 2 && QFontMetrics(font).horizontalAdvance(text) + 1 > room;
         size -= 0.5)
        font.setPointSizeF(size);
    if (font != label->font())
        label->setFont(font);
    r.setWidth(room);
}

// A check box or radio button drawn two lines high in its template wraps its caption there
// (the buttons here draw one line only): the caption is cut at the last blanks that let each
// line fit beside the box, so the end of a long caption is not lost past the control's edge.
void WrapButtonCaption(const DialogControl& c, QWidget* w, QSize size) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if ((c.kind != ControlKind::Check && c.kind != ControlKind::Radio) || !button)
        return;
    const QFontMetrics metrics(button->font());
    if (size.height() < 2 * metrics.lineSpacing())
        return;
    const QStyle* style = button->style();
    const bool check = c.kind == ControlKind::Check;
    const int box =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
    const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                 : QStyle::PM_RadioButtonLabelSpacing);
    const int room = size.width() - box - spacing - 4;
    const auto width = [&](const QString& text) {
        return metrics.horizontalAdvance(QString(text).remove('&'));
    };
    const QStringList words = button->text().split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || width(button->text()) <= room)
        return;
    QStringList lines{words.front()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString longer = lines.back() + ' ' + words[i];
        if (width(longer) <= room)
            lines.back() = longer;
        else
            lines.push_back(words[i]);
    }
    // Screen readers, and whoever looks for the button by its name, keep the caption whole.
    button->setAccessibleName(QString(button->text()).remove('&'));
    button->setText(lines.join('\n'));
}
} // namespace

QSize BuildDialogControls(const DialogTemplate& tpl, QWidget* parent) {
    QFont font = parent->font();
    if (tpl.fontSize > 0)
        font.setPointSize(tpl.fontSize);
    parent->setFont(font);

    const QSize size(DluToPixelsX(tpl.cx), DluToPixelsY(tpl.cy));
    std::vector<QWidget*> widgets;
    widgets.reserve(tpl.count);
    bool placed = true;
    AnchorKeeper* keeper = nullptr;
    for (size_t i = 0; i < tpl.count; ++i) {
        const DialogControl& c = tpl.controls[i];
        QWidget* w = CreateControl(c, parent);
        w->setProperty("txCtrlId", c.id);
        if (c.kind == ControlKind::Spin && !widgets.empty())
            SetSpinBuddy(w, widgets.back());
        if (c.bind)
            w->setProperty("txBind", QString::fromLatin1(c.bind));
        if (c.style & CS_HIDDEN)
            w->setVisible(false);
        if (c.style & CS_DISABLED)
            w->setEnabled(false);
        if (c.x < 0) {
            placed = false;
        } else {
            // A combo box's height in a template is the height of its dropped list: the box
            // itself keeps the height of one line.
            const bool combo = c.kind == ControlKind::Combo || c.kind == ControlKind::ComboList;
            const int height =
                combo ? std::min(DluToPixelsY(c.cy), w->sizeHint().height()) : DluToPixelsY(c.cy);
            QRect r(DluToPixelsX(c.x), DluToPixelsY(c.y), DluToPixelsX(c.cx), height);
            r.setWidth(std::max(r.width(), OneLineLabelWidth(c, w, r.height())));
            FitLabelBeforeNeighbour(tpl, i, w, r);
            w->setGeometry(r);
            WrapButtonCaption(c, w, r.size());
            const char* a = c.anchor ? c.anchor : "";
            const bool right = std::strchr(a, 'R'), bottom = std::strchr(a, 'B');
            const bool half = std::strchr(a, 'H');
            if (right || bottom || half) {
                if (!keeper) {
                    keeper = new AnchorKeeper(parent, size);
                    parent->installEventFilter(keeper);
                }
                keeper->Add({w, r, std::strchr(a, 'L') != nullptr || !right,
                             std::strchr(a, 'T') != nullptr || !bottom, right, bottom, half});
                // A control made later in place of this one follows it.
                w->setProperty("txAnchored", true);
            }
        }
        ConnectNotifications(w);
        widgets.push_back(w);
    }
    NameFieldsByLabels(tpl, widgets);
    if (!placed)
        LayOut(tpl, widgets, parent);
    parent->resize(placed ? size : parent->sizeHint().expandedTo(size));
    return parent->size();
}

} // namespace tx::ui
