// Sarvinel tests — the chronological chart: its data, its layout and the window that scrolls it.
#include <QApplication>
#include <QDir>
#include <QWheelEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QHash>
#include <QTest>

#include "common/PastaPrograma.h"
#include "study/Cronologia.h"
#include "study/windows/FrmCrono.h"
#include "support/Contraste.h"
#include "support/Roda.h"
#include "support/TestSupport.h"

namespace {

// The path starts at the compile-time TEST_DATA_DIR and climbs two levels to data/. cleanPath
// folds the ".." parts away as text, without looking at the disk.
QString fonteDoRepositorio(const QString &relative)
{
    return QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data/") + relative);
}

// A file that cannot be opened gives an empty string, not a failure, so callers must check for
// content themselves; initTestCase does so for the chart's data.
QString textoDoRepositorio(const QString &relative)
{
    QFile f(fonteDoRepositorio(relative));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Six events in one year of one column, with labels long enough to wrap: only stacking keeps
// them apart.
const char *const Aglomerado = "P;-1000;-900;Um ano cheio\n"
                               "juda;-950;-950;Primeiro acontecimento do ano;Um\n"
                               "juda;-950;-950;Segundo acontecimento do mesmo ano;Dois\n"
                               "juda;-950;-950;Terceiro;Tres\n"
                               "juda;-950;-940;Quarto, um reinado de dez anos;Quatro\n"
                               "juda;-949;-949;No ano seguinte;Cinco\n"
                               "juda;-951;-951;No ano anterior;Seis\n"
                               "israel;-999;-901;Um século inteiro;Sete\n";

} // namespace

// The tests take two routes to the same data. Parsing and layout are checked on text passed
// straight to Cronologia::Le and Dispoe; the window tests first write the text to a file with
// fixture() and give FrmCrono its path.
class TestCrono : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes the text in Windows-1252, although the repository's copy is read as UTF-8. Each call
    // overwrites the same cronologia.txt, so a returned path holds only the text of the latest
    // call.
    QString fixture(const QString &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("cronologia.txt"));
        TestSupport::writeFile(path, TestSupport::cp1252(text));
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::requireIsolatedHome();
        QVERIFY(m_dir.isValid());
        // Checked once before the other tests: with an empty text, the loops over periods and
        // entries could find nothing to compare and pass without testing anything.
        QVERIFY2(!textoDoRepositorio(QStringLiteral("cronologia.txt")).isEmpty(), "the chart's data is missing");
    }
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early. The hook is static and hotSpotClickPassesItsWord gives it a lambda
    // holding references to locals, which must not outlive that test.
    void cleanup() { FrmCrono::AbreDicionario = nullptr; }

    // Lines that cannot be placed on the chart are skipped and counted; good ones are kept whole.
    void readsGoodLinesAndSkipsFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("skipped");
        QTest::newRow("period and entry") << "P;-1000;-900;Reis\njuda;-990;-980;Rei;Rei" << 1 << 0;
        // Comments and blank lines are neither entries nor faults, so the skipped count stays at
        // 0.
        QTest::newRow("comments, blank lines, CR LF") << "# nota\r\n\r\nP;-1000;-900;Reis\r\njuda;-990;-980;Rei;Rei\r\n" << 1 << 0;
        // Only the start has to lie inside the period: -950 is within -1000 to -900, and the end
        // at -800 may pass it. The row "starts before its period" is the opposite case.
        QTest::newRow("runs past its period") << "P;-1000;-900;Reis\nimperios;-950;-800;Egito;Egito" << 1 << 0;
        // Empty years make an undated period, whose entries must be undated too. The entry also
        // stops after its label, with no field for the word, and is still accepted.
        QTest::newRow("no word") << "P;;;Origens\npovo;;;Criação" << 1 << 0;
        QTest::newRow("reversed years") << "P;-1000;-900;Reis\njuda;-980;-990;Rei;Rei" << 0 << 1;
        // The period from -10 to 10 is good though it spans the change of era; only the entry is
        // refused, since no year 0 lies between -1 and 1.
        QTest::newRow("year zero") << "P;-10;10;Virada\njuda;0;5;Rei;Rei" << 0 << 1;
        QTest::newRow("not a year") << "P;-1000;-900;Reis\njuda;mil;-900;Rei;Rei" << 0 << 1;
        QTest::newRow("unknown lane") << "P;-1000;-900;Reis\nreis;-990;-980;Rei;Rei" << 0 << 1;
        QTest::newRow("no label") << "P;-1000;-900;Reis\njuda;-990;-980;;Rei" << 0 << 1;
        QTest::newRow("before any period") << "juda;-990;-980;Rei;Rei" << 0 << 1;
        QTest::newRow("dated in the undated period") << "P;;;Origens\npovo;-990;-990;Rei;Rei" << 0 << 1;
        QTest::newRow("undated in a dated period") << "P;-1000;-900;Reis\npovo;;;Rei;Rei" << 0 << 1;
        QTest::newRow("starts before its period") << "P;-1000;-900;Reis\npovo;-1100;-950;Rei;Rei" << 0 << 1;
        // Two lines are counted: the refused period, and then the entry that follows it, although
        // -950 would fit between the two years given.
        QTest::newRow("reversed period and its entry") << "P;-900;-1000;Reis\npovo;-950;-950;Rei;Rei" << 0 << 2;
    }
    void readsGoodLinesAndSkipsFaults()
    {
        QFETCH(QString, text);
        QFETCH(int, entries);
        QFETCH(int, skipped);
        const Cronologia::Dados d = Cronologia::Le(text);
        int n = 0;
        for (const Cronologia::Periodo &p : d.periodos) {
            for (const Cronologia::Entrada &e : p.entradas) {
                ++n;
                // With CR LF line ends, a split at the line feed alone would leave a carriage
                // return on the last field, where it would spoil the dictionary word.
                QVERIFY(!e.texto.contains(u'\r') && !e.palavra.contains(u'\r'));
            }
        }
        QCOMPARE(n, entries);
        QCOMPARE(d.linhasIgnoradas, skipped);
    }

    // In every column labels never overlap, stay inside their column and follow the years down
    // the chart; bars and dated ticks follow the years too.
    void labelsNeverOverlapAndFollowTheYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("full data") << textoDoRepositorio(QStringLiteral("cronologia.txt"));
        QTest::newRow("crowded year") << QString::fromUtf8(Aglomerado);
        // Without years only the order of the lines is left to place the labels. The first is long
        // and has an empty word, and the last stands in another lane.
        QTest::newRow("undated") << "P;;;Origens\npovo;;;Criação do mundo e de tudo o que nele há;\npovo;;;Adão;Adão\n"
                                    "povo;;;Eva;Eva\nigreja;;;Promessa;Messias";
    }
    void labelsNeverOverlapAndFollowTheYears()
    {
        QFETCH(QString, text);
        const Cronologia::Dados d = Cronologia::Le(text);
        // Each row's text must be read whole; otherwise a dropped line would go unnoticed, as the
        // count below is taken from the entries that were kept.
        QCOMPARE(d.linhasIgnoradas, 0);
        const Cronologia::Grafico g = Cronologia::Dispoe(d);
        // Dispoe is called without a width here, and 640 is the width it then lays out.
        QCOMPARE(g.largura, 640);
        const QRect chart(0, 0, g.largura, g.altura);
        int entries = 0;
        for (const Cronologia::Periodo &p : d.periodos)
            entries += p.entradas.size();
        // One mark for each entry, so none is lost or drawn twice in the layout.
        QCOMPARE(g.marcas.size(), entries);
        const QFontMetrics fm(Cronologia::FonteDosRotulos());
        for (int i = 0; i < g.marcas.size(); ++i) {
            const Cronologia::Marca &a = g.marcas[i];
            QVERIFY2(chart.contains(a.rotulo) && g.colunas[a.faixa].contains(a.rotulo), qPrintable(a.texto));
            // The wrapped text fits its box: no word runs out of its label.
            const QRect text = fm.boundingRect(QRect(0, 0, a.rotulo.width() - 6, 1000), Qt::TextWordWrap, a.texto);
            // The text is measured 6 pixels narrower than its label; the height of 1000 is only
            // room to wrap in. Wrapping breaks between words, so a single word too long for the
            // label gives a wider rectangle and fails here.
            QVERIFY2(text.width() <= a.rotulo.width() - 6 && text.height() <= a.rotulo.height(), qPrintable(a.texto));
            QVERIFY2(g.periodos[a.periodo].corpo.contains(a.rotulo), qPrintable(a.texto));
            // The bar starts at its year (a dot is centred on it), the label beside it or below.
            QVERIFY2(a.barra.top() == a.y || qAbs(a.barra.center().y() - a.y) <= 1, qPrintable(a.texto));
            // A label may be pushed down as far as stacking needs, but may rise no more than 12
            // pixels above its year: for a year at 100, its top is at 88 or lower.
            QVERIFY2(a.rotulo.top() + 12 >= a.y, qPrintable(a.texto));
            // Starting at i + 1 compares each pair once, which is enough because overlap is the
            // same both ways.
            for (int j = i + 1; j < g.marcas.size(); ++j) {
                const Cronologia::Marca &b = g.marcas[j];
                if (a.faixa == b.faixa)
                    QVERIFY2(!a.rotulo.intersects(b.rotulo), qPrintable(a.texto + QStringLiteral(" × ") + b.texto));
            }
        }
        // Down the chart in time: the same order for labels in a column and for bars anywhere.
        for (int i = 0; i < g.marcas.size(); ++i) {
            // Here both orders of a pair are visited, because the check below acts only when a's
            // year is the earlier one.
            for (int j = 0; j < g.marcas.size(); ++j) {
                const Cronologia::Marca &a = g.marcas[i], &b = g.marcas[j];
                const Cronologia::Periodo &pa = d.periodos[a.periodo];
                if (a.periodo != b.periodo || !pa.datado)
                    continue;
                const int ya = Cronologia::Continuo(entradaDe(d, a)->inicio);
                const int yb = Cronologia::Continuo(entradaDe(d, b)->inicio);
                // Entries of the same year are left out, since no order is asked of them.
                // Different years must get different heights even one year apart: in the crowded
                // data, -951 stands above -950 and -950 above -949.
                if (ya < yb) {
                    QVERIFY2(a.y < b.y, qPrintable(a.texto + QStringLiteral(" / ") + b.texto));
                    if (a.faixa == b.faixa)
                        QVERIFY2(a.rotulo.top() < b.rotulo.top(), qPrintable(a.texto + QStringLiteral(" / ") + b.texto));
                }
            }
        }
        // The year marks are checked over the whole chart, across period borders, and strictly: no
        // year and no height may come twice.
        for (int i = 1; i < g.anos.size(); ++i)
            QVERIFY(g.anos[i].y > g.anos[i - 1].y && Cronologia::Continuo(g.anos[i].ano) > Cronologia::Continuo(g.anos[i - 1].ano));
    }

    // Our chronology as written: within each lane of a dated period the entries run in time
    // order, each starting inside its period.
    void ourDatesRunInOrderWithinTheirLanes()
    {
        const Cronologia::Dados d = Cronologia::Le(textoDoRepositorio(QStringLiteral("cronologia.txt")));
        QCOMPARE(d.linhasIgnoradas, 0);
        QStringList faults;
        for (const Cronologia::Periodo &p : d.periodos) {
            if (!p.datado)
                continue;
            // Made anew for each period, so order is asked only within a lane of one period. The
            // pointers lead into d, which does not change while they are used.
            QHash<int, const Cronologia::Entrada *> last;
            for (const Cronologia::Entrada &e : p.entradas) {
                const int y = Cronologia::Continuo(e.inicio);
                // Both end years of the period are allowed as a start. Where an entry ends is not
                // checked, as the parser accepts one that runs past its period.
                if (y < Cronologia::Continuo(p.inicio) || y > Cronologia::Continuo(p.fim))
                    faults << QStringLiteral("%1 (%2) outside %3").arg(e.texto).arg(e.inicio).arg(p.titulo);
                // value() gives a null pointer for a lane not met yet, so its first entry is
                // compared with nothing. Two entries starting in the same year are in order.
                if (const Cronologia::Entrada *before = last.value(e.faixa))
                    if (y < Cronologia::Continuo(before->inicio))
                        faults << QStringLiteral("%1 (%2) after %3 (%4)").arg(e.texto).arg(e.inicio).arg(before->texto).arg(before->inicio);
                last[e.faixa] = &e;
            }
        }
        // The faults are gathered and reported together, so one run names each line of the data
        // that needs correcting.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every name is a link to the dictionary: a hot spot with the hand exactly over its drawn,
    // legible label, and every word a headword of the dictionary.
    void hotSpotsLieOverTheirLabels()
    {
        const QString path = fixture(textoDoRepositorio(QStringLiteral("cronologia.txt")));
        FrmCrono w(nullptr, path);
        const QImage chart = w.Picture1->Figura().toImage();
        // The picture is exactly as large as the layout, so a label's rectangle can serve directly
        // as pixel coordinates in the image.
        QCOMPARE(chart.size(), QSize(w.Grafico().largura, w.Grafico().altura));
        QSet<QString> headwords;
        const QStringList lines = textoDoRepositorio(QStringLiteral("dicionario/nomes2.txt")).split(u'\n');
        for (const QString &line : lines) {
            // A headword is what stands before the first equals sign; lines without one are passed
            // over.
            if (line.contains(u'='))
                headwords.insert(line.section(u'=', 0, 0).trimmed());
        }
        // An unreadable dictionary would give an empty set; this reports it here, before the first
        // name is blamed for not being a headword.
        QVERIFY(headwords.size() > 100);
        int linked = 0;
        for (const Cronologia::Marca &m : w.Grafico().marcas)
            linked += m.palavra.isEmpty() ? 0 : 1;
        QVERIFY(linked > 200);
        // Labels with a word get one hot spot each; those without a word get none.
        QCOMPARE(w.Image1.size(), linked);
        for (PontoDaCronologia *spot : w.Image1) {
            bool over = false;
            // Rectangle and word must match on the same mark, so a spot lying over its neighbour's
            // label fails. The order of the spots is not relied on.
            for (const Cronologia::Marca &m : w.Grafico().marcas)
                over = over || (m.rotulo == spot->geometry() && m.palavra == spot->Palavra());
            QVERIFY2(over, qPrintable(spot->Palavra()));
            QVERIFY(spot->parentWidget() == w.Picture1 && w.Picture1->rect().contains(spot->geometry()));
            // BitmapCursor is the shape Qt reports for a cursor made from a picture, so the
            // system's own pointing hand would not pass.
            QCOMPARE(spot->cursor().shape(), Qt::BitmapCursor);
            const double contrast = TestSupport::ContrasteDaRegiao(chart, spot->geometry());
            QVERIFY2(contrast >= 7, qPrintable(QStringLiteral("%1: %2").arg(spot->Palavra()).arg(contrast)));
            QVERIFY2(headwords.contains(spot->Palavra()), qPrintable(spot->Palavra()));
        }
    }

    // The scroll range reaches exactly the chart's lower edge, at any size and after resizing.
    void scrollReachesTheChartsBottom_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("then");
        QTest::newRow("taller") << QSize(700, 400) << QSize(700, 900);
        QTest::newRow("shorter") << QSize(700, 900) << QSize(700, 333);
        QTest::newRow("narrower than the chart") << QSize(800, 500) << QSize(401, 517);
    }
    void scrollReachesTheChartsBottom()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, then);
        FrmCrono w(nullptr, fixture(textoDoRepositorio(QStringLiteral("cronologia.txt"))));
        w.resize(first);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.VScroll1->value(), 0);
        QCOMPARE(w.Picture1->y(), 0);
        // The bar stands at its old end when the size changes, so the resize has to cope with a
        // position taken from the earlier range.
        w.VScroll1->setValue(w.VScroll1->maximum());
        w.resize(then);
        const int chart = w.Picture1->height(), view = w.PicMain->height();
        QCOMPARE(view, then.height());
        // QRect::right() is the last column inside the rectangle, hence the - 1 for a bar flush
        // with the window's edge.
        QCOMPARE(w.VScroll1->geometry().right(), w.width() - 1);
        QCOMPARE(w.PicMain->width() + w.VScroll1->width(), w.width());
        QCOMPARE(w.Picture1->x(), (w.PicMain->width() - w.Picture1->width()) / 2);
        // The bar counts in units of 20 twips, at 15 twips to a pixel, and covers only what the
        // view cannot show: 400 hidden pixels make 300 units.
        const int max = qRound((chart - view) * 15 / 20.0);
        QCOMPARE(w.VScroll1->maximum(), max);
        // A trough click turns a page of the view, less one line of labels.
        const int line = qRound(QFontMetrics(Cronologia::FonteDosRotulos()).height() * 15 / 20.0);
        // For a view 900 pixels high this is 675 units less one line, so a line already seen stays
        // in view after the page turns.
        QCOMPARE(w.VScroll1->pageStep(), qRound(view * 15 / 20.0) - line);
        QCOMPARE(w.VScroll1->singleStep(), 1);
        w.VScroll1->setValue(w.VScroll1->maximum());
        // One unit is 4/3 of a pixel, so the end can miss by a pixel: 334 hidden pixels are 250.5
        // units, rounded to 251, which moves the chart by 335.
        QVERIFY2(qAbs(w.Picture1->geometry().bottom() + 1 - view) <= 1,
                 qPrintable(QStringLiteral("chart ends at %1 in a viewport of %2").arg(w.Picture1->geometry().bottom() + 1).arg(view)));
        w.VScroll1->setValue(30);
        QCOMPARE(w.Picture1->y(), -40); // 30 units of 20 twips
    }

    // The wheel over the chart (on a name or between them) and the keys scroll by lines of
    // labels and by pages of the view.
    void wheelAndKeysScroll_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("expected"); // line, page, 0 or max, with a sign
        QTest::newRow("wheel down over a name") << "wheel-spot-down" << 0 << "+3lines";
        // The upward rows start well below the top, because the expected value is a plain
        // subtraction that makes no allowance for stopping at 0.
        QTest::newRow("wheel up over the chart") << "wheel-chart-up" << 200 << "-3lines";
        QTest::newRow("Down") << "Down" << 0 << "+line";
        QTest::newRow("Up") << "Up" << 100 << "-line";
        QTest::newRow("PageDown") << "PageDown" << 0 << "+page";
        // A view of 500 pixels gives a page of 375 units less one line, so a start at 600 leaves
        // room for a full page up.
        QTest::newRow("PageUp") << "PageUp" << 600 << "-page";
        QTest::newRow("End") << "End" << 0 << "max";
        QTest::newRow("Home") << "Home" << 300 << "0";
    }
    void wheelAndKeysScroll()
    {
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(QString, expected);
        FrmCrono w(nullptr, fixture(textoDoRepositorio(QStringLiteral("cronologia.txt"))));
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.setFocus();
        w.VScroll1->setValue(from);
        const int line = qRound(QFontMetrics(Cronologia::FonteDosRotulos()).height() * 15 / 20.0);
        const int page = w.VScroll1->pageStep();
        // Keeps a page clearly apart from a line, so that a key doing the wrong one of the two
        // cannot give the expected value.
        QVERIFY(page > 10 * line);
        if (input.startsWith(QLatin1String("wheel"))) {
            QWidget *target = w.Picture1;
            if (input.contains(QLatin1String("spot"))) {
                for (PontoDaCronologia *spot : w.Image1) {
                    // A spot's geometry is in the chart's coordinates; adding the chart's position
                    // turns it into the view's. The first name whose centre is in view is taken.
                    if (w.PicMain->rect().contains(spot->geometry().center() + w.Picture1->pos())) {
                        target = spot;
                        break;
                    }
                }
                // If no name were in view, the wheel would turn over the bare chart and the row
                // would pass without trying a hot spot.
                QVERIFY(target != w.Picture1);
            }
            TestSupport::Roda(target, QPointF(target->width() / 2.0, target->height() / 2.0),
                              input.endsWith(QLatin1String("down")) ? -1 : 1);
        } else {
            static const QHash<QString, Qt::Key> keys{{QStringLiteral("Down"), Qt::Key_Down},
                                                      {QStringLiteral("Up"), Qt::Key_Up},
                                                      {QStringLiteral("PageDown"), Qt::Key_PageDown},
                                                      {QStringLiteral("PageUp"), Qt::Key_PageUp},
                                                      {QStringLiteral("End"), Qt::Key_End},
                                                      {QStringLiteral("Home"), Qt::Key_Home}};
            // The key goes to the widget that holds the focus, as a real one would, or to the
            // window itself if none does.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, keys.value(input));
        }
        // The number of lines is read from the application's setting, so the rows marked "3lines"
        // also hold where it is not 3.
        const int lines = QApplication::wheelScrollLines();
        const QHash<QString, int> want{{QStringLiteral("+3lines"), from + lines * line},
                                       {QStringLiteral("-3lines"), from - lines * line},
                                       {QStringLiteral("+line"), from + line},
                                       {QStringLiteral("-line"), from - line},
                                       {QStringLiteral("+page"), from + page},
                                       {QStringLiteral("-page"), from - page},
                                       {QStringLiteral("max"), w.VScroll1->maximum()},
                                       {QStringLiteral("0"), 0}};
        QCOMPARE(w.VScroll1->value(), want.value(expected));
        // Scrolling down moves the chart up, hence the minus sign; units go back to pixels by
        // 20/15, so 200 units put it at -267.
        QCOMPARE(w.Picture1->y(), -qRound(w.VScroll1->value() * 20 / 15.0));
    }

    // A wider window draws a wider chart (never narrower than 640): every hot spot is laid anew
    // over its label, the bottom is still reached, and the same years stay in view.
    void chartTakesTheWindowsWidth()
    {
        FrmCrono w(nullptr, fixture(textoDoRepositorio(QStringLiteral("cronologia.txt"))));
        w.resize(700, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.Grafico().largura, 640);
        const int tallBefore = w.Grafico().altura;
        w.VScroll1->setValue(w.VScroll1->maximum() / 2);
        // The share of the chart hidden above the view. A wider chart is a shorter one, so the
        // same pixel offset would show other years, while the same share shows nearly the same
        // ones.
        const double fraction = double(-w.Picture1->y()) / w.Picture1->height();
        w.resize(1300, 600);
        // Waited for, because the new layout need not be ready when resize() returns.
        QTRY_COMPARE(w.Grafico().largura, w.PicMain->width());
        QCOMPARE(w.Picture1->width(), w.PicMain->width());
        QCOMPARE(w.Picture1->x(), 0);
        QVERIFY2(w.Grafico().altura < tallBefore, "wider columns wrap fewer labels");
        QVERIFY(qAbs(double(-w.Picture1->y()) / w.Picture1->height() - fraction) < 0.01);
        int linked = 0;
        for (const Cronologia::Marca &m : w.Grafico().marcas)
            linked += m.palavra.isEmpty() ? 0 : 1;
        QCOMPARE(w.Image1.size(), linked);
        for (PontoDaCronologia *spot : w.Image1) {
            bool over = false;
            for (const Cronologia::Marca &m : w.Grafico().marcas)
                over = over || (m.rotulo == spot->geometry() && m.palavra == spot->Palavra());
            // A child widget made after its parent is shown stays hidden until it is shown itself.
            // Spots laid anew could thus have the right place and word and still not be there to
            // click.
            QVERIFY2(over && spot->isVisible(), qPrintable(spot->Palavra()));
        }
        w.VScroll1->setValue(w.VScroll1->maximum());
        QVERIFY(qAbs(w.Picture1->geometry().bottom() + 1 - w.PicMain->height()) <= 1);
        // Narrower than the chart: it keeps its 640 pixels and is centred.
        w.resize(500, 600);
        QTRY_COMPARE(w.Grafico().largura, 640);
        QCOMPARE(w.Picture1->x(), (w.PicMain->width() - 640) / 2);
    }

    // Names that open nothing are plain text on the column, not a tag like the linked ones.
    void namesThatOpenNothingArePlainText()
    {
        FrmCrono w(nullptr, fixture(textoDoRepositorio(QStringLiteral("cronologia.txt"))));
        const QImage chart = w.Picture1->Figura().toImage();
        int plain = 0, tags = 0;
        for (const Cronologia::Marca &m : w.Grafico().marcas) {
            // Just inside the label's corner: the tag's fill, or the column's own wash.
            const QRgb inside = chart.pixel(m.rotulo.left() + 2, m.rotulo.top() + 2);
            // The column is sampled at the same height as the label, so a background that changes
            // down the chart affects both pixels alike.
            const QRgb column = chart.pixel(w.Grafico().colunas[m.faixa].left() + 2, m.rotulo.top() + 2);
            if (m.palavra.isEmpty()) {
                ++plain;
                QVERIFY2(inside == column, qPrintable(m.texto));
            } else {
                ++tags;
                QVERIFY2(inside != column, qPrintable(m.texto));
            }
        }
        // Both kinds must really occur, or one of the two branches above would have checked
        // nothing.
        QVERIFY(plain > 5 && tags > 200);
    }

    // A missing file or a refused line is said above the chart, which starts below the notice.
    void windowNamesTheDataProblem_data()
    {
        QTest::addColumn<QString>("text"); // null: no file
        QTest::addColumn<QString>("said");
        QTest::newRow("missing file") << QString() << "Arquivo da cronologia não encontrado";
        QTest::newRow("year out of range") << "P;-2166000;-1000;Patriarcas\npovo;-2000;-1990;Abraão;Abraão" << "linha 1";
        QTest::newRow("good data") << QString::fromUtf8(Aglomerado) << "";
    }
    void windowNamesTheDataProblem()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        // A null string, unlike an empty one, stands for no file at all: the path then leads to a
        // name this class never writes.
        const QString path = text.isNull() ? m_dir.filePath(QStringLiteral("nao-existe.txt")) : fixture(text);
        FrmCrono w(nullptr, path);
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *notice = w.findChild<QLabel *>(QStringLiteral("Aviso"));
        QVERIFY(notice);
        // An empty expectation means good data: the notice exists but is hidden and takes no room,
        // so the chart starts at the top.
        if (said.isEmpty()) {
            QVERIFY(!notice->isVisible());
            QCOMPARE(w.PicMain->y(), 0);
            return;
        }
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(said), qPrintable(notice->text()));
        // At least one line of text high, so a notice that counts as visible but is squeezed flat
        // does not pass.
        QVERIFY(notice->height() >= notice->fontMetrics().height());
        QCOMPARE(w.PicMain->y(), notice->geometry().bottom() + 1);
        QCOMPARE(w.VScroll1->y(), w.PicMain->y());
        // The view gives up just the height of the notice and still reaches the window's lower
        // edge.
        QCOMPARE(w.PicMain->y() + w.PicMain->height(), w.height());
    }

    // A click on a name passes its word, from the chart window.
    void hotSpotClickPassesItsWord()
    {
        FrmCrono w(nullptr, fixture(QString::fromUtf8(Aglomerado)));
        QStringList words;
        // A failed QCOMPARE returns from the lambda only, not from the test. The word is then not
        // recorded, so the comparison of words at the end fails as well.
        FrmCrono::AbreDicionario = [&](QWidget *from, const QString &word) {
            QCOMPARE(from, &w);
            words << word;
        };
        w.resize(700, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PontoDaCronologia *last = nullptr;
        // Goes through the whole list and keeps the match; last stays null if no spot has that
        // word.
        for (PontoDaCronologia *spot : w.Image1)
            last = spot->Palavra() == QLatin1String("Seis") ? spot : last;
        QVERIFY(last);
        // Scrolled into view, where a person can click it.
        w.VScroll1->setValue(qRound(qMax(0, last->y() - 100) * 15 / 20.0));
        const QPoint centre = last->geometry().center() + w.Picture1->pos();
        QVERIFY(w.PicMain->rect().contains(centre));
        // mouseClick sends the event straight to the widget it is given, even if another covers
        // it. This check shows that a real click at that point would reach the name.
        QCOMPARE(w.PicMain->childAt(centre), last);
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(words, QStringList{QStringLiteral("Seis")});
    }

    // In a frame wider than one and a half charts the window opens 1.3 charts wide, centred.
    void opensAtChartWidthInAWideFrame_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("widened");
        // One and a half charts are 960 pixels, so 1366 is above the limit and the 900 of the next
        // row below it.
        QTest::newRow("wide frame") << 1366 << true;
        QTest::newRow("narrow frame") << 900 << false;
    }
    void opensAtChartWidthInAWideFrame()
    {
        QFETCH(int, frameWidth);
        QFETCH(bool, widened);
        QMdiArea area;
        area.resize(frameWidth, 700);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Made with new and not deleted here: the subwindow takes the widget over, and both go
        // when area is destroyed.
        auto *w = new FrmCrono(nullptr, fixture(QString::fromUtf8(Aglomerado)));
        QMdiSubWindow *sub = area.addSubWindow(w);
        // The size is set before show(), so the wide case proves that opening the window replaces
        // 700 by 832, and the narrow case that it leaves the size alone.
        sub->resize(700, 500);
        sub->show();
        if (widened) {
            QCOMPARE(sub->width(), qRound(1.3 * 640));
            // In a viewport 1366 wide this is (1366 - 832) / 2 = 267; one pixel is allowed for the
            // halving.
            QVERIFY(qAbs(sub->x() - (area.viewport()->width() - sub->width()) / 2) <= 1);
        } else {
            QCOMPARE(sub->size(), QSize(700, 500));
        }
    }

private:
    // Finds the entry behind a mark by its period, text and lane. Of two entries alike in these,
    // the first is returned. The pointer leads into d and is good only while d lives; null means
    // no entry matched.
    static const Cronologia::Entrada *entradaDe(const Cronologia::Dados &d, const Cronologia::Marca &m)
    {
        for (const Cronologia::Entrada &e : d.periodos[m.periodo].entradas) {
            if (e.texto == m.texto && e.faixa == m.faixa)
                return &e;
        }
        return nullptr;
    }
};

// Sets up a QApplication before the tests run, which the widgets, fonts and pixmaps used here
// need.
QTEST_MAIN(TestCrono)
#include "tst_crono.moc"
