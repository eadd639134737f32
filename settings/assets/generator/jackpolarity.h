#pragma once

#include <QImage>

// The polarity symbol of the power jack, 112 x 48, black on white in shades of grey: GND on the
// sleeve (the open ring), +9V on the centre pin.
QImage RenderJackPolarity();
