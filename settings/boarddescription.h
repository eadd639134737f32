#pragma once

#include "platform/formloader.h"

// The USB-TR16-LX board: the main window, its board photograph with the highlight circles,
// and its menu.
Description::Form BoardDescription();
