#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <memory>

#include "platform/controltypes.h"
#include "platform/menu.h"

class QMenu;

// A menu that a control's PopupMenu names: a non-visual component holding entries, shown at the
// pointer when the user asks for the control's context menu (right button, menu key).
class TPopupMenu : public QObject, public ComponentHost {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPopup READ OnPopup WRITE SetOnPopup)
public:
    explicit TPopupMenu(QObject* owner);
    ~TPopupMenu() override;

    int Count() const { return items_.size(); }
    TMenuItem* Item(int index) const { return items_.value(index); }
    void Insert(int index, TMenuItem* item);
    void Add(TMenuItem* item) { Insert(Count(), item); }
    bool AdoptChild(QObject* child) override;

    // Raised just before the menu shows.
    TNotifyEvent OnPopup() const { return onPopup_; }
    void SetOnPopup(TNotifyEvent handler) { onPopup_ = std::move(handler); }

    // Raises OnPopup, then shows the menu at the screen position, without waiting for a choice.
    void Popup(const QPoint& screenPosition);
    QMenu* Menu() const { return menu_.get(); }

private:
    std::unique_ptr<QMenu> menu_;
    QList<TMenuItem*> items_;
    TNotifyEvent onPopup_;
};
