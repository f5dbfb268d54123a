/*
 * Keeps the formats in one vector and guards what may enter it. Lookups scan that vector and
 * return pointers into it, which adding or removing a format can invalidate. AddUserFormat and
 * ModifyFormat pass through Check before they touch the list, so a refused format leaves it as it
 * was. The constructor and RemoveUserFormat end with MendDefaults, which restores one default for
 * each category; SetDefault moves the mark itself.
 */
#include "platform/formats/ListFormat.h"

#include "core/ResourceText.h"
#include "platform/os/ProgramFolders.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <utility>

namespace {

namespace ids = tx::res::ids;

// isDefault stays 0 here; MendDefaults marks the first format of each category once the list is
// built.
CFormat BuiltInFormat(uint32_t id, uint32_t name, FormatCategory category) {
    CFormat format;
    format.id = id;
    format.description = tx::core::ResourceText(name);
    format.type = int16_t(CFormat::TypeOfCategory(category));
    format.builtIn = 1;
    return format;
}

// The formats every list starts with; the first of each category is its default.
std::vector<CFormat> BuiltInFormats() {
    std::vector<CFormat> formats;
    formats.push_back(BuiltInFormat(1, ids::kFormatTexte, FormatCategory::Text));
    formats.push_back(BuiltInFormat(2, ids::kFormatTexteMajuscules, FormatCategory::Text));
    formats.back().textCase = TextCase::Upper;
    formats.push_back(BuiltInFormat(3, ids::kFormatEntier, FormatCategory::Integer));
    formats.push_back(BuiltInFormat(4, ids::kFormatEntierMilliers, FormatCategory::Integer));
    formats.back().grouped = true;
    formats.push_back(BuiltInFormat(5, ids::kFormatNombre, FormatCategory::Decimal));
    formats.push_back(BuiltInFormat(6, ids::kFormatMontant, FormatCategory::Decimal));
    formats.back().decimals = 2;
    formats.back().grouped = true;
    formats.back().negativeColour = CFormat::kRed;
    formats.push_back(BuiltInFormat(7, ids::kFormatPourcentage, FormatCategory::Decimal));
    // The value is not multiplied: 12.5 is written "12,50 %".
    formats.back().decimals = 2;
    formats.back().suffix = " %";
    formats.push_back(BuiltInFormat(8, ids::kFormatDateCourte, FormatCategory::Date));
    formats.back().pattern = "dd/MM/yyyy";
    formats.push_back(BuiltInFormat(9, ids::kFormatDateLongue, FormatCategory::Date));
    formats.back().pattern = "dddd d MMMM yyyy";
    formats.push_back(BuiltInFormat(10, ids::kFormatHeure, FormatCategory::Time));
    formats.back().pattern = "HH:mm";
    formats.push_back(BuiltInFormat(11, ids::kFormatHeureSecondes, FormatCategory::Time));
    formats.back().pattern = "HH:mm:ss";
    formats.push_back(BuiltInFormat(12, ids::kFormatOuiNon, FormatCategory::Boolean));
    formats.back().yesText = tx::core::ResourceText(ids::kFormatTestOui);
    formats.back().noText = tx::core::ResourceText(ids::kFormatTestNon);
    formats.push_back(BuiltInFormat(13, ids::kFormatCoche, FormatCategory::Boolean));
    formats.back().yesText = "X";
    return formats;
}

} // namespace

CListFormat::CListFormat() : m_formats(BuiltInFormats()) {
    MendDefaults();
}

const CFormat* CListFormat::GetFormat(uint32_t id) const {
    for (const CFormat& format : m_formats)
        if (format.id == id)
            return &format;
    return nullptr;
}

CFormat* CListFormat::Find(uint32_t id) {
    return const_cast<CFormat*>(std::as_const(*this).GetFormat(id));
}

const CFormat* CListFormat::GetFormat(const Chaine& description) const {
    for (const CFormat& format : m_formats)
        if (format.description.CompareNoCase(description) == 0)
            return &format;
    return nullptr;
}

const CFormat* CListFormat::GetDefault(int type) const {
    FormatCategory category;
    if (!CFormat::CategoryOfType(type, category))
        return nullptr;
    for (const CFormat& format : m_formats)
        if (format.isDefault && format.Category() == category)
            return &format;
    return nullptr;
}

std::vector<const CFormat*> CListFormat::FormatsOf(FormatCategory category) const {
    std::vector<const CFormat*> formats;
    for (const CFormat& format : m_formats)
        if (format.Category() == category)
            formats.push_back(&format);
    return formats;
}

