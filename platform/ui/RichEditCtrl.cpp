// The rich edit over QTextEdit: selection formats and streaming.
#include "platform/ui/RichEditCtrl.h"

#include "platform/ui/Rtf.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <cmath>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {

// A character format with its defaults filled in, so that two runs can be compared by what they
// show even when one of them leaves a property unset.
struct Attr {
    bool bold, italic, underline, strike;
    LONG twips;
    QString face;
    bool autoColor;
    COLORREF color;
};

Attr AttrOf(const QTextCharFormat& f, const QTextDocument* doc) {
    Attr a;
    a.bold = f.fontWeight() >= QFont::Bold;
    a.italic = f.fontItalic();
    a.underline = f.fontUnderline();
    a.strike = f.fontStrikeOut();
    // A run without a size of its own shows in the document's default font, so that size is taken.
    // Twips are twentieths of a point: 12 pt gives 240.
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : doc->defaultFont().pointSizeF();
    a.twips = LONG(std::lround(pt * 20));
    const QStringList fam = f.fontFamilies().toStringList();
    a.face = fam.isEmpty() ? doc->defaultFont().family() : fam.first();
    a.autoColor =
        !f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush;
    const QColor c = f.foreground().color();
    // The automatic colour is stored as 0 beside its flag, so that two automatic runs compare
    // equal; an explicit black also has 0 and differs by the flag alone.
    a.color = a.autoColor ? 0 : RGB(c.red(), c.green(), c.blue());
    return a;
}

// The character formats of the selection, one per run; the insertion format when it is empty.
std::vector<QTextCharFormat> SelectionFormats(const QTextEdit* edit) {
    const QTextCursor cur = edit->textCursor();
    if (!cur.hasSelection())
        return {edit->currentCharFormat()};
    const int s = cur.selectionStart(), e = cur.selectionEnd();
    std::vector<QTextCharFormat> out;
    for (QTextBlock b = edit->document()->findBlock(s); b.isValid() && b.position() < e;
         b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Keeps runs that share at least one character with the selection. For a selection
            // from 5 to 8, a run from 0 to 5 is left out since 0 + 5 is not above 5, while a run
            // from 7 to 12 is kept.
            if (f.position() + f.length() > s && f.position() < e)
                out.push_back(f.charFormat());
        }
    }
    // A selection of nothing but paragraph breaks has no fragments. The cursor's format stands in,
    // as FillCharFormat needs at least one entry.
    if (out.empty())
        out.push_back(cur.charFormat());
    return out;
}

// The paragraphs the selection touches, in document order and whole even when only partly
// selected. Without a selection it is the cursor's own paragraph, so the result has at least one
// entry, which GetParaFormat relies on.
std::vector<QTextBlock> SelectedBlocks(const QTextEdit* edit) {
    const QTextCursor cur = edit->textCursor();
    std::vector<QTextBlock> out;
    const QTextBlock last = edit->document()->findBlock(cur.selectionEnd());
    for (QTextBlock b = edit->document()->findBlock(cur.selectionStart()); b.isValid();
         b = b.next()) {
        out.push_back(b);
        if (b == last)
            break;
    }
    return out;
}

WORD AlignmentOf(const QTextBlockFormat& f) {
    // The vertical flags share the same value and are masked off; a paragraph with no horizontal
    // flag ends up as left.
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return PFA_CENTER;
    if (a & Qt::AlignRight)
        return PFA_RIGHT;
    // SetParaFormat turns the same 4 back into justified, so the two must stay in step.
    if (a & Qt::AlignJustify)
        return 4;
    return PFA_LEFT;
}

