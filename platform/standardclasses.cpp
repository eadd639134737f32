#include "standardclasses.h"

#include "formloader.h"
#include "menu.h"

void RegisterStandardClasses(ComponentClasses& classes) {
    classes.Register<TMainMenu>();
    classes.Register<TMenuItem>();
}
