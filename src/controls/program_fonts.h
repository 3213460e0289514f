#pragma once

// Makes "Calibri" and "Calibri Light" resolve to Carlito where Calibri is not installed; the
// application calls it once at start, before any window is built.
void SetupProgramFonts();
