"""An exercise window has the same size and place however it is reached: the first window
a frame shows (laid out as the frame appears, before the window manager has framed it)
and a later one (the heating wiring, after its study) fill the frame's client area's
height, centred in its width, at 1024 x 768 and at 1920 x 1080.

    python3 taille_fenetre.py        (BRANCHOR2_APP: the built program folder)

Each screen size runs in a process of its own: the accessibility library keeps the first
session bus it met for the life of its process.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from branchor import Echec, Session, programme_construit  # noqa: E402
import parcours as P  # noqa: E402

TAILLES = [(1024, 768), (1920, 1080)]
CABLAGE = "vous êtes invité à réaliser son câblage"  # the wiring window's first words


def zone_client(s, cadre):
    """The frame's client area: the widest filler of the frame."""
    zones = [a for a in s.noeuds(cadre) if s.role(a) == "filler"]
    if not zones:
        raise Echec("no client area in the frame")
    return max(zones, key=lambda a: s.rect(a)[2] * s.rect(a)[3])


def fenetres_exercice(s, client):
    """The places (x, y, width, height) of the exercise windows shown in the client area."""
    places = []
    for i in range(client.get_child_count()):
        a = client.get_child_at_index(i)
        if a is not None and s.role(a) == "filler" and a.get_state_set().contains(s.Atspi.StateType.SHOWING):
            places.append(s.rect(a))
    return places


def verifier(quoi, place, client):
    x, y, w, h = place
    cx, cy, cw, ch = client
    if (y, h) != (cy, ch):
        raise Echec(f"{quoi}: {w}x{h}+{x}+{y} does not fill the client area's height {cw}x{ch}+{cx}+{cy}")
    if abs((x - cx) - (cw - w) / 2) > 1:
        raise Echec(f"{quoi}: {w}x{h}+{x}+{y} is not centred in the client area {cw}x{ch}+{cx}+{cy}")


def une_taille(largeur, hauteur):
    with Session(programme_construit(), largeur, hauteur) as s:
        s.fenetre(P.LEGENDE_MENU)
        cadre = P.ouvrir(s, 9)
        s.attendre(lambda: P.suite_active(s), P.DELAI_LECON, "SUITE enabled")
        client = zone_client(s, cadre)
        etude = fenetres_exercice(s, client)
        if len(etude) != 1:
            raise Echec(f"{len(etude)} exercise windows shown at the study")
        verifier(f"{largeur}x{hauteur}, the frame's first window", etude[0], s.rect(client))
        # On to the wiring: SUITE at each of the study's two waits.
        for _ in range(2):
            s.attendre(lambda: P.suite_active(s), P.DELAI_LECON, "SUITE enabled")
            s.cliquer_nom(nom=P.SUITE, role="push button")
            s.attendre(lambda: not P.suite_active(s), 20, "SUITE taken")
        P.attendre_texte(s, CABLAGE)
        s.attendre(lambda: len(fenetres_exercice(s, client)) == 1, 20, "the study window gone")
        cablage = fenetres_exercice(s, client)[0]
        verifier(f"{largeur}x{hauteur}, the later window", cablage, s.rect(client))
        if cablage != etude[0]:
            raise Echec(f"{largeur}x{hauteur}: the first window at {etude[0]}, the later one at {cablage}")
        print(f"{largeur}x{hauteur}: both windows at {cablage} in the client area {s.rect(client)}")


def main(argv):
    if len(argv) == 3:
        une_taille(int(argv[1]), int(argv[2]))
        return 0
    debut = time.monotonic()
    for largeur, hauteur in TAILLES:
        if subprocess.run([sys.executable, os.path.abspath(__file__), str(largeur), str(hauteur)]).returncode != 0:
            print(f"taille_fenetre: failed at {largeur}x{hauteur}")
            return 1
    print(f"taille_fenetre: passed in {time.monotonic() - debut:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
