#include "setupctrls/titletext.h"

#include <QRegularExpression>

namespace {
bool IsLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
}
bool IsLetterOrDigit(QChar c) {
    return IsLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}
}  // namespace

QString RemoveAmpersands(const QString& text) {
    QString result = text;
    // Languages written without Latin letters put the key in brackets after the text
    // ("文件(&F)"); without its "&" the bracket means nothing, so it goes whole.
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*[(\uFF08]&[^&][)\uFF09]$"));
    result.remove(bracketedKey);
    result.remove(QLatin1Char('&'));
    return result;
}

QString MakeIdentifier(const QString& text) {
    QString result = text;
    while (!result.isEmpty() && !IsLetter(result.front())) result.remove(0, 1);
    for (int i = 1; i < result.size();) {
        if (IsLetterOrDigit(result[i]))
            ++i;
        else
            result.remove(i, 1);
    }
    return result;
}
