// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/build_space.h"

#include <QTimer>

#include <exception>

#include "core/count_text.h"
#include "core/progress_text.h"
#include "dialog/error_dialog.h"
#include "dialog/failure_reporter.h"
#include "input/edit_bound.h"
#include "input/focus_ring.h"
#include "input/focus_scroll.h"
#include "text/utf8.h"
#include "ui_build_space.h"
#include "window/app_icon.h"
#include "window/imgout.h"
#include "window/window_look.h"
#include "window/window_placement.h"

namespace tervika {

namespace {

std::string utf8(const QLineEdit* edit) { return toUtf8(edit->text()); }

}  // namespace

TBuildSpace::TBuildSpace(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TBuildSpace>()),
      BuildTimer(new QTimer(this)),
      errorDialog_(std::make_unique<ErrorDialog>(this)),
      reporter_(errorDialog_.get()) {
    // The form binds each control's event to its handler last, after every
    // property is set, so no handler runs while the window is built.
    ui_->setupUi(this);
    // Free text, as long as desktop edits commonly take.
    for (QLineEdit* edit : {ui_->PoschodiaEdit, ui_->OknaEdit}) boundEdit(*edit);
    applyWindowLook(*this);
    fitLabels(*ui_->ClientArea);
    new FocusRing(*ui_->ClientArea);
    // The designed tab order ends at the button; the picture follows it while the window scrolls.
    QWidget::setTabOrder(ui_->Build, ui_->imgout);
    new FocusScroll(*ui_->ClientScroll, *ui_->imgout);
    giveWindowIcon(*this);
    describePicture();

    // Qt schedules each timeout of a precise timer from the one before, not
    // from when it was handled, so the ticks stay on their grid.
    BuildTimer->setObjectName(QStringLiteral("BuildTimer"));
    BuildTimer->setTimerType(Qt::PreciseTimer);
    BuildTimer->setInterval(kTickMs);
    connect(BuildTimer, &QTimer::timeout, this, &TBuildSpace::BuildTimerTimer);

    ui_->PoschodiaEdit->setFocus();
    placeMainWindow(*this, *ui_->ClientScroll);
}

TBuildSpace::~TBuildSpace() = default;

template <typename Body>
void TBuildSpace::guarded(Body&& body) {
    try {
        body();
    } catch (const Failure& failure) {
        reporter_->report(failure);
    } catch (const std::exception& error) {
        reporter_->report(Failure::other(error.what()));
    }
}

void TBuildSpace::BuildClick() {
    guarded([this] {
        bool runsOn = false;
        {
            const ImgOut::Session painting(*ui_->imgout);
            runsOn =
                construction_.click(*ui_->imgout, {.floors = utf8(ui_->PoschodiaEdit), .windows = utf8(ui_->OknaEdit)});
        }
        // A running timer keeps its rhythm.
        if (!runsOn) {
            BuildTimer->stop();
        } else if (!BuildTimer->isActive()) {
            BuildTimer->start();
        }
    });
    describePicture();
}

void TBuildSpace::BuildTimerTimer() {
    bool runsOn = false;
    {
        const ImgOut::Session painting(*ui_->imgout);
        runsOn = construction_.tick(*ui_->imgout);
    }
    if (!runsOn) BuildTimer->stop();
    describePicture();
}

void TBuildSpace::describePicture() {
    ui_->imgout->setAccessibleDescription(QString::fromStdString(progressText(construction_)));
}

// Each edit and its slider mirror each other. A slider clamps what it is
// given and tells of a change only, and an edit tells of a new text only, so
// a round trip ends after at most three nested handlers: the edit's, the
// slider's (when the clamped value moved it), and the edit's again, which
// sets the slider to where it already is.

void TBuildSpace::OknaEditChange() {
    guarded([this] { ui_->OknaTrckBar->setValue(StrToCount(utf8(ui_->OknaEdit))); });
}

void TBuildSpace::OknaTrckBarChange() {
    ui_->OknaEdit->setText(QString::fromStdString(CountToText(ui_->OknaTrckBar->value())));
}

void TBuildSpace::PoschodiaEditChange() {
    guarded([this] { ui_->PoschodiaTrckBar->setValue(StrToCount(utf8(ui_->PoschodiaEdit))); });
}

void TBuildSpace::PoschodiaTrckBarChange() {
    ui_->PoschodiaEdit->setText(QString::fromStdString(CountToText(ui_->PoschodiaTrckBar->value())));
}

}  // namespace tervika
