// Sarvinel tests — window codes and layouts, toolbar faces, skins, density.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/Aleatorio.h"
#include "common/PastaPrograma.h"
#include "shell/BarraDeFerramentas.h"
#include "shell/Janelas.h"
#include "shell/PPP.h"
#include "shell/Skins.h"
#include "shell/clsRegistryAccess.h"
#include "support/TestSupport.h"

using Face = BarraDeFerramentas::Face;

// Most slots check functions that take plain sizes, names or strings and return a result, so they
// need no window. The skin slots do touch shared state: the saved settings, the random source and
// the program folder. Qt Test runs the slots in the order they are declared.
class TestJanelas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every other slot. skinSetting deletes and rewrites the user's settings file, so
    // the home folder must be a separate one.
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    // Sharing the frame among windows: equal shares, minimums kept, the rest shared.
    void reparte_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QVector<int>>("minimos");
        QTest::addColumn<QVector<int>>("esperado");
        QTest::newRow("equal shares") << 900 << QVector<int>{100, 100, 100} << QVector<int>{300, 300, 300};
        // These minimums add up to 1370, 20 more than the total, so there is nothing to share and
        // each window gets its own minimum.
        QTest::newRow("one large minimum") << 1350 << QVector<int>{418, 368, 584} << QVector<int>{418, 368, 584};
        // An equal share would be 400, too little for the second window. It takes its 600 and the
        // other two split the remaining 600.
        QTest::newRow("minimum then shares") << 1200 << QVector<int>{100, 600, 100} << QVector<int>{300, 600, 300};
        // The first share is 333, so 400 is set aside. The remaining 600 gives 300 each, now too
        // little for 320, which is set aside as well and leaves 280. A single pass would miss the
        // third window.
        QTest::newRow("a second round") << 1000 << QVector<int>{100, 400, 320} << QVector<int>{280, 400, 320};
        QTest::newRow("too many: minimums, past the edge") << 500 << QVector<int>{300, 300} << QVector<int>{300, 300};
        QTest::newRow("none") << 500 << QVector<int>{} << QVector<int>{};
    }
    void reparte()
    {
        QFETCH(int, total);
        QFETCH(QVector<int>, minimos);
        QFETCH(QVector<int>, esperado);
        QCOMPARE(Janelas::Reparte(total, minimos), esperado);
    }

    // Cascade: offsets of one title bar, all as large as the last one leaves, none below its
    // minimum nor below half the area.
    void cascata_data()
    {
        QTest::addColumn<QVector<QSize>>("minimos");
        QTest::addColumn<QVector<QRect>>("esperado");
        const QSize s(100, 100);
        // The last window starts at 60, 60, which leaves 1000 − 60 = 940 by 700 − 60 = 640, and
        // all three take that size.
        QTest::newRow("three") << QVector<QSize>{s, s, s}
                               << QVector<QRect>{QRect(0, 0, 940, 640), QRect(30, 30, 940, 640), QRect(60, 60, 940, 640)};
        // The last offset leaves 970 × 670. The second window needs a width of 990, so it alone is
        // wider and runs 20 pixels past the right edge.
        QTest::newRow("a large minimum") << QVector<QSize>{s, QSize(990, 300)}
                                         << QVector<QRect>{QRect(0, 0, 970, 670), QRect(30, 30, 990, 670)};
        // The last offset is 19 × 30 = 570, which would leave only 430 × 130. Half the area, 500 ×
        // 350, applies instead, and the last windows run past the edge.
        QTest::newRow("many: half the area") << QVector<QSize>(20, s) << [] {
            QVector<QRect> r;
            for (int i = 0; i < 20; ++i)
                r << QRect(i * 30, i * 30, 500, 350);
            return r;
        }();
        QTest::newRow("none") << QVector<QSize>{} << QVector<QRect>{};
    }
    void cascata()
    {
        QFETCH(QVector<QSize>, minimos);
        QFETCH(QVector<QRect>, esperado);
        QCOMPARE(Janelas::Cascata(QRect(0, 0, 1000, 700), minimos, 30), esperado);
    }

    // Bringing a window into view: the least scroll that shows it, its top left when larger.
    void deslocamento_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("esperado");
        QTest::newRow("inside") << QRect(10, 10, 300, 200) << QPoint(0, 0);
        // The right edge is at 900 + 300 = 1200, 200 past the view; the foot row works the same
        // way, 650 + 200 − 700 = 150.
        QTest::newRow("past the right") << QRect(900, 10, 300, 200) << QPoint(200, 0);
        QTest::newRow("past the foot") << QRect(10, 650, 300, 200) << QPoint(0, 150);
        QTest::newRow("before the left and top") << QRect(-400, -50, 300, 200) << QPoint(-400, -50);
        // Showing the right edge would take a scroll of 1000 and hide the left one, so the left
        // edge wins at 500.
        QTest::newRow("wider than the view") << QRect(500, 0, 1500, 200) << QPoint(500, 0);
    }
    void deslocamento()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, esperado);
        QCOMPARE(Janelas::Deslocamento(window, QRect(0, 0, 1000, 700)), esperado);
    }

    // The area shrinks by 30 pixels down (the download strip): windows that fitted are moved up
    // and shrunk to fit, never below their minimum; those past the old edge stay.
    void reajusta_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("esperado");
        const QSize minimum(200, 300);
        // The window is already at the top and cannot move up, so it loses the 30 pixels in
        // height.
        QTest::newRow("full height") << QRect(0, 0, 500, 700) << QRect(0, 0, 500, 670);
        // The foot was at 400 + 300 = 700, so moving up by 30 is enough and the size stays.
        QTest::newRow("at the foot") << QRect(100, 400, 500, 300) << QRect(100, 370, 500, 300);
        QTest::newRow("clear of the foot") << QRect(100, 100, 500, 300) << QRect(100, 100, 500, 300);
        QTest::newRow("at its minimum") << QRect(0, 300, 500, 400) << QRect(0, 270, 500, 400);
        QTest::newRow("taller than the new area") << QRect(0, 0, 500, 700) << QRect(0, 0, 500, 670);
        // Its foot at 900 was already outside the old height of 700, so it is left alone.
        QTest::newRow("already past the edge") << QRect(0, 500, 500, 400) << QRect(0, 500, 500, 400);
    }
    void reajusta()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, esperado);
        QCOMPARE(Janelas::Reajusta(window, QSize(1000, 700), QSize(1000, 670), QSize(200, 300)), esperado);
    }

    // Each code carries its own comma, so that the codes of several windows can be joined into one
    // saved string.
    void botao_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("reader") << "Radudo" << "1,";
        QTest::newRow("quick search") << "Busca" << "2,";
        QTest::newRow("selection") << "FrmSelecionar" << "3,";
        QTest::newRow("dictionary") << "FrmDic" << "4,";
        QTest::newRow("self-help") << "FrmAutoAjuda" << "7,";
        QTest::newRow("prophecies") << "Profecias" << "8,";
        QTest::newRow("days") << "FrmComemorativos" << "11,";
        // A window without a code gives an empty string and so adds nothing to the saved layout.
        QTest::newRow("maps viewer") << "Form2" << "";
        QTest::newRow("count") << "Conta" << "";
    }
    void botao()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(Janelas::Botao(name), code);
    }

    void formsInit_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QVector<int>>("codes");
        QTest::newRow("two readers") << "1,1," << QVector<int>{1, 1};
        // An empty field stops the reading, so the 1 after it is lost. A field that is not a
        // number, as in the "x,2," row, is passed over and the reading goes on.
        QTest::newRow("empty field ends the list") << "3,,1," << QVector<int>{3};
        // At most eleven codes are taken; the twelfth, a 4, is dropped.
        QTest::newRow("twelve codes open eleven") << "1,2,3,4,1,2,3,4,1,2,3,4," << QVector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};
        QTest::newRow("not a number is skipped") << "x,2," << QVector<int>{2};
        QTest::newRow("nothing saved") << "" << QVector<int>{};
    }
    void formsInit()
    {
        QFETCH(QString, saved);
        QFETCH(QVector<int>, codes);
        QCOMPARE(Janelas::CodigosParaAbrir(saved), codes);
    }
    void savingTheLayout()
    {
        // The order of the windows is kept, and the result has the form CodigosParaAbrir reads
        // back.
        QCOMPARE(Janelas::FormsInit({QStringLiteral("Radudo"), QStringLiteral("Busca"), QStringLiteral("FrmDic")}),
                 QStringLiteral("1,2,4,"));
        QCOMPARE(Janelas::FormsInit({QStringLiteral("Form2")}), QString());
    }
    void firstRunWidths()
    {
        QCOMPARE(Janelas::AlargaLeitor(QRect(300, 0, 300, 500), 1200), QRect(300, 0, 360, 500));
        QCOMPARE(Janelas::AlargaLeitor(QRect(0, 0, 1000, 500), 1000), QRect(0, 0, 1000, 500)); // stays inside
        // The right edge stays at 900 and the 60 pixels come off the left. The reader above grows
        // by the same 60, from 600 to 660, just up to the dictionary's new left edge.
        QCOMPARE(Janelas::EstreitaDicionario(QRect(600, 0, 300, 500)), QRect(660, 0, 240, 500));
    }

    void toolbarFaces()
    {
        BarraDeFerramentas bar;
        bar.Passa(3);
        QCOMPARE(bar.FaceDe(3), Face::Elevada);
        bar.Pressiona(3);
        QCOMPARE(bar.FaceDe(3), Face::Pressionada);
        bar.Solta(3);
        QCOMPARE(bar.FaceDe(3), Face::Nada);
        // Back over the same button: no raised frame until another one is passed.
        bar.Passa(3);
        QCOMPARE(bar.FaceDe(3), Face::Nada);
        QCOMPARE(bar.UltimoBotao(), 3);
        bar.Passa(4);
        QCOMPARE(bar.FaceDe(4), Face::Elevada);
        // Passing over 4 made it the last button, so 3 can be raised again, and doing so clears 4.
        bar.Passa(3);
        QCOMPARE(bar.FaceDe(3), Face::Elevada);
        QCOMPARE(bar.FaceDe(4), Face::Nada);
        // Numbers outside 1 to NumBotoes are ignored: the last button is still 3 after both calls.
        bar.Passa(0);
        bar.Passa(BarraDeFerramentas::NumBotoes + 1);
        QCOMPARE(bar.UltimoBotao(), 3);
        QCOMPARE(BarraDeFerramentas::Ordem[10], 15);
    }

    void skinSetting()
    {
        // With no settings file the saved entry falls back to 5.
        QFile::remove(clsRegistryAccess::ArquivoDaRaiz(clsRegistryAccess::Raiz::CurrentUser));
        QCOMPARE(Skins::EntradaSalva(), 5);
        Skins::SalvaEntrada(11);
        QCOMPARE(Skins::EntradaSalva(), 11);
        // Text that is not a number reads as entry 0, not as the fallback 5 used when nothing is
        // saved.
        Registro().WriteString(ChaveAplicacao(), QStringLiteral("skin"), QStringLiteral("azul"));
        QCOMPARE(Skins::EntradaSalva(), 0);
        // Entry 0 is the plain look, 1 to 10 are the numbered skins and 11 is the random choice.
        QCOMPARE(Skins::NomesDoMenu().size(), 12);
        QCOMPARE(Skins::NomesDoMenu().at(0), QStringLiteral("Padrão do Windows"));
        QCOMPARE(Skins::NomesDoMenu().at(10), QStringLiteral("Aparencia 10"));
        QCOMPARE(Skins::NomesDoMenu().at(11), QStringLiteral("Aleatório"));
    }
    void randomSkinNeverPlainLook()
    {
        // The values cover both ends of the range 0 to just under 1, where a wrong scale would
        // give 0 or 11.
        for (double u : {0.0, 0.5, 0.999999}) {
            // u is captured by value, so the source does not refer to the loop variable.
            Aleatorio::DefineFonte([u] { return u; });
            const int file = Skins::ArquivoDaEntrada(Skins::Aleatorio);
            QVERIFY(file >= 1 && file <= 10);
        }
        Aleatorio::DefineFonte({});
        QCOMPARE(Skins::ArquivoDaEntrada(0), 0);
        QCOMPARE(Skins::ArquivoDaEntrada(7), 7);
    }
    void skinFiles()
    {
        QTemporaryDir dir;
        PastaPrograma::Define(dir.path());
        // A missing skin file gives a null string, which the checks below use to tell it from a
        // sheet that was found.
        QVERIFY(Skins::Folha(3).isNull());
        TestSupport::writeFile(dir.path() + QStringLiteral("/skin3.skn"), "QWidget { color: red; }");
        // The sheet is found although the same number was missing a moment ago, so a failed lookup
        // is not remembered.
        QCOMPARE(Skins::Folha(3), QStringLiteral("QWidget { color: red; }"));
        // The skins the build ships.
        PastaPrograma::Define(TestSupport::programDir());
        // Entry 0 needs a file as well, even though it is the plain look.
        for (int i = 0; i <= 10; ++i)
            QVERIFY2(!Skins::Folha(i).isNull(), qPrintable(QString::number(i)));
        QVERIFY(Skins::Folha(5).contains(QLatin1String("QMenuBar")));
    }

    void ajustarDpi()
    {
        PPP::Controle label;
        label.geometria = QRectF(100, 50, 200, 20);
        label.fonte = 9;
        PPP::Controle combo;
        combo.geometria = QRectF(10, 10, 100, 21);
        combo.combo = true;
        PPP::Controle line;
        // A line is given by its start and the vector to its end, not by a rectangle.
        line.linha = true;
        line.inicio = QPointF(10, 100);
        line.delta = QPointF(600, 0);
        // A borderless window at 120 dpi: 876 × 301 inside, picture of 701 × 241.
        const PPP::Resultado r = PPP::AjustarDpi(QSizeF(876, 301), QSizeF(876, 301), QSizeF(701, 241),
                                                 {label, combo, line});
        QVERIFY(r.ajustou);
        // Without a frame the outer size is the picture's own. In the framed case below, the frame
        // takes 884 − 876 = 8 by 330 − 301 = 29, which is added to give 709 × 270.
        QCOMPARE(r.externa, QSizeF(701, 241));
        const double rx = 701.0 / 876, ry = 241.0 / 301;
        QCOMPARE(r.controles[0].geometria, QRectF(100 * rx, 50 * ry, 200 * rx, 20 * ry));
        // The font follows the larger of the two ratios: here ry, 0.8007 against 0.8002 for rx. In
        // ajusta it is the horizontal one.
        QCOMPARE(r.controles[0].fonte, 9 * ry);
        // A combo box keeps its height; scaled like the label it would shrink to about 16.8.
        QCOMPARE(r.controles[1].geometria.height(), 21.0);
        // Both ends of the line stay on the picture.
        QCOMPARE(r.controles[2].inicio, QPointF(10 * rx, 100 * ry));
        // The start and the vector are both scaled, so the end at 10 + 600 = 610 lands on 610 ×
        // rx.
        QCOMPARE(r.controles[2].inicio + r.controles[2].delta, QPointF(610 * rx, 100 * ry));
        // A window with a frame keeps it; a picture that fits changes nothing.
        QCOMPARE(PPP::AjustarDpi(QSizeF(876, 301), QSizeF(884, 330), QSizeF(701, 241), {}).externa, QSizeF(709, 270));
        QVERIFY(!PPP::AjustarDpi(QSizeF(701, 241), QSizeF(701, 241), QSizeF(701, 241), {label}).ajustou);
    }
    void ajusta()
    {
        PPP::Controle c;
        c.geometria = QRectF(10, 20, 30, 40);
        c.fonte = 10;
        const PPP::Controle a = PPP::Ajusta(c, 1.25, 0.5);
        // The first ratio acts on x and width, the second on y and height: 10 × 1.25 = 12.5 and 20
        // × 0.5 = 10.
        QCOMPARE(a.geometria, QRectF(12.5, 10, 37.5, 20));
        QCOMPARE(a.fonte, 12.5);
        QCOMPARE(PPP::Ajusta(c, 1, 1).geometria, c.geometria);
    }
};

// Only a QCoreApplication is created, so nothing tested here may build a widget.
QTEST_GUILESS_MAIN(TestJanelas)
#include "tst_janelas.moc"
