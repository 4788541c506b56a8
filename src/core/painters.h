// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "canvas.h"
#include "scene.h"

// The pieces of the building. Each sets only part of the canvas's pen and
// brush and draws with whatever the rest hold (the clear at a click leaves a
// solid black 4-pixel pen). Picture size is read from the canvas at each call.
namespace tervika {

// Floor number VYSKA of a building SIRKA windows wide, VYSKA floors up from
// the ground line 10 pixels below the picture: floor 1 stands on it, floor 0
// lies wholly below it.
void POSCHODIE(Canvas& canvas, const Scene& scene, std::int32_t VYSKA, std::int32_t SIRKA);

// The red roof over a building VYSKA floors high and SIRKA windows wide.
void STRECHA(Canvas& canvas, const Scene& scene, std::int32_t VYSKA, std::int32_t SIRKA);

// One blue window with an olive frame; (X, Y) is its lower-left corner.
void OKNO(Canvas& canvas, const Scene& scene, std::int32_t X, std::int32_t Y);

// The closing sun in the upper-left corner with its ring of ray discs.
void SLNKO(Canvas& canvas);

}  // namespace tervika
