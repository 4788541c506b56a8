// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// A message longer than this shows shortened in the dialog's text, so that
// the dialog fits on the screen; the whole message is under "Show Details...".
constexpr qsizetype kLongestShown = 100;
constexpr qsizetype kShownHead = 60;
constexpr qsizetype kShownTail = 30;

}  // namespace

QString ErrorDialog::text(const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

QString ErrorDialog::shortened(const QString& message) {
    if (message.size() <= kLongestShown) return message;
    return message.left(kShownHead) + QChar(0x2026) + message.right(kShownTail);
}

void ErrorDialog::report(const std::string& message) {
    const QString whole = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    const QString shown = shortened(whole);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text(shown),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // The message holds whatever was typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (shown != whole) box.setDetailedText(whole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Escape and the close box count as Cancel.
    if (box.clickedButton() != box.button(QMessageBox::Ok)) QCoreApplication::exit(0);
}
