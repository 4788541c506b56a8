// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "dialog/dialog_text.h"

#include <algorithm>

#include "text/characters.h"
#include "text/utf8.h"

namespace tervika {

namespace {

// A message longer than this (in UTF-16 units) shows shortened in the
// dialog's text, so that the dialog fits on the screen; the message is under
// "Show Details...".
constexpr qsizetype kLongestShown = 100;
// Whole characters kept on either side of the ellipsis: of a whole message,
// or of the quoted text of a conversion's message.
constexpr qsizetype kShownHead = 60;
constexpr qsizetype kShownTail = 30;
constexpr qsizetype kShownQuotedHead = 40;
constexpr qsizetype kShownQuotedTail = 20;
// A message up to this long is whole in the details; a longer one keeps this
// many characters on either side. A text box lays out a few thousand
// characters at once, but a megabyte takes it minutes.
constexpr qsizetype kLongestDetailed = 4096;
constexpr qsizetype kDetailedEnd = 2000;
// A character is looked for within this many UTF-16 units a character; one
// longer (a letter under thousands of accents) is cut between code points
// instead.
constexpr qsizetype kUnitsPerCharacter = 16;

const QString kEllipsis = QStringLiteral("\u2026");

constexpr char16_t kLrm = 0x200E;  // LEFT-TO-RIGHT MARK
constexpr char16_t kFsi = 0x2068;  // FIRST STRONG ISOLATE
constexpr char16_t kPdi = 0x2069;  // POP DIRECTIONAL ISOLATE

// Characters that show nothing, or nothing that tells them apart: controls
// (NUL, tabs, line breaks), format characters (zero-width spaces and joiners,
// direction marks, overrides and isolates), lone surrogates, unassigned code
// points, line and paragraph separators, and the invisible letters and
// selectors that Unicode lists as default ignorable.
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: break;
    }
    return c == 0x034F || c == 0x115F || c == 0x1160 || (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) ||
           c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// How an invisible character shows: \u{200B}, its code point in hexadecimal.
QString escape(char32_t c) {
    return QStringLiteral("\\u{%1}").arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
}

// Calls `each` with every code point of `text` and the units it takes; a
// lone surrogate is a code point of its own.
template <typename Each>
void forEachCodePoint(QStringView text, Each each) {
    for (qsizetype at = 0; at < text.size();) {
        char32_t c = text[at].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            length = 2;
        }
        each(c, text.sliced(at, length));
        at += length;
    }
}

// `text` with every invisible character shown as its escape, so that a NUL
// between 1 and 2 does not read as 12; visible characters as they are.
QString visible(QStringView text) {
    QString out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c, QStringView units) { out += invisible(c) ? escape(c) : units.toString(); });
    return out;
}

// How many characters a character (a grapheme cluster) shows as: one when
// anything of it is visible, plus the escapes of its invisible code points.
qsizetype shownCharacters(QStringView cluster) {
    qsizetype escaped = 0;
    bool plain = false;
    forEachCodePoint(cluster, [&](char32_t c, QStringView) {
        if (invisible(c))
            escaped += escape(c).size();
        else
            plain = true;
    });
    return escaped + (plain ? 1 : 0);
}

// The bound of the first or last whole characters of a text that show as at
// most `count` characters.
CutBound shownAtMost(qsizetype count) {
    return {.units = count * kUnitsPerCharacter,
            .longestCharacter = count * kUnitsPerCharacter,
            .weight = count,
            .weigh = shownCharacters};
}

// The text whole, or its first `head` and last `tail` characters around an
// ellipsis when that is shorter.
QString shortened(QStringView text, qsizetype head, qsizetype tail) {
    const qsizetype end = keptUnits(text, Kept::Head, shownAtMost(head));
    const qsizetype start = text.size() - keptUnits(text, Kept::Tail, shownAtMost(tail));
    if (end >= start) return text.toString();
    QString out;
    out.reserve(end + 1 + text.size() - start);
    out += text.first(end);
    out += kEllipsis;
    out += text.sliced(start);
    return out;
}

// `text` set apart from what surrounds it: within an isolate, no letter or
// digit in it reorders anything outside. The text holds no direction marks,
// overrides, isolates or paragraph breaks of its own: those are invisible,
// and show as escapes.
QString isolated(const QString& text) { return QChar(kFsi) + text + QChar(kPdi); }

// Every paragraph of `text` laid out left to right, as the program's English
// sentences read, whatever the first letter of the text they quote: a
// paragraph takes its direction from its first letter, isolates not skipped.
QString leftToRight(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    out += QChar(kLrm);
    for (const QChar c : text) {
        out += c;
        if (c == u'\n') out += QChar(kLrm);
    }
    return out;
}

// The failure's message in the dialog's strings: the words before the
// text, the text, and the words after it. The dialog shortens only the text;
// a count text that is no integer, quoted in the message, it also shows
// apart: its invisible characters as escapes, and within an isolate.
struct Message {
    explicit Message(const Failure& failure)
        : quoted(failure.kind() == Failure::Kind::InvalidCount),
          before(fromUtf8(failure.before())),
          text(fromUtf8(failure.text())),
          after(fromUtf8(failure.after())) {}

    // The message with `shownText` in the place of the text.
    QString with(QStringView shownText) const {
        return before + (quoted ? isolated(visible(shownText)) : shownText.toString()) + after;
    }

    QString whole() const { return with(text); }

    // How many characters the message shows as, whole.
    qsizetype length() const { return before.size() + (quoted ? visible(text).size() : text.size()) + after.size(); }

    bool fitsWhole() const { return length() <= kLongestShown; }

    // The message as the dialog's text shows it.
    QString inText() const {
        if (fitsWhole()) return whole();
        return quoted ? with(shortened(text, kShownQuotedHead, kShownQuotedTail))
                      : with(shortened(text, kShownHead, kShownTail));
    }

    bool quoted;
    QString before;
    QString text;
    QString after;
};

}  // namespace

namespace dialog_text {

QString text(const Failure& failure) {
    QString text = Message(failure).inText();
    if (!text.endsWith(u'.')) text += u'.';
    return leftToRight(
        text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."));
}

QString details(const Failure& failure) {
    const Message message(failure);
    if (message.fitsWhole()) return {};
    if (message.length() <= kLongestDetailed) {
        const QString all = message.whole();
        // Whole in the text after all when it has few, long characters.
        return message.inText() == all ? QString() : leftToRight(all);
    }
    const QString note = QStringLiteral("\n\n%1 has %2 characters; only its first and last %3 are shown.")
                             .arg(message.quoted ? QStringLiteral("The text") : QStringLiteral("The message"))
                             .arg(characterCount(message.text))
                             .arg(kDetailedEnd);
    return leftToRight(message.with(shortened(message.text, kDetailedEnd, kDetailedEnd)) + note);
}

QString withoutMarks(QString copied) {
    copied.remove(QChar(kLrm));
    copied.remove(QChar(kFsi));
    copied.remove(QChar(kPdi));
    return copied;
}

}  // namespace dialog_text

}  // namespace tervika
