"""The paths a user walks through the real program, one per test:
    python3 parcours.py <name>      runs one (ctest runs each on its own)
    python3 parcours.py --list      names them
"""
import os
import re
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from branchor import Echec, Session, programme_construit  # noqa: E402

# What a screen reader is told of the main window and of the tool bar's buttons: their
# words; the main window's caption drawn in its title bar keeps its blanks.
LEGENDE_MENU = "BRANCHOR 2 - Mode formation"
TITRE_MENU = " BRANCHOR 2   -   Mode formation"
FERMER = "Fermer"
SUITE = "Suite"

# Each exercise of the "Exercices" menu: its entry, a word of its frame's caption, its
# first text, and how the lesson first waits for the trainee (a text that asks for a
# click, SUITE enabled, or the continue button).
EXERCICES = [
    ("1 - Etude simple allumage", "Schéma simple allumage", "Observez le schéma électrique",
     ("texte", "cliquez sur la borne de NEUTRE")),
    ("2 - Câblage, dépannage simple allumage", "Installation simple allumage", "Bien, vous avez étudié",
     ("texte", "Un clic sur le bouton droit annule la sélection.")),
    ("3 - Etude va et vient", "Schéma va-et-vient", "Il est souvent bien pratique",
     ("texte", "Cliquez sur les interrupteurs A et B.")),
    ("4 - Câblage, dépannage va et vient", "Installation va-et-vient", "BIEN !",
     ("texte", "Réalisez le câblage de cette installation.")),
    ("5 - Etude télérupteur", "Installation avec télérupteur", "Bien, continuons maintenant avec le télérupteur.",
     ("texte", "Actionnez les interrupteurs avec la souris.")),
    ("6 - Câblage télérupteur", "Installation avec télérupteur", "Voyons la pratique.",
     ("bouton", "Cliquer pour continuer")),
    ("7 - Thermostat", "Thermostat", "Automatisation", ("suite", None)),
    ("8 - Contacteur", "Contacteur", "Contact électrique", ("suite", None)),
    ("9 - Câblage chauffage électrique", "Chauffage électrique", "Projet de chauffage électrique", ("suite", None)),
]

MOT_DE_PASSE = "secret"  # the manager's, chosen in a fresh program folder
LONGUEUR_FICHE = 326  # a trainee's record in a group file
DELAI_LECON = 60  # seconds a lesson may take to reach a point, on a loaded machine


# ------------------------------------------------------------------ helpers

def cadre(s, k):
    return s.fenetre(EXERCICES[k - 1][1], DELAI_LECON)


def texte_visible(s, morceau):
    # The guide's lines are status texts (a screen reader is told of each); other texts are labels.
    return s.trouver(contient=morceau, role="label") or s.trouver(contient=morceau, role="status bar")


def attendre_texte(s, morceau, delai=DELAI_LECON):
    return s.attendre(lambda: texte_visible(s, morceau), delai, f"the text {morceau!r}")


def suite_active(s):
    a = s.trouver(nom=SUITE, role="push button")
    return a is not None and a.get_state_set().contains(s.Atspi.StateType.ENABLED)


def attendre_attente(s, k):
    genre, quoi = EXERCICES[k - 1][3]
    if genre == "texte":
        attendre_texte(s, quoi)
    elif genre == "bouton":
        s.attendre_noeud(delai=DELAI_LECON, nom=quoi, role="push button")
    else:
        s.attendre(lambda: suite_active(s), DELAI_LECON, "SUITE enabled")


def ouvrir(s, k):
    s.menu("Exercices", EXERCICES[k - 1][0])
    return cadre(s, k)


def fermer(s, k):
    """FERMER on the tool bar, "Oui": the frame goes, the main menu is back and usable."""
    s.cliquer_nom(nom=FERMER, role="push button")
    s.boite("TESSAVOR", "Oui")
    s.sans_fenetre(EXERCICES[k - 1][1])
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")


def menu_utilisable(s):
    f = next((w for n, w in s.fenetres().items() if n.startswith("BRANCHOR 2 - Mode ")), None)
    return f is not None and f.get_state_set().contains(s.Atspi.StateType.ENABLED)


def premier_texte(s, k):
    ouvrir(s, k)
    attendre_texte(s, EXERCICES[k - 1][2])


# ------------------------------------------------------------------ the paths

def demarrage(s):
    """The program starts on its main menu, read as the words of its caption; the caption
    drawn in its title bar is whole."""
    f = s.fenetre(LEGENDE_MENU)
    if s.nom(f) != LEGENDE_MENU:
        raise Echec(f"name {s.nom(f)!r}")
    titres = [s._x(["xdotool", "getwindowname", str(w)]).rstrip("\n") for w in s._fenetres_x()]
    if TITRE_MENU not in titres:
        raise Echec(f"title bars {titres!r}")
    for entree in ("Quitter", "Gestion", "Cours", "Exercices", "Test QCM", "Aide"):
        s.attendre_noeud(nom=entree, role="menu item")


