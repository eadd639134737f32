#include "setupctrlsclasses.h"

#include "boardhighlight.h"
#include "boardimage.h"
#include "formloader.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "threejumper.h"

void RegisterSetupCtrls(ComponentClasses& classes) {
    classes.Register<TBoardImage>();
    classes.Register<TBoardHighlight>();
    classes.Register<TRadioPanel>();
    classes.Register<TThreeJumper>();
    classes.Register<TSetupSupporter>();
}
