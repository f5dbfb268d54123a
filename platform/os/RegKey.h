// Settings keys and values, in the shape of the registry the program was written for.
//
// A key is a path of names ("Settings", "Recalcul\Société A") under a root. The two application
// roots are relative to the default root the program declares at start (SetDefaultRoot:
// "Software\<application>[\<section>]", "Software\Tarlenix" until then): kRegAppUser in the
// user's own store, kRegAppMachine in the machine-wide store that holds what is set for every
// user. kRegCurrentUser and kRegLocalMachine reach the two stores from their top. Names of keys
// and values match without letter case. See SettingsStore.h for where the stores live.
//
// Opening a key never creates it: reading from a missing key gives the defaults, and the first
// value written creates the key. Every change is written to disk before it returns, but inside
// an ERegBatch.
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"

#include <cstdint>

using ERegRoot = uint32_t;

inline constexpr ERegRoot kRegCurrentUser = 0x80000001;
inline constexpr ERegRoot kRegLocalMachine = 0x80000002;
inline constexpr ERegRoot kRegAppUser = 0x80000010;
inline constexpr ERegRoot kRegAppMachine = 0x80000011;

class ERegKey {
public:
    ERegKey() = default;
    ERegKey(ERegRoot root, const Chaine& subKey) { SetKey(root, subKey); }
    // The key subKey below parent.
    ERegKey(const ERegKey& parent, const Chaine& subKey);

    static void SetDefaultRoot(const Chaine& application, const Chaine& section);
    static Chaine GetDefaultRoot();

    // False (and the key unusable) for an unknown root, or a path that names no key.
    bool SetKey(ERegRoot root, const Chaine& subKey);
    bool IsValid() const { return m_machine >= 0; }
    // The full path in its store, '\' between names.
    const Chaine& GetPath() const { return m_path; }

    bool Exists() const;
    bool Create();
    bool HasValue(const Chaine& name) const;
    // Names of the keys just below, sorted without case; names of the values, in the order
    // they were first set.
    PTableau<Chaine> GetSubKeyNames() const;
    PTableau<Chaine> GetValueNames() const;

    // Each returns whether something was deleted.
    bool DeleteValue(const Chaine& name);
    // The key with every key below it.
    bool Delete();
    bool DeleteSubKey(const Chaine& name) { return ERegKey(*this, name).Delete(); }
    // Only a key that holds no value and no key.
    bool DeleteIfEmpty();

private:
    friend class ERegValue;
    int m_machine = -1; // -1 unusable, 0 the user's store, 1 the machine's
    Chaine m_path;
};

// One named value of a key. Numbers are 32-bit; a value read as another kind than it was
// written with gives the default.
class ERegValue {
public:
    ERegValue(const ERegKey& key, const Chaine& name) : m_key(key), m_name(name) {}

    bool Exists() const { return m_key.HasValue(m_name); }
    int32_t Get(int32_t defaultValue) const;
    Chaine Get(const Chaine& defaultValue) const;
    Chaine Get(const char* defaultValue) const { return Get(Chaine(defaultValue)); }
    bool GetBool(bool defaultValue) const { return Get(defaultValue ? 1 : 0) != 0; }
    // The bytes of a binary value; false (out empty) when there is none.
    bool GetBinary(Chaine& out) const;

    bool Set(int32_t value);
    bool Set(const Chaine& value);
    bool Set(const char* value) { return Set(Chaine(value)); }
    bool SetBool(bool value) { return Set(value ? 1 : 0); }
    bool SetBinary(const void* data, int size);
    bool Delete() { return m_key.DeleteValue(m_name); }

private:
    ERegKey m_key;
    Chaine m_name;
};

// While it lives, the settings this thread changes are written once, when it ends, instead of
// once per value: a saving that sets many values (a window's state, a grid's columns) rewrites
// each settings file once. Its changes are read back meanwhile. A program killed before its end
// loses them, so a batch spans a saving only, never a wait for the user.
class ERegBatch {
public:
    ERegBatch();
    ~ERegBatch();
    ERegBatch(const ERegBatch&) = delete;
    ERegBatch& operator=(const ERegBatch&) = delete;
};
