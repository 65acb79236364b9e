// Sarvinel — the note panel of the reader.
#include "reader/windows/PainelNota.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "reader/Pagina.h"
#include "shell/StyledText.h"
#include "shell/windows/Figuras.h"
#include "shell/windows/Mensagens.h"
#include "shell/windows/RichTextPane.h"

// Shows, edits and saves the note of one page. Exibe loads a file and leaves its signature and
// three flags (content lost in display, read-only, unreadable) that describe that file; Salva
// reads them to decide whether the file may be replaced and whether a copy must be made first. So
// Exibe has to run for a page before Salva gets that page's title. PodeEscrever and AbreNova start
// a new note, and SalvaOuAvisa and PodeFechar both call Salva but differ in what a failure leads
// to.
PainelNota::PainelNota(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PicAnota"));
    setStyleSheet(QStringLiteral("#PicAnota { background-color: #c0c0c0; } QLabel { color: #000000; background: "
                                 "transparent; }"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedWidth(300);
    auto *nota = new QVBoxLayout(this);
    nota->setContentsMargins(2, 2, 2, 10);
    nota->setSpacing(2);
    auto *barra = new QHBoxLayout;
    Label7 = new QLabel(QStringLiteral("Anotação do usuário"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(12);
    fonte.setBold(true);
    Label7->setFont(fonte);
    Label7->setAlignment(Qt::AlignCenter);
    auto botao = [this](const char *name, const char *icon, const QString &glyph, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true); // flat until the pointer is over it, sunken while pressed
        b->setIcon(Figuras::Icone(QLatin1String(icon), glyph));
        b->setToolTip(tip);
        return b;
    };
    Icones2_3 = botao("Icones2_3", "document-print", QStringLiteral("P"), QStringLiteral("Imprimir anotação"));
    Icones2_6 = botao("Icones2_6", "edit-delete", QStringLiteral("X"), QStringLiteral("Excluir anotação"));
    Icones2_7 = botao("Icones2_7", "go-previous", QStringLiteral("‹"), QStringLiteral("Anotação anterior"));
    Icones2_8 = botao("Icones2_8", "go-next", QStringLiteral("›"), QStringLiteral("Próxima anotação"));
    barra->addWidget(Label7, 1);
    for (QToolButton *b : {Icones2_3, Icones2_6, Icones2_7, Icones2_8})
        barra->addWidget(b);
    nota->addLayout(barra);
    Rich3 = new RichTextPane(this);
    Rich3->setObjectName(QStringLiteral("Rich3"));
    Rich3->SetLocked(false);
    nota->addWidget(Rich3, 1);
    // Hidden until a note is loaded or begun; Salva takes a hidden panel as having nothing to
    // write.
    hide();
}

void PainelNota::Exibe(const QString &file)
{
    m_arquivo = file;
    // The flags belong to one file, so they are dropped before the load; otherwise the last page's
    // read-only or unreadable state would decide how this note is saved.
    m_perde = m_somenteLeitura = m_ilegivel = false;
    StyledText note;
    const Notas::Lida lida = Notas::Carrega(file, &note);
    m_assinatura = lida.assinatura;
    switch (lida.estado) {
    case Notas::Lida::Estado::Ausente:
        // The pane may still hold the previous page's text here. Hiding the panel is enough to
        // keep that text from being saved under this page's title.
        hide();
        break;
    case Notas::Lida::Estado::Lida:
        Rich3->Mostra(note);
        Rich3->SetLocked(false);
        // Remembered until the first save, which copies the original file away before writing the
        // poorer version over it.
        m_perde = lida.perdeConteudo;
        show();
        break;
    case Notas::Lida::Estado::Grande:
        Rich3->Mostra(note);
        Rich3->SetLocked(true);
        // The pane holds only the beginning of the file. With this flag Salva treats the note as
        // unchanged, so the part shown cannot replace the whole.
        m_somenteLeitura = true;
        show();
        Mensagens::Informa(this,
                           QStringLiteral("A anotação \"%1\" tem %2 MB, mais do que esta janela consegue editar. "
                                          "Ela foi aberta somente para leitura e mostra apenas o começo; abra o "
                                          "arquivo no seu editor de textos para ver tudo.")
                               .arg(file)
                               .arg(lida.tamanho / (1024 * 1024)),
                           QString(), Mensagens::Icone::Aviso);
        break;
    case Notas::Lida::Estado::Ilegivel:
        // An unreadable note stays untouched on disk: no panel, so nothing overwrites it.
        hide();
        Rich3->Mostra(StyledText());
        // Salva refuses to write while this is set and the file exists; PodeEscrever is the way
        // for the user to lift it.
        m_ilegivel = true;
        Mensagens::Informa(this, QStringLiteral("Não foi possível abrir a anotação \"%1\".").arg(file), QString(),
                           Mensagens::Icone::Aviso);
        break;
    }
}

bool PainelNota::PodeEscrever()
{
    // Nothing needs asking when the note was readable or the unreadable file has since gone; the
    // flag is dropped so that a later save is not refused.
    if (!m_ilegivel || !QFileInfo::exists(m_arquivo)) {
        m_ilegivel = false;
        return true;
    }
    if (!Mensagens::Pergunta(this,
                             QStringLiteral("A anotação desta página (\"%1\") não pôde ser aberta.\r\n\r\nDeseja "
                                            "começar uma nova anotação no lugar dela? O arquivo atual será "
                                            "guardado na pasta \"%2\".")
                                 .arg(m_arquivo, Notas::PastaCopias()),
                             QStringLiteral("Anotação ilegível")))
        return false;
    QString error;
    // An empty result means no copy was made. The flag then stays set, so the unreadable file
    // remains protected and the next attempt asks again.
    if (Notas::GuardaCopia(m_arquivo, true, &error).isEmpty()) {
        Mensagens::Informa(this, QStringLiteral("A anotação não foi substituída: %1.").arg(error), QString(),
                           Mensagens::Icone::Aviso);
        return false;
    }
    m_ilegivel = false;
    // The place is now taken as empty. If a file turns up there before the save, its signature
    // differs from the empty one and Salva asks about it.
    m_assinatura.clear();
    return true;
}

// Replaces whatever the pane held and makes it editable. The unreadable flag is not touched here,
// so PodeEscrever has to come first, as it does in Escrever.
void PainelNota::AbreNova(const QString &text)
{
    StyledText note;
    note.SetFontName(QStringLiteral("Arial"));
    note.SetBaseFontSize(11);
    note.SetSelBold(false);
    note.SetSelColor(Pagina::CorTexto);
    note.SetSelIndent(10, 10);
    note.SetText(text);
    show();
    Rich3->Mostra(note);
    Rich3->SetLocked(false);
    m_perde = m_somenteLeitura = false;
}

void PainelNota::Esvazia()
{
    Rich3->Mostra(StyledText());
    m_perde = m_somenteLeitura = m_ilegivel = false;
    // With no file left for this page, a file found at the next save counts as written by someone
    // else.
    m_assinatura.clear();
}

// The checks run from cheapest to most careful: nothing changed, file unreadable, file changed on
// disk, content that would be lost. Each either settles the matter or makes its copy before the
// single write at the end, and a copy that fails ends the save with the disk file untouched.
Notas::Resultado PainelNota::Salva(const QString &title, QString *error)
{
    const bool mudou = isVisible() && !m_somenteLeitura && Rich3->document()->isModified();
    if (!mudou) // only the folders, as every save makes them
        return Notas::Salva(StyledText(), false, title);
    const QString file = Notas::NomeNota(title);
    if (m_ilegivel && QFileInfo::exists(file)) {
        if (error)
            *error = QStringLiteral("o arquivo que já existe não pôde ser lido");
        return Notas::Resultado::Falhou;
    }
    // Compared with the signature kept at load. Loaded as A and now B, the user is asked; no file
    // at load and now B, the user is asked too. A file deleted meanwhile gives an empty signature,
    // which skips both branches, and the note is simply written again.
    const QByteArray agora = Notas::Assinatura(file);
    if (!agora.isEmpty() && agora != m_assinatura) {
        // Another copy of the program saved this note after it was shown here.
        const bool substitui = Mensagens::Pergunta(
            this,
            QStringLiteral("A anotação de %1 foi alterada em outra janela ou programa depois de aberta aqui.\r\n\r\n"
                           "Substituir a versão do disco por esta? Responda Não para guardar as duas: a outra "
                           "versão vai para a pasta \"%2\".")
                .arg(title, Notas::PastaCopias()),
            QStringLiteral("Anotação alterada"));
        // Both answers go on to write this pane's text. Yes makes no copy; No copies the disk
        // version first, and only a failed copy stops the save.
        if (!substitui && Notas::GuardaCopia(file, false, error).isEmpty())
            return Notas::Resultado::Falhou;
        m_perde = false; // what this pane could not show is no longer the file on disk
    } else if (m_perde && !agora.isEmpty()) {
        const QString copia = Notas::GuardaCopia(file, false, error);
        if (copia.isEmpty())
            return Notas::Resultado::Falhou;
        // One copy of the original is enough: later saves replace a file this pane wrote itself.
        m_perde = false;
        Mensagens::Informa(this,
                           QStringLiteral("A anotação de %1 tinha conteúdo que esta janela não mostra (figuras, "
                                          "tabelas ou formatação especial). O arquivo original foi guardado em "
                                          "\"%2\".")
                               .arg(title, copia));
    }
    const Notas::Resultado r = Notas::Salva(Rich3->Conteudo(), true, title, error);
    if (r != Notas::Resultado::Falhou) {
        // Without the new signature the next save would take this one for another program's change
        // and ask. Clearing the modified mark lets an untouched note take the short way out above.
        // After a failure neither is changed, so the next call tries again.
        m_assinatura = Notas::Assinatura(file);
        Rich3->document()->setModified(false);
    }
    return r;
}

// Works on the note already open, or starts one when the panel is hidden. The placeholder is put
// only into a new note; in an existing one the argument just decides where the cursor goes.
void PainelNota::Escrever(bool lembrete)
{
    const QString text = lembrete ? Notas::Placeholder : QString();
    if (isHidden()) {
        if (!PodeEscrever())
            return;
        AbreNova(text);
        // The whole placeholder is selected, so the first key typed replaces it. For an empty text
        // the selection is empty too.
        Rich3->SetSelection(0, text.size());
    } else {
        // With lembrete the cursor goes just past the current selection: start 4 and length 3 give
        // 7. Otherwise it goes to the beginning of the note.
        Rich3->SetSelection(lembrete ? Rich3->SelStart() + Rich3->SelLength() : 0, 0);
    }
    Rich3->setFocus();
}

bool PainelNota::SalvaOuAvisa(const QString &title)
{
    QString error;
    if (Salva(title, &error) != Notas::Resultado::Falhou)
        return true;
    Mensagens::Informa(this,
                       QStringLiteral("Não foi possível salvar a anotação de %1 em \"%2\" (%3).\r\n\r\nO texto "
                                      "continua na janela de anotação: verifique a pasta e tente de novo, ou "
                                      "copie o texto.")
                           .arg(title, Notas::NomeNota(title), error),
                       QString(), Mensagens::Icone::Aviso);
    return false;
}

bool PainelNota::PodeFechar(const QString &title)
{
    QString error;
    // The question is reached only after a failed save, when error already holds the reason it
    // quotes.
    return Salva(title, &error) != Notas::Resultado::Falhou ||
           Mensagens::Pergunta(this,
                               QStringLiteral("Não foi possível salvar a anotação de %1 em \"%2\" (%3).\r\n\r\nFechar "
                                              "assim mesmo? O texto da anotação será perdido.")
                                   .arg(title, Notas::NomeNota(title), error),
                               QStringLiteral("Anotação não salva"));
}

bool PainelNota::Exclui(const QString &title)
{
    if (!Mensagens::Pergunta(this, QStringLiteral("Deseja realmente EXCLUIR esta anotação?"),
                             QStringLiteral("Confirmação de exclusão")))
        return false;
    if (!Notas::Exclui(title)) {
        Mensagens::Informa(this,
                           QStringLiteral("Não foi possível excluir a anotação \"%1\".").arg(Notas::NomeNota(title)),
                           QString(), Mensagens::Icone::Aviso);
        return false;
    }
    // Emptied only once the file is gone; after a failed deletion the pane and its signature still
    // match the note on disk.
    Esvazia();
    return true;
}
