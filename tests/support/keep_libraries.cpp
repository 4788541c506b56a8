// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Linked into every program of the sanitized build, and only there: a
// library loaded at run time stays loaded until the program ends, so that
// LeakSanitizer, which checks at the end, still sees its data and its name.
//
// Qt's Wayland client starts EGL, which loads Mesa's driver (swrast_dri.so),
// and Qt's end unloads it again. On AMD Zen processors the driver keeps a
// table of which processor shares which L3 cache, allocated once and pointed
// to only from its own data: unloaded, that pointer is gone, the table shows
// as a direct leak, and its allocating frame lies in no module, beyond the
// reach of any suppression by library name. Kept loaded, the table is still
// referenced, and whatever the driver does leak is named after it.
//
// The program and its tests load no code of their own at run time: what is
// kept is the system's, and a leak in our own code is reported as before.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) noexcept { return 0; }