def exercice(k):
    def parcours(s):
        ouvrir(s, k)
        attendre_attente(s, k)
        fermer(s, k)
        # The same exercise again, then the next one in the menu.
        for autre in (k, k % len(EXERCICES) + 1):
            premier_texte(s, autre)
            fermer(s, autre)
    parcours.__doc__ = f"Exercise {k} closed while it waits for the trainee, then opened again, and the next one."
    return parcours


def fermer_pendant_une_pause(s):
    """Exercise 1 closed while it shows its diagram (a pause), then opened again."""
    ouvrir(s, 1)
    attendre_texte(s, EXERCICES[0][2])
    fermer(s, 1)
    ouvrir(s, 1)
    attendre_attente(s, 1)
    fermer(s, 1)


REPONSE_MENU = 2.0  # seconds a screen reader may wait for the reply to its Press on a menu entry


def menu_par_lecteur_d_ecran(s):
    """Exercise 1 closed while it waits for the trainee; then each of the nine exercises opened
    with a screen reader's Press on its menu entry, the list never opened: the reply comes at
    once (the lesson runs after the menu action), and the exercise reaches its first text."""
    ouvrir(s, 1)
    attendre_attente(s, 1)
    fermer(s, 1)
    for k in range(1, len(EXERCICES) + 1):
        entree = s.attendre(lambda: s.trouver(nom=EXERCICES[k - 1][0], role="menu item", visibles=False), 20,
                            f"the menu entry of exercise {k}")
        s.attendre(lambda: entree.get_state_set().contains(s.Atspi.StateType.ENABLED), 20,
                   f"the menu entry of exercise {k} enabled")
        debut = time.monotonic()
        try:
            s.action(entree, "Press", delai=3 * REPONSE_MENU)
        except Exception as e:  # no reply at all
            raise Echec(f"the Press on {EXERCICES[k - 1][0]!r} got no reply after "
                        f"{time.monotonic() - debut:.1f} s: {e}") from e
        duree = time.monotonic() - debut
        s.trace.append(f"reply to the Press in {duree:.2f} s")
        if duree > REPONSE_MENU:
            raise Echec(f"the Press on {EXERCICES[k - 1][0]!r} was answered after {duree:.1f} s")
        cadre(s, k)
        attendre_texte(s, EXERCICES[k - 1][2])
        fermer(s, k)


def cours(entree, titre, avec_calculatrice):
    def parcours(s):
        s.menu("Cours", entree)
        f = s.fenetre(titre)
        numero = lambda: next((s.nom(a) for a in s.tous("label", f) if s.nom(a).startswith("page ")), None)  # noqa: E731
        avant = s.attendre(numero, 20, "the page number")
        s.cliquer_nom(description="Page suivante", role="push button", racine=f)
        s.attendre(lambda: numero() not in (None, avant), 20, "the next page")
        if avec_calculatrice:
            calculatrice(s, f)
        s.cliquer_nom(nom="Fermer", role="push button", racine=f)
        s.sans_fenetre(titre)
        s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")
    parcours.__doc__ = f"Course {entree}: a page turned, then closed" + (
        "; the calculator of its exercise pages computes." if avec_calculatrice else ".")
    return parcours


def calculatrice(s, f):
    """Pages are turned until an exercise page brings the calculator; it computes."""
    for _ in range(12):
        calc = next((w for n, w in s.fenetres().items() if "Calculatrice" in n), None)
        if calc is not None:
            for touche in ("7", "fois", "6", "égal"):
                s.cliquer_nom(nom=touche, role="push button", racine=calc)
            s.attendre(lambda: s.trouver(contient="42", role="status bar", racine=calc), 10, "42 on the calculator")
            return
        page = s.trouver(description="Page suivante", role="push button", racine=f)
        s.cliquer(page)
        s.attendre(lambda: any("Calculatrice" in n for n in s.fenetres())
                   or s.trouver(description="Page suivante", role="push button", racine=f) is not None, 10,
                   "the next page")
    raise Echec("no page of course 2 brought the calculator")


def questionnaire(s):
    """The questionnaire runner on a shipped questionnaire: one answer, then closed."""
    s.menu("Test QCM", "Répondre à un questionnaire à choix multiple")
    f = s.fenetre("QCM")
    s.cliquer_nom(nom="QCMV1.KVX", role="list item", racine=f)
    q = s.fenetre("Q 1")
    # Each answer button is named by its letter and the answer beside it.
    s.cliquer_nom(contient="C : ", role="push button", racine=q)
    q = s.fenetre("Q 2")
    # Closed through the window manager's close box, as a user leaves a questionnaire half done.
    s.fermer_par_le_gestionnaire(q)
    s.sans_fenetre("QCM")
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")


