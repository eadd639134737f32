#pragma once

#include <QObject>

// The kit's shared enumerations, with the names board descriptions use for them.
namespace SetupCtrls {
Q_NAMESPACE

// The kind of a highlight: ring colour, intensities, menu group and popup Tag.
enum THighlightType { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

enum TJumperState { jsOpen, jsLeft, jsRight };
Q_ENUM_NS(TJumperState)

enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

}  // namespace SetupCtrls
