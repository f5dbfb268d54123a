// Keys and values over the two settings stores.
#include "platform/os/RegKey.h"

#include "platform/os/SettingsStore.h"

#include <map>
#include <mutex>

namespace {

using tx::os::FoldSettingName;
using tx::os::SettingKey;
using tx::os::SettingKind;
using tx::os::SettingsStore;
using tx::os::SettingTree;
using tx::os::SettingValue;

// Guards g_defaultRoot, which the two functions below replace and copy.
std::mutex g_rootMutex;
Chaine g_defaultRoot = "Software\\Tarlenix";

// Takes the length from the text, not from the first zero byte, so binary data with zeros inside
// passes whole.
std::string Bytes(const Chaine& text) {
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

Chaine ToChaine(const std::string& bytes) {
    return Chaine(bytes.data(), static_cast<int>(bytes.size()));
}

// The names of path joined by single separators: "\A\\B\" gives "A\B".
Chaine NormalPath(const Chaine& path) {
    Chaine normal;
    const PTableau<Chaine> names = path.Split('\\');
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i].IsEmpty())
            continue;
        if (!normal.IsEmpty())
            normal += '\\';
        normal += names[i];
    }
    return normal;
}

Chaine JoinPath(const Chaine& parent, const Chaine& child) {
    // An empty side adds no separator: "" and "A" give "A", and two empty sides give an empty
    // path.
    if (parent.IsEmpty() || child.IsEmpty())
        return parent.IsEmpty() ? child : parent;
    return parent + "\\" + child;
}

SettingsStore& StoreOf(int machine) {
    // Any number but 1 means the user's store, so callers must turn away the -1 of an invalid key
    // first.
    return machine == 1 ? SettingsStore::Machine() : SettingsStore::User();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Compares folded names, so `folded` must already be folded. The pointer leads into key.values and
// holds only until that list changes.
template <class Key> auto* FindValue(Key& key, const std::string& folded) {
    for (auto& value : key.values)
        if (FoldSettingName(value.name) == folded)
            return &value;
    // decltype does not evaluate front(), so an empty list is no problem; it only supplies the
    // pointer type, const or not as `key` is.
    return static_cast<decltype(&key.values.front())>(nullptr);
}

// Whether some key lies below the folded path.
bool HasKeyBelow(const SettingTree& tree, const std::string& folded) {
    // The separator keeps siblings out: below "a\b" lies "a\b\c" but not "a\bc". The tree is
    // sorted, so the first entry from there on settles it.
    const auto below = tree.lower_bound(folded + "\\");
    return below != tree.end() && StartsWith(below->first, folded + "\\");
}

// The value name of key, or false.
bool ReadValue(int machine, const Chaine& path, const Chaine& name, SettingValue& out) {
    if (machine < 0)
        return false;
    bool found = false;
    StoreOf(machine).Read([&](const SettingTree& tree) {
        const auto key = tree.find(FoldSettingName(Bytes(path)));
        if (key == tree.end())
            return;
        if (const SettingValue* value = FindValue(key->second, FoldSettingName(Bytes(name)))) {
            // Copied, so the result does not point into the tree after Read has returned.
            out = *value;
            found = true;
        }
    });
    return found;
}

// A value already stored as it is written leaves the file untouched: closing a window writes
// back every setting it read, and each write would lock, rewrite and sync the whole file.
bool WriteValue(int machine, const Chaine& path, SettingValue value) {
    if (machine < 0)
        return false;
    SettingValue stored;
    // Kind, data and number must all match: the number 0 and an empty text are different values.
    if (ReadValue(machine, path, ToChaine(value.name), stored) && stored.kind == value.kind &&
        stored.data == value.data && stored.number == value.number)
        return true;
    // Key and value are looked up again inside the update, since the comparison above was a
    // separate read and the store may have changed in between.
    return StoreOf(machine).Update([keyPath = Bytes(path), value](SettingTree& tree) {
        SettingKey& key = tree[FoldSettingName(keyPath)];
        // Only a key just created has no path yet. An existing one keeps the spelling it was first
        // written with.
        if (key.path.empty())
            key.path = keyPath;
        if (SettingValue* existing = FindValue(key, FoldSettingName(value.name))) {
            // The whole value is replaced except its name, so the first spelling stays when a
            // later write uses another that folds the same.
            const std::string firstName = existing->name;
            *existing = value;
            existing->name = firstName;
        } else {
            key.values.push_back(value);
        }
        return true;
    });
}

} // namespace

