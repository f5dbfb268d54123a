// Lookup edits over a key whose leading parts the host gives and whose last part is the typed
// text: the addresses and contacts of one customer or supplier (owner kind and code, address
// level), the towns and departments of one country. The leading parts keep the search within
// the owner or the country; the bound field holds the last part only.
#pragma once

#include "windows/controls/GEditCombo.h"

#include <cstdint>

class DKey;

class ECompositeKeyEdit : public GEditCombo {
    DECLARE_DYNAMIC(ECompositeKeyEdit)
public:
    // Looks the bound value up and keeps the position found (-1: none).
    virtual void GetValueInData() = 0;
    int32_t GetFoundPosition() const { return m_foundPosition; }

protected:
    // A key value composed from the host's parts and a text: the whole key (zero-padded), the
    // length of its leading parts and of the text placed after them.
    struct KeyValue {
        Chaine whole;
        int leading = 0;
        int textLength = 0;
        Chaine Searched() const { return whole.Left(leading + textLength); }
    };
    // The value of `key` with the text as its last segment (cut to the segment's width).
    KeyValue Compose(int key, const Chaine& text) const;
    // Writes the host's parts of `key` into a zeroed record of the table's layout.
    virtual void FillLeadingParts(unsigned char* record, const DKey& key) const = 0;
    // Seeks `value` on `key` at or after it; the record is kept when its key begins with
    // `value` (letter case ignored). The table's record buffer is kept as it was.
    int32_t SeekBeginning(int key, const Chaine& value);
    // The bound field's text.
    Chaine BoundText() const;
    // A chosen record gives the bound field its shown field, else its main key's last segment.
    Chaine ChosenValue() const override;
    // The typed text goes to the bound field as it stands.
    void KeepTypedText();
    // On focus gain the list counts as not offered.
    void OnSetFocus(CWnd* pOldWnd);
    virtual void OnFocusGained() {}
    DECLARE_MESSAGE_MAP()

    int32_t m_foundPosition = -1;
};

// Addresses and contacts: the owner's kind and code lead the key. With the plain-list field
// set, the button asks for the list without marking it offered.
class EPartyKeyEdit : public ECompositeKeyEdit {
    DECLARE_DYNAMIC(EPartyKeyEdit)
public:
    // Shows the record the bound value names: its shown field when it is found, else the bound
    // value as it stands.
    void ValueInString() override;
    void OnClicked() override;
    // The focus-loss check runs only for an edited text; a unique prefix match followed by a
    // record that no longer matches is taken unless the list is sorted by rubric 14993.
    void CheckOnLeave(CWnd* newFocus) override;

    uint8_t m_ownerKind = 0;
    const char* m_ownerCode = nullptr;
    int32_t m_plainList = 0;

protected:
    EPartyKeyEdit();
    void FillLeadingParts(unsigned char* record, const DKey& key) const override;
};

class EEditComboAdresse : public EPartyKeyEdit {
    DECLARE_DYNCREATE(EEditComboAdresse)
public:
    // Key 0: owner kind, owner code, address level (1 when the level is 1), address code. With
    // level 1 the whole key is sought, otherwise the owner's part only.
    void GetValueInData() override;
    int32_t SearchText() override;

    uint8_t m_addressLevel = 0;

protected:
    bool IsSameValue() const override;
    void FillLeadingParts(unsigned char* record, const DKey& key) const override;
};

class EEditComboContact : public EPartyKeyEdit {
    DECLARE_DYNCREATE(EEditComboContact)
public:
    // The kind always; a code when given (the list is then the plain one).
    void SetOwner(uint8_t kind, const char* code);
    // Sought on the second key chosen by the host (2: kind and e-mail; 6: owner and name; 7:
    // owner and e-mail); other keys find nothing. A record is kept when it belongs to the
    // same owner.
    void GetValueInData() override;
    int32_t SearchText() override;

protected:
    bool IsSameValue() const override;
    bool HasContactLayout() const;
};

// Towns and departments: a 16-bit country number (0 when none is given) leads the key. A text
// is found when it is the whole code, letter case ignored.
class ECountryKeyEdit : public ECompositeKeyEdit {
    DECLARE_DYNAMIC(ECountryKeyEdit)
public:
    void GetValueInData() override;
    void ValueInString() override;
    int32_t SearchText() override;
    // The record taken becomes the last found position.
    void SetData(int32_t pos) override;

    // Where the host keeps the 16-bit country number (nullptr: none), read in place whatever
    // its alignment: a record's field may lie at an odd offset.
    const void* m_country = nullptr;
    int16_t Country() const;
    // Focus gains counted from -1: 0 during the first focus. Never reset.
    int32_t m_focusCounter = -1;

protected:
    void FillLeadingParts(unsigned char* record, const DKey& key) const override;
    bool IsSameValue() const override;
    void OnFocusGained() override { ++m_focusCounter; }
    // The whole value of the main key for `text`: the segment when it leads the pass, else the
    // country.
    Chaine MainKeyValue(const Chaine& text, bool segmentLeads) const;
    // Whether the table holds a record of the country (always, when no country leads the key).
    bool CountryHasRecords();

private:
    int m_searchKey = -1; // the key the last match was found on
};

// Postcodes: a code not found is kept as free text from the second focus on; during the first
// one the list opens, unless the towns know nothing of the country (a foreign address).
class EEditComboCP : public ECountryKeyEdit {
    DECLARE_DYNCREATE(EEditComboCP)
public:
    void CheckOnLeave(CWnd* newFocus) override;
};

class EEditCP : public EEditComboCP {
    DECLARE_DYNCREATE(EEditCP)
};

class EEditVille : public EEditComboCP {
    DECLARE_DYNCREATE(EEditVille)
};

// Departments: checked during the first focus only; afterwards any text is kept as typed.
class EEditComboDepart : public ECountryKeyEdit {
    DECLARE_DYNCREATE(EEditComboDepart)
public:
    void CheckOnLeave(CWnd* newFocus) override;
};

class EEditDepart : public EEditComboDepart {
    DECLARE_DYNCREATE(EEditDepart)
};
