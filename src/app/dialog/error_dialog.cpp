// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "dialog/error_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

#include "dialog/dialog_text.h"

ErrorDialog::~ErrorDialog() {
    delete box_;  // unless its parent took it along already
}

QMessageBox& ErrorDialog::makeOrReuseBox() {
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
                const QString shown = dialog_text::withoutMarks(copied);
                if (shown != copied) clipboard->setText(shown, mode);
            });
        });
    }
    return *box_;
}

void ErrorDialog::report(const tervika::Failure& failure) {
    // A failure while the dialog is open gets a dialog of its own.
    std::unique_ptr<ErrorDialog> nested;
    if (box_ != nullptr && box_->isVisible()) nested = std::make_unique<ErrorDialog>(parent_);
    QMessageBox& box = nested ? nested->makeOrReuseBox() : makeOrReuseBox();
    box.setText(dialog_text::text(failure));
    // Folds away the details of the message before.
    box.setDetailedText(QString());
    box.setDetailedText(dialog_text::details(failure));
    box.exec();
    // Hidden also when the event loop was ended under it.
    box.hide();
    // Escape and the close box count as Cancel.
    if (box.clickedButton() != box.button(QMessageBox::Ok)) QCoreApplication::exit(0);
}
