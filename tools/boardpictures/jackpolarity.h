#pragma once

#include <QImage>

// The polarity symbol of the power jack, 112 x 48 at scale 1, black on white in shades of grey:
// GND on the sleeve (the open ring), +9V on the centre pin. Scale 2 draws it with twice the
// pixels each way.
QImage RenderJackPolarity(int scale = 1);
