// Sarvinel — the RTF reader inside, for its two halves (RtfLeitor.cpp: the text and its
// groups; RtfPalavras.cpp: what each control word means). Callers include shell/Rtf.h.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QVector>

#include "shell/Rtf.h"
#include "shell/StyledText.h"

namespace Rtf::Interno {

enum class Destino { Texto, Fontes, Cores, Ignorar };

struct Estado {
    FormatoTexto fmt;
    int uc = 1;
    Destino destino = Destino::Texto;
    int fonteAtual = 0;
    int codePage = 0; // of the current font's character set; 0: the document's
};

// The decoder's name of a Windows code page ("windows-1251", "Shift_JIS").
QByteArray nomeDoCodePage(int cp);

class Leitor
{
public:
    Leitor(const QByteArray &rtf, StyledText *out) : m_in(rtf), m_out(out) {}

    void run();
    const Rtf::Leitura &info() const { return m_info; }

private:
    void controlWord();
    void apply(const QByteArray &w, bool hasParam, int p);
    void byteChar(uchar b);
    void flushBytes();
    void textChar(QChar c);
    void acrescenta(QChar c);
    void flushText();
    void paragraph();
    void finishParagraph(bool ended);
    void endFontEntry();

    QString font(int index) const { return m_fonts.value(index, m_defaults.fonte); }

    const QByteArray &m_in;
    StyledText *m_out;
    qsizetype m_pos = 0;
    Estado m_state;
    QVector<Estado> m_stack;
    FormatoTexto m_defaults;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    QVector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_skip = 0;
    int m_docCp = 1252;
    QHash<int, int> m_fontCp;
    QByteArray m_bytes;
    int m_bytesCp = 1252;
    QStringDecoder m_decoder;
    int m_decoderCp = 0;
    bool m_asterisco = false;
    Rtf::Leitura m_info;
    QString m_pending;
    FormatoTexto m_pendingFmt;
    qsizetype m_paraStart = 0;
};

} // namespace Rtf::Interno
