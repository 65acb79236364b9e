// Sarvinel tests — the small shared routines.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/Aleatorio.h"
#include "common/CaixaBaixa.h"
#include "common/Cp1252.h"
#include "common/Embaralha.h"
#include "common/PastaPrograma.h"
#include "common/PtCase.h"
#include "common/TextoUtil.h"
#include "support/TestSupport.h"

// Pins the shared text, code-page, folding, random-number and path routines to exact results. Qt
// Test runs each private slot as a test, and a slot with a companion of the same name ending in
// _data once per row of that table. Simple rules are checked against literals. The code-page,
// scrambling and folding tables are walked byte by byte, and the searches are compared with a
// plain indexOf over a copy folded here by other means. The random source and the program folder
// are set through free functions and outlive the slot that sets them, so slot order matters there.
class TestCommon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pegaCampo_data()
    {
        // The columns fix the order and type of what each row streams in, and QFETCH looks them up
        // by these same names. Renaming one means changing both methods.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("middle") << "a,b,c" << "," << 2 << "b";
        QTest::newRow("last") << "a,b,c" << "," << 3 << "c";
        QTest::newRow("beyond") << "a,b,c" << "," << 4 << "";
        // A separator at the very start is skipped, so field 1 of ",a,b" is a and not an empty
        // field.
        QTest::newRow("leading separator makes no field") << ",a,b" << "," << 1 << "a";
        QTest::newRow("trailing separator makes no field") << "1,2," << "," << 3 << "";
        QTest::newRow("empty field inside") << "a,,b" << "," << 2 << "";
        // Separators side by side inside the text do count: "a,,b" has the fields a, empty and b,
        // so b is number 3. Collapsing them would make it number 2.
        QTest::newRow("after empty field") << "a,,b" << "," << 3 << "b";
        QTest::newRow("multi-char separator") << "um::dois::três" << "::" << 3 << "três";
        QTest::newRow("no separator in text") << "palavra" << "#" << 1 << "palavra";
        // Fields count from 1. Zero is answered with the empty text, just like a number past the
        // last field.
        QTest::newRow("zero") << "a,b" << "," << 0 << "";
        QTest::newRow("empty text") << "" << "," << 1 << "";
        QTest::newRow("only separator") << "," << "," << 1 << "";
    }
    void pegaCampo()
    {
        QFETCH(QString, text);
        QFETCH(QString, sep);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(PegaCampo(text, sep, n), expected);
    }

    void trocaTexto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("repl");
        QTest::addColumn<QString>("expected");
        // The two adjacent literals join into the single text I%20Samuel%203.
        QTest::newRow("blanks in a query") << "I Samuel 3" << " " << "%20" << "I%20Samuel%20" "3";
        QTest::newRow("drop blanks") << "CANTARES DE SALOMÃO 2" << " " << "" << "CANTARESDESALOMÃO2";
        // The first aa becomes a and the scan goes on after it, at the third letter, where a lone
        // a matches nothing: the result is aa. Looking again at the replaced text would shrink it
        // to a.
        QTest::newRow("left to right, no rescan") << "aaa" << "aa" << "a" << "aa";
        // The replacement contains the text sought, so a scan that went back over its own output
        // would never end.
        QTest::newRow("replacement holds find") << "ab" << "a" << "aa" << "aab";
        QTest::newRow("empty find") << "abc" << "" << "x" << "abc";
    }
    void trocaTexto()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, repl);
        QFETCH(QString, expected);
        QCOMPARE(TrocaTexto(text, find, repl), expected);
    }

    // The leading number, held at the limits of an int: never a wrapped value.
    void valorNumerico_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("before a colon") << "12:3" << 12;
        QTest::newRow("blanks and sign") << "  -45x" << -45;
        QTest::newRow("no number") << "Gn" << 0;
        QTest::newRow("the largest int") << "2147483647" << 2147483647;
        // Kept to 32 bits, 4294967297 would wrap to 1, which looks like a perfectly good number.
        // It must stop at the largest int instead.
        QTest::newRow("2^32 + 1 is no 1") << "4294967297" << 2147483647;
        // Twenty nines do not fit in 64 bits either, so reading into a wider integer and clamping
        // afterwards is not enough: the limit has to hold while the digits are being read.
        QTest::newRow("twenty digits") << "99999999999999999999:1" << 2147483647;
        // The smallest int is written as a subtraction because 2147483648 by itself does not fit
        // an int. The column is declared int, so the value streamed must have exactly that type.
        QTest::newRow("far below") << "-4294967297" << int(-2147483647 - 1);
    }
    void valorNumerico()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(ValorNumerico(text), expected);
    }

    // Decoding must give one character per byte, and encoding must bring each byte back. That
    // includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which the code page assigns no character: they
    // too need a decoded form of their own.
    void cp1252RoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString decoded = Cp1252::decode(all);
        QCOMPARE(decoded.size(), 256);
        // Starts false so that the check below passes only if encode itself reports success. The
        // next test starts from true for the opposite reason.
        bool ok = false;
        QCOMPARE(Cp1252::encode(decoded, &ok), all);
        QVERIFY(ok);
        // From 0x80 to 0x9F the code page departs from Latin-1: 0x80 is the euro sign and 0x93 the
        // opening curly quote. 0xE7 is the same in both, so these samples catch a plain Latin-1
        // decoder.
        QCOMPARE(decoded[0x80], QChar(0x20AC));
        QCOMPARE(decoded[0xE7], QChar(u'ç'));
        QCOMPARE(decoded[0x93], QChar(0x201C));
    }
    void cp1252ReportsMissingCharacters()
    {
        bool ok = true;
        // A character without a code becomes one question mark and the rest is still encoded, so
        // the length holds. Only the flag tells this apart from a real question mark in the text.
        QCOMPARE(Cp1252::encode(QStringLiteral("a\u05D0b"), &ok), QByteArray("a?b"));
        QVERIFY(!ok);
        QCOMPARE(Cp1252::encodeChar(QChar(0x2014)), 0x97);
    }

    void embaralhaRoundTrip()
    {
        QByteArray all;
        // Stops at 254. By the rule in embaralhaShiftRule a sum past the top drops by 255, which
        // would take 255 to K, the code 0 already has, so the two could not both come back.
        for (int b = 0; b < 255; ++b)
            all.append(char(b));
        const QByteArray scrambled = Embaralha(all);
        QCOMPARE(scrambled.size(), all.size());
        QCOMPARE(Desembaralha(scrambled), all);
        // Without this, a pair of functions that changed nothing would pass the round trip.
        QVERIFY(scrambled != all);
    }
    // Each byte moves up by K and wraps by 255, not 256. So 254 goes to K - 1, and 1 comes back as
    // 256 - K, which scrambles to 1 again. The casts to uchar matter because char may be signed,
    // and codes above 127 would then compare as negative numbers.
    void embaralhaShiftRule()
    {
        const int K = EmbaralhaDeslocamento;
        QCOMPARE(uchar(Embaralha(QByteArray(1, char(65)))[0]), uchar(65 + K));
        QCOMPARE(uchar(Embaralha(QByteArray(1, char(254)))[0]), uchar(254 + K - 255));
        QCOMPARE(uchar(Desembaralha(QByteArray(1, char(1)))[0]), uchar(1 - K + 255));
    }
    void embaralhaForbiddenCharacters()
    {
        // Exactly the codes that would come back as a line end, or not come back at all.
        for (int b = 0; b < 256; ++b) {
            // Each of the 256 bytes is tried alone, and the expected answer is worked out from
            // Embaralha and Desembaralha themselves, so PodeEmbaralhar may neither miss a bad byte
            // nor refuse a good one, whatever the value of K.
            const QByteArray one(1, char(b));
            const uchar s = uchar(Embaralha(one)[0]);
            // 10 and 13 are line feed and carriage return: a scrambled byte with either code would
            // split the line that holds it.
            const bool breaksLine = s == 10 || s == 13;
            const bool lost = Desembaralha(Embaralha(one)) != one;
            QCOMPARE(PodeEmbaralhar(one), !breaksLine && !lost);
        }
        QVERIFY(PodeEmbaralhar(TestSupport::cp1252(QStringLiteral("Gênesis, Êxodo — “Ação” çãõ"))));
    }

    // The lower-case table is the fold the texts have always had: QChar::toLower of the decoded
    // character, re-encoded, the byte itself when the lower case has no code.
    void caixaBaixaTableIsQCharToLower()
    {
        const auto &table = CaixaBaixa::Tabela();
        for (int b = 0; b < 256; ++b) {
            // Example: 0x8A decodes to Š (U+0160), whose lower case š (U+0161) encodes as 0x9A. A
            // negative result from encodeChar means that the character has no code.
            const int low = Cp1252::encodeChar(Cp1252::decodeByte(uchar(b)).toLower());
            QCOMPARE(int(table[b]), low < 0 ? b : low);
        }
        // × (0xD7) and ß (0xDF) lie among the accented capitals and their neighbours. Adding 0x20
        // across that whole range would turn them into ÷ (0xF7) and ÿ (0xFF), so both must stay as
        // they are.
        QCOMPARE(CaixaBaixa::Dobra(TestSupport::cp1252(QStringLiteral("ÊXODO Ação NAÇÕES ŠŒŽŸ ×ß"))),
                 TestSupport::cp1252(QStringLiteral("êxodo ação nações šœžÿ ×ß")));
    }

    // The fold without accents keeps every byte's place (a hit maps back to the accented original)
    // and agrees with what a typed text folds to: the base letter of its canonical decomposition,
    // in lower case, for every character of the code page.
    void foldWithoutAccents()
    {
        const auto &table = CaixaBaixa::TabelaSemAcentos();
        for (int b = 0; b < 256; ++b) {
            const QChar c = Cp1252::decodeByte(uchar(b));
            // AgulhaSemAcentos is the fold for typed text and may change its length; the table is
            // the fold for stored bytes and may not. This loop holds the two together. Example: Ç
            // decomposes into C and a cedilla, the mark is dropped, and both sides must give c.
            const QString typed = CaixaBaixa::AgulhaSemAcentos(QString(c));
            if (typed.size() != 1)
                continue; // a spacing accent: dropped from what is typed, never looked for
            const int expected = Cp1252::encodeChar(typed[0]);
            // When the base letter has no code in the code page, the table must fall back to plain
            // lower case.
            QCOMPARE(int(table[b]), expected < 0 ? int(CaixaBaixa::Tabela()[b]) : expected);
            QCOMPARE(CaixaBaixa::SemAcento(c), typed[0]);
        }
        const QString mixed = QStringLiteral("ÊXODO Ação NAÇÕES Ümido ÿŸ ŠŽ × ß Œ ñ ”");
        const QByteArray folded = CaixaBaixa::DobraSemAcentos(TestSupport::cp1252(mixed));
        // Œ, ×, ß and the curly quote have no canonical decomposition, so at most their case
        // changes: Œ becomes œ, not oe, which would also shift every later position.
        QCOMPARE(folded, TestSupport::cp1252(QStringLiteral("exodo acao nacoes umido yy sz × ß œ n ”")));
        QCOMPARE(CaixaBaixa::DobraSemAcentos(mixed).size(), mixed.size());
        // Decomposed input, dead keys pressed alone and blanks.
        QCOMPARE(CaixaBaixa::AgulhaSemAcentos(QStringLiteral("Corac\u0327a\u0303o")), QStringLiteral("coracao"));
        // The five lone accents vanish and the six blanks around them stay.
        QCOMPARE(CaixaBaixa::AgulhaSemAcentos(QStringLiteral(" ´ ` ^ ~ ¨ ")), QStringLiteral("      "));
        QCOMPARE(CaixaBaixa::AgulhaSemAcentos(QStringLiteral("Miséricórdia")), QStringLiteral("misericordia"));
    }

    // The search that compares through the table finds what a plain search finds in a folded
    // copy, wherever the match lies (the first bytes, the last ones, past a block of sixteen).
    void caixaBaixaSearch_data()
    {
        QTest::addColumn<QString>("hay");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        const QString longText = QStringLiteral("E disse o SENHOR a Moisés: Senhor, o senhor ÁGUA água do CORAÇÃO.");
        QTest::newRow("capitals in the text") << longText << "senhor" << 0;
        // The capitals at position 10 lie before the start, so the hit must be the Senhor at 27.
        QTest::newRow("from past the first") << longText << "senhor" << 12;
        QTest::newRow("accented capitals") << longText << "água" << 0;
        QTest::newRow("cedilla and tilde") << longText << "coração" << 0;
        QTest::newRow("at the very end") << longText << "coração." << 0;
        QTest::newRow("at the very start") << longText << "e disse" << 0;
        QTest::newRow("one byte") << longText << "m" << 0;
        // From 30 on, the first hit is the capital Á at 44, which matches á only through the
        // table.
        QTest::newRow("one accented byte") << longText << "á" << 30;
        // This fold keeps accents, so agua is not found although both ÁGUA and água are there. The
        // search without accents, below, is the one that would find it.
        QTest::newRow("accents are not ignored") << longText << "agua" << 0;
        QTest::newRow("absent") << longText << "faraó" << 0;
        QTest::newRow("whole text") << "ÊXODO" << "êxodo" << 0;
        QTest::newRow("longer than the text") << "ÊX" << "êxodo" << 0;
        QTest::newRow("from beyond the end") << longText << "senhor" << 70;
        // Every position up to the end begins like the needle and fails only at its third byte.
        // The one hit is in the last three bytes, so a search that skips too far or stops too
        // early misses it.
        QTest::newRow("repeated bytes") << QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaAAB") << "aab" << 0;
        // Only the text goes through the table, not the needle: callers must pass it already
        // folded. A capital can never equal a folded byte, so the answer is -1.
        QTest::newRow("a capital cannot be a folded needle") << longText << "SENHOR" << 0;
    }
    void caixaBaixaSearch()
    {
        QFETCH(QString, hay);
        QFETCH(QString, needle);
        QFETCH(int, from);
        const QByteArray bytes = TestSupport::cp1252(hay);
        const QByteArray pattern = TestSupport::cp1252(needle);
        const QByteArray reference = TestSupport::cp1252(hay.toLower());
        // Text and reference have one byte per character, so a position in one is the same
        // position in the other. A needle that does not fit between the start and the end gives
        // -1.
        const qsizetype expected = from + pattern.size() > bytes.size() ? -1 : reference.indexOf(pattern, from);
        QCOMPARE(CaixaBaixa::Busca(bytes.constData(), bytes.size(), pattern.constData(), pattern.size(), from),
                 expected);
    }

    // The search that forgives accents finds what a plain search finds in a copy folded without
    // them (a reference made here by decomposing each character), by both of its paths: the
    // vector probe on consonants and the byte loop for needles of vowels alone.
    void searchWithoutAccents_data()
    {
        QTest::addColumn<QString>("hay");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        const QString text = QStringLiteral("E disse o SENHOR a Moisés: Senhor, misericórdia! ÁGUA água do CORAÇÃO; Ção ÿŸ aeiou.");
        QTest::newRow("capitals and accents") << text << "senhor" << 0;
        QTest::newRow("from past the first") << text << "senhor" << 12;
        QTest::newRow("accent in the text only") << text << "moises" << 0;
        QTest::newRow("past a block of sixteen") << text << "misericordia" << 0;
        QTest::newRow("cedilla and tilde") << text << "coracao" << 0;
        QTest::newRow("at the very end") << text << "aeiou." << 0;
        QTest::newRow("at the very start") << text << "e disse" << 0;
        QTest::newRow("vowels only") << text << "agua" << 40;
        // From 60 on, the first hit is the A of CORAÇÃO at 65.
        QTest::newRow("one vowel") << text << "a" << 60;
        // ÿ and Ÿ are different bytes, 0xFF and 0x9F, and both must fold to y for the pair to
        // match.
        QTest::newRow("y and its marks") << text << "yy" << 0;
        QTest::newRow("absent") << text << "farao" << 0;
        QTest::newRow("from beyond the end") << text << "senhor" << 90;
        // Small ç, plain c and capital Ç all fold to c, so nearly every position is a near miss
        // and the hit is again in the last three bytes.
        QTest::newRow("repeated bytes") << QStringLiteral("ççççççççççççççççççççççççcÇd") << "ccd" << 0;
    }
    void searchWithoutAccents()
    {
        QFETCH(QString, hay);
        QFETCH(QString, needle);
        QFETCH(int, from);
        const QByteArray bytes = TestSupport::cp1252(hay);
        const QByteArray pattern = TestSupport::cp1252(needle);
        QString bare;
        // The first character of the canonical decomposition is the base letter. Taking exactly
        // one character for each one read keeps the reference aligned with the original bytes.
        for (const QChar c : hay)
            bare += QString(c).normalized(QString::NormalizationForm_D).at(0).toLower();
        const QByteArray reference = TestSupport::cp1252(bare);
        const qsizetype expected = from + pattern.size() > bytes.size() ? -1 : reference.indexOf(pattern, from);
        QCOMPARE(CaixaBaixa::BuscaSemAcentos(bytes.constData(), bytes.size(), pattern.constData(), pattern.size(), from),
                 expected);
        // The backward search starts from the end of the text and ignores the row's start
        // position, so it must give the last match: for senhor that is 27, where the forward
        // search from 0 gives 10.
        const qsizetype last = reference.lastIndexOf(pattern);
        QCOMPARE(CaixaBaixa::BuscaAntesSemAcentos(bytes.constData(), bytes.size(), pattern.constData(), pattern.size(),
                                                  bytes.size()),
                 pattern.size() > bytes.size() ? -1 : last);
    }

    // Full Unicode upper casing turns ß into SS, which would make straße seven characters long.
    // Here the length must stay at six, so that positions remain valid after a change of case.
    void ptCase()
    {
        QCOMPARE(PtCase::upper(QStringLiteral("lamentações de jeremias")),
                 QStringLiteral("LAMENTAÇÕES DE JEREMIAS"));
        QCOMPARE(PtCase::lower(QStringLiteral("ÊXODO ÂÕÇ")), QStringLiteral("êxodo âõç"));
        // Character by character: the length never changes.
        QCOMPARE(PtCase::upper(QStringLiteral("straße")).size(), 6);
    }

    // The rows follow 1 plus the whole part of u times n: 0.5 with 10 gives 5 and then 6, and
    // 0.9999999 with 10 gives 9 and then 10. With u below 1 the result never passes n.
    void aleatorioRange_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero gives 1") << 0.0 << 10 << 1;
        QTest::newRow("just below one gives n") << 0.9999999 << 10 << 10;
        QTest::newRow("middle") << 0.5 << 10 << 6;
        QTest::newRow("n of one") << 0.7 << 1 << 1;
    }
    void aleatorioRange()
    {
        QFETCH(double, u);
        QFETCH(int, n);
        QFETCH(int, expected);
        Aleatorio::DefineFonte([u] { return u; });
        QCOMPARE(Aleatorio::DeUmA(n), expected);
        // Takes the fixed source away again. aleatorioUniform draws through the same functions,
        // and a constant source would give it one face 6000 times.
        Aleatorio::DefineFonte({});
    }
    void aleatorioUniform()
    {
        Aleatorio::Semeia();
        int counts[6] = {};
        for (int i = 0; i < 6000; ++i) {
            const int r = Aleatorio::DeUmA(6);
            // Must come before the count: on failure QVERIFY leaves the method, so a draw out of
            // range never indexes the array.
            QVERIFY(r >= 1 && r <= 6);
            ++counts[r - 1];
        }
        // Each face is expected 1000 times with a standard deviation of about 29, so the limits
        // stand almost seven deviations away and a fair source practically never trips them.
        for (int c : counts)
            QVERIFY2(c > 800 && c < 1200, "the draws are not uniform");
    }

    void programFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        // The root becomes the empty text so that adding /Velho.txt gives /Velho.txt and not two
        // slashes.
        QTest::newRow("root") << "/" << "";
        QTest::newRow("trailing") << "/opt/sarvinel/" << "/opt/sarvinel";
        QTest::newRow("plain") << "/opt/sarvinel" << "/opt/sarvinel";
    }
    void programFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(PastaPrograma::SemSeparadorFinal(folder), expected);
        QCOMPARE(PastaPrograma::SemSeparadorFinal(folder) + QStringLiteral("/Velho.txt"),
                 expected + QStringLiteral("/Velho.txt"));
    }
    void programFolderFilesIgnoreCase()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path() + QStringLiteral("/Titulos.dat"), "x");
        TestSupport::writeFile(dir.path() + QStringLiteral("/Dados/Config.dat"), "y");
        // The folder is handed over with a final separator and must come back without one, since
        // Arquivo's results are compared with dir.path() followed by a single slash.
        PastaPrograma::Define(dir.path() + u'/');
        QCOMPARE(PastaPrograma::Caminho(), dir.path());
        // Names come with backslashes and in any case. The result has forward slashes and the
        // spelling found on disk, for the folder part too, as the next check shows, because a
        // case-sensitive file system would not open the name as given.
        QCOMPARE(PastaPrograma::Arquivo(QStringLiteral("\\titulos.dat")), dir.path() + QStringLiteral("/Titulos.dat"));
        QCOMPARE(PastaPrograma::Arquivo(QStringLiteral("\\dados\\config.dat")),
                 dir.path() + QStringLiteral("/Dados/Config.dat"));
        // A file still to be created keeps the spelling it was given.
        QCOMPARE(PastaPrograma::Arquivo(QStringLiteral("\\Novo.ini")), dir.path() + QStringLiteral("/Novo.ini"));
    }

    // Where the data is found from the executable's folder: beside it in the build folder,
    // under share/sarvinel of the same prefix once installed.
    void dataFolderOfTheExecutable_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build folder") << QStringList{"build/sarvinel/version.ini", "build/sarvinel/Velho.txt"}
                                      << "build/sarvinel" << "build/sarvinel";
        // The .keep file only makes usr/bin exist. The data is found by going from bin to its
        // sibling share/sarvinel, and the result must be a plain path with no dots left in it,
        // since it is compared as text.
        QTest::newRow("installed") << QStringList{"usr/share/sarvinel/version.ini", "usr/bin/.keep"} << "usr/bin"
                                   << "usr/share/sarvinel";
        QTest::newRow("installed, trailing separator")
            << QStringList{"usr/share/sarvinel/version.ini", "usr/bin/.keep"} << "usr/bin/" << "usr/share/sarvinel";
        // The build folder wins over an installed copy of the same prefix.
        QTest::newRow("both") << QStringList{"p/bin/version.ini", "p/share/sarvinel/version.ini"} << "p/bin" << "p/bin";
        // With no data in either place the answer is the executable's own folder, not an empty
        // text.
        QTest::newRow("neither") << QStringList{"p/bin/.keep"} << "p/bin" << "p/bin";
    }
    void dataFolderOfTheExecutable()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, executableFolder);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &file : files)
            TestSupport::writeFile(dir.path() + u'/' + file, "x");
        QCOMPARE(PastaPrograma::PastaDosDados(dir.path() + u'/' + executableFolder), dir.path() + u'/' + expected);
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