// Sets a mask bit when every run agrees with the first on that attribute. A bold and a plain run,
// both 10 pt, give CFM_SIZE with yHeight 200 but no CFM_BOLD. The vector must not be empty.
void FillCharFormat(const std::vector<QTextCharFormat>& formats, const QTextDocument* doc,
                    CHARFORMAT& cf) {
    const Attr first = AttrOf(formats.front(), doc);
    bool bold = true, italic = true, ul = true, strike = true, size = true, face = true,
         color = true;
    for (const QTextCharFormat& f : formats) {
        const Attr a = AttrOf(f, doc);
        bold = bold && a.bold == first.bold;
        italic = italic && a.italic == first.italic;
        ul = ul && a.underline == first.underline;
        strike = strike && a.strike == first.strike;
        size = size && a.twips == first.twips;
        face = face && a.face == first.face;
        color = color && a.autoColor == first.autoColor && a.color == first.color;
    }
    cf.dwMask = (bold ? CFM_BOLD : 0) | (italic ? CFM_ITALIC : 0) | (ul ? CFM_UNDERLINE : 0) |
                (strike ? CFM_STRIKEOUT : 0) | (size ? CFM_SIZE : 0) | (face ? CFM_FACE : 0) |
                (color ? CFM_COLOR : 0) | CFM_CHARSET;
    // An effect bit is set only along with its mask bit, so a clear effect means "off" only where
    // the mask says the runs agree.
    cf.dwEffects = (bold && first.bold ? CFE_BOLD : 0) | (italic && first.italic ? CFE_ITALIC : 0) |
                   (ul && first.underline ? CFE_UNDERLINE : 0) |
                   (strike && first.strike ? CFE_STRIKEOUT : 0) |
                   (color && first.autoColor ? CFE_AUTOCOLOR : 0);
    cf.yHeight = size ? first.twips : 0;
    cf.crTextColor = color ? first.color : 0;
    // The cleared array and the copy limit of one byte less than its size keep the name
    // terminated; a longer name is cut.
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    if (face) {
        const std::string name = tx::ui::ToCp1252(first.face);
        std::strncpy(cf.szFaceName, name.c_str(), sizeof cf.szFaceName - 1);
    }
}

// The format change that `cf` asks for, and whether it asks for the automatic colour.
QTextCharFormat Delta(const CHARFORMAT& cf, bool* autoColor) {
    // Only attributes named in the mask are put in the format, so merging it leaves the others of
    // each run as they are.
    QTextCharFormat f;
    if (cf.dwMask & CFM_BOLD)
        f.setFontWeight(cf.dwEffects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    if (cf.dwMask & CFM_ITALIC)
        f.setFontItalic(cf.dwEffects & CFE_ITALIC);
    if (cf.dwMask & CFM_UNDERLINE)
        f.setFontUnderline(cf.dwEffects & CFE_UNDERLINE);
    if (cf.dwMask & CFM_STRIKEOUT)
        f.setFontStrikeOut(cf.dwEffects & CFE_STRIKEOUT);
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        f.setFontPointSize(cf.yHeight / 20.0);
    if ((cf.dwMask & CFM_FACE) && cf.szFaceName[0]) {
        // The name may fill the array without a terminator, so its length is bounded by the array
        // size.
        const size_t len = strnlen(cf.szFaceName, sizeof cf.szFaceName);
        f.setFontFamilies({tx::ui::FromCp1252(std::string_view(cf.szFaceName, len))});
    }
    *autoColor = (cf.dwMask & CFM_COLOR) && (cf.dwEffects & CFE_AUTOCOLOR);
    // The automatic colour is the absence of a foreground, which a merged format cannot express.
    // It is reported through the flag, and the caller clears the foreground itself.
    if ((cf.dwMask & CFM_COLOR) && !*autoColor)
        f.setForeground(QColor(GetRValue(cf.crTextColor), GetGValue(cf.crTextColor),
                               GetBValue(cf.crTextColor)));
    return f;
}

} // namespace

QWidget* CRichEditCtrl::CreateWidget(QWidget* parent) {
    auto* e = new QTextEdit(parent);
    e->setAcceptRichText(true);
    return e;
}

// Null while there is no widget or when it is not a QTextEdit; the methods here test for it before
// they touch the document.
QTextEdit* CRichEditCtrl::GetTextEdit() const {
    return qobject_cast<QTextEdit*>(GetWidget());
}

