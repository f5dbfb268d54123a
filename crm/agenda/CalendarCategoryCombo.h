// The categories of an agenda event: each category of the event's store with a check mark that
// a choice in the list turns on or off; the closed list shows the names of those checked.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/calendar/CalendarData.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace tx::crm {

class CCalendarCategoryCombo : public CComboBox {
public:
    void Load(const std::vector<tx::ui::calendar::Category>& categories,
              const std::vector<int32_t>& checked);
    // The numbers of the checked categories, in list order.
    std::vector<int32_t> GetChecked() const;
    // Checks or unchecks the category at `item` of the list.
    void Toggle(int item);

private:
    QComboBox* Box() const;
    void ShowChecked();
    bool m_connected = false;
};

} // namespace tx::crm
