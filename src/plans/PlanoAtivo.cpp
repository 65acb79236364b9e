// Sarvinel — the user's reading plan while the program runs.
#include "plans/PlanoAtivo.h"

#include "scripture/FrmBib.h"

namespace {

std::function<QDateTime()> &relogio()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

PlanoAtivo &PlanoAtivo::Instancia()
{
    static PlanoAtivo *instance = new PlanoAtivo; // lives as long as the program
    return *instance;
}

void PlanoAtivo::DefineRelogio(std::function<QDateTime()> agora)
{
    relogio() = std::move(agora);
}

QDateTime PlanoAtivo::Agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void PlanoAtivo::DefineArquivo(const QString &path)
{
    m_arquivo = path;
    m_carregado = false;
}

QString PlanoAtivo::Carrega()
{
    if (m_carregado)
        return QString();
    // Set before reading and before Mudou, or a listener that calls Estado() in its slot would
    // load the file again without end.
    m_carregado = true;
    QString message;
    Planos::Carrega(m_arquivo.isEmpty() ? Planos::ArquivoDoEstado() : m_arquivo, &m_estado, &message);
    Q_EMIT Mudou();
    return message;
}

// Loads on first use but drops the message Carrega() returns, and that message is given once:
// whoever wants to show it must call Carrega() first.
Planos::Estado &PlanoAtivo::Estado()
{
    Carrega();
    return m_estado;
}

const Planos::Tamanhos &PlanoAtivo::Tamanhos()
{
    if (!m_tamanhos)
        m_tamanhos = Planos::Tamanhos::DoTexto(FrmBib::instance().RichVelho, FrmBib::instance().RichNovo);
    return *m_tamanhos;
}

// The pointer leads into m_planos, so a later insertion or Esquece() can make it invalid; it is
// for use at once, not for keeping.
const Planos::Plano *PlanoAtivo::Calculado(const Planos::Definicao &d, QString *error)
{
    if (const auto it = m_planos.constFind(d.chave); it != m_planos.constEnd())
        return &*it;
    if (d.id == Planos::Id::Cronologica && !m_cronologica) {
        m_cronologica = Planos::CarregaCronologica(Planos::ArquivoCronologico(), &m_erroCronologica);
        if (!m_cronologica) {
            // An empty list marks a failed read: the file is not tried again until Esquece(), and
            // the kept message answers each later call.
            m_cronologica = QVector<Planos::Capitulo>();
        }
    }
    if (d.id == Planos::Id::Cronologica && m_cronologica->isEmpty()) {
        if (error)
            *error = m_erroCronologica;
        return nullptr;
    }
    const auto plan = Planos::Calcula(d, Tamanhos(), m_cronologica.value_or(QVector<Planos::Capitulo>()), error);
    if (!plan)
        return nullptr;
    return &*m_planos.insert(d.chave, *plan);
}

const Planos::Plano *PlanoAtivo::Plano(QString *error)
{
    const Planos::Definicao *d = Planos::PorNome(Estado().chave);
    return d ? Calculado(*d, error) : nullptr;
}

bool PlanoAtivo::Comeca(const QString &chave, const QDate &inicio, QString *error)
{
    Planos::Estado &e = Estado();
    e.chave = chave;
    e.inicio = inicio;
    e.lidos.clear();
    e.remarcados.clear();
    return Salva(error);
}

// Mudou goes out even when writing fails, because the state in memory has changed all the same.
bool PlanoAtivo::Salva(QString *error)
{
    const bool ok = Planos::Grava(m_estado, m_arquivo.isEmpty() ? Planos::ArquivoDoEstado() : m_arquivo, error);
    Q_EMIT Mudou();
    return ok;
}

// False covers a chapter not marked as well as a mark that could not be written; in the second
// case it stays in memory.
bool PlanoAtivo::CapituloLido(const Planos::Capitulo &c, QString *error)
{
    Planos::Estado &e = Estado();
    if (!e.Ativo() || !e.contarLeitor)
        return false;
    const Planos::Plano *plan = Plano();
    if (!plan)
        return false;
    Planos::Acompanhamento a(*plan, e);
    if (!a.MarcaCapitulo(c, Hoje()))
        return false;
    return Salva(error);
}

// The chosen file and the clock stay; the next Estado() reads the file again.
void PlanoAtivo::Esquece()
{
    m_carregado = false;
    m_estado = Planos::Estado();
    m_tamanhos.reset();
    m_cronologica.reset();
    m_planos.clear();
}