ERegKey::ERegKey(const ERegKey& parent, const Chaine& subKey) {
    const Chaine path = JoinPath(parent.m_path, NormalPath(subKey));
    // An empty `subKey` gives the parent's own key. With an invalid parent the members keep their
    // initial values.
    if (parent.IsValid() && !path.IsEmpty()) {
        m_machine = parent.m_machine;
        m_path = path;
    }
}

void ERegKey::SetDefaultRoot(const Chaine& application, const Chaine& section) {
    // "App" and "Main" give "Software\App\Main"; an empty section gives "Software\App".
    const Chaine root = NormalPath(JoinPath(JoinPath("Software", application), section));
    std::lock_guard<std::mutex> guard(g_rootMutex);
    g_defaultRoot = root;
}

Chaine ERegKey::GetDefaultRoot() {
    std::lock_guard<std::mutex> guard(g_rootMutex);
    return g_defaultRoot;
}

bool ERegKey::SetKey(ERegRoot root, const Chaine& subKey) {
    // Cleared first, so a call that fails leaves an invalid key and not the one set before.
    m_machine = -1;
    m_path.Empty();
    Chaine path = NormalPath(subKey);
    switch (root) {
    case kRegAppUser:
    case kRegAppMachine:
        path = JoinPath(GetDefaultRoot(), path);
        break;
    case kRegCurrentUser:
    case kRegLocalMachine:
        break;
    default:
        return false;
    }
    // Under the two plain roots a key must be named: "" and "\" both end up empty here and are
    // refused.
    if (path.IsEmpty())
        return false;
    m_machine = root == kRegAppMachine || root == kRegLocalMachine ? 1 : 0;
    m_path = path;
    return true;
}

bool ERegKey::Exists() const {
    if (!IsValid())
        return false;
    const std::string folded = FoldSettingName(Bytes(m_path));
    bool exists = false;
    StoreOf(m_machine).Read([&](const SettingTree& tree) {
        // A key also exists through those below it: storing only "A\B" makes "A" exist, though it
        // has no entry of its own.
        exists = tree.count(folded) != 0 || HasKeyBelow(tree, folded);
    });
    return exists;
}

bool ERegKey::Create() {
    if (!IsValid())
        return false;
    // True as well for a key known only through those below it, which then still gets no entry of
    // its own.
    if (Exists())
        return true;
    return StoreOf(m_machine).Update([keyPath = Bytes(m_path)](SettingTree& tree) {
        tree[FoldSettingName(keyPath)].path = keyPath;
        return true;
    });
}

bool ERegKey::HasValue(const Chaine& name) const {
    SettingValue value;
    return ReadValue(m_machine, m_path, name, value);
}

PTableau<Chaine> ERegKey::GetSubKeyNames() const {
    PTableau<Chaine> names;
    if (!IsValid())
        return names;
    const std::string prefix = FoldSettingName(Bytes(m_path)) + "\\";
    StoreOf(m_machine).Read([&](const SettingTree& tree) {
        // Keys further below name their parents too; each name once, in folded order.
        std::map<std::string, Chaine> below;
        for (auto it = tree.lower_bound(prefix); it != tree.end() && StartsWith(it->first, prefix);
             ++it) {
            // For the prefix "a\" and the entry "a\b\c", `end` is 3 and the name is the 1
            // character "b". For "a\b" no separator follows, `end` is npos, and substr stops at
            // the end of the text.
            const size_t end = it->first.find('\\', prefix.size());
            const std::string folded = it->first.substr(prefix.size(), end - prefix.size());
            // The name as written is cut from the stored path at the positions found in the folded
            // one, so folding must not change the length of a path. emplace keeps the first
            // spelling met.
            below.emplace(folded, ToChaine(it->second.path.substr(prefix.size(), folded.size())));
        }
        for (const auto& [folded, name] : below)
            names.Add(name);
    });
    return names;
}

PTableau<Chaine> ERegKey::GetValueNames() const {
    PTableau<Chaine> names;
    if (!IsValid())
        return names;
    StoreOf(m_machine).Read([&](const SettingTree& tree) {
        // A key without an entry of its own gives an empty list; otherwise the names come in
        // stored order, as first written.
        const auto key = tree.find(FoldSettingName(Bytes(m_path)));
        if (key != tree.end())
            for (const SettingValue& value : key->second.values)
                names.Add(ToChaine(value.name));
    });
    return names;
}

