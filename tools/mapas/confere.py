#!/usr/bin/env python3
"""Confere as tabelas dos mapas (data/mapas/) contra a geografia, o desenho e o nosso texto.

Uso: tools/mapas/confere.py [--biblia PASTA] [PASTA_DADOS]
     PASTA_DADOS: padrão data/mapas/ do repositório
     --biblia: a pasta com Velho.txt e Novo.txt (padrão ../shared/data/biblia ao lado do
               repositório, a mesma de SARVINEL_BIBLIA_DIR no CMake)

Só usa a biblioteca padrão e não precisa do GMT: a disposição dos rótulos vem de
desenha.py --rotulos, que faz as mesmas contas do desenho sem desenhar nada.
Confere:
  1. lugares e molduras: cada lugar cai dentro da moldura de cada figura que o pede, e
     os pontos de passagem (via) ligam paradas seguidas de uma rota;
  2. lados: os lugares que a história põe dentro ou fora de uma muralha ou de um reino, ou
     de um lado do Cedrom ou do Jordão, estão lá (lista LADOS abaixo), com o rótulo junto;
  3. rótulos: cada rótulo desenhado fica junto do seu ponto (ao lado do marcador, do lado
     pedido na tabela, ou por cima da área a no máximo 0,05° ou 2 mm do ponto);
  4. referências: o versículo de cada referência existe e traz o nome como está na tabela.
Imprime cada falta e sai com 1 se houver alguma.
"""
import math, os, re, sys

AQUI = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
sys.dont_write_bytecode = True  # nada de __pycache__ na pasta das ferramentas
import desenha  # noqa: E402  (só as contas; o GMT não é chamado)

# abreviaturas na ordem dos livros (as mesmas do programa)
ABREV = ("Gn Êx Lv Nm Dt Js Jz Rt 1Sm 2Sm 1Rs 2Rs 1Cr 2Cr Ed Ne Et Jó Sl Pv Ec Ct Is Jr Lm Ez Dn Os "
         "Jl Am Ob Jn Mq Na Hc Sf Ag Zc Ml Mt Mc Lc Jo At Rm 1Co 2Co Gl Ef Fp Cl 1Ts 2Ts 1Tm 2Tm "
         "Tt Fm Hb Tg 1Pe 2Pe 1Jo 2Jo 3Jo Jd Ap").split()

MURALHA_JESUS = "Muralha no tempo de Jesus (aproximada)"
ISRAEL, JUDA = "Reino de Israel (norte)", "Reino de Judá (sul)"
CEDROM = "ribeiro de Cedrom"

# O curso do Jordão entre o mar Salgado e Bete-Seã, do GSHHG (o mesmo rio que o desenho
# mostra), de sul para norte.
JORDAO = [(35.5550, 31.7617), (35.5447, 31.8133), (35.5391, 31.8228), (35.5456, 31.8439),
          (35.5464, 31.8664), (35.5339, 31.8833), (35.5253, 31.9222), (35.5342, 31.9244),
          (35.5395, 31.9578), (35.5350, 31.9936), (35.5225, 32.0000), (35.5217, 32.0094),
          (35.5172, 32.0450), (35.5275, 32.0714), (35.5411, 32.0839), (35.5403, 32.0930),
          (35.5481, 32.1297), (35.5478, 32.1406), (35.5600, 32.1516), (35.5533, 32.1717),
          (35.5658, 32.2000), (35.5611, 32.2442), (35.5564, 32.2989), (35.5531, 32.3255),
          (35.5536, 32.3695), (35.5528, 32.3939), (35.5650, 32.5000)]

