// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>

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

constexpr char16_t kFsi = 0x2068;  // FIRST STRONG ISOLATE
constexpr char16_t kPdi = 0x2069;  // POP DIRECTIONAL ISOLATE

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

// Where the first `count` whole characters of `text` end, in UTF-16 units.
qsizetype headEnd(QStringView text, qsizetype count) {
    const qsizetype reach = std::min(text.size(), count * kUnitsPerCharacter);
    const QStringView window = text.first(std::min(text.size(), std::max(reach + 1, kLookedAt)));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    qsizetype end = 0;
    for (qsizetype found = 0; found < count;) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next > reach || (next == window.size() && window.size() < text.size())) break;
        end = next;
        ++found;
    }
    if (end > 0) return end;
    // One character longer than the reach: cut it between code points.
    return splitsPair(text, reach) ? reach - 1 : reach;
}

// Where the last `count` whole characters of `text` begin, in UTF-16 units.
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
        start = previous;
        ++found;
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

// `text` set apart from what surrounds it: within an isolate, nothing in it,
// direction marks and overrides included, reorders anything outside. Isolate
// closers the text holds beyond its own openers are met by openers put before
// it, so that they cannot close this isolate early; every isolate still open
// at its end is closed. A paragraph break ends every isolate, so each
// paragraph of the text is isolated on its own.
QString isolated(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    qsizetype begin = 0;
    const auto isolateParagraph = [&](QStringView paragraph) {
        qsizetype open = 0;
        qsizetype unmatched = 0;
        for (const QChar c : paragraph) {
            switch (c.unicode()) {
                case 0x2066:
                case 0x2067:
                case 0x2068: ++open; break;  // LRI, RLI, FSI
                case kPdi:
                    if (open > 0)
                        --open;
                    else
                        ++unmatched;
                    break;
                default: break;
            }
        }
        out += QString(1 + unmatched, QChar(kFsi));
        out += paragraph;
        out += QString(1 + open, QChar(kPdi));
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].direction() == QChar::DirB) {
            isolateParagraph(text.sliced(begin, at - begin));
            out += text[at];
            begin = at + 1;
        }
    }
    isolateParagraph(text.sliced(begin));
    return out;
}

// The message for showing: the quoted text of a conversion's message
// isolated, after `shorten` made it or the whole message shorter; `shorten`
// learns which of the two it is given.
template <typename Shorten>
QString displayed(const QString& message, Shorten shorten) {
    if (const auto quoted = quotedText(message)) {
        return QLatin1Char('"') + isolated(shorten(*quoted, true)) + kInvalidSuffix;
    }
    return shorten(QStringView(message), false);
}

QString whole(QStringView text, bool) { return text.toString(); }

bool shownWhole(const QString& message) { return message.size() <= kLongestShown; }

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
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

QString ErrorDialog::details(const QString& message) {
    if (shownWhole(message)) return {};
    if (message.size() <= kLongestDetailed) {
        QString all = displayed(message, whole);
        // Whole in the text after all when it has few, long characters.
        return shownMessage(message) == all ? QString() : all;
    }
    const auto quoted = quotedText(message);
    const qsizetype count = characterCount(quoted ? *quoted : QStringView(message));
    return displayed(message, [](QStringView text, bool) { return shortened(text, kDetailedEnd, kDetailedEnd); }) +
           QStringLiteral("\n\n%1 has %2 characters; only its first and last %3 are shown.")
               .arg(quoted ? QStringLiteral("The text") : QStringLiteral("The message"))
               .arg(count)
               .arg(kDetailedEnd);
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