bool ERegKey::DeleteValue(const Chaine& name) {
    // A value not stored leaves the file as it is, unlocked.
    if (!HasValue(name))
        return false;
    return StoreOf(m_machine).Update([keyPath = FoldSettingName(Bytes(m_path)),
                                      folded = FoldSettingName(Bytes(name))](SettingTree& tree) {
        // Searched again, since HasValue looked in a separate read and the value may have gone
        // since.
        const auto key = tree.find(keyPath);
        if (key == tree.end())
            return false;
        auto& values = key->second.values;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (FoldSettingName(it->name) == folded) {
                // Ends the loop at once because erase invalidates `it`. The key stays even when
                // this was its last value; DeleteIfEmpty takes it away.
                values.erase(it);
                return true;
            }
        return false;
    });
}

bool ERegKey::Delete() {
    if (!IsValid())
        return false;
    const std::string folded = FoldSettingName(Bytes(m_path));
    return StoreOf(m_machine).Update([folded](SettingTree& tree) {
        // Comparing sizes tells whether anything was removed, even when the key had no entry and
        // only those below it went.
        const size_t before = tree.size();
        tree.erase(folded);
        for (auto it = tree.lower_bound(folded + "\\");
             it != tree.end() && StartsWith(it->first, folded + "\\");)
            it = tree.erase(it);
        return tree.size() != before;
    });
}

bool ERegKey::DeleteIfEmpty() {
    // Settles the common refusal with a read alone, without starting an update.
    if (!IsValid() || !GetSubKeyNames().IsEmpty())
        return false;
    const std::string folded = FoldSettingName(Bytes(m_path));
    return StoreOf(m_machine).Update([folded](SettingTree& tree) {
        const auto key = tree.find(folded);
        // A key with no entry of its own gives false, as does one that still holds values.
        if (key == tree.end() || !key->second.values.empty())
            return false;
        // A key may have been added below since the look above.
        if (HasKeyBelow(tree, folded))
            return false;
        tree.erase(key);
        return true;
    });
}

// Opens a batch on both stores for the life of the object; the destructor ends them in reverse
// order.
ERegBatch::ERegBatch() {
    SettingsStore::User().BeginBatch();
    SettingsStore::Machine().BeginBatch();
}

ERegBatch::~ERegBatch() {
    SettingsStore::Machine().EndBatch();
    SettingsStore::User().EndBatch();
}

int32_t ERegValue::Get(int32_t defaultValue) const {
    SettingValue value;
    // Nothing is converted: a value stored as the text "12" gives the default here.
    if (!ReadValue(m_key.m_machine, m_key.m_path, m_name, value) ||
        value.kind != SettingKind::Number)
        return defaultValue;
    return static_cast<int32_t>(value.number);
}

Chaine ERegValue::Get(const Chaine& defaultValue) const {
    SettingValue value;
    if (!ReadValue(m_key.m_machine, m_key.m_path, m_name, value) || value.kind != SettingKind::Text)
        return defaultValue;
    return ToChaine(value.data);
}

bool ERegValue::GetBinary(Chaine& out) const {
    // Emptied first, so on failure `out` never keeps what the caller had in it.
    out.Empty();
    SettingValue value;
    if (!ReadValue(m_key.m_machine, m_key.m_path, m_name, value) ||
        value.kind != SettingKind::Binary)
        return false;
    out = ToChaine(value.data);
    return true;
}

// Stored unsigned and cast back by Get: -1 is kept as 4294967295 and read as -1 again.
bool ERegValue::Set(int32_t number) {
    return WriteValue(m_key.m_machine, m_key.m_path,
                      SettingValue{Bytes(m_name), SettingKind::Number, std::string(),
                                   static_cast<uint32_t>(number)});
}

bool ERegValue::Set(const Chaine& text) {
    return WriteValue(m_key.m_machine, m_key.m_path,
                      SettingValue{Bytes(m_name), SettingKind::Text, Bytes(text), 0});
}

bool ERegValue::SetBinary(const void* data, int size) {
    // A null pointer is accepted only with size 0, which stores an empty binary value; the string
    // below is then built without touching `data`.
    if (size < 0 || (data == nullptr && size > 0))
        return false;
    return WriteValue(m_key.m_machine, m_key.m_path,
                      SettingValue{Bytes(m_name), SettingKind::Binary,
                                   size == 0 ? std::string()
                                             : std::string(static_cast<const char*>(data),
                                                           static_cast<size_t>(size)),
                                   0});
}