// Returns the mask of attributes the whole selection shares, or 0 with `cf` left untouched when
// there is no edit widget.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return 0;
    FillCharFormat(SelectionFormats(e), e->document(), cf);
    return cf.dwMask;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& cf) {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return FALSE;
    bool autoColor = false;
    const QTextCharFormat delta = Delta(cf, &autoColor);
    QTextCursor cur = e->textCursor();
    // With nothing selected, the change goes to the insertion format and so applies to the text
    // typed next.
    if (!cur.hasSelection()) {
        QTextCharFormat f = e->currentCharFormat();
        f.merge(delta);
        if (autoColor)
            f.clearForeground();
        e->setCurrentCharFormat(f);
        return TRUE;
    }
    // The edit block makes the merge and the colour clearing below a single undo step.
    cur.beginEditBlock();
    cur.mergeCharFormat(delta);
    if (autoColor) {
        // Clearing a property is done run by run: a merge can only add.
        const int s = cur.selectionStart(), end = cur.selectionEnd();
        for (QTextBlock b = e->document()->findBlock(s); b.isValid() && b.position() < end;
             b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                // Cuts the run to the selected part: with a selection from 3 to 8 and a run from 0
                // to 5, only 3 to 5 is changed. Runs outside give an empty range and are skipped.
                const int fs = std::max(s, frag.position());
                const int fe = std::min(end, frag.position() + frag.length());
                if (fs >= fe)
                    continue;
                QTextCursor run(e->document());
                run.setPosition(fs);
                run.setPosition(fe, QTextCursor::KeepAnchor);
                // setCharFormat replaces the whole format, so it starts from the run's own, which
                // already holds the merged changes.
                QTextCharFormat f = frag.charFormat();
                f.clearForeground();
                run.setCharFormat(f);
            }
        }
    }
    cur.endEditBlock();
    return TRUE;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return 0;
    QTextCharFormat f;
    f.setFont(e->document()->defaultFont());
    // A single run agrees with itself, so all the mask bits are set; as no foreground was given,
    // the colour is reported as automatic.
    FillCharFormat({f}, e->document(), cf);
    return cf.dwMask;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT& cf) {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return FALSE;
    // Starts from the present default font and takes over only face, size and bold; other bits of
    // the mask have no effect here.
    QFont font = e->document()->defaultFont();
    if ((cf.dwMask & CFM_FACE) && cf.szFaceName[0])
        font.setFamily(
            tx::ui::FromCp1252(std::string_view(cf.szFaceName, strnlen(cf.szFaceName, 32))));
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        font.setPointSizeF(cf.yHeight / 20.0);
    if (cf.dwMask & CFM_BOLD)
        font.setBold(cf.dwEffects & CFE_BOLD);
    e->document()->setDefaultFont(font);
    // The insertion format may carry font settings of its own that would hide the new default, so
    // the font is written there too. Its colour stays.
    QTextCharFormat f = e->currentCharFormat();
    f.setFont(font);
    e->setCurrentCharFormat(f);
    return TRUE;
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return 0;
    const std::vector<QTextBlock> blocks = SelectedBlocks(e);
    const QTextBlockFormat first = blocks.front().blockFormat();
    const bool firstBullet = blocks.front().textList() != nullptr;
    bool align = true, numbering = true, indent = true, offset = true, right = true;
    for (const QTextBlock& b : blocks) {
        const QTextBlockFormat f = b.blockFormat();
        align = align && AlignmentOf(f) == AlignmentOf(first);
        // Only being in a list or not is compared, not which list or which marker style.
        numbering = numbering && (b.textList() != nullptr) == firstBullet;
        indent = indent && f.leftMargin() == first.leftMargin();
        offset = offset && f.textIndent() == first.textIndent();
        right = right && f.rightMargin() == first.rightMargin();
    }
    pf.dwMask = (align ? PFM_ALIGNMENT : 0) | (numbering ? PFM_NUMBERING : 0) |
                (indent ? PFM_STARTINDENT : 0) | (offset ? PFM_OFFSET : 0) |
                (right ? PFM_RIGHTINDENT : 0);
    pf.wAlignment = align ? AlignmentOf(first) : 0;
    pf.wNumbering = numbering && firstBullet ? PFN_BULLET : 0;
    // Margins convert at 15 twips to the unit, so 48 gives 720. The three indents are those of the
    // first paragraph even when the paragraphs differ; the mask tells whether they hold for all.
    pf.dxStartIndent = LONG(first.leftMargin() * 15);
    pf.dxRightIndent = LONG(first.rightMargin() * 15);
    // The sign turns because a positive offset here stands for a negative first-line indent: a
    // text indent of -24 gives 360. SetParaFormat turns it back.
    pf.dxOffset = LONG(-first.textIndent() * 15);
    return pf.dwMask;
}

