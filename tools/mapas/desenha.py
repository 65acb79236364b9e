#!/usr/bin/env python3
"""Desenha os 27 mapas do visualizador com o GMT (chamado por desenha.sh).

Uso: desenha.py PASTA_DADOS PASTA_SAIDA PASTA_TEMP [figura...]
     desenha.py --rotulos PASTA_DADOS [figura...]
Lê lugares.txt, rotas.txt e poligonos.txt de PASTA_DADOS e grava os JPEGs em PASTA_SAIDA.
Os rótulos são posicionados aqui mesmo (em cm sobre o papel), um a um, na ordem do
arquivo: cada um tenta oito posições em volta do ponto e é omitido se todas colidem,
para que nenhum texto fique por cima de outro.
Com --rotulos nada é desenhado (nem é preciso o GMT): o script só faz a disposição dos
rótulos e escreve uma linha por rótulo (figura ou figura/painel, nome, tipo, âncora e caixa
em graus); tools/mapas/confere.py usa a mesma disposição pela função rotulos().
"""
import math, os, shutil, subprocess, sys

DADOS = SAIDA = TEMP = None
ENV = None
SECO = False      # só a disposição dos rótulos, sem chamar o GMT
RELATO = []       # rótulos dispostos (veja desenha_lugares)

# ---------------------------------------------------------------- cores e estilos
TERRA = "247/241/224"
AGUA = "188/214/236"
RIO = "70/125/190"
COSTA = "0.5p,70/110/150"
FRONTEIRA = "0.5p,170/170/170,4_3:0"
HALO = "=~2.6p,white"
ROTAS = {  # cor, legenda
    "abraao": ("150/40/150", "Caminho de Abrão (Gn 11 a 13)"),
    "exodo": ("205/30/30", "Caminho do êxodo (Êx 12 a Nm 33)"),
    "paulo1": ("205/30/30", "Primeira viagem (At 13 e 14)"),
    "paulo2": ("20/100/200", "Segunda viagem (At 15:36 a 18:22)"),
    "paulo3": ("0/130/70", "Terceira viagem (At 18:23 a 21:16)"),
    "roma": ("205/30/30", "Viagem a Roma (At 27 e 28)"),
}
PREENCHE = {  # cor das áreas por nome
    "Império Persa (c. 500 a.C.)": "240/212/160",
    "Império Romano (c. 60 d.C.)": "238/200/196",
    "Reino de Israel (norte)": "214/226/190",
    "Reino de Judá (sul)": "240/214/170",
    "Cidade moderna (aproximada)": "222/222/222",
    "Esplanada do Templo": "232/205/150",
}
MURALHA = {"Muralha atual da Cidade Velha": "2.2p,120/70/30",
           "Muralha no tempo de Jesus (aproximada)": "1.6p,180/60/40,6_3:0"}

