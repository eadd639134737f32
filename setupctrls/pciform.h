#pragma once

#include "setupctrls/memoform.h"

// The installed-cards window: one line per card in the memo.
class TPCIForm : public TMemoForm {
    Q_OBJECT
    Q_PROPERTY(QPlainTextEdit* PCIMemo READ PCIMemo)
public:
    TPCIForm(TForm* mainWindow, const QString& cardName);

    QPlainTextEdit* PCIMemo() const { return Memo(); }
};
