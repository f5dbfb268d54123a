// An INI-form file held in memory for reading and writing (IniFile reads single values): sections
// of "key=value" lines, names compared without regard to case, lines that are neither kept as they
// stand. Save replaces the file whole (a new file renamed into place), so a reader never sees half
// a file. A frame (SetFrame) lets a reader know a file whole from a file cut short, which the
// rename cannot promise once the file is copied or moved by other means.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const Chaine& path) { Load(path); }

    // Reads the file; false (and an empty document) when it cannot be read.
    bool Load(const Chaine& path);
    bool Save() const;
    const Chaine& GetPath() const { return m_path; }
    void SetPath(const Chaine& path) { m_path = path; }

    // Frame lines, both comment lines (kept as they stand by readers without the frame): Save
    // writes `head` first and `end` last; Load keeps neither among the lines and notes what it
    // found.
    void SetFrame(const char* head, const char* end);
    enum class FrameFound {
        None,  // no head line: a file written without the frame
        Whole, // the head line and the end line
        Cut,   // the head line without the end line
    };
    FrameFound GetFrameFound() const { return m_frameFound; }
    // Whether the text read ended with a line break: a file cut inside a line does not.
    bool EndsWithLineBreak() const { return m_endsWithLineBreak; }
    // Whether the text read held anything but blanks.
    bool IsBlank() const;
    // The first line read that no value can come from: one past the longest a value of the
    // program's files may be, or one holding a NUL byte (which would cut its value short).
    static constexpr size_t kMaxLineBytes = 32768;
    enum class LineFault { None, TooLong, NulByte };
    LineFault GetLineFault() const { return m_lineFault; }
    // Its number, from 1; 0 without a fault.
    size_t GetFaultyLine() const { return m_faultyLine; }

    bool HasSection(const char* section) const;
    // The names of the sections, in file order, each once.
    std::vector<Chaine> Sections() const;
    bool HasKey(const char* section, const char* key) const;
    Chaine GetText(const char* section, const char* key, const char* fallback = "") const;
    long GetInt(const char* section, const char* key, long fallback = 0) const;
    void SetText(const char* section, const char* key, const Chaine& value);
    void SetInt(const char* section, const char* key, long value);
    void RemoveKey(const char* section, const char* key);

private:
    // One line of the file; for a key line, where its value starts.
    struct Line {
        std::string text;
        std::string section; // the section the line belongs to
        std::string key;     // empty for a section header, comment or blank line
    };
    int Find(const char* section, const char* key) const;

    Chaine m_path;
    std::vector<Line> m_lines;
    std::string m_head;
    std::string m_end;
    FrameFound m_frameFound = FrameFound::None;
    bool m_endsWithLineBreak = false;
    LineFault m_lineFault = LineFault::None;
    size_t m_faultyLine = 0;
};