BOOL CRichEditCtrl::SetParaFormat(const PARAFORMAT& pf) {
    QTextEdit* e = GetTextEdit();
    if (!e)
        return FALSE;
    // This cursor only brackets the changes made through the other cursors, so that they undo as
    // one step.
    QTextCursor edit(e->document());
    edit.beginEditBlock();
    // The list made for the first paragraph that needs a bullet; later ones join it instead of
    // each starting a list of its own.
    QTextList* list = nullptr;
    for (const QTextBlock& b : SelectedBlocks(e)) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        if (pf.dwMask & PFM_ALIGNMENT)
            f.setAlignment(pf.wAlignment == PFA_CENTER  ? Qt::AlignHCenter
                           : pf.wAlignment == PFA_RIGHT ? Qt::AlignRight
                           : pf.wAlignment == 4         ? Qt::AlignJustify
                                                        : Qt::AlignLeft);
        if (pf.dwMask & PFM_STARTINDENT)
            f.setLeftMargin(pf.dxStartIndent / 15.0);
        if (pf.dwMask & PFM_RIGHTINDENT)
            f.setRightMargin(pf.dxRightIndent / 15.0);
        if (pf.dwMask & PFM_OFFSET)
            f.setTextIndent(-pf.dxOffset / 15.0);
        // Must come before the list work: `f` was read earlier and carries the old list
        // membership, which writing it afterwards would restore.
        c.setBlockFormat(f);
        if (pf.dwMask & PFM_NUMBERING) {
            // A paragraph that is already in a list stays in it, whatever its marker.
            if (pf.wNumbering == PFN_BULLET && !b.textList()) {
                if (list)
                    list->add(b);
                else
                    list = c.createList(QTextListFormat::ListDisc);
            } else if (pf.wNumbering != PFN_BULLET && b.textList()) {
                b.textList()->remove(b);
                // Removal from a list leaves the list's indent on the paragraph. The format is
                // read again after the removal, so that clearing the indent does not bring the
                // membership back.
                QTextBlockFormat plain = c.blockFormat();
                plain.setIndent(0);
                c.setBlockFormat(plain);
            }
        }
    }
    edit.endEditBlock();
    return TRUE;
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
    DWORD s = 0, e = 0;
    // SendMessage is not const, hence the cast; the message writes both positions through the
    // pointers.
    const_cast<CRichEditCtrl*>(this)->SendMessage(EM_GETSEL, WPARAM(&s), LPARAM(&e));
    nStartChar = long(s);
    nEndChar = long(e);
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    SendMessage(EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
}

// Does nothing, whatever the arguments.
void CRichEditCtrl::HideSelection(BOOL, BOOL) {}

void CRichEditCtrl::LimitText(long nChars) {
    // Zero or a negative number sets the limit to 32767.
    m_limit = nChars > 0 ? nChars : 32767;
}

long CRichEditCtrl::GetTextLength() const {
    QTextEdit* e = GetTextEdit();
    // The document counts a closing paragraph separator even when empty, so one is taken off:
    // "abc" counts 4 and gives 3.
    return e ? long(e->document()->characterCount() - 1) : 0;
}

