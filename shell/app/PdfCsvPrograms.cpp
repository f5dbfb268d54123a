// What the print and mail commands need of the programs the desktop opens PDF and CSV files
// with: the captions of the list print dialog's buttons and a temporary PDF's path.
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "platform/os/FileAssociation.h"
#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"

#include <cctype>
#include <filesystem>
#include <string>

namespace {
namespace ids = tx::res::ids;

Chaine Text(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}

// Each part between dots starts with a capital and goes on in small letters.
std::string CapitalizeParts(const std::string& text) {
    std::string out = text;
    bool first = true;
    for (char& c : out) {
        c = char(first ? std::toupper(static_cast<unsigned char>(c))
                       : std::tolower(static_cast<unsigned char>(c)));
        first = c == '.';
    }
    return out;
}
} // namespace

Chaine CTarlenApp::GetPdfButtonLabel() {
    const bool reader = !tx::os::GetAssociatedExe(".pdf", "open").empty();
    return Text(reader ? ids::kBoutonAcrobat : ids::kBoutonFichierPdf);
}

Chaine CTarlenApp::GetCsvButtonLabel() {
    // The program is known by its desktop entry, which stands in for the version information
    // of the program file: the caption is always the program's name.
    const std::string program = tx::os::GetAssociatedExe(".csv", "open");
    if (program.empty())
        return Text(ids::kBoutonExport);
    const std::string name = CapitalizeParts(std::filesystem::path(program).stem().string());
    return Chaine(tx::core::Utf8ToCp1252Lossy(name).c_str());
}

Chaine CTarlenApp::GetTempPdfPath(const Chaine& title) {
    if (title.IsEmpty() || tx::os::GetAssociatedExe(".pdf", "open").empty())
        return Chaine();
    Chaine name = title;
    name.MakeValidFileName(true);
    return CombinePath(GetTempDirectory(), name + ".pdf");
}
