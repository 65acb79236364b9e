// Sarvinel — one loaded testament and the lookups every window makes in it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

#include "common/TextSearch.h"

// The text is kept once as its Windows-1252 bytes (one byte per character, so positions are
// byte offsets and a CR LF counts as two). A file is read once, straight into the buffer the
// document keeps, and a search that ignores letter case compares through the lower-case table,
// so loading makes no second copy of the bytes. Nothing is copied per call. The selection is shared by every user of the document: each lookup sets the
// selection it needs before reading it.
class TestamentText
{
public:
    // Loads a file as plain text. A missing or unreadable file leaves the document empty.
    // The file is read in one piece into a buffer shared by the document's copies.
    bool LoadFile(const QString &path);
    void SetText(const QString &text);
    void SetBytes(const QByteArray &cp1252);

    qsizetype Length() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.isEmpty(); }
    QString Text() const;

    // Position of the first occurrence of \a text at or after \a start, or -1; options are
    // TextSearch::PalavraInteira (2) and TextSearch::DiferenciaMaiusculas (4). A match
    // becomes the selection; a failed search leaves the selection as it was.
    qsizetype Find(const QString &text, qsizetype start, int options);
    // The last occurrence, the same way: for what lies near the end, found without reading the
    // whole text.
    qsizetype FindLast(const QString &text, int options);
    // Extends the selection up to (not over) the first character of \a set.
    void Span(const QString &set, bool forward);

    void SetSelection(qsizetype start, qsizetype length);
    qsizetype SelStart() const { return m_sel.start; }
    qsizetype SelLength() const { return m_sel.length; }
    QString SelText() const;
    QString Mid(qsizetype start, qsizetype length) const;
    // The raw bytes, for scans that need no selection (search, counting). They may point into
    // the loaded buffer: valid while the document keeps this text, so take no copy of the
    // array that outlives it.
    const QByteArray &Bytes() const { return m_text; }
    // ">" + marker name + " [" + chapter + "]".
    static QString ChapterMarker(int ordinal, int chapter);

    struct Chapter {
        qsizetype marker;    // position of the ">" of the chapter marker
        qsizetype bodyStart; // the CR LF that ends the marker line
        qsizetype bodyEnd;   // exclusive: the LF before the next ">"
    };
    // Finds the chapter marker and the next ">" and selects the body. Empty when the marker
    // or the end is missing (a file without its end line cannot show its last chapter).
    std::optional<Chapter> OpenChapter(int ordinal, int chapter);
    // The body of OpenChapter, or a null text.
    QString ChapterBody(int ordinal, int chapter);
    // Finds marker name + " [" + chapter + "]" as a whole word from 0 (no ">").
    qsizetype LocateChapter(int ordinal, int chapter);
    // First whole-word occurrence of the verse number at or after \a from.
    qsizetype LocateVerse(int verse, qsizetype from);
    void SelectToLineEnd() { Span(QStringLiteral("\n"), true); }
    void SelectToLineStart() { Span(QStringLiteral("\n"), false); }
    // The lines of the text as the file would be read line by line: where each begins, where
    // its text ends (before the CR LF), whether it is a chapter marker line, and the marker
    // line in force (-1 before the first). Built on first use, kept with the text. Positions
    // are kept in 32 bits (a testament is a few megabytes): the tables are made at the first
    // selection of every start, and their size is most of their cost.
    struct Linhas {
        QVector<quint32> inicio;
        QVector<quint32> fim;
        QVector<bool> marcador;
        QVector<int> marcadorAtual;
        int LinhaDe(qsizetype pos) const;
    };
    const Linhas &IndiceDeLinhas() const;

    // True when the line holding \a pos begins with ">".
    bool IsInsideMarkerLine(qsizetype pos) const;

private:
    QByteArray m_text;
    std::shared_ptr<const void> m_buffer; // owns the loaded bytes m_text points into
    TextSearch::Selecao m_sel;
    mutable std::optional<Linhas> m_linhas;
};
