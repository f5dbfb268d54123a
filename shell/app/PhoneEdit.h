// A telephone number edited straight in a fixed-size text field of a record buffer (the
// dossier's numbers on the company sheet and in the new-dossier wizard), without a data
// control. The owner keeps the buffer alive as long as the edit stays bound to it.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <cstdint>

class DDico;

namespace tx::shell {

class PhoneService;

class PhoneEdit : public CEdit {
public:
    // Binds the edit to `size` bytes, the terminating zero included. When the edit exists it
    // shows the field's text (up to its first zero byte) and takes at most size - 1
    // characters; before that the field is only remembered.
    void BindToBuffer(char* field, unsigned size);
    // Binds the edit to the text variable `number` of `record`, at the offset and width the
    // dictionary gives it (the open dossier's when none is given); false, and the binding
    // unchanged, when the number is no text variable.
    bool BindToRubric(uint32_t number, unsigned char* record, const DDico* dico = nullptr);
    // Where the edit's own phone button hands the typed number (null: the application's phone
    // service).
    void SetPhoneService(PhoneService* service) { m_service = service; }
    // The edit's phone button: the call and text menu for the typed number, at `cursor` when
    // it lies on the edit, else at its top-left corner.
    void OnPhoneButton(CPoint cursor);
    // Copies the validated text into the bound field, padded with zero bytes (a longer text is
    // cut to size - 1 characters and ended by a zero byte).
    bool Validate(const Chaine& text);

protected:
    // The edit validates its text when the user leaves it; its phone button opens the menu.
    QWidget* CreateWidget(QWidget* parent) override;

private:
    char* m_field = nullptr;
    unsigned m_size = 0;
    PhoneService* m_service = nullptr;
};

} // namespace tx::shell
