// EControl: the data-bound half of a control. It holds a typed value buffer, the text the
// control shows, and where the value lives in a record buffer (a field address and length,
// or a dictionary variable placed at an origin). It converts text to value and back in its
// format language, checks the value's limits, and stores the value into the record. Window
// classes (EEdit, EStatic, ...) decide when these steps run.
#pragma once

#include "core/Chaine.h"
#include "fields/ErBuffer.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <memory>

class DDico;
class DVariable;
class ELanguageInfos;

class EControl {
public:
    // Value type byte of a control that is bound to nothing.
    static constexpr uint8_t kUnbound = 0xFF;
    // Flag bits.
    static constexpr uint32_t kImmediateUpdate = 0x00000001; // text converted at each change
    static constexpr uint32_t kReadOnly = 0x00000002;
    static constexpr uint32_t kInGrid = 0x00000004;
    static constexpr uint32_t kInitValue = 0x00000008; // text waits for the window to exist
    static constexpr uint32_t kModified = 0x01000000;

    // Set while a control converts a text change, so that the change it causes in turn is not
    // converted again.
    static bool g_LockNotify;

    EControl() = default;
    EControl(const EControl&) = delete;
    EControl& operator=(const EControl&) = delete;
    virtual ~EControl();

    // ----- Binding -----
    // Binds to `length` bytes at `field` holding a value of `type`; decimals -2 take the
    // locale's currency digits. False (binding unchanged) for a type the buffers do not know.
    bool Bind(int16_t type, void* field, int length, int decimals = -2, bool upperCase = false);
    // Binds to the dictionary variable `number` of a record buffer: its type, width, offset and
    // precision come from the dictionary; `element` is the element of an array variable. False
    // when the number is not a variable or the element lies outside the array.
    bool BindVariable(const DDico& dico, uint32_t number, unsigned char* record, int element = 0);
    // Moves the binding to another record buffer of the same layout, keeping the offset.
    void SetOrigin(unsigned char* record);
    void Unbind();
    bool IsBound() const { return m_value != nullptr; }
    uint8_t GetValueType() const { return m_value ? uint8_t(m_value->Type()) : kUnbound; }
    ErBuffer* GetValue() const { return m_value.get(); }
    void* GetField() const { return m_field; }
    // The dictionary variable bound by BindVariable; nullptr for a binding by address.
    const DVariable* GetBoundVariable() const { return m_variable; }
    // Characters that fit the value (0: no limit).
    int GetMaxTextLength() const;

    // ----- Conversions -----
    // Reads the bound field into the value and the value into the text.
    virtual void ValueInString();
    // For a window's redisplay: reads the bound value into the text, and answers whether the
    // window can show it now; without a window the text is marked to be shown at creation.
    // False, nothing read, when unbound.
    bool ReadForDisplay(bool hasWindow);
    // Converts the text into the value; false (value unchanged) when the text is not a value of
    // the type, does not fit it, or is too long.
    bool StringInValue();
    // The text of the value as it is now.
    void FormatString();
    // Copies the value into the bound field.
    void StoreValue();
    // True when the value lies within the limits; an empty date or time always does.
    bool IsInMinMax() const;
    // Limits as texts of the value's type ("" for no limit); false when one is not a value.
    bool SetLimits(const Chaine& minimum, const Chaine& maximum);

    const Chaine& GetText() const { return m_text; }
    void SetText(const Chaine& text) { m_text = text; }
    // The language of the texts; nullptr (default) follows the process's format language.
    void SetLanguage(const ELanguageInfos* language) { m_language = language; }
    const ELanguageInfos& Language() const;

    // The value text of `value` and the reverse, in this control's language and decimals.
    virtual Chaine TextOf(const ErBuffer& value) const;
    virtual bool ParseInto(const Chaine& text, ErBuffer& value) const;

    // ----- State -----
    uint32_t GetFlags() const { return m_flags; }
    void SetFlag(uint32_t flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    bool IsMsgUpdate() const { return (m_flags & kImmediateUpdate) != 0; }
    bool IsInGrid() const { return (m_flags & kInGrid) != 0; }
    bool IsReadOnly() const { return (m_flags & kReadOnly) != 0; }
    bool IsModified() const { return (m_flags & kModified) != 0; }
    bool IsInitValue() const { return (m_flags & kInitValue) != 0; }
    void SetInitValue(bool on = true) { SetFlag(kInitValue, on); }
    bool IsEditDate() const { return GetValueType() == uint8_t(kTypeDate); }
    int GetDecimals() const { return m_decimals; }
    // The decimals a number is shown with, instead of its field's.
    void SetDecimals(int decimals) { m_decimals = decimals; }

    // The typed character as the value accepts it; 0 swallows it.
    char ControlChar(char c) const;

    // A text change became a new value.
    virtual void OnModifyValue() { SetFlag(kModified, true); }

    // ----- Execute keystroke -----
    static constexpr UINT kF4 = 0x73; // virtual-key code
    // The key that runs the control's function (a button edit's button): F4 unless set
    // otherwise; 0 for none.
    void SetExecuteKey(UINT key) { m_executeKey = key; }
    // True when `msg` is the execute keystroke of this control and the control has a function:
    // the function has then run and the message is spent.
    bool IsExecuteMessage(const MSG* msg);
    // The control's function; false when it has none.
    virtual bool Execute() { return false; }

private:
    std::unique_ptr<ErBuffer> NewBuffer() const;

    std::unique_ptr<ErBuffer> m_value;
    std::unique_ptr<ErBuffer> m_min;
    std::unique_ptr<ErBuffer> m_max;
    Chaine m_text;
    void* m_field = nullptr;
    int m_length = 0;
    // Offset of the field in its record when bound to a dictionary variable; -1 otherwise.
    int64_t m_offset = -1;
    const DVariable* m_variable = nullptr;
    int m_decimals = -2;
    uint32_t m_flags = 0;
    const ELanguageInfos* m_language = nullptr;
    UINT m_executeKey = kF4;
};
