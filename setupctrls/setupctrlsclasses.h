#pragma once

class ComponentClasses;

// Makes the kit's components known to description loading by class name.
void RegisterSetupCtrls(ComponentClasses& classes);
