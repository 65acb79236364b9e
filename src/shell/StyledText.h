// Sarvinel — a rich text as plain data: the text exactly as set plus the format of every
// character. Pages are composed and styled here, then shown by RichTextPane.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

#include "common/TextSearch.h"

// Character format plus the indents (twips) of the paragraph the character belongs to.
struct FormatoTexto {
    QString fonte = QStringLiteral("Arial");
    double tamanho = 12;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    QColor cor = QColor(0, 0, 0);
    int recuoEsquerdo = 0;
    int recuoDireito = 0;

    bool operator==(const FormatoTexto &o) const
    {
        return fonte == o.fonte && tamanho == o.tamanho && negrito == o.negrito && italico == o.italico &&
               sublinhado == o.sublinhado && cor == o.cor && recuoEsquerdo == o.recuoEsquerdo &&
               recuoDireito == o.recuoDireito;
    }
    bool operator!=(const FormatoTexto &o) const { return !(*this == o); }
};
size_t qHash(const FormatoTexto &f, size_t seed = 0);

// Positions count every character, so a CR LF line end counts as two. Line ends stay as
// they were set: CR LF, lone CR and lone LF each end a paragraph.
//
// Formatting an empty selection sets the typing format: the format that text written or
// inserted afterwards takes. Moving an empty selection to a position takes the typing
// format from the character before it, as an editor does.
class StyledText
{
public:
    StyledText();

    QString Text() const { return m_text; }
    // Replaces the content; all of it takes the typing format and the selection goes to 0.
    void SetText(const QString &text);
    qsizetype Length() const { return m_text.size(); }

    qsizetype SelStart() const { return m_sel.start; }
    qsizetype SelLength() const { return m_sel.length; }
    QString SelText() const { return m_text.mid(m_sel.start, m_sel.length); }
    void SetSelection(qsizetype start, qsizetype length);
    // Replaces the selection with plain text in the typing format; the caret goes after it.
    void SetSelText(const QString &text);

    // As in every searchable text: option bits 2 (whole word) and 4 (match case); letter
    // case is ignored without 4, accents never are.
    qsizetype Find(const QString &text, qsizetype start, int options);
    void Span(const QString &set, bool forward);

    // Format of the selection (of its first character; the typing format when empty).
    FormatoTexto SelFormat() const;
    bool SelBold() const { return SelFormat().negrito; }
    bool SelItalic() const { return SelFormat().italico; }
    bool SelUnderline() const { return SelFormat().sublinhado; }
    QColor SelColor() const { return SelFormat().cor; }
    double SelFontSize() const { return SelFormat().tamanho; }
    QString SelFontName() const { return SelFormat().fonte; }

    void SetSelBold(bool on);
    void SetSelItalic(bool on);
    void SetSelUnderline(bool on);
    void SetSelColor(const QColor &color);
    void SetSelFontSize(double points);
    void SetSelFontName(const QString &name);
    // The pane's own font: the typing format's name and size.
    void SetFontName(const QString &name);
    void SetBaseFontSize(double points);
    // Indents, in twips, of every paragraph the selection touches.
    void SetSelIndent(int left, int right);
    void SetSelLeftIndent(int twips);
    void SetSelRightIndent(int twips);

    // Changes the format of a range directly, leaving the selection alone.
    void FormataIntervalo(qsizetype start, qsizetype length, const std::function<void(FormatoTexto &)> &change);

    FormatoTexto FormatAt(qsizetype pos) const;
    const FormatoTexto &TypingFormat() const { return m_typing; }
    void SetTypingFormat(const FormatoTexto &f) { m_typing = f; }

    // A copy of a range with its formats (its typing format is that of its first character).
    StyledText Mid(qsizetype start, qsizetype length) const;
    // Replaces the selection with formatted content; the caret goes after it.
    void ReplaceSelection(const StyledText &content);
    // Appends plain text in the given format.
    void Append(const QString &text, const FormatoTexto &format);
    // Room for \a length characters, so that appending them one run at a time stays linear.
    void Reserve(qsizetype length);

    // Rich text of the selection / of the whole content (our RTF).
    QByteArray SelRTF() const;
    bool SetSelRTF(const QByteArray &rtf);
    QByteArray TextRTF() const;
    bool SetTextRTF(const QByteArray &rtf);

    // Loads a file as plain text (Windows-1252) or as RTF; false when it cannot be read
    // (the content is then left as it was). Saving is atomic.
    bool LoadFile(const QString &path, bool rtf);
    bool SaveFile(const QString &path, bool rtf = true, QString *error = nullptr) const;

    // Runs of equal format, for display and export.
    struct Trecho {
        qsizetype start;
        qsizetype length;
        const FormatoTexto *formato;
    };
    QVector<Trecho> Trechos() const;

    bool operator==(const StyledText &o) const;

private:
    quint32 indexOf(const FormatoTexto &f);
    template <typename Change>
    void formatSelection(Change change);
    void formatRange(qsizetype start, qsizetype end, const std::function<void(FormatoTexto &)> &change);
    void invalidate() { m_foldedValid = m_semAcentosValid = false; }

    QString m_text;
    QVector<quint32> m_fmt;          // per character, an index into m_table
    QVector<FormatoTexto> m_table;
    QHash<FormatoTexto, quint32> m_lookup;
    FormatoTexto m_typing;
    TextSearch::Selecao m_sel;
    mutable QString m_folded;
    mutable bool m_foldedValid = false;
    mutable QString m_semAcentos;    // folded without accents, for searches that forgive them
    mutable bool m_semAcentosValid = false;
};
