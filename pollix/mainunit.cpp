#include "pollix/mainunit.h"

#include <QFont>

#include "platform/align.h"
#include "platform/components.h"

using namespace Controls;

namespace {
// The window reads the inputs ten times a second.
constexpr int kPollIntervalMs = 100;

TLabel* CreateLabel(TForm* form, const char* name) {
    auto* label = new TLabel(form->Client());
    label->setObjectName(QLatin1String(name));
    SetComponentOwner(label, form);
    label->SetAutoSize(false);
    label->SetAlignment(taCenter);
    label->SetLayout(tlCenter);
    return label;
}
}  // namespace

TForm1::TForm1(TDIOReadAll readAll, QWidget* parent) : TForm(parent), monitor_(std::move(readAll)) {
    setObjectName(QStringLiteral("Form1"));
    // Outer geometry, frame included; the form applies it again once the frame is known.
    SetLeft(194);
    SetTop(128);
    SetOuterSize(QSize(256, 278));
    //: The window's caption: the program's name
    SetCaption(tr("Pollix"));
    SetColor(clBtnFace);
    // Character height 11 pixels; the font's colour is clWindowText, the palette's own.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    MainLabel = CreateLabel(this, "MainLabel");
    SetControlAlign(MainLabel, alClient);

    Label1 = CreateLabel(this, "Label1");
    Label1->resize(Label1->width(), 41);
    SetControlAlign(Label1, alTop);
    //: The heading above the inputs
    Label1->SetCaption(tr("USB-TR16-LX inputs shown below"));

    PollTime = new TTimer(this);
    PollTime->setObjectName(QStringLiteral("PollTime"));
    SetComponentOwner(PollTime, this);
    PollTime->SetInterval(kPollIntervalMs);
    PollTime->SetOnTimer([this](QObject* sender) { PollTimeTimer(sender); });
}

void TForm1::PollTimeTimer(QObject* /*Sender*/) {
    // A reading like the last one gives the caption shown already: nothing to replace.
    const auto change = monitor_.Poll();
    if (!change) return;
    MainLabel->SetCaption(ReadingLines(change->Reading).join(QStringLiteral("\r\n")));
    if (onInputChange_) onInputChange_(*change);
}
