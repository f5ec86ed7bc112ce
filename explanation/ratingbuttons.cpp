/*
 * Decides which rating buttons the main window shows from two configuration values.
 */
#include "explanation/ratingbuttons.h"

bool RehearsalButtonVisible(int useReheasal)
{
    return useReheasal != 0;
}

bool TaskButtonVisible(int taskCount, int task)
{
    if (taskCount < 1 || taskCount > 3)
        return true;
    return task <= taskCount;
}
