// Identity values in the process dictionary, with each getter's fallback chain.
#include "env/AppIdentity.h"

#include "core/ChainePath.h"
#include "core/IniText.h"
#include "core/ResourceModule.h"
#include "env/InitObjects.h"
#include "env/ProcessDico.h"
#include "resources/StringIds.h"

#include <string_view>

namespace {

// Keeps the program's identity values in the process dictionary and reads them back through
// fallbacks. A brand text is sought in "Editor.skn", then in the dictionary, then from a more
// general getter: the product line falls back on the abbreviation, that on the firm's name, and
// that on its identifier. Some getters keep their first non-empty result for the module, so the
// matching setter has to run before that first read; the others look again at each call.
constexpr const char* kSourceName = ".\\AppIdentity";

constexpr const char* kShortName = "App.ShortName";
constexpr const char* kWebShortName = "App.WebShortName";
constexpr const char* kName = "App.Name";
constexpr const char* kCountryCode = "App.CountryCode";
constexpr const char* kSocietyID = "App.SocietyID";
constexpr const char* kSocietyName = "App.SocietyName";
constexpr const char* kSocietyNameAbrev = "App.SocietyNameAbrev";
constexpr const char* kProductLineName = "ProductLine.Name";
constexpr const char* kSiteName = "Site.Name";
constexpr const char* kFolderSociety = "Folder.Society";
constexpr const char* kPackageGuid = "App.PackageGuid";
constexpr const char* kKsvActivate = "KSVActivate";

// These number the strings of "Editor.skn", not those of the program's own resources.
constexpr uint32_t kBrandSocietyId = 1;
constexpr uint32_t kBrandSocietyName = 100;
constexpr uint32_t kBrandSocietyAbrev = 101;
constexpr uint32_t kBrandProductLine = 200;

// The dictionary value of key, or null when the key is absent.
bool Lookup(const char* key, Chaine& value) {
    // Testing for the key separates an absent entry from an empty one. An entry stored empty
    // counts as found and ends the caller's search for a fallback.
    if (!ProcessDicoContains(key))
        return false;
    value = ProcessDicoGet(key, Chaine());
    return true;
}

// A getter's module cache: filled by the first non-empty value, which it then keeps.
Chaine Cached(Chaine& cache, Chaine (*compute)()) {
    // An empty result is not kept, so the next call computes again. Once the cache is filled,
    // later changes to the dictionary no longer show through it.
    if (cache.IsEmpty())
        cache = compute();
    return cache;
}

// The brand module of this module, read once; null when "Editor.skn" is missing or unreadable.
const EResourceModule* BrandModule() {
    // The initialiser runs once, so a failed load is remembered too: a file or a "cdSkin" that
    // appears later is not noticed.
    static const EResourceModule* module = [] {
        Chaine folder;
        folder.SetFromEnvironment("cdSkin");
        // The program's folder is tried only when "cdSkin" is empty. A "cdSkin" naming a folder
        // without the file gives no brand module at all.
        if (folder.IsEmpty()) {
            folder = GetModuleDirectory();
            // Set only when the file is really there, so that code reading "cdSkin" afterwards is
            // led to the same folder.
            if (CombinePath(folder, "Editor.skn").FileExists())
                folder.SetEnvironment("cdSkin");
        }
        auto* loaded = NewModuleStatic<EResourceModule>(kSourceName, __LINE__);
        return loaded->LoadFromFile(CombinePath(folder, "Editor.skn")) ? loaded : nullptr;
    }();
    return module;
}

// A brand text: counts only when the module is there and the string is not empty.
bool BrandString(uint32_t id, Chaine& text) {
    const EResourceModule* module = BrandModule();
    return module != nullptr && text.LoadString(id, module) && !text.IsEmpty();
}

// Removing the entry sends the getter on to its next source, whereas a stored empty text would be
// returned as it is.
void SetOrRemoveOnDash(const char* key, const Chaine& text) {
    if (text == "-")
        ProcessDicoRemove(key);
    else
        ProcessDicoSet(key, text);
}

} // namespace

void SetAppShortName(const Chaine& text) {
    ProcessDicoSet(kShortName, text);
}
void SetAppWebShortName(const Chaine& text) {
    ProcessDicoSet(kWebShortName, text);
}
void SetAppName(const Chaine& text) {
    ProcessDicoSet(kName, text);
}
void SetAppCountryCode(const Chaine& text) {
    ProcessDicoSet(kCountryCode, text);
}
void SetAppSocietyID(const Chaine& text) {
    ProcessDicoSet(kSocietyID, text);
}
void SetSiteName(const Chaine& text) {
    ProcessDicoSet(kSiteName, text);
}
void SetAppPackageGuid(const Chaine& text) {
    ProcessDicoSet(kPackageGuid, text);
}
void SetAppSocietyName(const Chaine& text) {
    SetOrRemoveOnDash(kSocietyName, text);
}
void SetAppSocietyNameAbrev(const Chaine& text) {
    SetOrRemoveOnDash(kSocietyNameAbrev, text);
}
void SetProductLineName(const Chaine& text) {
    SetOrRemoveOnDash(kProductLineName, text);
}

