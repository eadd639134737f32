#include "setupctrlsclasses.h"

#include "boardhighlight.h"
#include "boardimage.h"
#include "formloader.h"

void RegisterSetupCtrls(ComponentClasses& classes) {
    classes.Register<TBoardImage>();
    classes.Register<TBoardHighlight>();
}