// Any text or HTML on the clipboard will do; the requested format is not looked at.
BOOL CRichEditCtrl::CanPaste(UINT) const {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime && (mime->hasText() || mime->hasHtml());
}

// Collects all the callback's data before changing the document, since the RTF reader takes it
// whole. Returns the new length in characters, not the bytes read.
long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es) {
    QTextEdit* e = GetTextEdit();
    if (!e || !es.pfnCallback)
        return 0;
    std::string data;
    BYTE buf[4096];
    for (;;) {
        LONG got = 0;
        es.dwError = es.pfnCallback(es.dwCookie, buf, LONG(sizeof buf), &got);
        // An error also just ends the reading: what came before it is still loaded, and the caller
        // finds the error in es.dwError.
        if (es.dwError != 0 || got <= 0)
            break;
        // Never appends more than the buffer holds, even if the callback reports a larger count.
        data.append(reinterpret_cast<const char*>(buf), size_t(std::min<LONG>(got, sizeof buf)));
    }
    if (nFormat & SF_RTF)
        tx::ui::ReadRtf(data, *e->document());
    else
        e->setPlainText(tx::ui::FromCp1252(data));
    return GetTextLength();
}

long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es) {
    QTextEdit* e = GetTextEdit();
    if (!e || !es.pfnCallback)
        return 0;
    std::string data;
    if (nFormat & SF_RTF) {
        data = tx::ui::WriteRtf(*e->document());
    } else {
        // Plain text goes out with CR LF line ends, so "a", a newline and "b" become 4 bytes.
        for (char c : tx::ui::ToCp1252(e->toPlainText())) {
            if (c == '\n')
                data += '\r';
            data += c;
        }
    }
    size_t done = 0;
    // Offers at most 4096 bytes at a time and moves on by what the callback took, so a partly
    // taken block is offered again from there. 5000 bytes fully taken go as 4096 and 904.
    while (done < data.size()) {
        const LONG chunk = LONG(std::min<size_t>(data.size() - done, 4096));
        LONG written = 0;
        // A copy, because the callback receives a writable pointer.
        std::string block = data.substr(done, size_t(chunk));
        es.dwError =
            es.pfnCallback(es.dwCookie, reinterpret_cast<BYTE*>(block.data()), chunk, &written);
        if (es.dwError != 0 || written <= 0)
            break;
        done += size_t(written);
    }
    // The bytes delivered, which is less than the whole when the callback failed or took nothing.
    return long(done);
}

void CRichEditCtrl::StreamOutRtf(const Sink& sink) {
    EDITSTREAM es;
    // The callback is a plain function pointer and cannot capture, so the sink travels by address
    // in the cookie. It need only live through this call, as StreamOut finishes before returning.
    // A sink that returns 0 or less ends the output.
    es.dwCookie = DWORD_PTR(&sink);
    es.pfnCallback = [](DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken) -> DWORD {
        *taken = (*reinterpret_cast<const Sink*>(cookie))(reinterpret_cast<const char*>(buffer),
                                                          int(size));
        return 0;
    };
    StreamOut(SF_RTF, es);
}

void CRichEditCtrl::StreamInRtf(const Source& source) {
    EDITSTREAM es;
    // Passed by address as in StreamOutRtf. The source fills the buffer and returns the number of
    // bytes, with 0 or less meaning the end.
    es.dwCookie = DWORD_PTR(&source);
    es.pfnCallback = [](DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) -> DWORD {
        *read =
            (*reinterpret_cast<const Source*>(cookie))(reinterpret_cast<char*>(buffer), int(size));
        return 0;
    };
    StreamIn(SF_RTF, es);
}

// While off, the widget is not repainted, so a call with false needs a later one with true.
void CRichEditCtrl::SetRedraw(bool redraw) {
    if (QWidget* w = GetWidget())
        w->setUpdatesEnabled(redraw);
}