# (lugar, relação, referência, figura do rótulo ou None)
#   dentro / fora: do polígono de poligonos.txt com esse nome
#   leste / oeste: da linha (o Cedrom de poligonos.txt ou o Jordão acima)
#   no rio: a menos de 500 m da linha
# Com figura, também a caixa do rótulo desenhado nessa figura tem de cumprir a relação.
LADOS = [
    # Jo 19:20, Hb 13:12: o Gólgota ficava fora da cidade; o resto, dentro da muralha
    ("Gólgota", "fora", MURALHA_JESUS, "vjerusalem/painel"),
    ("Gólgota", "fora", MURALHA_JESUS, "ceia/painel"),
    ("grande salão", "dentro", MURALHA_JESUS, None),
    ("cidade de Davi", "dentro", MURALHA_JESUS, None),
    ("tanque de Siloé", "dentro", MURALHA_JESUS, None),
    ("Templo", "dentro", "Esplanada do Templo", None),
    # Jo 18:1: o Getsêmani fica além do Cedrom, ao pé do monte das Oliveiras
    ("Getsêmani", "leste", CEDROM, "vjerusalem/painel"),
    ("Getsêmani", "leste", CEDROM, "vnjerusalem/painel"),
    ("Getsêmani", "leste", CEDROM, "siloe/painel"),
    ("Getsêmani", "leste", CEDROM, "ceia/painel"),
    ("monte das Oliveiras", "leste", CEDROM, None),
    ("Templo", "oeste", CEDROM, None),
    ("cidade de Davi", "oeste", CEDROM, None),
    # o reino dividido: Rabá é a capital de Amom; Laquis é de Judá (2Cr 11:9)
    ("Rabá", "fora", ISRAEL, None),
    ("Rabá", "fora", JUDA, None),
    ("Laquis", "dentro", JUDA, None),
    ("Jerusalém", "dentro", JUDA, None),
    ("Belém", "dentro", JUDA, None),
    ("Hebrom", "dentro", JUDA, None),
    ("Berseba", "dentro", JUDA, None),
    ("Samaria", "dentro", ISRAEL, None),
    ("Siquém", "dentro", ISRAEL, None),
    ("Betel", "dentro", ISRAEL, None),
    ("Dã", "dentro", ISRAEL, None),
    ("Jezreel", "dentro", ISRAEL, None),
    # Nm 22:1: os campos de Moabe ficam além do Jordão, defronte de Jericó
    ("campos de Moabe", "leste", "Jordão", "map2"),
    ("campos de Moabe", "leste", "Jordão", "dsinai2"),
    ("Jericó", "oeste", "Jordão", None),
    ("Nebo", "leste", "Jordão", None),
    ("rio Jordão", "no rio", "Jordão", None),
]

faltas = []

def falta(msg):
    faltas.append(msg)
    print("FALTA:", msg)

# ---------------------------------------------------------------- geometria
def dentro_poligono(lon, lat, pts):
    dentro = False
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        if (y1 > lat) != (y2 > lat) and lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1):
            dentro = not dentro
    return dentro

def lon_da_linha(lat, pts):
    """Longitude de uma linha que corre de sul para norte (ou o inverso) numa latitude."""
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if min(y1, y2) <= lat <= max(y1, y2) and y1 != y2:
            return x1 + (lat - y1) * (x2 - x1) / (y2 - y1)
    return None

def dist_linha(lon, lat, pts):
    """Distância em graus (de latitude) de um ponto a uma linha."""
    c = math.cos(math.radians(lat))
    melhor = float("inf")
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        ax, ay, bx, by, px, py = x1 * c, y1, x2 * c, y2, lon * c, lat
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
        melhor = min(melhor, math.hypot(px - ax - t * dx, py - ay - t * dy))
    return melhor

def dist_caixa(lon, lat, caixa):
    w, s, e, n = caixa
    return math.hypot(max(w - lon, 0, lon - e), max(s - lat, 0, lat - n))

def cantos(caixa):
    w, s, e, n = caixa
    return [(w, s), (e, s), (e, n), (w, n)]

