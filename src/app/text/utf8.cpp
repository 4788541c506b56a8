// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "text/utf8.h"

#include <QByteArray>
#include <QChar>
#include <QStringDecoder>

namespace tervika {

namespace {

// A surrogate code point in three bytes: 1110 1101, 101x xxxx, 10xx xxxx.
constexpr unsigned char kSurrogateLead = 0xED;

// The second byte decides: ED 80 to ED 9F begin ordinary characters (U+D000 to U+D7FF), ED A0 to
// ED BF surrogates.
bool isSurrogateAt(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && static_cast<unsigned char>(text[at]) == kSurrogateLead &&
           (static_cast<unsigned char>(text[at + 1]) & 0xE0U) == 0xA0U &&
           (static_cast<unsigned char>(text[at + 2]) & 0xC0U) == 0x80U;
}

bool isLoneSurrogate(QStringView text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    if (QChar::isHighSurrogate(unit)) return at + 1 == text.size() || !QChar::isLowSurrogate(text[at + 1].unicode());
    if (QChar::isLowSurrogate(unit)) return at == 0 || !QChar::isHighSurrogate(text[at - 1].unicode());
    return false;
}

// UTF-8 as Qt decodes it, but for a byte order mark at the start: a
// character typed like any other, which Qt's QString::fromUtf8 drops.
QString decoded(std::string_view bytes) {
    // Stateless makes a sequence cut off at the end an error at once, instead of a state held for
    // a later call.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void appendUtf8(std::string& out, QStringView text) {
    const QByteArray bytes = text.toUtf8();
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// The runs between lone surrogates go through Qt whole, and `done` is where the text not yet
// written starts. A proper pair stays inside its run and becomes one four-byte character.
std::string toUtf8(QStringView text) {
    std::string out;
    qsizetype done = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isLoneSurrogate(text, at)) continue;
        appendUtf8(out, text.sliced(done, at - done));
        const char16_t unit = text[at].unicode();
        out += static_cast<char>(kSurrogateLead);
        out += static_cast<char>(0x80U | ((unit >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (unit & 0x3FU));
        done = at + 1;
    }
    appendUtf8(out, text.sliced(done));
    return out;
}

// Two halves of a pair encoded one after the other come back as adjacent units, which UTF-16 reads
// as a single character.
QString fromUtf8(std::string_view text) {
    QString out;
    std::size_t done = 0;
    for (std::size_t at = text.find(static_cast<char>(kSurrogateLead)); at != std::string_view::npos;
         at = text.find(static_cast<char>(kSurrogateLead), at + 1)) {
        // ED is never a continuation byte, so ending a run before it parts no valid sequence.
        if (!isSurrogateAt(text, at)) continue;
        out += decoded(text.substr(done, at - done));
        // ED A0 80 read back: A0 leaves 0x20, shifted to 0x800, which with 0xD000 makes 0xD800.
        const auto unit = static_cast<char16_t>(0xD000U | ((static_cast<unsigned char>(text[at + 1]) & 0x3FU) << 6) |
                                                (static_cast<unsigned char>(text[at + 2]) & 0x3FU));
        out += QChar(unit);
        done = at + 3;
        // Together with the search's own step of one, this resumes right after the three bytes.
        at += 2;
    }
    out += decoded(text.substr(done));
    return out;
}

}  // namespace tervika
