// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <memory>

#include "core/construction.h"

class QTimer;
namespace Ui {
class TBuildSpace;
}  // namespace Ui

namespace tervika {

class ErrorDialog;
class FailureReporter;

// The main window: two counts, each an edit above a slider, the button
// "Postav!" and the picture the construction is painted in. Its controls and
// their bindings to the handlers below come from build_space.ui; from
// outside, they are found by the object names the form gives them.
class TBuildSpace final : public QWidget {
    Q_OBJECT

public:
    // The construction's timer period.
    static constexpr int kTickMs = 300;

    explicit TBuildSpace(QWidget* parent = nullptr);
    ~TBuildSpace() override;

    // Failures go to the error dialog unless another reporter is put in.
    void setFailureReporter(FailureReporter& reporter) { reporter_ = &reporter; }
    const Construction& construction() const { return construction_; }

public slots:
    // One handler for each control event, bound by name in the form.
    void BuildClick();
    void BuildTimerTimer();
    void OknaEditChange();
    void OknaTrckBarChange();
    void PoschodiaEditChange();
    void PoschodiaTrckBarChange();

private:
    // Runs a handler's body; a failure inside goes to the reporter.
    template <typename Body>
    void guarded(Body&& body);
    // Tells a screen reader what stands in the picture now.
    void describePicture();

    // The form's controls.
    std::unique_ptr<Ui::TBuildSpace> ui_;
    QTimer* BuildTimer;
    std::unique_ptr<ErrorDialog> errorDialog_;
    FailureReporter* reporter_;
    Construction construction_;
};

}  // namespace tervika