def editeur_de_groupes(s):
    """The manager's group editor, from a fresh folder: a password chosen first."""
    s.menu("Gestion", "Modifier les groupes")
    return editeur_de_groupes_ouvert(s)


def nommer_un_stagiaire(s, g):
    """Martin, code 12A, the first trainee of the group; evaluation mode; Valider."""
    code, nom = s.tous("text", g)[:2]
    s.cliquer(code)
    s.taper("12a")
    s.cliquer(nom)
    s.taper("Martin")
    s.cliquer_nom(nom="Evaluation", role="radio button", racine=g)
    s.cliquer_nom(nom="Valider", role="push button", racine=g)
    s.fenetre("BRANCHOR 2 - Mode évaluation")


def mode_par_lecteur_d_ecran(s):
    """Evaluation mode chosen with a screen reader's Toggle action is saved by Valider."""
    g = editeur_de_groupes(s)
    option = s.attendre_noeud(nom="Evaluation", role="radio button", racine=g)
    s.action(option, "Toggle")
    s.attendre(lambda: s.coche(option), 10, "Evaluation checked")
    s.cliquer_nom(nom="Valider", role="push button", racine=g)
    s.fenetre("BRANCHOR 2 - Mode évaluation")


def connexion(s):
    """From a fresh program folder: the manager chooses a password, names a trainee and
    sets evaluation mode; the trainee signs in, answers exercise 1's first question, and
    the points reach the group file when the frame closes."""
    nommer_un_stagiaire(s, editeur_de_groupes(s))

    s.menu("Gestion", "Nouvel utilisateur")
    c = s.fenetre("UTILISATEURS")
    s.cliquer_nom(nom="GROUPE1.TZ2", role="list item", racine=c)
    s.cliquer_nom(contient="Martin", role="list item", racine=c)
    # The code box, under "Votre code :".
    s.cliquer(s.attendre(lambda: max(s.tous("text", c) + s.tous("password text", c), key=lambda a: s.rect(a)[1]),
                         10, "the code box"))
    s.taper("12A")
    s.cliquer_nom(nom="OK", role="push button", racine=c)
    s.boite("Acceptation", "OK")
    s.fenetre("Mode évaluation - Martin")

    s.menu("Exercices", EXERCICES[0][0])
    cadre(s, 1)
    attendre_texte(s, "borne de NEUTRE")
    dessin = max((a for a in s.tous("filler") if s.rect(a)[2] < s.largeur * 0.7),
                 key=lambda a: s.rect(a)[2] * s.rect(a)[3])
    s.cliquer(dessin, 0.295, 0.253)  # the neutral terminal of the diagram
    attendre_texte(s, "Cliquez sur la lampe")
    fermer(s, 1)

    with open(os.path.join(s.dossier, "Groupes", "GROUPE1.TZ2"), "rb") as fichier:
        fiche = fichier.read(LONGUEUR_FICHE)
    nom_lu = fiche[3:18].decode("cp1252").rstrip()
    points, enjeu = struct.unpack_from("<hh", fiche, 34)
    if nom_lu != "Martin" or enjeu < 10 or points != enjeu:
        raise Echec(f"group file: name {nom_lu!r}, points {points} of {enjeu}")


def quitter(s):
    """Quitter ends the program."""
    s.menu("Quitter")
    s.boite("Branchor", "Oui")
    s.attendre(lambda: s.prog.poll() is not None, 20, "program ended")
    if s.prog.returncode != 0:
        raise Echec(f"the program ended with code {s.prog.returncode}")


def fermer_pendant_le_danger(s):
    """Exercise 4's wiring with the power on: a junction-box terminal touched brings the danger
    picture; FERMER clicked within its 5 s asks "Souhaitez-vous fermer ?" in front of it, above
    every window of the program, and Oui clicked with the mouse closes the frame."""
    def fenetres_x():
        """The program's windows, bottom to top, as the window manager stacks them."""
        sortie = s._x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(w, 16) for w in sortie.split("#", 1)[1].replace(",", " ").split()] if "#" in sortie else []

    def fenetre_x(titre):
        ids = [int(i) for i in s._x(["xdotool", "search", "--name", titre], ok_echec=True).split()]
        return next((w for w in reversed(fenetres_x()) if w in ids), None)

    ouvrir(s, 4)
    attendre_texte(s, "Réalisez le câblage")
    # The drawing: the node with most children (its terminals, devices and readings), 501
    # pixels of its picture across its width; the junction box's phase terminal at (2685, 847)
    # twips.
    dessin = s.attendre(lambda: max(s.tous("filler"), key=lambda a: a.get_child_count(), default=None), 20,
                        "the drawing")
    x, y, w, _ = s.rect(dessin)
    avant = set(fenetres_x())
    s.clic(x + 2685 / 15 * w / 501, y + 847 / 15 * w / 501)
    danger = s.attendre(lambda: next(iter(set(fenetres_x()) - avant), None), 5, "the danger picture")
    s.cliquer_nom(nom=FERMER, role="push button")
    boite = s.fenetre("TESSAVOR", 10)
    oui = s.attendre_noeud(nom="Oui", role="push button", racine=boite)
    question = s.attendre(lambda: fenetre_x("TESSAVOR"), 10, "the question's window")
    pile = fenetres_x()
    if danger in pile and pile.index(danger) > pile.index(question):
        raise Echec("the danger picture stands above the question")
    s.cliquer(oui)
    s.sans_fenetre(EXERCICES[3][1], 10)
    s.attendre(lambda: danger not in fenetres_x(), 10, "the danger picture gone with the frame")
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")


