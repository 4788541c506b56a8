// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <memory>

#include "core/construction.h"

class ConstructionTimer;
class ErrorDialog;
class FailureReporter;
class ImgOut;
class QLineEdit;
class QPushButton;
class QSlider;

// The main window: two counts, each an edit above a slider, the button
// "Postav!" and the picture the construction is painted in.
class TBuildSpace final : public QWidget {
public:
    explicit TBuildSpace(QWidget* parent = nullptr);
    ~TBuildSpace() override;

    // Handlers, one for each control event.
    void BuildClick();
    void BuildTimerTimer();
    void OknaEditChange();
    void OknaTrckBarChange();
    void PoschodiaEditChange();
    void PoschodiaTrckBarChange();

    // Failures go to the error dialog unless another reporter is put in.
    void setFailureReporter(FailureReporter& reporter) { reporter_ = &reporter; }
    const tervika::Construction& construction() const { return construction_; }

private:
    // Runs a handler's body; a failure inside goes to the reporter.
    template <typename Body>
    void guarded(Body&& body);
    // Tells a screen reader what stands in the picture now.
    void describePicture();

    // Controls, owned by the window.
    QPushButton* Build;
    ImgOut* imgout;
    QSlider* OknaTrckBar;
    QLineEdit* PoschodiaEdit;
    QSlider* PoschodiaTrckBar;
    QLineEdit* OknaEdit;
    ConstructionTimer* BuildTimer;

    std::unique_ptr<ErrorDialog> errorDialog_;
    FailureReporter* reporter_;
    tervika::Construction construction_;
};
