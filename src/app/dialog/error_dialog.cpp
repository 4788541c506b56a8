// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "dialog/error_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "dialog/dialog_text.h"
#include "system/session_endings.h"
#include "system/window_system.h"

namespace tervika {

ErrorDialog::~ErrorDialog() {
    delete box_;  // unless its parent took it along already
}

QMessageBox* ErrorDialog::makeBox(QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), QString(),
                                QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The message holds whatever was typed: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    // Modal to the whole program. Qt 6.4 in a web page overflows its stack
    // when the window behind a window-modal dialog is clicked.
    box->setWindowModality(Qt::ApplicationModal);
    // OK carries on. Cancel ends the program, and so do Escape and the
    // close box, which count as Cancel.
    QObject::connect(box, &QDialog::finished, box, [box] {
        if (box->clickedButton() != box->button(QMessageBox::Ok)) {
            endProgram();
            return;
        }
        // The keyboard goes back to the window behind, where no window
        // manager gives it back (a web page); a dialog still open over that
        // window takes it on, by the rule below.
        if (QWidget* owner = box->parentWidget()) owner->activateWindow();
    });
    // While it is the dialog on top, the keyboard stays with it, though a
    // click on the window behind asked for the keyboard there.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow* now) {
        if (now != nullptr && now != box->windowHandle() && QApplication::activeModalWidget() == box) {
            box->activateWindow();
        }
    });
    // What is copied from the open dialog (a selection of its text or
    // details, or the whole dialog where Qt copies that) is the text as
    // it shows: a copy made while it is open that holds the marks it
    // adds loses them.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, box, [box, clipboard](QClipboard::Mode mode) {
        if (!box->isVisible()) return;
        // After the copy is complete.
        QTimer::singleShot(0, box, [clipboard, mode] {
            const QString copied = clipboard->text(mode);
            const QString shown = dialog_text::withoutMarks(copied);
            if (shown != copied) clipboard->setText(shown, mode);
        });
    });
    return box;
}

void ErrorDialog::report(const Failure& failure) {
    QMessageBox* box = nullptr;
    if (box_ == nullptr) {
        box_ = makeBox(parent_);
        box = box_;
    } else if (box_->isVisible()) {
        // A failure while the dialog is open gets a box of its own, which
        // goes once it is answered.
        box = makeBox(parent_);
        box->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        box = box_;
    }
    box->setText(dialog_text::text(failure));
    // Folds away the details of the message before.
    box->setDetailedText(QString());
    box->setDetailedText(dialog_text::details(failure));
    // Answered through `finished`: a nested event loop (exec()) is one that
    // a WebAssembly build cannot run without Asyncify.
    box->show();
    placeDialog(*box);
    // Shown again, the box takes the keyboard where no window manager gives
    // it (a web page).
    box->activateWindow();
}

}  // namespace tervika
