"""Drives the built program as a user does: a fresh program folder, a real X server
(Xvfb) with a window manager (openbox), real mouse clicks and keys (xdotool), and what
the program shows read back through the accessibility tree (AT-SPI).

Every wait is on a condition with a time limit; nothing sleeps blindly.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Echec(AssertionError):
    pass


# A window of `xwininfo -root -tree`: its id, size, place in its parent and place on the screen.
_LIGNE_XWININFO = re.compile(r"^\s*(0x[0-9a-fA-F]+) .*?\s(\d+)x(\d+)([+-]-?\d+)([+-]-?\d+)\s+\+(-?\d+)\+(-?\d+)\s*$")


def _env_session(display, bus):
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "DBUS_SESSION_BUS_ADDRESS": bus,
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "NO_AT_BRIDGE": "0",
        "LC_ALL": "C.UTF-8",
    })
    env.pop("QT_QPA_PLATFORMTHEME", None)
    env.pop("SESSION_MANAGER", None)
    return env


class Session:
    """One program on its own X server, window manager and session bus."""

    def __init__(self, programme, largeur=1280, hauteur=1024, dossier=None):
        self.programme = programme
        self.largeur, self.hauteur = largeur, hauteur
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="branchor2-e2e-")
        self.dossier = dossier or os.path.join(self.tmp, "programme")
        self.prog = None
        self.trace = []
        self._posees = set()  # (caption, place) of windows seen settled

    # -------------------------------------------------------------- start and stop
    def __enter__(self):
        try:
            self._demarrer_serveurs()
            self.demarrer_programme()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, typ, val, tb):
        if typ is not None:
            self.capture("echec")
            sys.stderr.write("\n".join(self.trace[-40:]) + "\n")
        # The program and the window manager first, then the bus, and the X server last:
        # ended by SIGTERM, it removes its socket and lock file; only one that does not end
        # in time is killed, and what it leaves behind is removed here.
        for p in ([self.prog] if self.prog else []) + [p for p in self.procs if p is not getattr(self, "xvfb", None)]:
            self._finir(p, signal.SIGKILL)
        if getattr(self, "dbus_pid", None):
            try:
                os.kill(self.dbus_pid, signal.SIGTERM)
            except OSError:
                pass
        if getattr(self, "xvfb", None) is not None:
            if not self._finir(self.xvfb, signal.SIGTERM, 10) and getattr(self, "display", None):
                numero = self.display.lstrip(":")
                for chemin in (f"/tmp/.X11-unix/X{numero}", f"/tmp/.X{numero}-lock"):
                    try:
                        os.unlink(chemin)
                    except OSError:
                        pass
        if typ is None:
            shutil.rmtree(self.tmp, ignore_errors=True)
        else:
            sys.stderr.write(f"kept for inspection: {self.tmp}\n")
        return False

    @staticmethod
    def _finir(p, sig, delai=5):
        """Ends process p and its group with sig (SIGKILL after delai seconds); True when sig did it."""
        if p.poll() is not None:
            return True
        try:
            os.killpg(p.pid, sig)
        except OSError:
            pass
        try:
            p.wait(delai)
            return True
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except OSError:
                pass
            p.wait()
            return False

    def _lancer(self, argv, env, **kw):
        p = subprocess.Popen(argv, env=env, stdout=kw.pop("stdout", subprocess.DEVNULL),
                             stderr=kw.pop("stderr", subprocess.DEVNULL), start_new_session=True, **kw)
        self.procs.append(p)
        return p

    def _demarrer_serveurs(self):
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                 f"{self.largeur}x{self.hauteur}x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        self.procs.append(xvfb)
        self.xvfb = xvfb
        os.close(w)
        numero = b""
        limite = time.monotonic() + 20
        while not numero.endswith(b"\n"):
            if time.monotonic() > limite:
                raise Echec("Xvfb did not start")
            octet = os.read(r, 1)
            if not octet:
                raise Echec("Xvfb ended at start")
            numero += octet
        os.close(r)
        self.display = ":" + numero.decode().strip()
        # A session bus of its own; the accessibility bus it starts keeps its socket
        # under this run's own runtime folder, apart from any other run.
        self.runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        env_bus = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime,
                       HOME=self.tmp, XDG_CACHE_HOME=os.path.join(self.tmp, "cache"))
        sortie = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                capture_output=True, text=True, check=True, env=env_bus).stdout.split()
        self.bus, self.dbus_pid = sortie[0], int(sortie[1])
        self.env = _env_session(self.display, self.bus)
        self.env.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.tmp, XDG_CACHE_HOME=env_bus["XDG_CACHE_HOME"])
        self._lancer(["openbox", "--sm-disable"], self.env)
        # The window manager is up once it owns the screen's selection.
        self.attendre(lambda: "Openbox" in self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], ok_echec=True)
                      or "window id" in self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], ok_echec=True),
                      10, "openbox running")
        for k in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR", "HOME", "XDG_CACHE_HOME"):
            os.environ[k] = self.env[k]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi

    def demarrer_programme(self, copier=True):
        if copier and not os.path.isdir(self.dossier):
            shutil.copytree(self.programme, self.dossier, symlinks=False)
        self.journal_programme = open(os.path.join(self.tmp, "programme.log"), "ab")
        self.prog = subprocess.Popen([os.path.join(self.dossier, "branchor2")], cwd=self.dossier, env=self.env,
                                     stdout=self.journal_programme, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.app = self.attendre(self._application, 30, "the program on the accessibility bus")

    def termine(self, delai=10):
        """True once the program has ended (within delai seconds)."""
        try:
            self.prog.wait(delai)
            return True
        except subprocess.TimeoutExpired:
            return False

    # -------------------------------------------------------------- X helpers
    def _x(self, argv, ok_echec=False):
        p = subprocess.run(argv, env=self.env if hasattr(self, "env") else None, capture_output=True, text=True)
        if p.returncode != 0 and not ok_echec:
            raise Echec(f"{argv}: {p.stderr.strip()}")
        return p.stdout

    def capture(self, nom):
        """The screen as an image beside the run (kept when a test fails), and each window of
        the program on its own: the screen's image may leave out what windows of another
        depth than the screen's show."""
        if not hasattr(self, "env"):
            return None
        chemin = os.path.join(self.tmp, f"{nom}.xwd")
        subprocess.run(["xwd", "-root", "-silent", "-out", chemin], env=self.env, capture_output=True)
        if self.prog is not None and self.prog.poll() is None:
            try:
                fenetres = self._fenetres_x()
            except Exception:
                fenetres = {}
            for wid in fenetres:
                subprocess.run(["xwd", "-id", str(wid), "-silent", "-out", os.path.join(self.tmp, f"{nom}-{wid:#x}.xwd")],
                               env=self.env, capture_output=True)
        return chemin

    def clic(self, x, y, bouton=1):
        self.trace.append(f"click {x},{y}")
        self._x(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", str(bouton)])

    def touches(self, *touches):
        self.trace.append(f"keys {touches}")
        self._x(["xdotool", "key", "--delay", "30", *touches])

    def taper(self, texte):
        self.trace.append(f"type {texte!r}")
        self._x(["xdotool", "type", "--delay", "30", texte])

    # -------------------------------------------------------------- waiting
    def attendre(self, condition, delai, quoi):
        limite = time.monotonic() + delai
        pause = 0.02
        derniere = None
        while True:
            try:
                r = condition()
            except Exception as e:  # the tree changes under the reader
                r, derniere = None, e
            if r:
                return r
            if self.prog is not None and self.prog.poll() is not None and quoi != "program ended":
                raise Echec(f"the program ended (code {self.prog.returncode}) while waiting for {quoi}")
            if time.monotonic() > limite:
                raise Echec(f"waited {delai} s for {quoi}" + (f" (last error: {derniere})" if derniere else ""))
            time.sleep(pause)
            pause = min(pause * 1.5, 0.25)

    # -------------------------------------------------------------- the accessibility tree
    def _application(self):
        bureau = self.Atspi.get_desktop(0)
        for i in range(bureau.get_child_count()):
            a = bureau.get_child_at_index(i)
            if a is None:
                continue
            try:
                if a.get_process_id() == self.prog.pid:
                    return a
            except Exception:
                continue
        return None

    def noeuds(self, racine=None, visibles=True):
        """Every node under racine (the program by default), depth first."""
        Atspi = self.Atspi
        pile = [racine or self.app]
        while pile:
            a = pile.pop()
            if a is None:
                continue
            try:
                etats = a.get_state_set()
                if visibles and a is not self.app and not etats.contains(Atspi.StateType.SHOWING):
                    continue
                n = a.get_child_count()
            except Exception:
                continue
            yield a
            for i in reversed(range(n)):
                try:
                    pile.append(a.get_child_at_index(i))
                except Exception:
                    pass

    def role(self, a):
        return a.get_role_name()

    def nom(self, a):
        return a.get_name() or ""

    def trouver(self, nom=None, role=None, contient=None, racine=None, visibles=True, description=None):
        for a in self.noeuds(racine, visibles):
            try:
                if description is not None and a.get_description() != description:
                    continue
                n = self.nom(a)
                if nom is not None and n != nom:
                    continue
                if contient is not None and contient not in n:
                    continue
                if role is not None and self.role(a) != role:
                    continue
                return a
            except Exception:
                continue
        return None

    def tous(self, role=None, racine=None):
        return [a for a in self.noeuds(racine) if role is None or self.role(a) == role]

    def textes(self, racine=None):
        return [self.nom(a) for a in self.noeuds(racine) if self.nom(a)]

    def attendre_noeud(self, delai=20, **quoi):
        return self.attendre(lambda: self.trouver(**quoi), delai, f"a node {quoi}")

    def fenetres(self):
        """The program's top-level windows, by caption."""
        out = {}
        for i in range(self.app.get_child_count()):
            f = self.app.get_child_at_index(i)
            try:
                if f.get_state_set().contains(self.Atspi.StateType.SHOWING):
                    out[self.nom(f)] = f
            except Exception:
                pass
        return out

    def fenetre(self, contient, delai=20):
        return self.attendre(lambda: next((f for n, f in self.fenetres().items() if contient in n), None), delai,
                             f"a window whose caption holds {contient!r}")

    def fermer_par_le_gestionnaire(self, f):
        """Clicks the close box the window manager draws at the right end of f's title bar."""
        self.attendre_placee(f)
        x, y, w, _ = self.rect(f)
        self.trace.append(f"click on the close box of {self.nom(f)!r}")
        self.clic(x + w - 9, y - 10)

    def sans_fenetre(self, contient, delai=20):
        self.attendre(lambda: not any(contient in n for n in self.fenetres()), delai,
                      f"no window whose caption holds {contient!r}")

    def rect(self, a):
        e = a.get_extents(self.Atspi.CoordType.SCREEN)
        return e.x, e.y, e.width, e.height

    # -------------------------------------------------------------- the window manager's placing
    # A new window is drawn where the program asked for it until the window manager frames
    # it (its title bar above) and perhaps moves it; the program learns its place a moment
    # later. A place read meanwhile is wrong by the height of the title bar. So a click is
    # aimed only once the window holding its target is settled: the window manager has set
    # its frame extents, its place on the X server is the one the accessibility tree gives,
    # and both have stayed so for a little while.
    STABLE = 0.15  # seconds a window's place must hold

    def fenetre_haute(self, a):
        """The top-level window (an accessible) that holds a."""
        haut = a
        for _ in range(64):
            parent = haut.get_parent()
            if parent is None or parent.get_role_name() == "application":
                return haut
            haut = parent
        return haut

    def _fenetres_x(self):
        """The program's mapped X windows: {id: (x, y, width, height)} on the screen."""
        ids = {int(w) for w in self._x(["xdotool", "search", "--onlyvisible", "--pid", str(self.prog.pid)],
                                      ok_echec=True).split()}
        out = {}
        if not ids:
            return out
        for ligne in self._x(["xwininfo", "-root", "-tree"], ok_echec=True).splitlines():
            m = _LIGNE_XWININFO.match(ligne)
            if m and int(m.group(1), 16) in ids:
                w, h, x, y = (int(m.group(k)) for k in (2, 3, 6, 7))
                out[int(m.group(1), 16)] = (x, y, w, h)
        return out

    def _cadre(self, wid):
        """The frame extents (left, right, top, bottom) the window manager set on window wid, or None."""
        sortie = self._x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], ok_echec=True)
        if "=" not in sortie:
            return None
        try:
            return tuple(int(v) for v in sortie.split("=", 1)[1].split(","))
        except ValueError:
            return None

    def _place_lue(self, haut):
        """(X window, place) when the window manager has framed haut where the tree places it, else None."""
        place = self.rect(haut)
        if place[2] <= 0 or place[3] <= 0:
            return None
        for wid, geometrie in self._fenetres_x().items():
            if geometrie == place and self._cadre(wid) is not None:
                return wid, place
        return None

    def attendre_placee(self, a, delai=20):
        """Waits until the window holding a is settled (see above); returns that window."""
        haut = self.fenetre_haute(a)
        vu = {"place": None, "depuis": 0.0}

        def posee():
            lu = self._place_lue(haut)
            maintenant = time.monotonic()
            if lu is None or lu != vu["place"]:
                vu["place"], vu["depuis"] = lu, maintenant
                return False
            return maintenant - vu["depuis"] >= self.STABLE

        # A window seen settled at this place before is settled still (a window not yet
        # framed is placed elsewhere by the height of its title bar).
        if (self.nom(haut), self.rect(haut)) in self._posees:
            return haut
        debut = time.monotonic()
        self.attendre(posee, delai, f"the window manager to settle the window {self.nom(haut)!r}")
        self._posees.add((self.nom(haut), vu["place"][1]))
        self.trace.append(f"window {self.nom(haut)!r} settled at {vu['place'][1]} after {time.monotonic() - debut:.2f} s")
        return haut

    def cliquer(self, a, fx=0.5, fy=0.5):
        self.attendre_placee(a)
        x, y, w, h = self.rect(a)
        if w <= 0 or h <= 0:
            raise Echec(f"{self.nom(a)!r} has no place on the screen")
        self.trace.append(f"click on {self.role(a)} {self.nom(a)!r}")
        self.clic(x + w * fx, y + h * fy)

    def cliquer_nom(self, nom=None, role=None, contient=None, racine=None, delai=20, description=None):
        a = self.attendre(lambda: self._cliquable(nom, role, contient, racine, description), delai,
                          f"an enabled {role or 'node'} {nom or contient or description!r}")
        self.cliquer(a)
        return a

    def _cliquable(self, nom, role, contient, racine, description=None):
        a = self.trouver(nom=nom, role=role, contient=contient, racine=racine, description=description)
        if a is None:
            return None
        e = self.rect(a)
        if e[2] <= 0 or not a.get_state_set().contains(self.Atspi.StateType.ENABLED):
            return None
        return a

    def montre(self, a):
        try:
            return a.get_state_set().contains(self.Atspi.StateType.SHOWING) and self.rect(a)[2] > 0
        except Exception:
            return False

    ESSAIS_MENU = 3
    EFFET_MENU = 5  # seconds a click on a menu has to show its effect

    def menu(self, *chemin, delai=20):
        """Opens a menu of the main window and clicks an entry, as a user does. A click that
        opens a list is tried again when the list does not show (a click that landed beside
        the menu); so is a click on an entry of a list that stays open."""
        for i, entree in enumerate(chemin):
            a = self.attendre(lambda: self._cliquable(entree, "menu item", None, None), delai,
                              f"an enabled menu item {entree!r}")
            if i + 1 < len(chemin):
                suivante = chemin[i + 1]
                effet = lambda: self._cliquable(suivante, "menu item", None, None)  # noqa: E731
                quoi = f"did not open its list (no entry {suivante!r})"
            elif i > 0:
                effet = lambda: not self.montre(a)  # noqa: E731
                quoi = "left its list open"
            else:
                self.cliquer(a)  # an entry of the menu bar that acts at once ("Quitter")
                continue
            for essai in range(1, self.ESSAIS_MENU + 1):
                self.cliquer(a)
                try:
                    self.attendre(effet, self.EFFET_MENU, f"the click on {entree!r} to act")
                    break
                except Echec:
                    if essai == self.ESSAIS_MENU:
                        raise Echec(f"{self.ESSAIS_MENU} clicks on the menu item {entree!r} at "
                                    f"{self.rect(a)} {quoi}")
                    self.trace.append(f"the click on {entree!r} {quoi}: once more")

    def coche(self, a):
        return a.get_state_set().contains(self.Atspi.StateType.CHECKED)

    # The accessibility library's own time limits for a reply (ms): a call, and any call
    # while the program is starting.
    DELAI_APPEL, DELAI_DEMARRAGE = 800, 15000

    def action(self, a, nom_action, delai=None):
        """Runs an accessibility action (what a screen reader does), by its name; its reply
        may take up to delai seconds (the library's limit otherwise)."""
        act = a.get_action_iface() if hasattr(a, "get_action_iface") else a
        for i in range(self.Atspi.Action.get_n_actions(act)):
            if self.Atspi.Action.get_action_name(act, i) == nom_action:
                self.trace.append(f"action {nom_action} on {self.nom(a)!r}")
                if delai is None:
                    return self.Atspi.Action.do_action(act, i)
                self.Atspi.set_timeout(int(delai * 1000), self.DELAI_DEMARRAGE)
                try:
                    return self.Atspi.Action.do_action(act, i)
                finally:
                    self.Atspi.set_timeout(self.DELAI_APPEL, self.DELAI_DEMARRAGE)
        raise Echec(f"{self.nom(a)!r} has no action {nom_action}")

    def boite(self, titre, bouton, delai=20):
        """Answers a message box by clicking one of its buttons."""
        f = self.fenetre(titre, delai)
        self.cliquer_nom(nom=bouton, role="push button", racine=f, delai=delai)
        self.sans_fenetre(titre, delai)


def programme_construit():
    """The built program folder, as ctest passes it."""
    dossier = os.environ.get("BRANCHOR2_APP") or os.path.join(os.path.dirname(__file__), "..", "..", "build", "app")
    return os.path.abspath(dossier)
