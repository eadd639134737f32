#pragma once

// Makes the kit's windowless controls readable by assistive technology: each highlight is a
// button named after its title, the board image a graphic, the three-pin jumper a button whose
// value is its position. The kit's controls install this at their construction; installing it
// again does nothing.
void InstallSetupCtrlsAccessibility();
