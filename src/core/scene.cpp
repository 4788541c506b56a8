// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "scene.h"

#include "wrap.h"

namespace tervika {

// Lays out a row, each measure resting on the one before: 3 windows make a body of 15 * 4 + 60 * 3
// = 240, so in 600 pixels the wall is at 180, the first window at 195.
std::int32_t Scene::bodyWidth(std::int32_t n) const {
    return wrap::add(wrap::mul(OKNOFFSET, wrap::add(n, 1)), wrap::mul(OKNWIDTH, n));
}

std::int32_t Scene::leftWall(std::int32_t n, std::int32_t pictureWidth) const {
    return wrap::div(wrap::sub(pictureWidth, bodyWidth(n)), 2);
}

std::int32_t Scene::firstWindowX(std::int32_t n, std::int32_t pictureWidth) const {
    return wrap::add(leftWall(n, pictureWidth), OKNOFFSET);
}

}  // namespace tervika
