#pragma once

// With DEZOZI_START_CHECK set in the environment: once the message loop runs (the main
// window is up), print the program's real file, its data folder, the language file in force
// and the code of the language it speaks, then quit. Lets an installed copy be checked unattended.
void ScheduleStartCheck();