# ---------------------------------------------------------------- as figuras
# chave: nome do arquivo (sem .jpg) e da coluna "mapas"; R: oeste/leste/sul/norte;
# destaque: lugar marcado com estrela; rotas: rotas desenhadas; painel: recorte de Jerusalém.
FIGS = [
    dict(arq="map1", chave="1", titulo="O Mundo Antigo", R=(22, 56, 20, 42.5),
         legenda="O Oriente antigo e o caminho de Abrão, de Ur dos caldeus a Canaã (Gn 11 a 13).",
         rotas=["abraao"]),
    dict(arq="map2", chave="2", titulo="O Êxodo", R=(30.2, 36.8, 26.3, 32.2),
         legenda="Do Egito aos campos de Moabe: as etapas de Êx 12 a 19 e de Nm 33 (locais incertos aproximados).",
         rotas=["exodo"]),
    dict(arq="map3", chave="3", titulo="Os Reinos de Israel e Judá", R=(33.9, 36.9, 30.6, 33.55),
         legenda="O reino dividido depois de Salomão (1Rs 12), por volta de 850 a.C.",
         areas=True),
    dict(arq="map4", chave="4", titulo="O Império Persa", R=(18, 76, 14, 46),
         legenda="O império de Ciro e Dario: da Índia até Cuxe (Et 1:1); capitais em Susã, Babilônia, Ecbatana e Persépolis.",
         areas=True),
    dict(arq="map5", chave="5", titulo="O Império Romano", R=(-10, 44, 23, 55),
         legenda="O mundo do Novo Testamento: o Império Romano em meados do século I.",
         areas=True),
    dict(arq="map6", chave="6", titulo="A Terra Santa", R=(34.2, 36.5, 30.95, 33.45),
         legenda="A terra de Israel no tempo de Jesus: Galileia, Samaria, Judeia e as regiões vizinhas."),
    dict(arq="map7", chave="7", titulo="Primeira viagem de Paulo", R=(29.0, 37.6, 33.8, 39.4),
         legenda="Paulo e Barnabé saem de Antioquia: Chipre, Panfília, Pisídia e Licaônia (At 13 e 14).",
         rotas=["paulo1"]),
    dict(arq="map8", chave="8", titulo="Segunda viagem de Paulo", R=(20.5, 37.5, 31.8, 42.6),
         legenda="Com Silas: da Síria à Macedônia e à Acaia, e a volta por Éfeso e Cesareia (At 15:36 a 18:22).",
         rotas=["paulo2"]),
    dict(arq="map9", chave="9", titulo="Terceira viagem de Paulo", R=(20.5, 37.5, 31.0, 42.6),
         legenda="Éfeso, Macedônia e Grécia, e a volta por Mileto e Tiro até Jerusalém (At 18:23 a 21:16).",
         rotas=["paulo3"]),
    dict(arq="map10", chave="10", titulo="Viagem de Paulo a Roma", R=(11.0, 37.3, 31.3, 43.0),
         legenda="Preso, Paulo navega de Cesareia a Roma; naufrágio em Malta (At 27 e 28).",
         rotas=["roma"], canto_legenda="TR"),  # embaixo à direita ficam Cesareia e Jerusalém
    # figuras de lugares
    dict(arq="ararate", chave="ararate", titulo="Monte Ararate", R=(37.5, 50.5, 34.5, 43.3),
         destaque="montes de Ararate", legenda="Gn 8:4 - sobre os montes de Ararate repousou a arca."),
    dict(arq="msinai", chave="msinai", titulo="Monte Sinai", R=(32.3, 35.3, 27.6, 30.0),
         destaque="monte de Sinai", rotas=["exodo"],
         legenda="Êx 19:20 - o monte da Lei, na tradição o Jebel Musa, no sul da península."),
    dict(arq="dsinai1", chave="dsinai1", titulo="Deserto do Sinai", R=(31.7, 35.5, 27.7, 31.3),
         destaque="deserto de Sinai",
         legenda="Êx 19:1 - os desertos por onde Israel andou: Sur, Sim, Sinai, Parã e Zim."),
    dict(arq="dsinai2", chave="dsinai2", titulo="Deserto do Sinai 2", R=(30.6, 36.6, 27.4, 32.4),
         rotas=["exodo", "abraao"],
         legenda="A península inteira com os caminhos de Abrão (Gn 12 e 13) e do êxodo (Êx e Nm)."),
    dict(arq="nilo", chave="nilo", titulo="Rio Nilo", R=(26.5, 36.5, 22.5, 32.2), destaque="Nilo",
         legenda="Jr 46:7-8 - o rio do Egito, do delta até Nô (Tebas)."),
    dict(arq="Jordão", chave="Jordão", titulo="Rio Jordão", R=(34.85, 36.2, 31.25, 33.45),
         destaque="rio Jordão",
         legenda="Mc 1:5 - o rio que desce do Hermom ao mar da Galileia e ao mar Salgado."),
    dict(arq="macpela", chave="macpela", titulo="Macpela", R=(34.55, 35.6, 31.15, 31.95),
         destaque="Hebrom",
         legenda="Gn 23:19 - a cova de Macpela, em Hebrom, sepultura de Abraão e Sara."),
    dict(arq="vjerusalem", chave="vjerusalem", titulo="Velha Jerusalém", R=(34.95, 35.55, 31.6, 31.98),
         destaque="Jerusalém", painel=dict(R=(35.2240, 35.2545, 31.7640, 31.7860), destaque="Templo"),
         legenda="Jerusalém no tempo de Jesus: o Templo, a cidade de Davi e o monte das Oliveiras."),
    dict(arq="vnjerusalem", chave="vnjerusalem", titulo="Velha e Nova Jerusalém",
         R=(34.95, 35.55, 31.6, 31.98), destaque="Jerusalém",
         painel=dict(R=(35.180, 35.272, 31.742, 31.822), destaque="Templo"),
         legenda="A Cidade Velha murada e a cidade moderna que cresceu a oeste e ao norte."),
    dict(arq="siloe", chave="siloe", titulo="Tanque de Siloé", R=(34.95, 35.55, 31.6, 31.98),
         destaque="Jerusalém", painel=dict(R=(35.2240, 35.2545, 31.7640, 31.7860), destaque="tanque de Siloé"),
         legenda="Jo 9:7 - Vai, lava-te no tanque de Siloé: ao sul da cidade de Davi."),
    dict(arq="ceia", chave="ceia", titulo="Local da última ceia", R=(34.95, 35.55, 31.6, 31.98),
         destaque="Jerusalém", painel=dict(R=(35.2240, 35.2545, 31.7640, 31.7860), destaque="grande salão"),
         legenda="Mc 14:15 - o grande salão; a tradição o situa no monte Sião, na cidade alta."),
    dict(arq="forumderoma", chave="forumderoma", titulo="Forum de Roma", R=(8.0, 19.0, 36.4, 44.3),
         destaque="Roma", rotas=["roma"], canto_legenda="TR",  # embaixo à direita vai o mar Adriático
         legenda="At 28:16 - Paulo chega a Roma, a capital do império."),
    dict(arq="damascomoderna", chave="damascomoderna", titulo="Damasco moderna", R=(34.9, 37.2, 32.6, 34.1),
         destaque="Damasco", legenda="At 9:3 - a caminho de Damasco, Saulo vê a luz do céu."),
    dict(arq="nazaremoderna", chave="nazaremoderna", titulo="Nazaré moderna", R=(34.85, 35.75, 32.35, 33.05),
         destaque="Nazaré", legenda="Lc 2:39 - Nazaré, a cidade da Galileia onde Jesus cresceu."),
    dict(arq="sinagogamoderna", chave="sinagogamoderna", titulo="Sinagoga moderna", R=(35.2, 35.75, 32.68, 33.0),
         destaque="Cafarnaum", legenda="Mc 1:21 - em Cafarnaum, Jesus ensinava na sinagoga."),
    dict(arq="ruinasdejerico", chave="ruinasdejerico", titulo="Ruínas de Jericó", R=(35.05, 35.85, 31.55, 32.05),
         destaque="Jericó", legenda="Js 6:20 - Jericó, junto ao Jordão, diante do monte Nebo."),
    dict(arq="patmos", chave="patmos", titulo="Ilha de Patmos", R=(25.4, 29.6, 36.5, 39.5),
         destaque="Patmos", legenda="Ap 1:9 - a ilha do Apocalipse e as sete igrejas da Ásia (Ap 1:11)."),
]

