#pragma once

#include <gtest/gtest.h>

#include "settings/template.h"
#include "tests/support/eventloop.h"
#include "tests/support/offscreen.h"

// The main window shown and painted as at start-up, until its help window has shown itself.
inline ::testing::AssertionResult StartAsAtStartUp(TMainForm& form) {
    form.Show();
    PaintNow(&form);
    if (RunLoopUntil(
            [&] { return form.SetSup->HelpForm() && form.SetSup->HelpForm()->isVisible(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the help window did not show itself after start-up";
}
