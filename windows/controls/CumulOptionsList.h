// COptionsCumulListBox: the check list of the dimensions by which a statistics print
// accumulates its figures (master item, ranges, supplier ...). The user ticks the dimensions to
// use and orders the groupings by dragging an item to a new place (the list scrolls when the
// mouse leaves it, faster the further away) or with the owner's up and down buttons. The print
// reads back the ticked dimensions in list order.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include "windows/controls/ListItemDrag.h"

#include <QPointer>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class QListWidget;

class COptionsCumulListBox : public CWnd {
    DECLARE_DYNAMIC(COptionsCumulListBox)
public:
    struct Option {
        uint32_t variable; // dictionary variable of the dimension's code
        uint32_t table;    // dictionary table of the dimension
    };
    struct SelectedOption {
        int32_t reserved = 0;
        uint8_t ticked = 1;
        uint32_t variable;
        uint32_t table;
    };
    struct Selection {
        uint8_t any = 0; // 1 when at least one item is ticked
        std::vector<SelectedOption> options;
    };

    COptionsCumulListBox();
    ~COptionsCumulListBox() override;

    // Adds an unticked item headed by the dictionary header of the option's table.
    void AddOption(const Option& option);
    Selection GetOptions() const;
    void MoveSelection(bool up);

    int GetCount() const;
    Chaine GetText(int index) const;
    bool GetCheck(int index) const;
    void SetCheck(int index, bool ticked);
    int GetCurSel() const;
    void SetCurSel(int index);

    // Moves item `source` before item `target` (-1: after the last item), keeping its text,
    // option and tick, selects it and tells the parent the selection changed.
    void MoveItem(int source, int target);
    // Milliseconds between two scrolling steps while the mouse is `distance` pixels outside the
    // list: 250 at the edge, shorter the further away.
    static int ScrollPeriod(int distance, int itemHeight) {
        return ListItemDrag::ScrollPeriod(distance, itemHeight);
    }

    // The text printed for a dimension's code: the text that follows the code in the record of
    // that code (customers, suppliers, master items, ranges 1 to 3); the code itself for another
    // table or a code without a record; "Aucun" for an empty code.
    static Chaine GetValueText(uint32_t table, const Chaine& code);

    // The line that marks where the dragged item would go (see ListItemDrag).
    QRect DropMarkRect() const { return m_drag ? m_drag->DropMarkRect() : QRect(); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    std::vector<std::unique_ptr<Option>> m_options;
    QPointer<QListWidget> m_list;
    QPointer<ListItemDrag> m_drag;
};
