// One column of a grid: the field control that formats its value as text, bound either to a
// dictionary variable of the grid's table (in its record buffer) or to a value the grid's owner
// keeps; its heading, initial width, alignment and whether it shows a check box.
#pragma once

#include "core/Chaine.h"
#include "platform/dictionary/Descriptors.h"
#include "windows/bound/EControl.h"

#include <cstdint>
#include <string>
#include <vector>

class DVariable;

class CGridCol : public EControl {
public:
    // A column over a dictionary variable of the record at `record`.
    CGridCol(const DVariable& variable, unsigned char* record, int width, int alignment);
    // A column over an owner's value; `heading` is its text.
    CGridCol(const Chaine& heading, int16_t type, void* value, int size, int decimals, int width,
             int alignment);

    const DVariable* GetVariable() const { return m_variable; }
    // A column of a linked table: the chain of link variables that leads to it (the grid
    // table's link first) and the header of that first link, shown after the variable's.
    void SetLinks(std::vector<uint32_t> links, const Chaine& linkHeader) {
        m_links = std::move(links);
        m_linkHeader = linkHeader;
    }
    const std::vector<uint32_t>& GetLinks() const { return m_links; }
    // The dictionary number of the variable; 0 for an owner's value.
    uint32_t GetId() const { return m_id; }
    Chaine GetHeading() const;
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetAlignment() const { return m_alignment; }
    // The heading's key icon (0: none): the column leads a key, the current one or not.
    void SetKeyIcon(int icon) { m_keyIcon = icon; }
    int GetKeyIcon() const { return m_keyIcon; }
    bool IsCheckBox() const { return m_checkBox; }
    bool IsNumber() const;
    // A text as wide as the column's values usually are when shown, up to a long name's; empty
    // for an owner's value or a check box, whose width the heading gives.
    std::string TypicalText() const;
    // The text of the value now in the bound field; a country's name for a country number.
    Chaine Format();

private:
    const DVariable* m_variable = nullptr;
    uint32_t m_id = 0;
    Chaine m_heading;
    std::vector<uint32_t> m_links;
    Chaine m_linkHeader;
    int m_width = 0;
    int m_alignment = 0;
    int m_keyIcon = 0;
    bool m_checkBox = false;
    bool m_country = false;
};
