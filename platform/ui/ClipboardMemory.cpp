// Clipboard payloads of Chaine texts.
#include "platform/ui/ClipboardMemory.h"

#include "core/Chaine.h"
#include "platform/ui/Text.h"

#include <QMimeData>
#include <string>

namespace tx::ui {

// Converts between Windows-1252 texts and the toolkit's Unicode payloads. The explicit length
// carries the whole text across, even past an embedded NUL.
std::unique_ptr<QMimeData> ToGlobalMemory(const Chaine& text) {
    auto memory = std::make_unique<QMimeData>();
    memory->setText(FromCp1252(std::string_view(text.c_str(), size_t(text.GetLength()))));
    return memory;
}

Chaine& SetFromGlobalMemory(Chaine& text, const QMimeData* memory) {
    // A missing payload and one without text both take the null, zero-length path.
    if (memory == nullptr || !memory->hasText())
        return text.SetFromGlobalMemory(nullptr, 0);
    const std::string bytes = ToCp1252(memory->text());
    return text.SetFromGlobalMemory(bytes.data(), bytes.size());
}

} // namespace tx::ui
