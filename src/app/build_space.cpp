#include "build_space.h"

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>

#include <exception>
#include <limits>

#include "accessible_roles.h"
#include "app_icon.h"
#include "construction_timer.h"
#include "core/count_text.h"
#include "core/progress_text.h"
#include "error_dialog.h"
#include "imgout.h"
#include "qt_colour.h"
#include "window_placement.h"

namespace {

QFont windowFont() {
    QFont font(QStringLiteral("Lucida Console"));
    font.setPixelSize(15);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);  // a monospace stand-in where Lucida Console is missing
    return font;
}

// An edit with its label 3 pixels above it, as wide as the edit.
QLineEdit* labelledEdit(QWidget* parent, const QString& name, const QString& label, const QRect& geometry) {
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    // Free text of any length.
    edit->setMaxLength(std::numeric_limits<int>::max());

    auto* caption = new QLabel(label, parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    caption->setGeometry(geometry.left(), geometry.top() - 3 - 15, geometry.width(), 15);
    caption->setBuddy(edit);
    return edit;
}

// Vertical, 0 at the bottom, a tick mark for every value on its right. A
// screen reader names it after the label of the edit it sets.
QSlider* countSlider(QWidget* parent, const QString& name, const QString& editLabel, int maximum,
                     const QRect& geometry) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(name);
    slider->setAccessibleName(editLabel + QStringLiteral(" slider"));
    slider->setGeometry(geometry);
    slider->setRange(0, maximum);
    slider->setValue(0);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(1);
    return slider;
}

std::string utf8(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

TBuildSpace::TBuildSpace(QWidget* parent)
    : QWidget(parent),
      Build(new QPushButton(QStringLiteral("Postav!"), this)),
      imgout(new ImgOut(this)),
      OknaTrckBar(countSlider(this, QStringLiteral("OknaTrckBar"), QStringLiteral("Okna"), 5,
                              QRect(632, 264, 50, 150))),
      PoschodiaEdit(labelledEdit(this, QStringLiteral("PoschodiaEdit"), QStringLiteral("PoschodiaEdit"),
                                 QRect(616, 24, 80, 23))),
      PoschodiaTrckBar(countSlider(this, QStringLiteral("PoschodiaTrckBar"), QStringLiteral("PoschodiaEdit"), 4,
                                   QRect(632, 56, 50, 150))),
      OknaEdit(labelledEdit(this, QStringLiteral("OknaEdit"), QStringLiteral("Okna"), QRect(616, 232, 80, 23))),
      BuildTimer(new ConstructionTimer(this)),
      errorDialog_(std::make_unique<ErrorDialog>(this)),
      reporter_(errorDialog_.get()),
      construction_(*imgout, *BuildTimer) {
    QAccessible::installFactory(&accessibleRoles);  // Qt skips a repeat
    setObjectName(QStringLiteral("BuildSpace"));
    setWindowTitle(QStringLiteral("Zaverecna praca - TERVIKA"));
    setWindowIcon(applicationIcon());
    addLargeIconSizesOncePainted(*this);
    setFont(windowFont());

    QPalette sky = palette();
    sky.setColor(QPalette::Window, toQColor(tervika::colours::kSky));
    setPalette(sky);
    setAutoFillBackground(true);

    Build->setObjectName(QStringLiteral("Build"));
    Build->setGeometry(616, 544, 90, 80);
    imgout->setObjectName(QStringLiteral("imgout"));
    imgout->setGeometry(8, 8, 600, 620);
    imgout->setAccessibleName(QStringLiteral("Building picture"));
    describePicture();
    BuildTimer->setObjectName(QStringLiteral("BuildTimer"));

    setTabOrder(PoschodiaEdit, PoschodiaTrckBar);
    setTabOrder(PoschodiaTrckBar, OknaTrckBar);
    setTabOrder(OknaTrckBar, OknaEdit);
    setTabOrder(OknaEdit, Build);
    PoschodiaEdit->setFocus();

    // The client area; the frame is added outside it.
    setGeometry(placeClientArea(QRect(-866, 89, 720, 640)));

    // Connected only now, so that nothing above ran a handler.
    connect(Build, &QPushButton::clicked, this, &TBuildSpace::BuildClick);
    connect(BuildTimer, &QTimer::timeout, this, &TBuildSpace::BuildTimerTimer);
    // textChanged tells of every change, the user's and the program's;
    // valueChanged of every new position.
    connect(PoschodiaEdit, &QLineEdit::textChanged, this, &TBuildSpace::PoschodiaEditChange);
    connect(OknaEdit, &QLineEdit::textChanged, this, &TBuildSpace::OknaEditChange);
    connect(PoschodiaTrckBar, &QSlider::valueChanged, this, &TBuildSpace::PoschodiaTrckBarChange);
    connect(OknaTrckBar, &QSlider::valueChanged, this, &TBuildSpace::OknaTrckBarChange);
}

TBuildSpace::~TBuildSpace() = default;

template <typename Body>
void TBuildSpace::guarded(Body&& body) {
    try {
        body();
    } catch (const tervika::CountTextError& error) {
        reporter_->report(error.message());
    } catch (const std::exception& error) {
        reporter_->report(error.what());
    }
}

void TBuildSpace::BuildClick() {
    guarded([this] {
        const ImgOut::Session painting(*imgout);
        construction_.click(utf8(OknaEdit), utf8(PoschodiaEdit));
    });
    describePicture();
}

void TBuildSpace::BuildTimerTimer() {
    {
        const ImgOut::Session painting(*imgout);
        construction_.tick();
    }
    describePicture();
}

void TBuildSpace::describePicture() {
    imgout->setAccessibleDescription(QString::fromStdString(tervika::ProgressText(construction_.state())));
}

// Each edit and its slider mirror each other. A slider clamps what it is
// given and tells of a change only, and an edit tells of a new text only, so
// a round trip ends after at most three nested handlers: the edit's, the
// slider's (when the clamped value moved it), and the edit's again, which
// sets the slider to where it already is.

void TBuildSpace::OknaEditChange() {
    guarded([this] { OknaTrckBar->setValue(tervika::StrToCount(utf8(OknaEdit))); });
}

void TBuildSpace::OknaTrckBarChange() {
    OknaEdit->setText(QString::fromStdString(tervika::CountToText(OknaTrckBar->value())));
}

void TBuildSpace::PoschodiaEditChange() {
    guarded([this] { PoschodiaTrckBar->setValue(tervika::StrToCount(utf8(PoschodiaEdit))); });
}

void TBuildSpace::PoschodiaTrckBarChange() {
    PoschodiaEdit->setText(QString::fromStdString(tervika::CountToText(PoschodiaTrckBar->value())));
}