def fermer_des_l_ouverture(s):
    """Exercise 4 closed within a second of its opening, the question left open past the
    guide's first blink: Oui takes the frame away within a second, and FERMER is not
    there to ask again; the menu opens the exercise again."""
    for _ in range(2):
        ouvrir(s, 4)
        ouvert = time.monotonic()
        s.cliquer_nom(nom=FERMER, role="push button")
        question = s.fenetre("TESSAVOR")
        # The window's first timer tick (a second after it opened) starts the blink
        # while the question is open.
        s.attendre(lambda: time.monotonic() > ouvert + 1.5, 5, "the guide's first blink under the question")
        s.cliquer_nom(nom="Oui", role="push button", racine=question)
        repondu = time.monotonic()
        s.attendre(lambda: not any(EXERCICES[3][1] in n for n in s.fenetres()), 10, "the frame closed")
        delai = time.monotonic() - repondu
        s.trace.append(f"frame gone {delai:.2f} s after Oui")
        if delai > 1.0:
            raise Echec(f"the frame stayed {delai:.1f} s after Oui")
        if s.trouver(nom=FERMER, role="push button") or "TESSAVOR" in "".join(s.fenetres()):
            raise Echec("FERMER or its question still there after the frame closed")
        s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")



# ------------------------------------------------------------------ the keyboard alone



def au_clavier(s):
    """The node that has the keyboard: the deepest one that says it is focused and can
    take the keyboard, in the program's windows on the screen (a list open from the menu
    bar included)."""
    vu = prenable = None
    Etat = s.Atspi.StateType
    for a in s.noeuds():
        try:
            etats = a.get_state_set()
            if a is not s.app and etats.contains(Etat.FOCUSED):
                # A list's current item says it is focused even while its list is not.
                if s.role(a) in ("list item", "table cell") and not a.get_parent().get_state_set().contains(Etat.FOCUSED):
                    continue
                vu = a
                if etats.contains(Etat.FOCUSABLE):
                    prenable = a  # a box's own inner pane says it has the keyboard too
        except Exception:
            continue
    return prenable or vu


def _marque(s, a):
    try:
        return (s.role(a), s.nom(a), s.rect(a))
    except Exception:
        return None


def aller_a(s, essai, quoi, touche="Tab", fois=40):
    """Presses a key until the node with the keyboard passes the test; returns it."""
    for _ in range(fois):
        a = s.attendre(lambda: au_clavier(s), 10, "a node with the keyboard")
        try:
            if essai(a):
                return a
        except Exception:
            pass
        avant = _marque(s, a)
        s.touches(touche)
        try:
            s.attendre(lambda: _marque(s, au_clavier(s)) not in (None, avant), 2, f"{touche} to move the keyboard")
        except Echec:
            pass
    raise Echec(f"{touche} never led to {quoi} (the keyboard is on {_marque(s, au_clavier(s))})")


def nomme(s, nom=None, role=None, contient=None):
    def essai(a):
        n = s.nom(a)
        return ((nom is None or n == nom) and (contient is None or contient in n)
                and (role is None or s.role(a) == role))
    return essai


def appuyer(s, nom=None, role="push button", contient=None, touche="Tab"):
    """Takes the keyboard to a button by Tab and presses it with the space bar."""
    aller_a(s, nomme(s, nom, role, contient), nom or contient, touche)
    s.touches("space")


def choisir_dans_liste(s, element, liste=None, touche="Return"):
    """Tab to a list (the one named liste), the arrow keys to the item, Enter (or the key
    given) to choose it."""
    def dans_la_liste(a):
        l = a.get_parent() if s.role(a) == "list item" else a
        return s.role(l) == "list" and (liste is None or s.nom(l) == liste)
    aller_a(s, dans_la_liste, f"the list holding {element}")
    aller_a(s, nomme(s, contient=element, role="list item"), element, "Down", 60)
    s.touches(touche)


def menu_au_clavier(s, titre, entree=None):
    """Alt, the arrows to the title, down into its list, the arrows to the entry, Enter."""
    s.touches("alt")
    aller_a(s, nomme(s, titre, "menu item"), titre, "Right", 10)
    if entree is None:
        s.touches("Return")
        return
    s.touches("Down")
    aller_a(s, nomme(s, entree, "menu item"), entree, "Down", 20)
    s.touches("Return")


