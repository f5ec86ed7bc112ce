#pragma once

// Which of the main window's rating buttons are shown. Only 0 hides the
// rehearsal; a task count outside 1 to 3 shows all four tasks.
bool RehearsalButtonVisible(int useReheasal);
// task: 1 to 4 (A to D).
bool TaskButtonVisible(int taskCount, int task);