# ---------------------------------------------------------------- 1. lugares e molduras
def confere_molduras():
    figs = {f["chave"]: f for f in desenha.FIGS}
    for p in desenha.LUG:
        for m in p["mapas"]:
            if m == "*":
                continue
            f = figs.get(m)
            if f is None:
                falta(f"lugares.txt: {p['nome']}: não há figura {m}")
                continue
            molduras = [f["R"]] + ([f["painel"]["R"]] if f.get("painel") else [])
            if not any(w <= p["lon"] <= e and s <= p["lat"] <= n for w, e, s, n in molduras):
                falta(f"lugares.txt: {p['nome']} ({p['lon']}, {p['lat']}) fica fora da figura {f['arq']}")
    for (rota, de, para) in desenha.VIAS:
        paradas = desenha.ROTA.get(rota, [])
        if not any(a == de and b == para for a, b in zip(paradas, paradas[1:])):
            falta(f"poligonos.txt: via {rota};{de};{para} não liga duas paradas seguidas da rota")

# ---------------------------------------------------------------- 2. lados
def confere_lados(relato):
    polig = {a["nome"]: a["pts"] for a in desenha.POLI}
    caixas = {(r["quadro"], r["nome"]): r["caixa"] for r in relato}

    def cumpre(lon, lat, rel, ref):
        """None se cumpre; senão o motivo."""
        if ref == "Jordão":
            pts = JORDAO
        elif ref in polig:
            pts = polig[ref]
        else:
            return f"não há {ref} em poligonos.txt"
        if rel in ("dentro", "fora"):
            if dentro_poligono(lon, lat, pts) != (rel == "dentro"):
                return f"não está {rel} de {ref}"
        elif rel in ("leste", "oeste"):
            x = lon_da_linha(lat, pts)
            if x is None:
                return f"a latitude {lat:.4f} passa do fim de {ref}"
            if (lon > x) != (rel == "leste"):
                return f"não está a {rel} de {ref} ({ref} em {x:.4f})"
        elif rel == "no rio":
            d = dist_linha(lon, lat, pts)
            if d > 0.005:
                return f"está a {d * 111:.1f} km do {ref}"
        return None

    for nome, rel, ref, quadro in LADOS:
        p = desenha.PORNOME.get(nome)
        if p is None:
            falta(f"lados: {nome} não está em lugares.txt")
            continue
        motivo = cumpre(p["lon"], p["lat"], rel, ref)
        if motivo:
            falta(f"lados: {nome} ({p['lon']}, {p['lat']}) {motivo}")
        if quadro:
            caixa = caixas.get((quadro, nome))
            if caixa is None:
                falta(f"lados: o rótulo de {nome} não foi desenhado em {quadro}")
                continue
            for lon, lat in cantos(caixa):
                motivo = cumpre(lon, lat, rel, ref)
                if motivo:
                    falta(f"lados: o rótulo de {nome} em {quadro} {motivo}")
                    break
            if rel == "fora":  # nenhum canto do polígono dentro da caixa do rótulo
                w, s, e, n = caixa
                if any(w <= x <= e and s <= y <= n for x, y in polig[ref]):
                    falta(f"lados: o rótulo de {nome} em {quadro} corta {ref}")