def repondre_oui(s, titre):
    s.fenetre(titre)
    appuyer(s, "Oui", touche="Tab")
    s.sans_fenetre(titre)


def mot_de_passe_choisi_au_clavier(s):
    """Gestion, Modifier les groupes from the keyboard on a fresh folder: the manager's
    password typed in both its boxes."""
    menu_au_clavier(s, "Gestion", "Modifier les groupes")
    s.fenetre("responsable")
    for _ in range(2):
        aller_a(s, nomme(s, role="password text"), "a password field")
        s.taper(MOT_DE_PASSE)
        s.touches("Tab")


def au_clavier_seul(s):
    """With the keyboard alone, from a fresh program folder: the manager chooses a password
    and names a trainee in evaluation mode; the trainee signs in; exercise 1 is opened and
    closed; course 1 is paged through to its evaluation, answered to its end and closed; a
    questionnaire is run to its end; the manager chooses one for editing; Quitter."""
    # The manager: a password, a trainee, evaluation mode.
    mot_de_passe_choisi_au_clavier(s)
    appuyer(s, "OK")
    s.fenetre("Modification de la liste")
    aller_a(s, lambda a: s.role(a) == "text" and "code" in s.nom(a).lower(), "the first code field")
    s.taper("12a")
    aller_a(s, lambda a: s.role(a) == "text" and "nom" in s.nom(a).lower(), "the first name field")
    s.taper("Martin")
    # Tab reaches the mode group on its chosen option, past the 20 trainees; the arrow
    # keys choose the other.
    aller_a(s, nomme(s, "Formation", "radio button"), "the mode", fois=150)
    option = aller_a(s, nomme(s, "Evaluation", "radio button"), "Evaluation", "Down", 3)
    s.attendre(lambda: s.coche(option), 10, "Evaluation chosen")
    appuyer(s, "Valider")
    s.fenetre("BRANCHOR 2 - Mode évaluation")

    # The trainee signs in.
    menu_au_clavier(s, "Gestion", "Nouvel utilisateur")
    s.fenetre("UTILISATEURS")
    choisir_dans_liste(s, "GROUPE1.TZ2", "Groupes")
    choisir_dans_liste(s, "Martin", "Noms du groupe")
    aller_a(s, lambda a: s.role(a) in ("password text", "text") and "code" in s.nom(a).lower(), "the code field")
    s.taper("12A")
    appuyer(s, "OK")
    s.fenetre("Acceptation")
    s.touches("Return")
    s.sans_fenetre("Acceptation")
    s.fenetre("Mode évaluation - Martin")

    # An exercise opened and closed.
    menu_au_clavier(s, "Exercices", EXERCICES[0][0])
    cadre(s, 1)
    attendre_attente(s, 1)
    s.touches("alt+f")
    repondre_oui(s, "TESSAVOR")
    s.sans_fenetre(EXERCICES[0][1])
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")

    cours_1_au_clavier(s)
    questionnaire_au_clavier(s)

    # A questionnaire chosen for editing.
    menu_au_clavier(s, "Gestion", "Créer ou modifier un QCM")
    s.fenetre("responsable")
    aller_a(s, nomme(s, role="password text"), "the password field")
    s.taper(MOT_DE_PASSE)
    s.touches("Return")
    c = s.fenetre("Que desirez vous")
    appuyer(s, "Modifier un QCM")
    choisir_dans_liste(s, "QCMV1.KVX")
    appuyer(s, "Valider")
    e = s.fenetre("Création QCM")
    appuyer(s, "Quitter")
    s.sans_fenetre("Création QCM")
    del c, e
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")

    menu_au_clavier(s, "Quitter")
    repondre_oui(s, "Branchor")
    s.attendre(lambda: s.prog.poll() is not None, 20, "program ended")
    if s.prog.returncode != 0:
        raise Echec(f"the program ended with code {s.prog.returncode}")


def cours_1_au_clavier(s):
    """Course 1 paged with the next arrow to its evaluation, its twenty questions answered
    with the arrows, the space bar and Valider, and closed from its end page."""
    menu_au_clavier(s, "Cours", "1 - Le courant électrique")
    f = s.fenetre("Le courant électrique")
    page = lambda: next((s.nom(a) for a in s.tous("label", f) if s.nom(a).startswith("page ")), None)  # noqa: E731
    aller_a(s, nomme(s, "Page suivante", "push button"), "the next page arrow")
    for n in list(range(1, 8)) + [19]:
        s.touches("space")
        s.attendre(lambda: page() == f"page {n} sur 20", 20, f"page {n}")
    for q in range(1, 21):
        s.attendre(lambda: s.role(au_clavier(s)) == "radio button", 20, f"the keyboard on an answer of question {q}")
        s.touches("Down", "space")
        appuyer(s, "Valider")
        if q < 20:
            s.attendre(lambda: s.trouver(nom=str(q + 1), role="label", racine=f), 20, f"question {q + 1}")
    s.attendre(lambda: page() == "page 20 sur 20", 20, "the end page")
    s.attendre(lambda: s.nom(au_clavier(s)) == "Fermer", 20, "the keyboard on Fermer")
    s.touches("space")
    s.sans_fenetre("Le courant électrique")


