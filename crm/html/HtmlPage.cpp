#include "crm/html/HtmlPage.h"

#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "crm/html/HtmlSamples.h"
#include "dictionary/rec/Article.h"
#include "dossier/DossierApp.h"
#include "env/RemplEngine.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/ProgramFolders.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tx::crm {

namespace {

constexpr const char* kHtmlBlockStart = "-First-";
constexpr const char* kHtmlBlockEnd = "-End-";
constexpr const char* kHtmlTemplateExtension = ".htm";

} // namespace

bool HtmlPageParts::Repeats() const {
    return !header.IsEmpty() && !block.IsEmpty() && !footer.IsEmpty();
}

HtmlPageParts SplitHtmlPage(const Chaine& text) {
    HtmlPageParts parts;
    const int start = text.Find(kHtmlBlockStart);
    if (start < 0)
        return parts;
    parts.header = text.Left(start);
    BlockBetween(text, kHtmlBlockStart, kHtmlBlockEnd, parts.block);
    const int end = text.Find(kHtmlBlockEnd);
    if (end >= 0)
        parts.footer = text.Mid(end + int(std::strlen(kHtmlBlockEnd)));
    return parts;
}

Chaine HtmlTemplateFolder(const Chaine& tableName) {
    const Chaine program = tx::os::GetProgramRoot(tx::os::kAppFolder);
    if (program.IsEmpty() || tableName.IsEmpty())
        return Chaine();
    return CombinePath(CombinePath(program, "HTML"), tableName);
}

std::vector<HtmlTemplate> ListHtmlTemplates(const Chaine& folder) {
    namespace fs = std::filesystem;
    std::vector<HtmlTemplate> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(tx::core::NativePath(folder), error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != kHtmlTemplateExtension)
            continue;
        Chaine text;
        if (!text.ReadFromFile(tx::core::NativeToProgramPath(entry.path().string())))
            continue;
        HtmlTemplate model;
        if (!HtmlTemplateTitle(text, model.title))
            continue;
        model.base = Chaine(tx::core::Utf8ToCp1252Lossy(entry.path().stem().string()).c_str());
        if (model.title.IsEmpty())
            model.title =
                Chaine(tx::core::Utf8ToCp1252Lossy(entry.path().filename().string()).c_str());
        found.push_back(model);
    }
    std::sort(found.begin(), found.end(), [](const HtmlTemplate& a, const HtmlTemplate& b) {
        const int byTitle = std::strcmp(a.title.c_str(), b.title.c_str());
        return byTitle != 0 ? byTitle < 0 : std::strcmp(a.base.c_str(), b.base.c_str()) < 0;
    });
    return found;
}

void SeedHtmlTemplates(const Chaine& folder, const Chaine& tableName) {
    namespace fs = std::filesystem;
    const fs::path native = tx::core::NativePath(folder);
    std::error_code error;
    const HtmlSample* sample = FindHtmlSample(tableName.c_str());
    if (folder.IsEmpty() || sample == nullptr || fs::exists(native, error) ||
        !fs::create_directories(native, error))
        return;
    std::ofstream(native / sample->file, std::ios::binary) << sample->text;
}

Chaine HtmlVariablesFilePath() {
    const Chaine program = tx::os::GetProgramRoot(tx::os::kAppFolder);
    return program.IsEmpty() ? program : CombinePath(program, "QVXVars.ini");
}

bool WriteHtmlVariablesFile(const Chaine& path, const Chaine& dictionary, const Chaine& tableName) {
    std::error_code error;
    std::filesystem::create_directories(tx::core::NativePath(path.GetParentDirectory()), error);
    Chaine text("[Dictionnaire]\r\nChemin=");
    text += dictionary + "\r\nSelection=" + tableName + "\r\n\r\n[Rubriques]\r\n" + tableName +
            "\r\nInfos\r\nSociete";
    return text.WriteToFile(path);
}

HtmlPageSource::HtmlPageSource(uint32_t table) : m_table(DossierApp::AllocTable(table)) {
    m_variables.AddTable(*m_table, true);
    // Only item pages show the company's settings.
    m_variables.AddDossierRecords(table == tx::rec::Article::kTable);
}

HtmlPageSource::~HtmlPageSource() = default;

Chaine HtmlPageSource::TableName() const {
    const DRubricTable* rubric = m_table->GetRubric();
    return rubric != nullptr ? rubric->GetName() : Chaine();
}

Chaine HtmlPageSource::Merge(const Chaine& text) {
    RemplEngine engine;
    m_variables.Parse(engine, text, PieceFormat::Html);
    Chaine merged;
    return engine.Render(merged, nullptr);
}

Chaine HtmlPageSource::Render(const Chaine& templateText, int32_t current,
                              const std::vector<int32_t>& selection) {
    if (current < 0 || m_table->RePos(current) < 0)
        m_table->GetFirst();
    m_variables.SetClock();
    const HtmlPageParts parts = SplitHtmlPage(templateText);
    if (!parts.Repeats())
        return Merge(templateText);
    Chaine blocks;
    if (selection.empty())
        blocks = Merge(parts.block);
    for (const int32_t position : selection)
        if (m_table->RePos(position) >= 0)
            blocks += Merge(parts.block);
    // The header and footer are merged apart from the blocks: a value merged into a block is
    // never read again as a variable.
    return Merge(parts.header) + blocks + Merge(parts.footer);
}

} // namespace tx::crm