# ---------------------------------------------------------------- 3. rótulos
def confere_rotulos(relato):
    for r in relato:
        p = desenha.PORNOME[r["nome"]]
        onde = f"{r['quadro']}: {r['nome']}"
        proj = r["proj"]
        x, y = r["ponto_cm"]
        x0, y0, x1, y1 = r["caixa_cm"]
        alon, alat = r["ancora"]
        if math.hypot(alon - p["lon"], alat - p["lat"]) > 0.05 and (r["modo"] == "ponto" or p["lado"]):
            falta(f"{onde}: a âncora ({alon:.4f}, {alat:.4f}) está longe de ({p['lon']}, {p['lat']})")
        # distância em cm do ponto à caixa do rótulo
        d_cm = math.hypot(max(x0 - x, 0, x - x1), max(y0 - y, 0, y - y1))
        if r["modo"] == "ponto":
            # ao lado do marcador: a caixa começa logo depois do raio (folga de 0,08 cm)
            if d_cm > r["raio"] + 0.08 + 0.01:
                falta(f"{onde}: o rótulo está a {d_cm:.2f} cm do marcador")
        else:
            # por cima da área: a caixa chega a 0,05° ou a 2 mm do ponto
            graus_por_cm = (proj.R[1] - proj.R[0]) / proj.W
            tol = max(0.05, 0.2 * graus_por_cm)
            d = dist_caixa(p["lon"], p["lat"], r["caixa"])
            if d > tol:
                falta(f"{onde}: o rótulo está a {d:.3f}° ({d_cm:.2f} cm) do ponto")
        lado = p["lado"]
        if lado and not {"leste": x0 >= x, "oeste": x1 <= x, "norte": y0 >= y, "sul": y1 <= y}[lado]:
            falta(f"{onde}: o rótulo não está a {lado} do ponto")
        if not all(0 <= v <= lim for v, lim in ((x0, proj.W), (x1, proj.W), (y0, proj.H), (y1, proj.H))):
            falta(f"{onde}: o rótulo sai da moldura")

# ---------------------------------------------------------------- 4. referências
def le_biblia(pasta):
    versos, livro, anterior = {}, -1, None
    for arq in ("Velho.txt", "Novo.txt"):
        anterior = None
        with open(os.path.join(pasta, arq), encoding="cp1252") as f:
            for l in f:
                l = l.rstrip("\r\n")
                m = re.match(r">(.+) \[(\d+)\]$", l)
                if m:
                    if m.group(1) != anterior:
                        livro, anterior = livro + 1, m.group(1)
                    cap = int(m.group(2))
                    continue
                m = re.match(r"(\d+) (.*)", l)
                if m and anterior:
                    versos[f"{ABREV[livro]}.{cap}:{m.group(1)}"] = m.group(2)
    if livro != len(ABREV) - 1:
        sys.exit(f"confere: esperava {len(ABREV)} livros em {pasta}, achei {livro + 1}")
    return versos

def confere_referencias(versos):
    itens = [("lugares.txt", p["nome"], p["ref"]) for p in desenha.LUG]
    itens += [("rotas.txt", nome, ref) for nome, ref in ROTAS_REFS]
    n = 0
    for arq, nome, ref in itens:
        if not ref:
            continue
        n += 1
        texto = versos.get(ref)
        if texto is None:
            falta(f"{arq}: {nome}: a referência {ref} não existe no texto")
        elif not re.search(r"(?<!\w)" + re.escape(nome) + r"(?!\w)", texto):
            falta(f"{arq}: {nome}: {ref} não traz \"{nome}\": {texto}")
    return n

ROTAS_REFS = []

def main():
    args = sys.argv[1:]
    biblia = os.path.join(os.path.dirname(REPO), "shared", "data", "biblia")
    if args[:1] == ["--biblia"]:
        if len(args) < 2:
            sys.exit(__doc__)
        biblia, args = args[1], args[2:]
    dados = args[0] if args else os.path.join(REPO, "data", "mapas")
    relato = desenha.rotulos(dados)  # também carrega as tabelas
    for l in desenha.linhas("rotas.txt"):
        _, _, nome, ref = l.split(";")
        ROTAS_REFS.append((nome, ref))
    if not os.path.exists(os.path.join(biblia, "Velho.txt")):
        sys.exit(f"confere: não achei o texto bíblico em {biblia} (use --biblia PASTA)")
    confere_molduras()
    confere_lados(relato)
    confere_rotulos(relato)
    n = confere_referencias(le_biblia(biblia))
    if faltas:
        print(f"confere: {len(faltas)} falta(s)")
        sys.exit(1)
    print(f"confere: tudo certo ({len(desenha.LUG)} lugares, {len(relato)} rótulos, "
          f"{len(LADOS)} lados, {n} referências)")

if __name__ == "__main__":
    main()