def questionnaire_au_clavier(s):
    """A questionnaire chosen in the runner's list and answered to its end."""
    menu_au_clavier(s, "Test QCM", "Répondre à un questionnaire à choix multiple")
    s.fenetre("QCM")
    choisir_dans_liste(s, "QCMV1.KVX")
    for q in range(1, 11):
        s.fenetre(f"Q {q}")
        aller_a(s, lambda a: s.role(a) == "push button" and s.nom(a) not in ("", "Fermer"), f"an answer of question {q}")
        s.touches("space")
    appuyer(s, contient="Cliquez ici", role=None)
    s.sans_fenetre("QCM")
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")


# ------------------------------------------------------------------ names

# A name that says nothing: no letter nor digit, or a control's own name ("B_OK", "Text1").
_NOM_DE_CONTROLE = re.compile(r"^(B|M|L|Text|Label|Picture|Image|Option|VScroll|List|File|Command|Check|Frame|txt|cmd|lbl)"
                              r"(_\w*|\d+|\(\d+\))$")


def nom_du_stagiaire(s, rang):
    """The name of the group file's trainee rang (from 1), as saved."""
    with open(os.path.join(s.dossier, "Groupes", "GROUPE1.TZ2"), "rb") as fichier:
        fichier.seek((rang - 1) * LONGUEUR_FICHE)
        return fichier.read(LONGUEUR_FICHE)[3:18].decode("cp1252").rstrip()


def ecouter(s, *types):
    """The events of these types the program sends a screen reader from now on, as
    (type, role, name): the list grows while pomper runs."""
    recus = []

    def recevoir(e):
        try:
            recus.append((e.type, s.role(e.source), s.nom(e.source)))
        except Exception:
            pass
    ecouteur = s.Atspi.EventListener.new(recevoir)
    for t in types:
        ecouteur.register(t)
    return recus, ecouteur


def pomper(secondes):
    from gi.repository import GLib
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while time.monotonic() < fin:
        while contexte.iteration(False):
            pass
        time.sleep(0.02)


def touches_combinees_et_echap(s):
    """As a keyboard-only user: in the group editor, Alt+I (the hidden password zone's
    access key) in a trainee's name box types nothing, and Alt+V still saves the names as
    typed; in exercise 1, Escape asks FERMER's question, "Non" (Enter) leaves the lesson
    waiting, Escape then Alt+O close the frame; the calculator's new display is told to a
    screen reader once."""
    mot_de_passe_choisi_au_clavier(s)
    s.touches("Return")
    s.fenetre("Modification de la liste")
    aller_a(s, lambda a: s.role(a) == "text" and "code" in s.nom(a).lower(), "the first code field")
    s.taper("12a")
    s.touches("Tab")
    s.taper("Martin")
    s.touches("Tab", "Tab")
    s.taper("34b")
    s.touches("Tab")
    s.taper("Durand")
    s.touches("alt+i")
    boite = s.attendre(lambda: au_clavier(s), 10, "the name box with the keyboard")
    pomper(0.5)
    texte = s.Atspi.Text.get_text(boite, 0, -1)
    s.capture("alt_i")
    if texte != "Durand":
        raise Echec(f"the name box reads {texte!r} after Alt+I")
    s.touches("alt+v")
    s.attendre(lambda: menu_utilisable(s), 20, "the group saved and the main menu back")
    if nom_du_stagiaire(s, 2) != "Durand":
        raise Echec(f"trainee 2 saved as {nom_du_stagiaire(s, 2)!r}")

    menu_au_clavier(s, "Exercices", EXERCICES[0][0])
    cadre(s, 1)
    attendre_attente(s, 1)
    s.touches("Escape")
    s.fenetre("TESSAVOR")
    s.capture("echap")
    s.touches("Return")  # "Non", the question's default
    s.sans_fenetre("TESSAVOR")
    cadre(s, 1)
    attendre_attente(s, 1)
    s.touches("Escape")
    s.fenetre("TESSAVOR")
    s.touches("alt+o")
    s.sans_fenetre(EXERCICES[0][1])
    s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")

    s.menu("Cours", "2 - Le circuit électrique")
    f = s.fenetre("Le circuit électrique")
    calc = None
    for _ in range(12):
        calc = next((w for n, w in s.fenetres().items() if "Calculatrice" in n), None)
        if calc is not None:
            break
        s.cliquer_nom(description="Page suivante", role="push button", racine=f)
        pomper(0.5)
    if calc is None:
        raise Echec("no page of course 2 brought the calculator")
    recus, ecouteur = ecouter(s, "object:property-change:accessible-name", "object:state-changed:showing")
    pomper(1.0)
    del recus[:]
    s.cliquer_nom(nom="7", role="push button", racine=calc)
    pomper(2.0)
    dits = [r for r in recus if r[1] == "status bar" and "7" in r[2]]
    noms = sum(1 for r in dits if r[0] == "object:property-change:accessible-name")
    montres = sum(1 for r in dits if r[0] == "object:state-changed:showing")
    if (noms, montres) != (1, 1):
        raise Echec(f"the display's new text was told {noms} time(s) by its name and {montres} by its show: {dits}")
    ecouteur.deregister("object:property-change:accessible-name")
    ecouteur.deregister("object:state-changed:showing")


