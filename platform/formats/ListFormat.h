// The program's list of display formats: the built-in formats of every category and the user's
// own, one default per category. The list lives in memory; its file (in the user's program
// folder, so that every dossier shows values alike) keeps the user's formats, the changes made
// to built-in ones and the defaults. The program holds one list (ApplicationFormats), read at
// start and written by the preferences.
#pragma once

#include "platform/formats/Format.h"

#include <vector>

class CListFormat {
public:
    // User formats take identifiers from here; built-in ones stay below.
    static constexpr uint32_t kFirstUserId = 1000;

    // The built-in formats alone.
    CListFormat();

    const std::vector<CFormat>& Formats() const { return m_formats; }
    const CFormat* GetFormat(uint32_t id) const;
    // By description, ignoring case.
    const CFormat* GetFormat(const Chaine& description) const;
    // The default format of the type's category; null for a type without formats.
    const CFormat* GetDefault(int type) const;
    // The formats of a category, in the list's order.
    std::vector<const CFormat*> FormatsOf(FormatCategory category) const;

    // Whether `format` may join the list (id 0) or replace the format of its id: a description
    // of its own and sound properties. When not, `message` says why.
    bool Check(const CFormat& format, Chaine& message) const;
    // Adds a user format (not default) and gives its identifier; 0 when Check refuses it.
    uint32_t AddUserFormat(CFormat format);
    // Replaces the properties of the format of the same identifier; its category, built-in and
    // default flags stay (a built-in format keeps its description too). False when Check
    // refuses it or no format has that identifier.
    bool ModifyFormat(const CFormat& format);
    // False for a built-in format or an unknown identifier.
    bool RemoveUserFormat(uint32_t id);
    // Makes the format its category's default; false when it already is or is unknown.
    bool SetDefault(uint32_t id);

    // The file of the program's formats ("Formats.xml" in the user's program folder).
    static Chaine DefaultPath();
    // Replaces the list by the built-in formats and what the file keeps; a missing file is no
    // failure. False, the list left as it was, for a file that cannot be read or understood.
    bool LoadXml(const Chaine& path);
    // Writes the whole list into the file (replaced whole); false when it could not be written.
    bool SaveXml(const Chaine& path) const;

private:
    CFormat* Find(uint32_t id);
    // Each category keeps exactly one default: the first of its formats when none is marked.
    void MendDefaults();

    std::vector<CFormat> m_formats;
};

// The program's one list of formats.
CListFormat& ApplicationFormats();
