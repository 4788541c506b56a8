#include "error_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>

QString ErrorDialog::text(const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

void ErrorDialog::report(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    text(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // The message holds whatever was typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Escape and the close box count as Cancel.
    if (box.clickedButton() != box.button(QMessageBox::Ok)) QCoreApplication::exit(0);
}