def fiche_resultat(nom, questionnaire, numero, theme, bonne, reponse, points):
    """One record of a run's result file, as the runner writes it."""
    texte = lambda t, n: t.encode("cp1252").ljust(n, b" ")[:n]  # noqa: E731
    return (texte(nom, 15) + texte(questionnaire, 10) + texte("13/12/2026 - 14:23:05", 21) + struct.pack("<h", numero)
            + texte(theme, 20) + texte(bonne, 1) + texte(reponse, 1) + struct.pack("<h", points))


def verdict_et_bilan_au_clavier(s):
    """At the keyboard alone, with a screen reader listening: a questionnaire's answer is
    told once (one new name and one show of the status text); the report of a run lists
    its file as its words, and Tab reaches its answers table, read cell by cell."""
    os.makedirs(os.path.join(s.dossier, "Résultats"), exist_ok=True)
    with open(os.path.join(s.dossier, "Résultats", "Martin   2367.KVX"), "wb") as fichier:
        fichier.write(fiche_resultat("Martin", "QCMV1", 3, "Mesures", "a", "a", 10)
                      + fiche_resultat("Martin", "QCMV1", 7, "Sécurité", "b", "c", 0))
    menu_au_clavier(s, "Test QCM", "Répondre à un questionnaire à choix multiple")
    s.fenetre("QCM")
    choisir_dans_liste(s, "QCMV1.KVX")
    s.fenetre("Q 1")
    recus, ecouteur = ecouter(s, "object:property-change:accessible-name", "object:state-changed:showing")
    pomper(1.0)
    del recus[:]
    aller_a(s, lambda a: s.role(a) == "push button" and s.nom(a) not in ("", "Fermer"), "an answer")
    s.touches("space")
    s.fenetre("Q 2")
    pomper(2.0)
    dits = [r for r in recus if r[1] == "status bar" and "réponse" in r[2]]
    noms = sum(1 for r in dits if r[0] == "object:property-change:accessible-name")
    if noms != 1 or not dits[0][2].endswith(" points"):
        raise Echec(f"the verdict was told by {noms} new name(s): {dits}")
    ecouteur.deregister("object:property-change:accessible-name")
    ecouteur.deregister("object:state-changed:showing")
    s.touches("Escape")
    s.sans_fenetre("QCM")

    menu_au_clavier(s, "Gestion", "Voir le bilan des QCM")
    f = s.fenetre("Bilan du QCM")
    choisir_dans_liste(s, "Martin 2367.KVX", touche="space")
    table = aller_a(s, lambda a: s.role(a) in ("table", "table cell"), "the answers table")
    if s.role(table) == "table cell":
        table = table.get_parent()
    if "Taux de réussite : 50 %" not in table.get_description():
        raise Echec(f"the table is described as {table.get_description()!r}")
    lus = []
    for touche in ("Right", "Down", "End"):
        s.touches(touche)
        s.attendre(lambda: s.role(au_clavier(s)) == "table cell" and s.nom(au_clavier(s)) not in lus[-1:], 10,
                   f"{touche} to move in the table")
        lus.append(s.nom(au_clavier(s)))
    if lus != ["Mesures", "Sécurité", "0"]:
        raise Echec(f"the table read {lus}")
    s.touches("Escape")
    s.sans_fenetre("Bilan du QCM")


def nom_vide(nom):
    return not any(ch.isalnum() for ch in nom) or bool(_NOM_DE_CONTROLE.match(nom.strip()))


def sans_nom(s, fenetre):
    """'role «name» at place' of each control of the window that the keyboard can reach
    and a screen reader would name with nothing."""
    Etat = s.Atspi.StateType
    out = []
    for a in s.noeuds(fenetre):
        try:
            etats = a.get_state_set()
            if not (etats.contains(Etat.FOCUSABLE) and etats.contains(Etat.ENABLED)):
                continue
            if nom_vide(s.nom(a)):
                out.append(f"{s.nom(fenetre).strip()}: {s.role(a)} «{s.nom(a)}» at {s.rect(a)}")
        except Exception:
            continue
    return out


