// Sarvinel — the frame's tools and the window layouts.
#include "shell/Janelas.h"

#include <QHash>

#include "common/TextoUtil.h"

namespace Janelas {

QString Botao(const QString &windowName)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("Radudo"), QStringLiteral("1")},         {QStringLiteral("Busca"), QStringLiteral("2")},
        {QStringLiteral("FrmSelecionar"), QStringLiteral("3")},  {QStringLiteral("FrmDic"), QStringLiteral("4")},
        {QStringLiteral("FrmAutoAjuda"), QStringLiteral("7")},   {QStringLiteral("Profecias"), QStringLiteral("8")},
        {QStringLiteral("FrmComemorativos"), QStringLiteral("11")},
    };
    // The empty test comes before the comma is added, so an unknown window leaves no empty field
    // that would stop CodigosParaAbrir early.
    const QString code = codes.value(windowName);
    return code.isEmpty() ? QString() : code + u',';
}

QString FormsInit(const QStringList &windowNamesInOpeningOrder)
{
    QString out;
    // Each code brings its own comma, so joining is enough: Busca, an unknown window, then Radudo
    // give "2,1,".
    for (const QString &name : windowNamesInOpeningOrder)
        out += Botao(name);
    return out;
}

QVector<int> CodigosParaAbrir(const QString &formsInit)
{
    QVector<int> codes;
    for (int n = 1; n <= 11; ++n) {
        const QString field = PegaCampo(formsInit, QStringLiteral(","), n);
        if (field.isEmpty())
            break;
        bool ok = false;
        const int code = field.trimmed().toInt(&ok);
        if (ok)
            codes << code;
    }
    return codes;
}

QRect DentroDaArea(const QRect &window, const QRect &area)
{
    QRect r = window;
    // Right and bottom go first, left and top last, so the last move wins for an oversized window.
    // In an area from 0 to 999, a window 1200 wide is put at -200 and then back at 0.
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QRect AlargaLeitor(const QRect &reader, int areaWidth)
{
    QRect r = reader;
    // The inner qMax keeps a reader that already passes the edge from being narrowed. With left 0
    // and width 500, an area of 1000 gives 600, one of 550 gives 550, and one of 450 leaves 500.
    r.setWidth(qMin(qRound(reader.width() * 1.2), qMax(reader.width(), areaWidth - reader.left())));
    return r;
}

QRect EstreitaDicionario(const QRect &dictionary)
{
    QRect r = dictionary;
    const int width = dictionary.width();
    r.setWidth(qRound(width * 0.8));
    r.moveLeft(dictionary.left() + qRound(width * 0.2));
    return r;
}

QVector<int> Reparte(int total, const QVector<int> &minimos)
{
    const int n = int(minimos.size());
    QVector<int> sizes(n, 0);
    QVector<bool> fixed(n, false);
    int left = total, free = n;
    // Windows whose minimum is above the equal share of what is left take their minimum; repeat
    // until the rest all fit in their share.
    for (bool changed = true; changed && free > 0;) {
        changed = false;
        // Total 100 with minimums 50, 10 and 10: the share is 33, the first takes 50, then the
        // share is 25 and both others get it. Fixing a window only lowers the share, so none has
        // to be released again.
        const int share = left / free;
        for (int i = 0; i < n; ++i) {
            if (!fixed[i] && minimos[i] > share) {
                fixed[i] = true;
                sizes[i] = minimos[i];
                left -= minimos[i];
                --free;
                changed = true;
            }
        }
    }
    if (free > 0) {
        // Fixed minimums can push the rest below zero, hence the floor of 0. The remainder of the
        // division goes to no window.
        const int share = qMax(0, left) / free;
        for (int i = 0; i < n; ++i) {
            if (!fixed[i])
                sizes[i] = share;
        }
    }
    return sizes;
}

} // namespace Janelas
