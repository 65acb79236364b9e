// Sarvinel tests — the study aids' data and look-ups: words, references and titles under the
// pointer, the dictionary's files and order, and our data checked against our own text.
#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/PastaPrograma.h"
#include "scripture/Passagem.h"
#include "study/Consulta.h"
#include "study/Dicionario.h"
#include "study/Medidas.h"
#include "support/TestSupport.h"
#include "support/TextoCompleto.h"

namespace {

// The short references of a line that name a chapter or verses ("Gn.1:1", "Sl.23").
QStringList referencias(const QString &line)
{
    // Only the start is anchored, and \w takes accented letters, so "Êx.30:13" passes while
    // "Jesus." fails for want of a digit after two characters and a full stop. "12.3" passes here
    // as well, so EhReferencia still has to refuse it.
    static const QRegularExpression shape(QStringLiteral("^[1-3]?\\w{2}\\.\\d"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList refs;
    // Walks the line one character at a time until a run is found, then jumps past its end, so a
    // reference is listed once and not once for each of its characters. In "(Gn.12:3)" the run is
    // found at 1, is 7 long, and the scan resumes at 8.
    for (qsizetype i = 0; i < line.size();) {
        const QString run = Consulta::ReferenciaEm(line, i);
        if (run.isEmpty()) {
            ++i;
            continue;
        }
        // The jump uses the untrimmed run. Using the shortened ref would leave the scan on the
        // run's own closing punctuation.
        i = line.indexOf(run, i) + run.size();
        QString ref = run;
        // ReferenciaEm keeps closing punctuation ("1Sm.3:4-10."), and a bare word comes back from
        // it too. Trimming may leave nothing, which the shape then refuses.
        while (ref.endsWith(u'.') || ref.endsWith(u'-') || ref.endsWith(u':'))
            ref.chop(1);
        if (shape.match(ref).hasMatch() && Consulta::EhReferencia(ref))
            refs << ref;
    }
    return refs;
}

// Text for comparing quotes: the verse numbers and line ends gone, blanks single, lower case.
QString comparavel(QString text)
{
    // Without the multiline option ^ matches just the start of the text, hence the \n alternative.
    // This must run before line ends become blanks, or verse numbers could no longer be told from
    // numbers inside a verse. "3 Bem\r\n4 Outro" ends as "bem outro".
    static const QRegularExpression verseNumbers(QStringLiteral("(^|\\n)\\d+ "));
    text.replace(QStringLiteral("\r"), QString());
    text.replace(verseNumbers, QStringLiteral("\\1"));
    text.replace(u'\n', u' ');
    return text.simplified().toLower();
}

} // namespace

// Qt Test runs the slots in the order declared, each _data slot feeding the one of the same name.
// The look-ups on literal text come first, then the dictionary files made in m_pasta, then three
// checks on the full text, which skip when PreparaTextoCompleto() returns false. The program's
// folder is shared state: compilaEDescompila points it at m_pasta and does not put it back.
class TestEstudo : public QObject
{
    Q_OBJECT
    QTemporaryDir m_pasta;

private Q_SLOTS:
    // Runs once, before the slots that set the program's folder or write files.
    void initTestCase() { TestSupport::requireIsolatedHome(); }

    // Positions count characters from 0, not UTF-8 bytes: in "disse Abraão ao servo" the name
    // fills 6 to 11, with ã as one. ReferenciaEm returns a plain word as it stands, so a result
    // from it is no proof of a reference; EhReferencia decides that.
    void palavraEReferenciaSobOPonteiro_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("reference");
        QTest::newRow("first letter") << "disse Abraão ao servo" << 6 << "Abraão" << "Abraão";
        QTest::newRow("last letter") << "disse Abraão ao servo" << 11 << "Abraão" << "Abraão";
        QTest::newRow("the blank after") << "disse Abraão ao servo" << 12 << "" << "";
        // Not every accented letter belongs to a word: ã does, but à and ü end it.
        QTest::newRow("à ends a word") << "Abraãoàtarde" << 1 << "Abraão" << "Abraão";
        QTest::newRow("ü ends a word") << "lingüiça" << 0 << "ling" << "ling";
        QTest::newRow("a reference") << "(Gn.12:3)" << 2 << "Gn" << "Gn.12:3";
        // Position 8 is the chapter's 3. The word stops at the full stop and the colon, while the
        // reference spans both and keeps the sentence's last full stop.
        QTest::newRow("a range") << "ver 1Sm.3:4-10." << 8 << "3" << "1Sm.3:4-10.";
        QTest::newRow("outside the text") << "Gn" << 5 << "" << "";
        QTest::newRow("no character") << "Gn" << -1 << "" << "";
    }
    void palavraEReferenciaSobOPonteiro()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(QString, word);
        QFETCH(QString, reference);
        QCOMPARE(Consulta::PalavraEm(text, pos), word);
        // QCOMPARE takes a null and an empty QString as equal, so the rows expecting "" do not
        // tell which of the two is returned.
        QCOMPARE(Consulta::ReferenciaEm(text, pos), reference);
    }