def noms(s):
    """Every window of the program as a screen reader meets it: the main menu, both courses
    and the calculator, the danger page, the about box, each exercise at its start with
    its frame, the manager's windows (password, group editor, results, questionnaire
    report, chooser and editor), the questionnaire runner and the sign-in window: no
    control the keyboard reaches is nameless."""
    manques = []

    def relever(titre):
        f = s.fenetre(titre)
        s.attendre(lambda: s.montre(f), 20, f"{titre} on the screen")
        s.attendre_placee(f)
        manques.extend(sans_nom(s, f))
        return f

    def fermer_par(titre, bouton):
        s.cliquer_nom(nom=bouton, role="push button", racine=s.fenetre(titre))
        s.sans_fenetre(titre)
        s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")

    relever(LEGENDE_MENU)
    s.menu("Cours", "1 - Le courant électrique")
    relever("Le courant électrique")
    fermer_par("Le courant électrique", "Fermer")
    s.menu("Cours", "2 - Le circuit électrique")
    f = relever("Le circuit électrique")
    for _ in range(5):
        s.cliquer_nom(nom="Page suivante", role="push button", racine=f)
    relever("Calculatrice")
    relever("Le circuit électrique")
    fermer_par("Le circuit électrique", "Fermer")
    s.menu("Cours", "4 - Danger électrique")
    relever("INFORMATIONS")
    s.touches("Escape")
    s.sans_fenetre("INFORMATIONS")
    s.menu("Aide", "A propos")
    relever("A propos")
    fermer_par("A propos", "OK")
    for k in range(1, len(EXERCICES) + 1):
        ouvrir(s, k)
        attendre_attente(s, k)
        relever(EXERCICES[k - 1][1])
        fermer(s, k)

    s.menu("Gestion", "Modifier les groupes")
    relever("responsable")
    g = editeur_de_groupes_ouvert(s)
    manques.extend(sans_nom(s, g))
    nommer_un_stagiaire(s, g)
    s.menu("Gestion", "Voir les résultats")
    for entree, titre in (("Voir les résultats", "Tableau des résultats"), ("Voir le bilan des QCM", "Bilan du QCM")):
        if entree != "Voir les résultats":
            s.menu("Gestion", entree)
        s.fermer_par_le_gestionnaire(relever(titre))
        s.sans_fenetre(titre)
        s.attendre(lambda: menu_utilisable(s), 20, "the main menu enabled again")
    s.menu("Gestion", "Nouvel utilisateur")
    relever("UTILISATEURS")
    fermer_par("UTILISATEURS", "Annuler")
    s.menu("Gestion", "Créer ou modifier un QCM")
    f = s.fenetre("responsable")
    s.cliquer(s.attendre(lambda: s.trouver(role="password text", racine=f), 10, "the password field"))
    s.taper(MOT_DE_PASSE)
    s.touches("Return")
    relever("Que desirez vous")
    fermer_par("Que desirez vous", "Annuler")
    if manques:
        raise Echec("nameless controls:\n  " + "\n  ".join(manques))


def editeur_de_groupes_ouvert(s):
    """The group editor, from the password window open on a fresh folder: a password chosen."""
    f = s.fenetre("responsable")
    for champ in s.tous("password text", f):
        s.cliquer(champ)
        s.taper(MOT_DE_PASSE)
    s.cliquer_nom(nom="OK", role="push button", racine=f)
    return s.fenetre("Modification de la liste")


PARCOURS = {
    "demarrage": demarrage,
    **{f"exercice{k}": exercice(k) for k in range(1, len(EXERCICES) + 1)},
    "pause": fermer_pendant_une_pause,
    "menu_lecteur": menu_par_lecteur_d_ecran,
    "cours1": cours("1 - Le courant électrique", "Le courant électrique", False),
    "cours2": cours("2 - Le circuit électrique", "Le circuit électrique", True),
    "questionnaire": questionnaire,
    "connexion": connexion,
    "lecteur_d_ecran": mode_par_lecteur_d_ecran,
    "quitter": quitter,
    "danger_fermer": fermer_pendant_le_danger,
    "fermer_des_l_ouverture": fermer_des_l_ouverture,
    "au_clavier": au_clavier_seul,
    "noms": noms,
    "touches_combinees": touches_combinees_et_echap,
    "verdict_et_bilan": verdict_et_bilan_au_clavier,
}


def main(argv):
    if len(argv) > 1 and argv[1] == "--list":
        print("\n".join(PARCOURS))
        return 0
    nom = argv[1]
    debut = time.monotonic()
    with Session(programme_construit()) as s:
        PARCOURS[nom](s)
    print(f"{nom}: passed in {time.monotonic() - debut:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
