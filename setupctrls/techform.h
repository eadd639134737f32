#pragma once

#include "setupctrls/memoform.h"

// The technical-support window: the support text in the memo.
class TTechForm : public TMemoForm {
    Q_OBJECT
    Q_PROPERTY(QPlainTextEdit* TechMemo READ TechMemo)
public:
    TTechForm(TForm* mainWindow, const QString& supportText);

    QPlainTextEdit* TechMemo() const { return Memo(); }
};
