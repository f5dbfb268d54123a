// Fuzz input of the RTF reader: any bytes read into a document. Besides crashes and sanitizer
// reports, it stops on a broken promise: what the writer makes of the document must read back
// to the same RTF.
#include "platform/ui/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tx::fuzz::rtf {

int TestOneInput(const uint8_t* data, size_t size) {
    if (!qApp) {
        // Documents need the font database of a GUI application; the fuzzer has none.
        static int argc = 1;
        static char name[] = "rtf_fuzz";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    QTextDocument doc;
    tx::ui::ReadRtf(input, doc);
    const std::string written = tx::ui::WriteRtf(doc);
    QTextDocument again;
    if (!tx::ui::ReadRtf(written, again) || tx::ui::WriteRtf(again) != written)
        std::abort();
    return 0;
}

} // namespace tx::fuzz::rtf
