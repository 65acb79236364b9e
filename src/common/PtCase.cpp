// Sarvinel — upper and lower case of Portuguese text.
#include "common/PtCase.h"

namespace PtCase {

QChar lower(QChar c)
{
    return c.toLower();
}

QString upper(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

QString lower(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toLower();
    return out;
}

} // namespace PtCase