bool CListFormat::Check(const CFormat& format, Chaine& message) const {
    // Works on a trimmed copy, so a description made of spaces counts as empty and " Prix " meets
    // an existing "Prix".
    Chaine description = format.description;
    description.TrimLeft(' ');
    description.TrimRight(' ');
    if (description.IsEmpty()) {
        message = tx::core::ResourceText(ids::kFormatNomObligatoire);
        return false;
    }
    const CFormat* named = GetFormat(description);
    // A format may keep its own name: changing "Prix" to "PRIX" on format 1000 passes, while a new
    // format, with id 0, clashes with any holder of the name.
    if (named != nullptr && named->id != format.id) {
        message.FormatRes(ids::kFormatNomExistant, description.c_str());
        return false;
    }
    uint32_t messageId = 0;
    Chaine detail;
    if (!format.CheckProperties(messageId, detail)) {
        message.FormatRes(messageId, detail.c_str());
        return false;
    }
    return true;
}

uint32_t CListFormat::AddUserFormat(CFormat format) {
    Chaine ignored;
    // Cleared before Check, or an identifier set by the caller could hide a name clash with the
    // format that bears it.
    format.id = 0;
    if (!Check(format, ignored))
        return 0;
    // One above the highest identifier, and at least 1000: with 1000 and 1002 in the list the next
    // is 1003, and the gap is not filled.
    uint32_t next = kFirstUserId;
    for (const CFormat& other : m_formats)
        next = std::max(next, other.id + 1);
    format.id = next;
    format.builtIn = 0;
    format.isDefault = 0;
    format.description.TrimLeft(' ');
    format.description.TrimRight(' ');
    m_formats.push_back(std::move(format));
    return next;
}

bool CListFormat::ModifyFormat(const CFormat& format) {
    CFormat* kept = Find(format.id);
    Chaine ignored;
    if (kept == nullptr || !Check(format, ignored))
        return false;
    // Built aside from the caller's properties, with the type and flags of the kept format put
    // back, so that an edit can neither move it to another category nor add a second default.
    CFormat changed = format;
    changed.type = kept->type;
    changed.builtIn = kept->builtIn;
    changed.isDefault = kept->isDefault;
    if (kept->builtIn)
        changed.description = kept->description;
    changed.description.TrimLeft(' ');
    changed.description.TrimRight(' ');
    *kept = std::move(changed);
    return true;
}

bool CListFormat::RemoveUserFormat(uint32_t id) {
    const auto it = std::find_if(m_formats.begin(), m_formats.end(),
                                 [id](const CFormat& f) { return f.id == id; });
    if (it == m_formats.end() || it->builtIn)
        return false;
    m_formats.erase(it);
    // A removed default hands its place to the first format of its category.
    MendDefaults();
    return true;
}

bool CListFormat::SetDefault(uint32_t id) {
    CFormat* chosen = Find(id);
    if (chosen == nullptr || chosen->isDefault)
        return false;
    // The loop passes over the chosen format too; set before it, the new mark would be wiped.
    for (CFormat& format : m_formats)
        if (format.Category() == chosen->Category())
            format.isDefault = 0;
    chosen->isDefault = 1;
    return true;
}

// Within a category, marks 0, 1, 1 become 0, 1, 0, and marks 0, 0 become 1, 0. A category without
// formats gets no default.
void CListFormat::MendDefaults() {
    for (int c = 0; c < kFormatCategoryCount; ++c) {
        CFormat* first = nullptr;
        bool found = false;
        for (CFormat& format : m_formats) {
            if (format.Category() != FormatCategory(c))
                continue;
            if (first == nullptr)
                first = &format;
            // Only the first marked default of a category stays so.
            format.isDefault = format.isDefault && !found ? 1 : 0;
            // Updated after the flag is rewritten, or the first marked default would clear itself.
            found = found || format.isDefault;
        }
        if (!found && first != nullptr)
            first->isDefault = 1;
    }
}

Chaine CListFormat::DefaultPath() {
    Chaine path = tx::os::GetProgramRoot(tx::os::kAppFolder);
    // Without a program folder the path stays empty rather than becoming a bare file name in the
    // current folder.
    if (!path.IsEmpty())
        path.AppendPath("Formats.xml");
    return path;
}

CListFormat& ApplicationFormats() {
    // Built on the first call, which reads the resource texts of the built-in names, and kept
    // until the program ends; every caller shares it.
    static CListFormat formats;
    return formats;
}
