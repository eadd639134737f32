#pragma once

#include <QLabel>
#include <QRadioButton>

#include "platform/controltypes.h"
#include "platform/picture.h"

// The platform's standard controls that board descriptions use, with their published names.

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Controls::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Controls::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    Controls::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(Controls::TAlignment alignment);
    Controls::TTextLayout Layout() const { return layout_; }
    void SetLayout(Controls::TTextLayout layout);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

private:
    void ApplyAlignment();

    Controls::TAlignment alignment_ = Controls::taLeftJustify;
    Controls::TTextLayout layout_ = Controls::tlTop;
    bool autoSize_ = true;
};

// A picture control: shows its picture at the top-left corner, taking its size when AutoSize.
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(PictureData Picture READ PictureSource WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TImage(QWidget* parent = nullptr);

    PictureData PictureSource() const { return source_; }
    void SetPicture(const PictureData& data);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

private:
    TPicture picture_;
    PictureData source_;
    bool autoSize_ = false;
};

// A radio button whose OnClick is raised whenever it becomes checked, by the user or by code,
// after the other buttons of its parent have been unchecked.
class TRadioButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
public:
    explicit TRadioButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

private:
    TNotifyEvent onClick_;
};