    // The introductions' citations, written with a blank, are references too.
    void referenciaComEspaco_data()
    {
        // The result has a full stop where the text has a blank, the form EhReferencia takes. The
        // positions are searched for in the line, so its wording can change as long as the
        // searched pieces stay unique.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("reference");
        const QString line = QStringLiteral("a criação (Gn 1:1) e a queda (1Sm 3:4-10), Jó 3 vezes");
        QTest::newRow("on the book") << line << int(line.indexOf(u'G')) << "Gn.1:1";
        QTest::newRow("on the blank") << line << int(line.indexOf(QStringLiteral("n 1")) + 1) << "Gn.1:1";
        QTest::newRow("on the verse") << line << int(line.indexOf(QStringLiteral("1:1")) + 2) << "Gn.1:1";
        QTest::newRow("a range") << line << int(line.indexOf(QStringLiteral("4-10")) + 3) << "1Sm.3:4-10";
        // "Jó 3 vezes" has a book and a number but no verse, and here that is not enough, unlike
        // "Sl.23" in the dotted form.
        QTest::newRow("no verse, no reference") << line << int(line.indexOf(QStringLiteral("Jó"))) << "";
        QTest::newRow("a word") << line << 3 << "";
        // Position 10 is the colon of "3:16"; the word before the blank is "capítulo", which names
        // no book.
        QTest::newRow("no book") << QStringLiteral("capítulo 3:16 de") << 10 << "";
    }
    void referenciaComEspaco()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(QString, reference);
        QCOMPARE(Consulta::ReferenciaComEspacoEm(text, pos), reference);
    }

    void tituloSobOPonteiro_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("title");
        // The dots stand at 0 and 17. They are part of the title returned, yet a pointer on either
        // of them gives nothing.
        const QString line = QStringLiteral("·MATEUS  (cap. 5)·\n3 Bem-aventurados\n··\n");
        QTest::newRow("inside") << 3 << "·MATEUS  (cap. 5)·";
        QTest::newRow("on the left dot") << 0 << "";
        QTest::newRow("on the right dot") << 17 << "";
        QTest::newRow("a verse line") << 20 << "";
        QTest::newRow("nothing between the dots") << int(line.indexOf(QStringLiteral("··"))) + 1 << "";
    }
    void tituloSobOPonteiro()
    {
        QFETCH(int, pos);
        QFETCH(QString, title);
        // The positions in the data are counted on this same string, so the two copies must change
        // together.
        QCOMPARE(Consulta::TituloEm(QStringLiteral("·MATEUS  (cap. 5)·\n3 Bem-aventurados\n··\n"), pos), title);
    }

    void ehReferencia_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reference");
        QTest::newRow("two letters") << "Gn.12:3" << true;
        QTest::newRow("accented") << "Êx.30:13" << true;
        QTest::newRow("three characters") << "2Rs.6:25" << true;
        QTest::newRow("any case") << "gn.1:1" << true;
        QTest::newRow("chapter only") << "Sl.23" << true;
        QTest::newRow("no full stop") << "Gn12:3" << false;
        QTest::newRow("no such book") << "Xy.1:1" << false;
        QTest::newRow("a word and a dot") << "Jesus." << false;
        QTest::newRow("number without book") << "12.3" << false;
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and pass as Gn.1:1.
        QTest::newRow("verse past the range of an int") << "Gn.1:4294967297" << false;
        QTest::newRow("chapter of four digits") << "Sl.1023" << false;
        QTest::newRow("second verse of four digits") << "Mt.5:3-1000" << false;
        // The longest form accepted; the rows above show a fourth digit refused in the chapter and
        // in the second verse.
        QTest::newRow("three digits each") << "Sl.119:176" << true;
    }
    void ehReferencia()
    {
        QFETCH(QString, text);
        QFETCH(bool, reference);
        QCOMPARE(Consulta::EhReferencia(text), reference);
    }

    // The list box search, in the order a Portuguese reader sorts: Acã before Acabe.
    void searchListBox_data()
    {
        // "selected" is the current line, -1 for none, and "row" the line expected, -1 for not
        // found. The list is Abraão 0, Acã 1, Acabe 2, Adão 3, Éden 4.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("row");
        QTest::newRow("Acabe after Acã") << "Acab" << -1 << 2;
        QTest::newRow("Acã itself") << "acã" << -1 << 1;
        // The selected line itself can match, so typing on does not move away from a line that
        // still fits.
        QTest::newRow("from the selected line") << "Abr" << 0 << 0;
        QTest::newRow("restart above the selection") << "Abr" << 4 << 0;
        QTest::newRow("not there, above the selection") << "Aba" << 4 << -1;
        QTest::newRow("below the selection") << "Éd" << 1 << 4;
        QTest::newRow("not there") << "Acz" << -1 << -1;
        QTest::newRow("past the end") << "Zz" << 2 << -1;
        // An empty box goes to the first line whatever the selection.
        QTest::newRow("empty box") << "" << 3 << 0;
        // Acã at 1 would match with its accent dropped, but Acabe at 2 matches as typed and wins.
        // Accents are ignored only when the typed form finds nothing, as with "eden".
        QTest::newRow("typed form before the bare one") << "aca" << -1 << 2;
        QTest::newRow("without accents") << "eden" << -1 << 4;
        QTest::newRow("capitals without accents") << "ADAO" << 3 << 3;
        QTest::newRow("without accents, above the selection") << "abraa" << 4 << 0;
    }
    void searchListBox()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(int, row);
        const QStringList list{"Abraão", "Acã", "Acabe", "Adão", "Éden"};
        QCOMPARE(Dicionario::SearchListBox(list, text, selected), row);
        QCOMPARE(Dicionario::SearchListBox({}, text, selected), text.isEmpty() ? -1 : -1);
    }

    // The build's routines make the scrambled files from the sources and back, and refuse what
    // the scrambling cannot carry.
    void compilaEDescompila()
    {
        // Lista, EhPalavra, TextoCurto and Verbete take no path and read from the program's
        // folder, so it must be set before they are called, and the files made below must be named
        // nomes.dat and nomes2.dat.
        PastaPrograma::Define(m_pasta.path());
        auto path = [this](const char *name) { return m_pasta.filePath(QLatin1String(name)); };
        const QString entries = QStringLiteral(">Abel\r\nHebraico: 'sopro'. (Gn.4:2)\r\n>Adão\r\nO primeiro homem.\r\n>Éden\r\nSem fim\r\n");
        TestSupport::writeFile(path("nomes.txt"), Cp1252::encode(entries));
        QString error;
        QVERIFY2(Dicionario::CompilaNomes(path("nomes.txt"), path("nomes.dat"), &error), qPrintable(error));
        QVERIFY(!TestSupport::readFile(path("nomes.dat")).contains("Abel"));
        QVERIFY(Dicionario::DecompilaNomes(path("nomes.dat"), path("volta.txt"), &error));
        // The round trip gives back every byte, the last block included, so the null entry for
        // Éden further down comes from the look-up and not from a loss in the file.
        QCOMPARE(TestSupport::readFile(path("volta.txt")), Cp1252::encode(entries));

        TestSupport::writeFile(path("nomes2.txt"),
                               Cp1252::encode(QStringLiteral("[palav]\r\nAbel=Filho de Adão.\r\nAdão=O primeiro.\r\nÉden=Jardim.\r\n")));
        QVERIFY2(Dicionario::CompilaNomes2(path("nomes2.txt"), path("nomes2.dat"), &error), qPrintable(error));
        // Unlike nomes.dat, this file keeps its words readable before the "=", and the section
        // line gains an "=" of its own.
        QVERIFY(TestSupport::readFile(path("nomes2.dat")).startsWith("[palav]=\r\nAbel="));
        QCOMPARE(Dicionario::Lista(), (QStringList{"Abel", "Adão", "Éden"}));
        QVERIFY(Dicionario::EhPalavra(QStringLiteral("ADÃO")));
        QVERIFY(!Dicionario::EhPalavra(QStringLiteral("Caim")));
        QCOMPARE(Dicionario::TextoCurto(QStringLiteral("abel")), QStringLiteral("Filho de Adão."));
        // The entry is the block without its ">" line, line ends kept. Case is ignored for
        // accented letters too, as "ADÃO" shows.
        QCOMPARE(Dicionario::Verbete(QStringLiteral("adão")), QStringLiteral("O primeiro homem.\r\n"));
        // The last block counts only when a header line follows it.
        QVERIFY(Dicionario::Verbete(QStringLiteral("Éden")).isNull());
        QVERIFY(Dicionario::Verbete(QStringLiteral("Caim")).isNull());

        // What the scrambling cannot carry, and short texts longer than a value may be.
        TestSupport::writeFile(path("ruim.txt"), QByteArray(">Abel\r\nfim\xff\r\n"));
        QVERIFY(!Dicionario::CompilaNomes(path("ruim.txt"), path("ruim.dat"), &error));
        QVERIFY2(error.contains(QStringLiteral(":2:")), qPrintable(error));
        // 255 bytes, one more than the 254 the error must mention.
        TestSupport::writeFile(path("longo.txt"), "[palav]\r\nAbel=" + QByteArray(255, 'a') + "\r\n");
        QVERIFY(!Dicionario::CompilaNomes2(path("longo.txt"), path("longo.dat"), &error));
        QVERIFY(error.contains(QStringLiteral("254")));
        QVERIFY(!Dicionario::CompilaNomes(path("nao-existe.txt"), path("x.dat"), &error));
        // Without the list nothing is a dictionary word.
        QFile::remove(path("nomes2.dat"));
        // Lista() gave three words earlier in this test; empty now, it shows that no old copy
        // outlives the file.
        QVERIFY(Dicionario::Lista().isEmpty());
        QVERIFY(!Dicionario::EhPalavra(QStringLiteral("Abel")));
    }

    // Our dictionary as built: in Portuguese order, every word with its entry, every reference
    // naming a passage of our text and every quotation found in the verses it cites.
    void dicionarioContraONossoTexto()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        const QStringList list = Dicionario::Lista();
        // Also keeps the loops below from passing with nothing to check.
        QVERIFY(list.size() > 500);
        QStringList faults;
        for (int i = 1; i < list.size(); ++i) {
            // Zero is a fault as well: two neighbours that compare equal would be a duplicate.
            if (Dicionario::Compara(list[i - 1], list[i]) >= 0)
                faults << QStringLiteral("order: %1 / %2").arg(list[i - 1], list[i]);
        }
        static const QRegularExpression quote(QStringLiteral("«([^»]+)»"));
        for (const QString &word : list) {
            const QString entry = Dicionario::Verbete(word);
            if (entry.isNull()) {
                faults << QStringLiteral("no entry: ") + word;
                continue;
            }
            if (Dicionario::TextoCurto(word).isEmpty())
                faults << QStringLiteral("no short text: ") + word;
            // The cited text starts afresh on each line, so a quotation must be found in the
            // verses cited on its own line, not elsewhere in the entry.
            for (const QString &line : entry.split(QStringLiteral("\r\n"))) {
                QString cited;
                for (QString ref : referencias(line)) {
                    const QString passage = Passagem::TextoDaReferencia(ref);
                    if (passage.isEmpty())
                        faults << QStringLiteral("%1: %2").arg(word, ref);
                    // Drops the passage's first line and keeps the rest. The blank stops the last
                    // word of one passage from joining the first of the next.
                    cited += passage.section(QStringLiteral("\r\n"), 1) + u' ';
                }
                const QString verses = comparavel(cited);
                for (auto m = quote.globalMatch(line); m.hasNext();) {
                    // A quotation may leave words out ("…") and begin or end inside a sentence.
                    for (QString piece : m.next().captured(1).split(u'…', Qt::SkipEmptyParts)) {
                        // Each piece around "…" is searched for on its own, so neither their order
                        // nor the distance between them is checked.
                        piece = comparavel(piece);
                        // A quotation may close with a full stop where the verse goes on with a
                        // comma. Punctuation inside the piece must still agree.
                        while (!piece.isEmpty() && QStringLiteral(".,;:!?").contains(piece.back()))
                            piece.chop(1);
                        // cited is empty only when the line has no reference, and then its
                        // quotations go unchecked. A reference without a passage still adds a
                        // blank, so the quotations beside it are reported too.
                        if (!piece.isEmpty() && !cited.isEmpty() && !verses.contains(piece))
                            faults << QStringLiteral("%1: «%2»").arg(word, piece);
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // Every person, place and people our text names in five verses or more has an entry. A
    // name is a capitalised word (hyphens inside allowed) that never stands in lower case.
    void todoNomeFrequenteTemVerbete()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        // Capitalised words that are no names, each with its reason.
        static const QHash<QString, QString> excluded{
            {QStringLiteral("Todo-Poderoso"), QStringLiteral("a title of God")},
            {QStringLiteral("Supremo"), QStringLiteral("a title of God (\"o Supremo\")")},
            {QStringLiteral("Batista"), QStringLiteral("João's epithet; João Batista has his entry")},
            {QStringLiteral("Saudai"), QStringLiteral("a verb that opens sentences (\"Saudai a…\")")},
            {QStringLiteral("Amiúde"), QStringLiteral("an adverb that opens sentences")},
            {QStringLiteral("Desperta-te"), QStringLiteral("a verb that opens sentences")},
            {QStringLiteral("Lembro-me"), QStringLiteral("a verb that opens sentences")},
            {QStringLiteral("Envia-me"), QStringLiteral("a verb that opens sentences")},
        };
        // Hyphenated forms are one word, so "Desperta-te" is counted, and excluded, whole.
        static const QRegularExpression word(QStringLiteral("\\p{L}+(?:-\\p{L}+)*"), QRegularExpression::UseUnicodePropertiesOption);
        QHash<QString, int> verses;
        QSet<QString> lower;
        for (const QString &name : {QStringLiteral("\\Velho.txt"), QStringLiteral("\\Novo.txt")}) {
            QFile file(PastaPrograma::Arquivo(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = Cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
            for (const QString &line : lines) {
                if (line.isEmpty() || !line.front().isDigit())
                    continue; // chapter markers and blank lines
                QSet<QString> here;
                for (auto m = word.globalMatch(line); m.hasNext();) {
                    const QString w = m.next().captured();
                    // Lower-case words are gathered from both files. Single letters such as "O"
                    // and words all in capitals count neither as names nor as lower-case use.
                    if (w.front().isLower())
                        lower.insert(w);
                    else if (w.size() > 1 && w != w.toUpper())
                        here.insert(w);
                }
                // here is a set, so a name said twice in one verse adds one. as_const keeps the
                // loop from detaching the container.
                for (const QString &w : std::as_const(here))
                    ++verses[w];
            }
        }
        QSet<QString> entries;
        for (const QString &w : Dicionario::Lista())
            entries.insert(w);
        QStringList missing;
        // Judged only after both files are read, because a lower-case use in the second clears a
        // word counted in the first: "então" anywhere clears "Então".
        for (auto it = verses.cbegin(); it != verses.cend(); ++it) {
            const QString &w = it.key();
            if (it.value() >= 5 && !lower.contains(w.toLower()) && !entries.contains(w) && !excluded.contains(w))
                missing << QStringLiteral("%1 (%2)").arg(w).arg(it.value());
        }
        // QHash has no fixed order; sorting keeps the message the same from run to run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Every reference of the measures table names a passage of our text.
    void medidasContraONossoTexto()
    {
        if (!TestSupport::PreparaTextoCompleto())
            QSKIP("the build has no Bible text");
        const QString table = Medidas::Documento().Text();
        const QStringList refs = referencias(table);
        // Repeated references count each time. The fixed number catches one that stops being
        // recognised, which the loop below would simply not see, and it must change whenever the
        // table gains or loses a reference.
        QCOMPARE(refs.size(), 29);
        for (QString ref : refs)
            QVERIFY2(!Passagem::TextoDaReferencia(ref).isEmpty(), qPrintable(ref));
        QVERIFY(table.contains(QStringLiteral("Ed.7:22 ou ômer Ez.45:11")));
        QVERIFY(table.contains(QStringLiteral("Equivale atual  0,571 g")));
    }
};

// Starts a QCoreApplication, with no GUI, so a test that needs fonts or painting cannot run under
// this macro.
QTEST_GUILESS_MAIN(TestEstudo)
#include "tst_estudo.moc"
