// A wizard page that reads and writes the choices its sheet keeps: the sheet is handed to the
// page at construction, the rest of the arguments go to the page base.
#pragma once

#include "windows/frames/CPageAssistant.h"

#include <utility>

template <class Sheet, class Base = CPageAssistant> class CPageDeFeuille : public Base {
public:
    template <class... BaseArgs>
    explicit CPageDeFeuille(Sheet& sheet, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), m_sheet(sheet) {}

protected:
    Sheet& m_sheet;
};
