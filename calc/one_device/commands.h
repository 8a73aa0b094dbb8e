// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

class Window;

// The calculation commands. Each reads its fields through the check step,
// computes, and shows its notices and results on `window`.

// "Calcola " on the verification window: Tc and Tj on a heat sink of known Rsa.
void verifyWithKnownSink(Window& window);

// The sizing command of the thermal-resistance window.
void sizeFromResistances(Window& window);

// The sizing command of the dissipable-power window.
void sizeFromPowers(Window& window);

// "Ricalcola Rsa ..." on the thermal-resistance window.
void recalculateRsaFromResistances(Window& window);

// "Ricalcola Rsa ..." on the dissipable-power window.
void recalculateRsaFromPowers(Window& window);

} // namespace calc