# ---------------------------------------------------------------- leitura das tabelas
def linhas(nome):
    with open(os.path.join(DADOS, nome), encoding="utf-8") as f:
        for l in f:
            l = l.rstrip("\r\n")
            if l.strip() and not l.startswith("#"):
                yield l

LUG, PORNOME, ROTA, POLI, VIAS = [], {}, {}, [], {}

def carrega(dados):
    """Lê as três tabelas de dados para LUG, PORNOME, ROTA, POLI e VIAS."""
    global DADOS
    DADOS = dados
    LUG.clear(); PORNOME.clear(); ROTA.clear(); POLI.clear(); VIAS.clear()
    for l in linhas("lugares.txt"):
        campos = l.split(";")
        if len(campos) not in (6, 7, 8):
            sys.exit(f"lugares.txt: esperava de 6 a 8 colunas: {l}")
        nome, lon, lat, tipo, mapas, ref = campos[:6]
        LUG.append(dict(nome=nome, lon=float(lon), lat=float(lat), tipo=tipo,
                        mapas=[m.strip() for m in mapas.split(",") if m.strip()], ref=ref,
                        rotulo=campos[6].strip() if len(campos) > 6 else "",
                        lado=campos[7].strip() if len(campos) > 7 else ""))
        if LUG[-1]["lado"] not in ("", "leste", "oeste", "norte", "sul"):
            sys.exit(f"lugares.txt: lado desconhecido: {l}")
    PORNOME.update((p["nome"], p) for p in LUG)
    for l in linhas("rotas.txt"):
        rota, ordem, nome, ref = l.split(";")
        if nome not in PORNOME:
            sys.exit(f"rotas.txt: {nome} não está em lugares.txt")
        ROTA.setdefault(rota, []).append((int(ordem), nome))
    for r in ROTA:
        ROTA[r] = [n for _, n in sorted(ROTA[r])]
    atual = None
    for l in linhas("poligonos.txt"):
        if l.startswith(">"):
            campos = l[1:].split(";")
            if campos[0] == "via":
                atual = VIAS.setdefault((campos[1], campos[2], campos[3]), [])
            else:
                POLI.append(dict(tipo=campos[0], nome=campos[1], mapas=campos[2].split(","), pts=[]))
                atual = POLI[-1]["pts"]
        else:
            x, y = l.split()
            atual.append((float(x), float(y)))

# ---------------------------------------------------------------- geometria
def merc(lat):
    return math.log(math.tan(math.pi / 4 + math.radians(lat) / 2))

class Proj:
    """Mercator esférico, igual ao -JM do GMT com PROJ_ELLIPSOID=Sphere."""
    def __init__(self, R, largura=None, altura=None):
        self.R = R
        w, e, s, n = R
        razao = (merc(n) - merc(s)) / math.radians(e - w)
        if largura is None:
            largura = altura / razao
        self.W, self.H = largura, largura * razao
        self.J = f"-JM{self.W:.4f}c"
        self.Rs = f"-R{w}/{e}/{s}/{n}"
    def xy(self, lon, lat):
        w, e, s, n = self.R
        return ((lon - w) / (e - w) * self.W,
                (merc(lat) - merc(s)) / (merc(n) - merc(s)) * self.H)
    def lonlat(self, x, y):
        """O inverso de xy: de cm no papel para graus."""
        w, e, s, n = self.R
        m = merc(s) + y / self.H * (merc(n) - merc(s))
        return (w + x / self.W * (e - w), math.degrees(2 * math.atan(math.exp(m)) - math.pi / 2))
    def dentro(self, lon, lat):
        w, e, s, n = self.R
        return w <= lon <= e and s <= lat <= n

