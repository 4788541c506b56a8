// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace tervika {

// Runs `work` once, right after `window` is first on screen and painted: what
// the first frame does not need waits until then, so that the window appears
// sooner. Nothing runs if the window goes before it is ever shown.
void afterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace tervika
