#include "pollix/mainunit.h"

#include <QFont>

#include "platform/align.h"
#include "platform/components.h"

using namespace Controls;

namespace {
constexpr std::int32_t kAnyDevice = -3;  // leaves the choice of the board to the library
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

QString FormatBits(std::uint32_t value, std::uint32_t minimum) {
    std::uint32_t count = 0;
    for (std::uint32_t rest = value; rest != 0 || count == 0; rest >>= 1) ++count;
    if (count < minimum) count = minimum;
    QString digits(count, QLatin1Char('0'));
    for (std::uint32_t i = count; i-- > 0 && value != 0; value >>= 1)
        if (value & 1u) digits[i] = QLatin1Char('1');
    return digits;
}

TForm1::TForm1(TDIOReadAll readAll, QWidget* parent) : TForm(parent), readAll_(std::move(readAll)) {
    setObjectName(QStringLiteral("Form1"));
    // Outer geometry, frame included; the form applies it again once the frame is known.
    SetLeft(194);
    SetTop(128);
    SetOuterSize(QSize(256, 278));
    SetCaption(QStringLiteral("Pollix"));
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
    Label1->SetCaption(QStringLiteral("USB-TR16-LX inputs shown below"));

    PollTime = new TTimer(this);
    PollTime->setObjectName(QStringLiteral("PollTime"));
    SetComponentOwner(PollTime, this);
    PollTime->SetInterval(kPollIntervalMs);
    PollTime->SetOnTimer([this](QObject* sender) { PollTimeTimer(sender); });
}

void TForm1::PollTimeTimer(QObject* /*Sender*/) {
    std::uint16_t inputs = 0;
    const std::uint32_t status = readAll_(kAnyDevice, &inputs);
    // The caption this reading gives is the one shown already: nothing to replace.
    if (shown_ && shown_->status == status && (status != 0 || shown_->inputs == inputs)) return;
    shown_ = Reading{status, inputs};
    if (status != 0)
        MainLabel->SetCaption(QStringLiteral("Error ") + QString::number(status) +
                              QStringLiteral(" from DIO_ReadAll."));
    else
        MainLabel->SetCaption(QStringLiteral("input 15 on left\r\n") + FormatBits(inputs, 16));
}
