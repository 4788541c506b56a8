// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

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
// A character (a grapheme cluster) is looked for within this many UTF-16
// units a character; one longer (a letter under thousands of accents) is cut
// between code points instead.
constexpr qsizetype kUnitsPerCharacter = 16;
// Characters are told apart within this many UTF-16 units at either end of a
// text, which holds every message from an edit. Beyond it, the pairs of a
// long run of flag letters may be cut apart.
constexpr qsizetype kLookedAt = 65536;

const QString kEllipsis = QStringLiteral("\u2026");
// The end of a conversion's message: "text" is an invalid integer.
const QString kInvalidSuffix = QStringLiteral("\" is an invalid integer");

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

// The quoted text of a conversion's message: what lies between its opening
// quote and the last `" is an invalid integer` that ends it. The text may hold
// quotes of its own.
std::optional<QStringView> quotedText(QStringView message) {
    if (message.size() <= kInvalidSuffix.size() || !message.startsWith(u'"') || !message.endsWith(kInvalidSuffix)) {
        return std::nullopt;
    }
    return message.sliced(1, message.size() - 1 - kInvalidSuffix.size());
}

// Whether cutting `text` at `at` would part a surrogate pair.
bool splitsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && QChar::isHighSurrogate(text[at - 1].unicode()) &&
           QChar::isLowSurrogate(text[at].unicode());
}

// Where the first whole characters of `text` that show as at most `count`
// characters end, in UTF-16 units.
qsizetype headEnd(QStringView text, qsizetype count) {
    const qsizetype reach = std::min(text.size(), count * kUnitsPerCharacter);
    const QStringView window = text.first(std::min(text.size(), std::max(reach + 1, kLookedAt)));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    qsizetype end = 0;
    for (qsizetype found = 0; found < count;) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next > reach || (next == window.size() && window.size() < text.size())) break;
        found += shownCharacters(window.sliced(end, next - end));
        if (found > count) break;
        end = next;
    }
    if (end > 0) return end;
    // One character longer than the reach: cut it between code points.
    return splitsPair(text, reach) ? reach - 1 : reach;
}

// Where the last whole characters of `text` that show as at most `count`
// characters begin, in UTF-16 units.
qsizetype tailStart(QStringView text, qsizetype count) {
    const qsizetype reach = std::min(text.size(), count * kUnitsPerCharacter);
    const qsizetype offset = text.size() - std::min(text.size(), std::max(reach + 1, kLookedAt));
    const QStringView window = text.sliced(offset);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    finder.toEnd();
    qsizetype start = window.size();
    for (qsizetype found = 0; found < count;) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous < 0 || window.size() - previous > reach || (previous == 0 && offset > 0)) break;
        found += shownCharacters(window.sliced(previous, start - previous));
        if (found > count) break;
        start = previous;
    }
    if (start < window.size()) return offset + start;
    const qsizetype cut = text.size() - reach;
    return splitsPair(text, cut) ? cut + 1 : cut;
}

// The text whole, or its first `head` and last `tail` characters around an
// ellipsis when that is shorter.
QString shortened(QStringView text, qsizetype head, qsizetype tail) {
    const qsizetype end = headEnd(text, head);
    const qsizetype start = tailStart(text, tail);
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

// The message for showing: the quoted text of a conversion's message
// isolated, after `shorten` made it or the whole message shorter; `shorten`
// learns which of the two it is given.
template <typename Shorten>
QString displayed(const QString& message, Shorten shorten) {
    if (const auto quoted = quotedText(message)) {
        return QLatin1Char('"') + isolated(visible(shorten(*quoted, true))) + kInvalidSuffix;
    }
    return shorten(QStringView(message), false);
}

QString whole(QStringView text, bool) { return text.toString(); }

// How many characters the message shows as, whole.
qsizetype shownLength(const QString& message) {
    if (const auto quoted = quotedText(message)) return 1 + visible(*quoted).size() + kInvalidSuffix.size();
    return message.size();
}

bool shownWhole(const QString& message) { return shownLength(message) <= kLongestShown; }

// The message as the dialog's text shows it.
QString shownMessage(const QString& message) {
    if (shownWhole(message)) return displayed(message, whole);
    return displayed(message, [](QStringView text, bool quoted) {
        return quoted ? shortened(text, kShownQuotedHead, kShownQuotedTail) : shortened(text, kShownHead, kShownTail);
    });
}

// How many characters (grapheme clusters) `text` has.
qsizetype characterCount(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) ++count;
    return count;
}

}  // namespace

ErrorDialog::~ErrorDialog() {
    delete box_;  // unless its parent took it along already
}

QString ErrorDialog::text(const QString& message) {
    QString text = shownMessage(message);
    if (!text.endsWith(u'.')) text += u'.';
    return leftToRight(
        text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."));
}

QString ErrorDialog::details(const QString& message) {
    if (shownWhole(message)) return {};
    if (shownLength(message) <= kLongestDetailed) {
        const QString all = displayed(message, whole);
        // Whole in the text after all when it has few, long characters.
        return shownMessage(message) == all ? QString() : leftToRight(all);
    }
    const auto quoted = quotedText(message);
    const qsizetype count = characterCount(quoted ? *quoted : QStringView(message));
    return leftToRight(
        displayed(message, [](QStringView text, bool) { return shortened(text, kDetailedEnd, kDetailedEnd); }) +
        QStringLiteral("\n\n%1 has %2 characters; only its first and last %3 are shown.")
            .arg(quoted ? QStringLiteral("The text") : QStringLiteral("The message"))
            .arg(count)
            .arg(kDetailedEnd));
}

QString ErrorDialog::withoutMarks(QString copied) {
    copied.remove(QChar(kLrm));
    copied.remove(QChar(kFsi));
    copied.remove(QChar(kPdi));
    return copied;
}

QMessageBox& ErrorDialog::freeBox() {
    if (box_ == nullptr) {
        box_ = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), QString(),
                               QMessageBox::Ok | QMessageBox::Cancel, parent_);
        // The message holds whatever was typed: never read it as markup.
        box_->setTextFormat(Qt::PlainText);
        box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box_->setDefaultButton(QMessageBox::Ok);
        box_->setEscapeButton(QMessageBox::Cancel);
        // What is copied from the open dialog (a selection of its text or
        // details, or the whole dialog where Qt copies that) is the text as
        // it shows: a copy made while it is open that holds the marks it
        // adds loses them.
        QClipboard* clipboard = QGuiApplication::clipboard();
        QObject::connect(clipboard, &QClipboard::changed, box_, [box = box_.data(), clipboard](QClipboard::Mode mode) {
            if (!box->isVisible()) return;
            // After the copy is complete.
            QTimer::singleShot(0, box, [clipboard, mode] {
                const QString copied = clipboard->text(mode);
                const QString shown = withoutMarks(copied);
                if (shown != copied) clipboard->setText(shown, mode);
            });
        });
    }
    return *box_;
}

void ErrorDialog::report(const std::string& message) {
    const QString whole = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // A failure while the dialog is open gets a dialog of its own.
    std::unique_ptr<ErrorDialog> nested;
    if (box_ != nullptr && box_->isVisible()) nested = std::make_unique<ErrorDialog>(parent_);
    QMessageBox& box = nested ? nested->freeBox() : freeBox();
    box.setText(text(whole));
    // Folds away the details of the message before.
    box.setDetailedText(QString());
    box.setDetailedText(details(whole));
    box.exec();
    // Hidden also when the event loop was ended under it.
    box.hide();
    // Escape and the close box count as Cancel.
    if (box.clickedButton() != box.button(QMessageBox::Ok)) QCoreApplication::exit(0);
}
