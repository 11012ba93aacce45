"""A save that waits for the lock another post holds on its file: while it waits, the program
shows the wait cursor, answers what a screen reader reads at once and handles no click, nor a
press made through the accessibility bus; once the other post lets the lock go, the save goes
through.

    python3 attente_verrou.py        (BRANCHOR2_APP: the built program folder)

The other post is a small process that holds the group file's lock as the program does (the
lock file in ".en-cours", flocked by its living owner).
"""
import ctypes
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from branchor import Echec, Session, programme_construit  # noqa: E402
import parcours as P  # noqa: E402

# What Annuler asks when the editor holds what no save has kept.
QUESTION = "Fermer sans les enregistrer"

# The other post: holds the lock of <folder>/Groupes/GROUPE1.TZ2 until it reads a line.
AUTRE_POSTE = r"""
import fcntl, os, socket, sys
dossier = os.path.join(sys.argv[1], "Groupes", ".en-cours")
os.makedirs(dossier, exist_ok=True)
verrou = os.path.join(dossier, "GROUPE1.TZ2.verrou")
fd = os.open(verrou, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o666)
fcntl.flock(fd, fcntl.LOCK_EX)
os.write(fd, f"{os.getpid()}\nautre poste\n{socket.gethostname()}\n".encode())
print("tenu", flush=True)
sys.stdin.readline()
os.unlink(verrou)
"""


class _ImageCurseur(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class Curseur:
    """The pointer's shape as the X server shows it (XFixes)."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xfixes = ctypes.CDLL("libXfixes.so.3")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_ImageCurseur)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.d = self.x11.XOpenDisplay(display.encode())
        if not self.d:
            raise Echec(f"cannot open {display}")

    def image(self):
        p = self.xfixes.XFixesGetCursorImage(self.d)
        if not p:
            raise Echec("no cursor image")
        c = p.contents
        pixels = tuple(c.pixels[i] for i in range(c.width * c.height))
        self.x11.XFree(p)
        return pixels


def attente_verrou(s):
    g = P.editeur_de_groupes(s)
    code, nom = s.tous("text", g)[:2]
    s.cliquer(code)
    s.taper("12a")
    s.cliquer(nom)
    s.taper("Martin")
    valider = s.attendre_noeud(nom="Valider", role="push button", racine=g)
    evaluation = s.attendre_noeud(nom="Evaluation", role="radio button", racine=g)
    annuler = s.attendre_noeud(nom="Annuler", role="push button", racine=g)
    s.attendre_placee(valider)
    x, y, w, h = s.rect(valider)
    s._x(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)])
    curseur = Curseur(s.display)
    fleche = curseur.image()

    autre = subprocess.Popen([sys.executable, "-c", AUTRE_POSTE, s.dossier], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    try:
        if autre.stdout.readline().strip() != "tenu":
            raise Echec("the other post could not take the lock")
        debut = time.monotonic()
        s.trace.append("click on Valider, the group file's lock held elsewhere")
        s._x(["xdotool", "click", "1"])
        s.attendre(lambda: curseur.image() != fleche, 5, "the wait cursor")
        # The accessibility bus is answered at once, and a click meanwhile is not handled.
        ex, ey, ew, eh = s.rect(evaluation)
        s.clic(ex + ew / 2, ey + eh / 2)
        appel = time.monotonic()
        if s.coche(evaluation):
            raise Echec("a click was handled while the save waited")
        if time.monotonic() - appel > 2:
            raise Echec(f"the accessibility bus answered in {time.monotonic() - appel:.1f} s while the save waited")
        # A screen reader's press on Annuler waits too: it is not answered (the reader's time
        # limit passes) and asks nothing while the save waits.
        s.Atspi.set_timeout(1000, 0)  # the reader waits a second for its answer, however young the program
        try:
            s.action(annuler, "Press")
            raise Echec("a press through the accessibility bus was made while the save waited")
        except Echec:
            raise
        except Exception as e:  # noqa: BLE001 - the reader's own time limit
            s.trace.append(f"the press waits: {e}")
        finally:
            s.Atspi.set_timeout(s.DELAI_APPEL, s.DELAI_DEMARRAGE)
        if any(QUESTION in t for t in s.textes()):
            raise Echec("a press through the accessibility bus asked its question while the save waited")
        if "Modification de la liste" not in " ".join(s.fenetres()):
            raise Echec(f"the editor went while its save waited: {list(s.fenetres())}")
        if curseur.image() == fleche:
            raise Echec("the wait cursor went while the save waited")
        if time.monotonic() - debut > 8:
            raise Echec(f"the checks took {time.monotonic() - debut:.1f} s: the save may have given up meanwhile")
    finally:
        autre.stdin.write("\n")
        autre.stdin.flush()
        autre.wait(10)

    # The other post done, the save goes through: Martin is in the group file.
    chemin = os.path.join(s.dossier, "Groupes", "GROUPE1.TZ2")

    def enregistre():
        with open(chemin, "rb") as f:
            return f.read(P.LONGUEUR_FICHE)[3:18].decode("cp1252").rstrip() == "Martin"
    s.attendre(enregistre, 10, "Martin in the group file")
    s.attendre(lambda: curseur.image() == fleche, 10, "the arrow again")
    if any("autre programme" in t for t in s.textes()):
        raise Echec("the save gave up although the lock was let go")
    # Valider closes the editor once its save is over; the press made meanwhile finds nothing
    # left to cancel.
    s.sans_fenetre("Modification de la liste", 10)
    if any(QUESTION in t for t in s.textes()):
        raise Echec("the press made during the save asked to close without saving what was saved")


def main():
    debut = time.monotonic()
    with Session(programme_construit(), 1024, 768) as s:
        attente_verrou(s)
    print(f"attente_verrou: passed in {time.monotonic() - debut:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