void SetFolderSociety(const Chaine& text) {
    if (text.IsEmpty())
        ProcessDicoRemove(kFolderSociety);
    else
        ProcessDicoSet(kFolderSociety, text);
}

// Stored as text. IsKsvActivated accepts exactly "Y", so an absent entry reads as off.
void SetKsvActivated(bool flag) {
    ProcessDicoSet(kKsvActivate, flag ? "Y" : "N");
}

bool HasAppShortName() {
    return ProcessDicoContains(kShortName);
}
bool HasAppPackageGuid() {
    return ProcessDicoContains(kPackageGuid);
}

Chaine GetAppShortName() {
    static Chaine* cache = NewModuleStatic<Chaine>(kSourceName, __LINE__);
    return Cached(*cache, [] { return ProcessDicoGet(kShortName, Chaine()); });
}

Chaine GetAppWebShortName(bool fallback) {
    static Chaine* cache = NewModuleStatic<Chaine>(kSourceName, __LINE__);
    if (!cache->IsEmpty())
        return *cache;
    Chaine value;
    // Only a name found in the dictionary is cached. The short name used as a fallback is not, so
    // a web name set later is still picked up. Without the fallback, an absent entry gives an
    // empty text.
    if (Lookup(kWebShortName, value))
        *cache = value;
    else if (fallback)
        value = GetAppShortName();
    return value;
}

Chaine GetAppName() {
    Chaine value;
    if (Lookup(kName, value))
        return value;
    // The title from the resources serves only when the entry is absent, and it is not cached, so
    // a name set later takes over.
    value.LoadString(tx::res::ids::kAppTitle);
    return value;
}

Chaine GetAppCountryCode() {
    static Chaine* cache = NewModuleStatic<Chaine>(kSourceName, __LINE__);
    return Cached(*cache, [] {
        const Chaine program = GetModulePathName();
        // The file sits beside the program and shares its name: Prog.exe reads Prog.ini. No
        // separator is added, so the directory part has to end with one.
        const Chaine ini = program.GetDirectoryPart() + program.GetFileTitlePart() + ".ini";
        Chaine text;
        // At most four characters are kept, and a file that cannot be read counts as giving no
        // country.
        const Chaine country =
            text.ReadFromFile(ini)
                ? tx::core::FindIniValue(std::string_view(text.c_str(), text.GetLength()),
                                         "Countries", "ISOCountry")
                      .Left(4)
                : Chaine();
        // The file outranks the value given to SetAppCountryCode, and "FR" serves when neither
        // source has one. Whichever is returned is then cached unless empty.
        return country.IsEmpty() ? ProcessDicoGet(kCountryCode, "FR") : country;
    });
}

Chaine GetAppSocietyID() {
    static Chaine* cache = NewModuleStatic<Chaine>(kSourceName, __LINE__);
    return Cached(*cache, [] {
        Chaine value;
        // The default is not empty, so it is cached as well: an identifier set after a first read
        // that found none is not seen by this module.
        return BrandString(kBrandSocietyId, value) ? value : ProcessDicoGet(kSocietyID, "QVX");
    });
}

Chaine GetAppSocietyName() {
    Chaine value;
    if (BrandString(kBrandSocietyName, value) || Lookup(kSocietyName, value))
        return value;
    return GetAppSocietyID();
}

Chaine GetAppSocietyNameAbrev() {
    Chaine value;
    if (BrandString(kBrandSocietyAbrev, value) || Lookup(kSocietyNameAbrev, value))
        return value;
    return GetAppSocietyName();
}

Chaine GetProductLineName() {
    Chaine value;
    // With no brand file and only App.SocietyName set, to "Alpha", this falls through the
    // abbreviation to the firm's name and returns "Alpha".
    if (BrandString(kBrandProductLine, value) || Lookup(kProductLineName, value))
        return value;
    return GetAppSocietyNameAbrev();
}

Chaine GetSiteName() {
    Chaine value;
    if (Lookup(kSiteName, value))
        return value;
    // With no site entry the computer's name stands in. It is not cached, so a site set later
    // replaces it.
    return value.SetComputerName();
}

Chaine GetFolderSociety() {
    return ProcessDicoGet(kFolderSociety, Chaine());
}

Chaine GetAppPackageGuid() {
    static Chaine* cache = NewModuleStatic<Chaine>(kSourceName, __LINE__);
    // An absent identifier gives an empty text, which is not cached, so one set later is still
    // found.
    return Cached(*cache, [] { return ProcessDicoGet(kPackageGuid, Chaine()); });
}

bool IsKsvActivated() {
    Chaine value;
    return Lookup(kKsvActivate, value) && value == "Y";
}
