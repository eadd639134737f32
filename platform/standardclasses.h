#pragma once

class ComponentClasses;

// Makes the platform's own components (menus, popup menus, labels, pictures, buttons, the timer)
// known to description loading by class name.
void RegisterStandardClasses(ComponentClasses& classes);
