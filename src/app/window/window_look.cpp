// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/window_look.h"

#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "core/colour.h"
#include "window/qt_colour.h"

namespace tervika {

void applyWindowLook(QWidget& window) {
    QFont font(QStringLiteral("Lucida Console"));
    font.setPixelSize(15);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);  // a monospace stand-in where Lucida Console is missing
    window.setFont(font);

    QPalette sky = window.palette();
    sky.setColor(QPalette::Window, toQColor(colours::kSky));
    window.setPalette(sky);
    window.setAutoFillBackground(true);
}

namespace {

// Below this a label's text would be too small to read; it takes this size
// and what does not fit is cut.
constexpr int kSmallestLabelPixels = 8;

// The width `label` needs to show its whole text in `font`.
int neededWidth(const QLabel& label, const QFont& font) {
    const QMargins margins = label.contentsMargins();
    return QFontMetrics(font).horizontalAdvance(label.text()) + margins.left() + margins.right() + 2 * label.margin();
}

bool fits(const QLabel& label, const QFont& font) {
    return label.x() + neededWidth(label, font) <= label.parentWidget()->width();
}

class LabelFit final : public QObject {
public:
    explicit LabelFit(QWidget& area) : QObject(&area), area_(area) {
        area.installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &area_ && event->type() == QEvent::FontChange) fit();
        return false;
    }

private:
    void fit() {
        const QList<QLabel*> labels = area_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QFont font = area_.font();
        // The size asked for; what the font database matched when it was
        // asked in points. A platform without fonts (Qt's offscreen one on
        // Windows) matches none, and answers -1.
        int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        if (pixels <= 0) return;
        for (; pixels > kSmallestLabelPixels; --pixels) {
            font.setPixelSize(pixels);
            if (std::all_of(labels.begin(), labels.end(), [&](const QLabel* label) { return fits(*label, font); })) {
                break;
            }
        }
        font.setPixelSize(pixels);
        for (QLabel* label : labels) {
            label->setFont(font);
            label->resize(std::max(neededWidth(*label, font), label->sizeHint().width()), label->height());
        }
    }

    QWidget& area_;
};

}  // namespace

void fitLabels(QWidget& area) { new LabelFit(area); }

}  // namespace tervika