# larguras da Helvetica em milésimos de eme (as acentuadas valem a letra base)
_HW = dict(zip("abcdefghijklmnopqrstuvwxyz", [556,556,500,556,556,278,556,556,222,222,500,222,833,556,556,556,556,333,500,278,556,500,722,500,500,500]))
_HW.update(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", [667,667,722,722,667,611,778,722,278,500,667,556,833,722,778,667,778,722,667,611,722,667,944,667,667,611]))
_HW.update({c: 556 for c in "0123456789"}); _HW.update({" ": 278, "-": 333, ".": 278, ",": 278, ":": 278, "(": 333, ")": 333})
_BASE = str.maketrans("áàâãäéêèíîóôõöúüçÁÀÂÃÉÊÍÓÔÕÚÜÇ", "aaaaaeeeiioooouucAAAAEEIOOOUUC")

def largura_texto(t, pt, negrito=False):
    em = sum(_HW.get(c, 556) for c in t.translate(_BASE)) / 1000.0
    return em * pt * (1.08 if negrito else 1.0) * 2.54 / 72

def colide(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

def rotulo(p):
    nome = p.get("rotulo") or p["nome"].split(",")[0]
    if nome[:1].islower():  # "mar Salgado" do texto vira "Mar Salgado" no mapa
        nome = nome[0].upper() + nome[1:]
    if p["tipo"] == "regiao" and p["nome"] not in ("Cidade Alta",):
        nome = nome.upper()
    return nome

ESTILO = {  # tamanho (pt), fonte, cor, halo
    "cidade": (11, "Helvetica", "black", True),
    "regiao": (12, "Helvetica-Bold", "130/80/40", True),
    "mar": (12, "Helvetica-Oblique", "25/75/140", False),
    "rio": (10.5, "Helvetica-Oblique", "25/75/160", True),
    "monte": (10.5, "Helvetica", "90/50/20", True),
    "ilha": (10.5, "Helvetica-Oblique", "black", True),
    "deserto": (11, "Helvetica-Oblique", "140/90/30", True),
}

# ---------------------------------------------------------------- GMT
def gmt(args, ps, entrada=None, primeiro=False, ultimo=False):
    if SECO:
        return
    cmd = ["gmt"] + args + ([] if primeiro else ["-O"]) + ([] if ultimo else ["-K"])
    dados = entrada.encode("latin-1") if isinstance(entrada, str) else entrada
    r = subprocess.run(cmd, input=dados, stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=TEMP, env=ENV)
    if r.returncode:
        sys.exit("falhou: " + " ".join(cmd) + "\n" + r.stderr.decode("latin-1"))
    with open(ps, "ab") as f:
        f.write(r.stdout)

def escala_km(proj):
    w, e, s, n = proj.R
    km = (e - w) * 111.32 * math.cos(math.radians((s + n) / 2))
    for v in (1000, 500, 250, 200, 100, 50, 25, 20, 10, 5, 2, 1, 0.5, 0.25, 0.2, 0.1):
        if v <= km / 5:
            return v, v / km * proj.W
    return 0.1, 0.1 / km * proj.W

def fundo(ps, proj, det, areas, primeiro=False, xoff=None, yoff=None):
    """Terra, áreas, água, costa, rios e fronteiras de uma moldura."""
    w, e, s, n = proj.R
    ext = max(e - w, n - s)
    A = ["-A0/0/4"] if ext < 4 else ["-A20"] if ext < 15 else ["-A150"]
    rios = ["-Ia/0.7p," + RIO] if ext < 4 else ["-I1/0.9p," + RIO, "-I2/0.7p," + RIO] if ext < 15 else ["-I1/0.8p," + RIO]
    base = [proj.Rs, proj.J, "-Dh"] + A
    pos = []
    if xoff is not None:
        pos = [f"-X{xoff}c", f"-Y{yoff}c"]
    gmt(["pscoast"] + base + ["-G" + TERRA] + pos, ps, primeiro=primeiro)
    for a in areas:
        pts = "\n".join(f"{x} {y}" for x, y in a["pts"])
        gmt(["psxy", proj.Rs, proj.J, "-G" + PREENCHE.get(a["nome"], "230/230/230"),
             "-W0.6p,150/120/90,4_2:0"], ps, pts)
    gmt(["pscoast"] + base + ["-S" + AGUA, "-C" + AGUA], ps)
    gmt(["pscoast"] + base + ["-W1/" + COSTA, "-W2/" + COSTA, "-N1/" + FRONTEIRA] + rios, ps)

class Placer:
    def __init__(self, W, H, reservas):
        self.W, self.H = W, H
        self.ocup = list(reservas)
        self.saida = []
    def livre(self, caixa):
        if caixa[0] < 0.1 or caixa[1] < 0.1 or caixa[2] > self.W - 0.1 or caixa[3] > self.H - 0.1:
            return False
        return not any(colide(caixa, o) for o in self.ocup)
    def por(self, x, y, texto, pt, fonte, cor, halo, r, centro=False, forcar=False, lado=""):
        """Põe um rótulo junto do ponto (x, y): ao lado do marcador de raio r ou, com centro,
        por cima do ponto (áreas e águas), deslizando no máximo uma linha para cima ou para
        baixo ou 40% da largura para os lados, para não se afastar do lugar. Com lado
        (leste, oeste, norte, sul) só essa posição vale. "|" no texto quebra a linha."""
        negr = "Bold" in fonte
        linhas_txt = texto.split("|")
        lw = max(largura_texto(t, pt, negr) for t in linhas_txt)
        alt_linha, passo = pt * 2.54 / 72 * 0.95, pt * 2.54 / 72 * 1.1
        lh = alt_linha + passo * (len(linhas_txt) - 1)
        g = 0.08
        d = r + g
        if lado:
            cands = [{"leste": (x + d, y - lh / 2), "oeste": (x - d - lw, y - lh / 2),
                      "norte": (x - lw / 2, y + d), "sul": (x - lw / 2, y - d - lh)}[lado]]
        elif centro:
            cands = [(0, 0), (0, lh * 0.9), (0, -lh * 0.9), (lw * 0.4, 0), (-lw * 0.4, 0)]
            cands = [(x + dx - lw / 2, y + dy - lh / 2) for dx, dy in cands]
        else:
            cands = [(x + d, y - lh / 2), (x - d - lw, y - lh / 2), (x - lw / 2, y + d),
                     (x - lw / 2, y - d - lh), (x + d * 0.7, y + d * 0.5), (x - d * 0.7 - lw, y + d * 0.5),
                     (x + d * 0.7, y - d * 0.5 - lh), (x - d * 0.7 - lw, y - d * 0.5 - lh)]
        for cx, cy in cands:
            caixa = (cx - 0.03, cy - 0.03, cx + lw + 0.03, cy + lh + 0.03)
            if self.livre(caixa):
                break
        else:
            if not forcar:
                return False
            # obrigatório: a primeira posição que caiba na moldura, mesmo encostando em outro
            dentro = [c for c in cands if c[0] >= 0.1 and c[0] + lw <= self.W - 0.1
                      and c[1] >= 0.1 and c[1] + lh <= self.H - 0.1]
            cx, cy = (dentro or cands)[0]
            caixa = (cx, cy, cx + lw, cy + lh)
        self.ocup.append(caixa)
        f = f"{pt}p,{fonte},{cor}" + (HALO if halo else "")
        if len(linhas_txt) == 1:
            self.saida.append(f"{cx:.3f} {cy + lh * 0.12:.3f} {f} BL {texto}")
        else:  # linhas centradas umas sob as outras
            for i, t in enumerate(linhas_txt):
                yb = cy + lh - alt_linha * 0.88 - i * passo
                self.saida.append(f"{cx + lw / 2:.3f} {yb:.3f} {f} BC {t}")
        return True

def desenha_lugares(ps, proj, lugares, destaque, reservas, rotas_nomes, extra_ocup=(), miudo=False,
                    quadro=""):
    """Marcadores e rótulos; devolve os nomes dos rótulos omitidos.
    Cada rótulo posto vai para RELATO com a âncora (o ponto do lugar, para os que têm
    marcador ou lado fixo; o centro do texto, para áreas e águas), a caixa em graus e em
    cm, o ponto em cm, o raio do marcador e a projeção."""
    pl = Placer(proj.W, proj.H, list(reservas) + list(extra_ocup))
    pontos = []
    for p in lugares:
        x, y = proj.xy(p["lon"], p["lat"])
        p["_xy"] = (x, y)
        if p["nome"] == destaque:
            pontos.append((p, 0.32))
        elif p["tipo"] in ("cidade", "monte") or (p["tipo"] == "ilha" and p["nome"] in rotas_nomes):
            pontos.append((p, 0.13))
    for p, r in pontos:
        x, y = p["_xy"]
        pl.ocup.append((x - r, y - r, x + r, y + r))
    # ordem: destaque, paradas de rota, demais cidades e montes, e por fim áreas e águas
    def prio(p):
        if p["nome"] == destaque: return 0
        if p["nome"] in rotas_nomes and p["tipo"] in ("cidade", "ilha", "monte"): return 1
        if p["tipo"] in ("cidade", "monte", "ilha"): return 2
        return 3
    omitidos = []
    desenhados = set()
    for p in sorted(lugares, key=prio):
        pt, fonte, cor, halo = ESTILO[p["tipo"]]
        if miudo and p["tipo"] in ("cidade", "ilha", "monte"):
            pt -= 1
        x, y = p["_xy"]
        forte = p["nome"] == destaque
        if forte:
            pt, fonte, cor, halo = pt + 3.5, fonte.split("-")[0] + "-Bold", "180/0/0", True
        pontual = any(q is p for q, _ in pontos)
        r = (0.32 if forte else 0.13) if pontual else 0
        # o lugar em destaque, as cidades das rotas e Jerusalém nunca são omitidos
        obrig = forte or prio(p) == 1 or p["nome"] == "Jerusalém"
        ok = pl.por(x, y, rotulo(p), pt, fonte, cor, halo, r, centro=not pontual, forcar=obrig,
                    lado=p.get("lado", ""))
        if ok:
            desenhados.add(p["nome"])
            x0, y0, x1, y1 = pl.ocup[-1]
            fixo = pontual or p.get("lado")
            RELATO.append(dict(quadro=quadro, nome=p["nome"], modo="ponto" if pontual else "area",
                               ancora=(p["lon"], p["lat"]) if fixo else proj.lonlat((x0 + x1) / 2, (y0 + y1) / 2),
                               caixa=proj.lonlat(x0, y0) + proj.lonlat(x1, y1), caixa_cm=(x0, y0, x1, y1),
                               ponto_cm=(x, y), raio=r, proj=proj))
        else:
            omitidos.append(p["nome"])
    # marcadores: só os lugares cujo rótulo coube, para não sobrar ponto sem nome
    txt = {"c": [], "t": [], "a": []}
    for p, r in pontos:
        if p["nome"] not in desenhados:
            continue
        if p["nome"] == destaque:
            txt["a"].append(p)
        elif p["tipo"] == "monte":
            txt["t"].append(p)
        else:
            txt["c"].append(p)
    if txt["c"]:
        gmt(["psxy", proj.Rs, proj.J, "-Sc0.22c", "-Gwhite", "-W1.3p,black"], ps,
            "\n".join(f"{p['lon']} {p['lat']}" for p in txt["c"]))
    if txt["t"]:
        gmt(["psxy", proj.Rs, proj.J, "-St0.32c", "-G130/80/40", "-W0.6p,black"], ps,
            "\n".join(f"{p['lon']} {p['lat']}" for p in txt["t"]))
    if txt["a"]:
        gmt(["psxy", proj.Rs, proj.J, "-Sa0.62c", "-G220/20/20", "-W0.9p,black"], ps,
            "\n".join(f"{p['lon']} {p['lat']}" for p in txt["a"]))
    if pl.saida:
        gmt(["pstext", f"-R0/{proj.W:.4f}/0/{proj.H:.4f}", f"-JX{proj.W:.4f}c/{proj.H:.4f}c", "-F+f+j"],
            ps, "\n".join(pl.saida) + "\n")
    return omitidos

def desenha_rotas(ps, proj, rotas):
    for r in rotas:
        cor = ROTAS[r][0]
        paradas = ROTA[r]
        for a, b in zip(paradas, paradas[1:]):
            pa, pb = PORNOME[a], PORNOME[b]
            pts = [(pa["lon"], pa["lat"])] + VIAS.get((r, a, b), []) + [(pb["lon"], pb["lat"])]
            if not (proj.dentro(*pts[0]) or proj.dentro(*pts[-1])):
                continue
            comp = sum(math.dist(proj.xy(*p), proj.xy(*q)) for p, q in zip(pts, pts[1:]))
            oa = 0.22 if pa["tipo"] != "regiao" else 0.5
            ob = 0.22 if pb["tipo"] != "regiao" else 0.5
            caneta = f"2.4p,{cor}"
            if comp > oa + ob + 0.5:
                caneta += f"+o{oa}c/{ob}c+ve0.42c+g{cor}+p0.5p,{cor}+h0.5"
            gmt(["psxy", proj.Rs, proj.J, "-W" + caneta], ps,
                "\n".join(f"{x} {y}" for x, y in pts))

def legenda_gmt(ps, proj, itens, canto="BR"):
    """itens: (tipo, estilo, texto); devolve a caixa ocupada em cm."""
    if not itens:
        return None
    larg = max(largura_texto(t, 10) for _, _, t in itens) + 1.6
    alt = len(itens) * 0.5 + 0.35
    linhas_leg = []
    for tipo, est, t in itens:
        if tipo == "linha":
            linhas_leg.append(f"S 0.45c - 0.8c - {est} 1.1c {t}")
        elif tipo == "area":
            linhas_leg.append(f"S 0.45c r 0.7c/0.35c {est} 0.5p,150/120/90 1.1c {t}")
        else:
            linhas_leg.append(f"S 0.45c {tipo} 0.3c {est} 0.8p,black 1.1c {t}")
    gmt(["pslegend", proj.Rs, proj.J, f"-Dj{canto}+w{larg:.2f}c+o0.3c",
         "-F+gwhite+p0.6p,gray40+c0.1c", "--FONT_ANNOT_PRIMARY=10p,Helvetica,black"], ps,
        "\n".join(linhas_leg) + "\n")
    if canto == "BR":
        return (proj.W - 0.3 - larg - 0.2, 0.1, proj.W, 0.3 + alt + 0.3)
    if canto == "TR":
        return (proj.W - 0.3 - larg - 0.2, proj.H - 0.3 - alt - 0.3, proj.W, proj.H)
    if canto == "TL":
        return (0, proj.H - 0.3 - alt - 0.3, 0.3 + larg + 0.3, proj.H)
    return (0, 0, 0.3 + larg + 0.3, 0.3 + alt + 0.3)

def escala(ps, proj, canto="BL"):
    km, cm = escala_km(proj)
    w, e, s, n = proj.R
    rotulo_km = (f"{km:g} km" if km >= 1 else f"{int(km * 1000)} m")
    larg = km if km >= 1 else km * 1000
    unid = "k" if km >= 1 else "e"
    gmt(["psbasemap", proj.Rs, proj.J, f"-Lj{canto}+c{(s + n) / 2:.3f}+w{larg:g}{unid}+f+l{rotulo_km}+o0.45c/0.45c",
         "-F+gwhite+p0.6p,gray40+c0.15c", "--FONT_ANNOT_PRIMARY=9p,Helvetica,black",
         "--FONT_LABEL=10p,Helvetica,black", "--MAP_SCALE_HEIGHT=0.2c"], ps)
    if canto == "BL":
        return (0, 0, cm + 1.5, 1.9)
    return (proj.W - cm - 1.5, 0, proj.W, 1.9)

def lugares_de(chave, proj, excluir=()):
    res = []
    for p in LUG:
        if p["nome"] in excluir:
            continue
        if (chave in p["mapas"] or "*" in p["mapas"]) and proj.dentro(p["lon"], p["lat"]):
            res.append(p)
    return res

def titulo_e_legenda(ps, largura, altura, titulo, texto):
    gmt(["pstext", f"-R0/{largura}/0/{altura}", f"-JX{largura}c/{altura}c", "-N", "-F+f+j"], ps,
        f"0 {altura + 0.35:.3f} 22p,Helvetica-Bold,35/35/35 BL {titulo}\n"
        f"0 -0.3 11.5p,Helvetica,50/50/50 TL {texto}\n")

def converte(ps, arq, longo_cm):
    if SECO:
        return
    dpi = 1500 / (longo_cm / 2.54)
    gmt(["psbasemap", "-R0/1/0/1", "-JX1c", "-B+n"], ps, ultimo=True)
    r = subprocess.run(["gmt", "psconvert", ps, "-Tj", f"-E{dpi:.0f}", "-A0.3c", "-C-dJPEGQ=85",
                        "-F" + os.path.join(TEMP, "saida")], cwd=TEMP, env=ENV,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode:
        sys.exit(r.stderr.decode("latin-1"))
    shutil.move(os.path.join(TEMP, "saida.jpg"), os.path.join(SAIDA, arq + ".jpg"))
    previa = os.environ.get("MAPAS_PREVIA")  # pasta para PNGs de conferência, em 900 px
    if previa:
        subprocess.run(["gmt", "psconvert", ps, "-Tg", f"-E{dpi * 0.6:.0f}", "-A0.3c",
                        "-F" + os.path.join(previa, arq)], cwd=TEMP, env=ENV, check=True)

def figura(fig):
    ps = None if SECO else os.path.join(TEMP, "fig.ps")
    if ps and os.path.exists(ps):
        os.remove(ps)
    chave = fig["chave"]
    painel = fig.get("painel")
    if painel:
        alt = 12.0
        proj = Proj(fig["R"], altura=alt)
        pproj = Proj(painel["R"], altura=alt)
        if proj.W + pproj.W > 25.5:
            f = 25.5 / (proj.W + pproj.W)
            proj = Proj(fig["R"], altura=alt * f); pproj = Proj(painel["R"], altura=alt * f)
    else:
        w, e, s, n = fig["R"]
        razao = (merc(n) - merc(s)) / math.radians(e - w)
        proj = Proj(fig["R"], largura=24.0) if razao <= 0.85 else Proj(fig["R"], altura=21.0)
    areas = [a for a in POLI if a["tipo"] in ("imperio", "reino", "area") and chave in a["mapas"]]
    # no mapa regional, as áreas da cidade não aparecem (só no painel)
    areas_reg = [a for a in areas if a["tipo"] != "area"]
    # moldura principal
    if ps:
        with open(ps, "wb"):
            pass
    gmt(["psbasemap", proj.Rs, proj.J, "-B0", "-X1.5c", "-Y2.0c",
         "--PS_MEDIA=80cx80c", "--MAP_FRAME_TYPE=plain"], ps, primeiro=True)
    fundo(ps, proj, True, areas_reg)
    rotas = fig.get("rotas", [])
    desenha_rotas(ps, proj, rotas)
    itens = []
    for a in areas_reg:
        itens.append(("area", PREENCHE.get(a["nome"], "230/230/230"), a["nome"]))
    for r in rotas:
        if any(proj.dentro(PORNOME[n]["lon"], PORNOME[n]["lat"]) for n in ROTA[r]):
            itens.append(("linha", f"2.4p,{ROTAS[r][0]}", ROTAS[r][1]))
    reservas = []
    canto_leg = fig.get("canto_legenda", "BR")
    caixa = legenda_gmt(ps, proj, itens, canto_leg)
    if caixa:
        reservas.append(caixa)
    reservas.append(escala(ps, proj, "BL"))
    nomes_rota = {n for r in rotas for n in ROTA[r]}
    excluir = ()
    if painel:
        # lugares de dentro do painel ficam só no painel; a cidade fica no regional
        excluir = [p["nome"] for p in LUG if Proj(painel["R"], altura=1).dentro(p["lon"], p["lat"])
                   and p["nome"] != "Jerusalém"]
    lug = lugares_de(chave, proj, excluir)
    w, e, s_, n = fig["R"]
    omit = desenha_lugares(ps, proj, lug, fig.get("destaque"), reservas, nomes_rota,
                           miudo=max(e - w, n - s_) > 8, quadro=fig["arq"])
    if painel:  # retângulo do recorte da cidade
        w, e, s_, n = painel["R"]
        gmt(["psxy", proj.Rs, proj.J, "-W1.2p,200/0/0", "-A"], ps,
            f"{w} {s_}\n{e} {s_}\n{e} {n}\n{w} {n}\n{w} {s_}\n")
    gmt(["psbasemap", proj.Rs, proj.J, "-B0", "--MAP_FRAME_PEN=1.2p,black", "--MAP_FRAME_TYPE=plain"], ps)
    largura_total = proj.W
    if painel:
        desenha_painel(ps, proj, pproj, painel, chave, fig)
        largura_total = proj.W + 0.5 + pproj.W
        gmt(["psxy", "-R0/1/0/1", "-JX1c", "-T", f"-X-{proj.W + 0.5:.4f}c"], ps)
    titulo_e_legenda(ps, largura_total, proj.H, fig["titulo"], fig["legenda"])
    converte(ps, fig["arq"], max(largura_total, proj.H + 1.6) + 0.6)
    if omit and not SECO:
        print(f"  {fig['arq']}: rótulos omitidos por falta de espaço: {', '.join(omit)}")

def desenha_painel(ps, proj, pp, painel, chave, fig):
    """Recorte da cidade de Jerusalém, à direita do mapa regional."""
    areas = [a for a in POLI if a["tipo"] == "area" and chave in a["mapas"]]
    gmt(["psbasemap", pp.Rs, pp.J, "-B0", f"-X{proj.W + 0.5:.4f}c", "-G" + TERRA], ps)
    for a in areas:
        gmt(["psxy", pp.Rs, pp.J, "-G" + PREENCHE.get(a["nome"], "230/230/230"), "-W0.6p,150/120/90"], ps,
            "\n".join(f"{x} {y}" for x, y in a["pts"]))
    itens = [("area", PREENCHE.get(a["nome"]), a["nome"]) for a in areas]
    extra = []
    for m in POLI:
        if chave not in m["mapas"]:
            continue
        pts = "\n".join(f"{x} {y}" for x, y in m["pts"])
        if m["tipo"] == "muralha":
            gmt(["psxy", pp.Rs, pp.J, "-W" + MURALHA[m["nome"]]], ps, pts)
            itens.append(("linha", MURALHA[m["nome"]], m["nome"]))
        elif m["tipo"] == "linha":
            gmt(["psxy", pp.Rs, pp.J, "-W1.6p," + RIO + ",8_3:0"], ps, pts)
    # o ribeiro e o vale recebem o rótulo do lugar; o vale de Hinom, que não é lugar, vai aqui
    for m in POLI:
        if m["tipo"] == "linha" and m["nome"] == "vale de Hinom" and chave in m["mapas"]:
            x, y = m["pts"][4]
            if pp.dentro(x, y):
                X, Y = pp.xy(x, y)
                lw = largura_texto("Vale de Hinom", 10)
                gmt(["pstext", f"-R0/{pp.W:.4f}/0/{pp.H:.4f}", f"-JX{pp.W:.4f}c/{pp.H:.4f}c", "-F+f+j"], ps,
                    f"{X:.3f} {Y - 0.35:.3f} 10p,Helvetica-Oblique,25/75/160{HALO} TC Vale de Hinom\n")
                extra.append((X - lw / 2, Y - 0.8, X + lw / 2, Y - 0.3))
    caixa = legenda_gmt(ps, pp, itens, "BL" if fig["arq"] != "vnjerusalem" else "BR")
    reservas = [caixa] if caixa else []
    reservas.append(escala(ps, pp, "BR" if fig["arq"] != "vnjerusalem" else "BL"))
    lug = [p for p in LUG if chave in p["mapas"] and pp.dentro(p["lon"], p["lat"]) and p["nome"] != "Jerusalém"]
    if fig["arq"] == "vnjerusalem":
        lug = [p for p in lug if p["tipo"] != "rio"]
    omit = desenha_lugares(ps, pp, lug, painel["destaque"], reservas, set(), extra,
                           quadro=fig["arq"] + "/painel")
    if fig["arq"] == "vnjerusalem":
        cx, cy = pp.xy(35.2318, 31.7790)
        gmt(["pstext", f"-R0/{pp.W:.4f}/0/{pp.H:.4f}", f"-JX{pp.W:.4f}c/{pp.H:.4f}c", "-F+f+j"], ps,
            f"{pp.xy(35.2315, 31.7712)[0]:.3f} {pp.xy(35.2315, 31.7712)[1]:.3f} 11p,Helvetica-Bold,120/70/30{HALO} TC CIDADE VELHA\n"
            f"{pp.xy(35.207, 31.803)[0]:.3f} {pp.xy(35.207, 31.803)[1]:.3f} 12p,Helvetica-Bold,80/80/80{HALO} CM NOVA JERUSALÉM\n")
    gmt(["psbasemap", pp.Rs, pp.J, "-B0", "--MAP_FRAME_PEN=1.2p,black", "--MAP_FRAME_TYPE=plain"], ps)
    # quadrado no mapa regional mostrando o recorte
    if omit and not SECO:
        print(f"  {fig['arq']} (painel): rótulos omitidos: {', '.join(omit)}")

def rotulos(dados, so=()):
    """Dispõe os rótulos sem desenhar nada (o módulo fica no modo SECO); devolve RELATO."""
    global SECO
    SECO = True
    carrega(dados)
    RELATO.clear()
    for fig in FIGS:
        if not so or fig["arq"] in so:
            figura(fig)
    return list(RELATO)

if __name__ == "__main__":
    if sys.argv[1:2] == ["--rotulos"]:
        # figura[/painel];nome;ponto|area;lon e lat da âncora;caixa: oeste;sul;leste;norte
        for r in rotulos(sys.argv[2], set(sys.argv[3:])):
            print(";".join([r["quadro"], r["nome"], r["modo"]] +
                           [f"{v:.4f}" for v in r["ancora"] + r["caixa"]]))
        sys.exit(0)
    DADOS, SAIDA, TEMP = sys.argv[1:4]
    ENV = dict(os.environ, GMT_TMPDIR=TEMP, GMT_USERDIR=TEMP, GMT_SESSION_NAME="mapas")
    carrega(DADOS)
    so = set(sys.argv[4:])
    subprocess.run(["gmt", "set", "PS_CHAR_ENCODING", "ISOLatin1+", "PROJ_ELLIPSOID", "Sphere",
                    "PROJ_LENGTH_UNIT", "cm", "MAP_FRAME_TYPE", "plain", "PS_PAGE_ORIENTATION", "portrait",
                    "FONT_LABEL", "10p"], cwd=TEMP, env=ENV, check=True)
    for fig in FIGS:
        if so and fig["arq"] not in so:
            continue
        print(fig["arq"])
        figura(fig)
