#include "resources/StringTable.h"

#include <array>
#include <iterator>

namespace res {
namespace {

struct Entry {
    int id;
    const char16_t* text;
};

// The texts as the lessons, messages and titles show them, character for
// character. Some look odd on purpose and must stay so: 150, 156 and 224 begin
// with spaces, 294 has two spaces after "?", 194 and 195 put two apostrophes
// (not a double quote) on each side of VA et VIENT, and 181 "boite",
// 188 "Disjonteur", 203 "reperé", 292 "plait" and 354 "Voila" are not corrected.
// 352 joins its number and unit by a no-break space, as the lesson texts below do;
// the single-line captions 103, 148 to 151, 156, 242 to 244 and 253 keep a plain one.
// 336 and 381, in the wrapping labels of the heating and contactor lessons, bind their
// colon and question mark to the word before by a no-break space, as the pages do.
// Ids 117, 225, 229, 298 and 326 to 331 hold no text.
constexpr Entry kTexts[] = {
    {100, u"Cliquer pour le faire fonctionner"},
    {101, u"INTERRUPTEUR"},
    {102, u"DISJONCTEUR BIPOLAIRE"},
    {103, u"220 Volts alternatif"},
    {104, u"Borne de phase"},
    {105, u"LAMPE"},
    {106, u"Borne de neutre"},
    {107, u"Borne de terre"},
    {108, u"Conducteur de phase"},
    {109, u"Conducteur de neutre"},
    {110, u"Conducteur de terre"},
    {111, u"Alimentation secteur"},
    {112, u"Disjoncteur"},
    {113, u"Interrupteur"},
    {114, u"Disjoncteur général"},
    {115, u"Observez le schéma électrique"},
    {116, u"Utilisez la souris et cliquez sur la borne de NEUTRE."},
    {118, u"Cliquez sur la lampe"},
    {119, u"Parfait !"},
    {120, u"Ah! Une petite erreur sans gravité."},
    {121, u"A propos, qu'est ce qu'une lampe ?"},
    {122, u"Un récepteur"},
    {123, u"Un générateur"},
    {124, u"Une source"},
    {125, u"Un émetteur"},
    {126, u"Hou la la !"},
    {127, u"BIEN !"},
    {128, u"Une lampe est un récepteur électrique"},
    {129, u"Cliquez sur le disjoncteur."},
    {130, u"C'est bien !"},
    {131, u"La souris n'a pas cliqué le bon endroit."},
    {132, u"Cliquez sur l'interrupteur"},
    {133, u"Super !"},
    {134, u"Erreur."},
    {135, u"Continuez à étudier le schéma en déplaçant la souris sur les symboles."},
    {136, u"Bien entendu notre installation est connectée au réseau électrique."},
    {137, u"Ceci se fait par l'intermédiaire d'un disjoncteur général."},
    {138, u"Voici le disjoncteur divisionnaire."},
    {139, u"Vous pouvez le faire fonctionner."},
    {140, u"Génial !"},
    {141, u"Cliquez sur le levier du disjoncteur."},
    {142, u"Voici l'interrupteur."},
    {143, u"Cliquez sur son levier."},
    {144, u"Très bien !"},
    {145, u"Etudiez le fonctionnement de l'installation en cliquant sur l'interrupteur et sur les disjoncteurs."},
    {146, u"Notez la tension d'alimentation."},
    {147, u"Quelle est la tension entre la phase et la terre ?"},
    {148, u"220 V"},
    {149, u"380 V"},
    {150, u"    0 V"},
    {151, u"110 V"},
    {152, u"Hou la la !"},
    {153, u"BIEN !"},
    {154, u"Enclenchez le disjoncteur général pour mesurer la tension."},
    {155, u"Donnez la tension entre ces deux points ?"},
    {156, u"  48 V"},
    {157, u"OH, NON !"},
    {158, u"Actionnez l'interrupteur"},
    {159, u"Bon, passons à autre chose si vous le désirez."},
    {160, u"ATTENTION !"},
    {161, u"Vous m'avez fait peur !"},
    {162, u"Méfiez vous, il est dangereux de relier la terre et le neutre."},
    {163, u"Doucement, réfléchissez."},
    {164, u"Bien, vous avez étudié le fonctionnement du simple allumage. Imaginez que vous devez réaliser cette installation et que vous êtes à la phase branchements."},
    {165, u"L'image ci-contre illustre votre travail."},
    {166, u"Vous devez relier les différentes bornes (boîte de dérivation, spot et interrupteur), pour que l'installation fonctionne."},
    {167, u"Cliquez sur une borne, le pointeur devient noir."},
    {168, u"Cliquez sur une autre borne, un fil la relie à la première (si votre choix est correct), le pointeur redevient blanc."},
    {169, u"Un clic sur le bouton droit annule la sélection."},
    {170, u"Coupez le courant"},
    {171, u"Bien, votre installation est terminée."},
    {172, u"Testez son fonctionnement."},
    {173, u"Actionnez l'interrupteur et les disjoncteurs."},
    {174, u"Parfait, vous avez réussi."},
    {175, u"Au bout de quelques semaines ..."},
    {176, u"Votre client vous appelle car l'installation ne fonctionne plus."},
    {177, u"Vérifiez et cherchez la panne."},
    {178, u"Le spot ne s'allume pas."},
    {179, u"Que souhaitez-vous faire ?"},
    {180, u"Mesurer la tension aux bornes de l'interrupteur"},
    {181, u"Mesurer la tension dans la boite de dérivation"},
    {182, u"Mesurer la tension au niveau du spot"},
    {183, u"Donner mon diagnostic"},
    {184, u"Quel est votre diagnostic ?"},
    {185, u"La lampe est grillée"},
    {186, u"L'interrupteur est détérioré"},
    {187, u"Absence de tension d'alimentation"},
    {188, u"Disjonteur détérioré"},
    {189, u"Tension d'alimentation trop forte"},
    {190, u"Manque le neutre"},
    {191, u"Il est souvent bien pratique de commander le fonctionnement d'un récepteur à partir de deux endroits différents."},
    {192, u"Cliquez sur les interrupteurs A et B."},
    {193, u"Vous constatez que la lampe peut être indifféremment allumée ou éteinte par chaque interrupteur."},
    {194, u"Ce type d'installation, que vous avez sûrement remarqué, est appelé ''VA et VIENT''."},
    {195, u"Pour réaliser un ''VA et VIENT'' il est nécessaire d'utiliser deux interrupteurs particuliers."},
    {196, u"Il s'agit du commutateur."},
    {197, u"Une action sur le levier de commande permet la coupure d'un circuit et l'établissement d'un autre."},
    {198, u"Pour que l'installation fonctionne, il est nécessaire que les commutateurs soient correctement câblés."},
    {199, u"Découvrez le schéma de principe."},
    {200, u"Cliquez sur les appareils et observez son fonctionnement."},
    {201, u"Sur chaque commutateur on distingue un plot commun et deux navettes"},
    {202, u"Pour se souvenir du branchement on retient que les navettes sont reliées entre elles."},
    {203, u"Pour réussir le branchement d'un circuit Va et Vient il est donc indispensable d'avoir préalablement reperé le commun et les navettes."},
    {204, u"Ce repérage est souvent fait par le fabricant qui indique la borne du commun par la lettre 'P'."},
    {205, u"Si le commun n'est pas repéré il est possible de le trouver avec un ohmmètre."},
    {206, u"REMARQUEZ"},
    {207, u"Si le circuit est fermé, l'ohmmètre mesure une résistance nulle."},
    {208, u"Si le circuit est ouvert, l'ohmmètre mesure une résistance infinie."},
    {209, u"Faites votre test."},
    {210, u"Actionnez le commutateur."},
    {211, u"Où est le commun ?"},
    {212, u"Le commun est en A"},
    {213, u"Le commun est en B"},
    {214, u"Le commun est en C"},
    {215, u"Je souhaite tester A-B"},
    {216, u"Je souhaite tester B-C"},
    {217, u"Notez bien ce qui se passe"},
    {218, u"BIEN !"},
    {219, u"Passons à la pratique."},
    {220, u"Réalisez le câblage de cette installation."},
    {221, u"Déjà fait"},
    {222, u"Schéma simple allumage"},
    {223, u"Veuillez cocher une case."},
    {224, u" BRANCHOR 2"},
    {226, u"Installation simple allumage"},
    {227, u"Schéma va-et-vient"},
    {228, u"Installation va-et-vient"},
    {230, u"Voilà, votre installation est terminée."},
    {231, u"Fonctionne-t-elle ?"},
    {232, u"Vous pouvez la tester."},
    {233, u"Votre installation fonctionne."},
    {234, u"Bon, puisque vous connaissez l'installation va-et-vient, vous pouvez procéder à son dépannage."},
    {235, u"Actionnez les interrupteurs."},
    {236, u"Vous constatez que l'installation ne fonctionne plus."},
    {237, u"Que désirez-vous ?"},
    {238, u"Mesurer une tension."},
    {239, u"Une navette est coupée ou mal connectée."},
    {240, u"L'interrupteur de gauche ou celui de droite est détérioré."},
    {241, u"Pariez, et validez votre réponse."},
    {242, u"10 points"},
    {243, u"20 points"},
    {244, u"30 points"},
    {245, u"La réponse était :"},
    {246, u"Quelle mesure de tension souhaitez-vous faire ?"},
    {247, u"Entre phase et neutre dans la boîte de dérivation."},
    {248, u"Entre phase et neutre au niveau de la lampe."},
    {249, u"Entre les navettes du commutateur de gauche."},
    {250, u"Entre les navettes du commutateur de droite."},
    {251, u"Entre le commun du commutateur de gauche et le commun du commutateur de droite."},
    {252, u"J'ai compris, je veux donner mon diagnostic."},
    {253, u"60 points"},
    {254, u"C'est bien, vous êtes fort !"},
    {255, u"Ce n'est pas facile, vous ferez mieux la prochaine fois."},
    {256, u"VOILA !"},
    {257, u"Vous savez l'essentiel sur le fonctionnement et le dépannage de l'installation Va-et-Vient."},
    {258, u"La prochaine étape traitera du télérupteur."},
    {259, u"A bientôt !"},
    {260, u"Bien, continuons maintenant avec le télérupteur."},
    {261, u"Vous avez sûrement remarqué qu'il existe aussi des installations d'éclairage électrique où il est possible d'allumer ou d'éteindre à partir de trois (ou plus), endroits différents."},
    {262, u"L'image ci-contre met en évidence ce type d'installation."},
    {263, u"Actionnez les interrupteurs avec la souris. Vous verrez."},
    {264, u"Ici, la commande de l'éclairage se fait à partir de trois endroits différents, mais vous avez observé que l'éclairage de l'escalier d'un immeuble peut se commander à partir de tous les étages."},
    {265, u"Le nombre des points de commande n'est pas limité. Telle est la possibilité offerte par le télérupteur."},
    {266, u"Pour bien comprendre le fonctionnement de cette installation nous allons d'abord nous intéresser au montage ci-contre."},
    {267, u"Remarquez le symbole du bouton poussoir."},
    {268, u"Appuyez sur le bouton."},
    {269, u"Vous avez vu ?"},
    {270, u"Une impulsion sur le bouton fait fermer le contact."},
    {271, u"Le contact s'ouvre dès que le bouton est relâché."},
    {272, u"Donc, à chaque fois qu'on enfonce le bouton on ferme le circuit électrique."},
    {273, u"Fermez le disjoncteur pour alimenter l'installation."},
    {274, u"Vous avez remarqué ?"},
    {275, u"La bobine se comporte comme un aimant, elle attire la plaque de fer à chaque fois que le courant la parcourt."},
    {276, u"C'est l'effet magnétique du courant qui permet cela."},
    {277, u"L'effet magnétique du courant permet d'obtenir un travail mécanique à partir de l'énergie électrique."},
    {278, u"Il est à la base du fonctionnement des moteurs, électrovannes, carillons, et bien d'autres appareils."},
    {279, u"C'est la combinaison d'une bobine et d'un dispositif mécanique agissant sur un contact."},
    {280, u"Le télérupteur aussi, utilise la propriété électromagnétique du courant."},
    {281, u"Etudiez le schéma type ci-contre."},
    {282, u"Actionnez les appareils."},
    {283, u"Une impulsion permet d'enclencher le contact et d'allumer la lampe."},
    {284, u"L'impulsion suivante le fait déclencher et la lampe s'éteint."},
    {285, u"Voici le schéma de notre installation de départ."},
    {286, u"Actionnez les appareils et RETENEZ BIEN le fonctionnement."},
    {287, u"Comme l'électricien, vous pouvez réaliser ce branchement de mémoire."},
    {288, u"Installation avec télérupteur"},
    {289, u"Cliquez sur (Suite) quand vous l'aurez bien étudié."},
    {290, u"Voyons la pratique."},
    {291, u"Voici une installation avec télérupteur, prête à être câblée."},
    {292, u"Elle vous plait ?"},
    {293, u"Alors faites-vous plaisir, câblez-la."},
    {294, u"Vous n'avez pas terminé le câblage, voulez-vous abandonner ?  Si oui, cliquez sur (FERMER)."},
    {295, u"Bien, le câblage est terminé."},
    {296, u"Vous pouvez tester le fonctionnement."},
    {297, u"Actionnez les appareils."},
    {299, u"Automatisation"},
    {300, u"Thermostat"},
    {302, u"Le thermostat"},
    {318, u"Le thermostat à bilame"},
    {320, u"Le thermostat de sécurité"},
    {321, u"Caractéristiques d'un thermostat."},
    {332, u"Projet de chauffage électrique"},
    {336, u"Pour résoudre ce problème on utilise\u00a0:"},
    {344, u"Cliquez sur les appareils pour étudier son fonctionnement."},
    {345, u"Passez à la suite quand vous l'aurez bien compris."},
    {346, u"Borne déjà câblée"},
    {347, u"DANGER, borne sous tension."},
    {348, u"ERREUR"},
    {349, u"Bien, maintenant que vous avez mémorisé le fonctionnement de cette installation, vous êtes invité à réaliser son câblage électrique."},
    {350, u"Cliquez sur une borne, un point d'interrogation apparaît au niveau du curseur."},
    {351, u"Choisissez une deuxième borne et cliquez dessus."},
    {352, u"Si le choix est correct, un conducteur se dessine et vous gagnez 10\u00a0points."},
    {353, u"En cas de mauvais choix, votre performance est corrigée à la baisse."},
    {354, u"Voila, vous venez de terminer cet exercice. Cliquez sur Fermer."},
    {355, u"GROUPE D'UTILISATEURS"},
    {356, u"Programme réservé au responsable."},
    {357, u"Veuillez taper votre mot de passe."},
    {358, u"Effacer les résultats de cette personne"},
    {359, u"Effacer tous les résultats"},
    {360, u"Enregistrer le nouveau mot de passe"},
    {361, u"Cliquez sur votre nom"},
    {362, u"Vous venez de terminer cette série. Cliquez ici pour continuer."},
    {363, u"Contacteur"},
    {368, u"Expérience"},
    {372, u"Enseignements"},
    {377, u"Contact électrique"},
    {378, u"Problème"},
    {381, u"Comment éviter ou diminuer l'arc\u00a0?"},
    {422, u"Chauffage électrique"},
};

// Lesson texts still to be written, in French, one sentence or heading each and
// in code page 1252 (the degree sign is in it; no typographic quotes or dashes).
// A number and its unit are joined by a no-break space (\u00a0, in the code page
// too), as is the space before a colon or a semicolon, so that a label that wraps
// its text never parts them.
// Each row says what its text must tell the trainee and where the lesson shows it.
// An empty text counts as absent.
constexpr Entry kLessonTexts[] = {
    // ---- Thermostat lesson (Ex7_Thermostat)
    {301, u"Le courant électrique permet de faire fonctionner automatiquement de nombreux appareils."},  // electric current makes it possible to run equipment automatically (step 4, Label2).
    {303, u"Le thermostat d'un convecteur met en marche ou arrête la résistance chauffante selon la température de la pièce."},  // a convector's thermostat switches its heating element on and off by the room temperature (step 8, Label3).
    {304, u"Un thermostat est un appareil sensible à la température, associé à un contact électrique."},  // a thermostat is a device that reacts to temperature plus an electric contact (step 18, Label2).
    {305, u"La température est détectée par la dilatation d'un solide ou d'un fluide, ou par la variation de la résistance d'un métal."},  // temperature is sensed by the expansion of a solid or a fluid, or by the resistance change of a metal (step 20, Label3).
    {306, u"Un bilame est formé de deux lames soudées l'une à l'autre\u00a0: un métal qui se dilate beaucoup et un métal qui se dilate très peu."},  // a bimetal strip is a strip of a high-expansion metal bonded to one of a low-expansion metal (step 50, Label3).
    {307, u"Quand la température s'élève, le bilame se courbe."},  // a rise in temperature bends the pair (step 52, Label4).
    {308, u"Une liaison mécanique transmet cette déformation au contact du thermostat."},  // a mechanical link passes the bending on to the thermostat's contact (step 54, Label5).
    {309, u"Un thermostat de sécurité, placé au-dessus de la résistance, coupe son alimentation en cas de surchauffe (passage de l'air obstrué)\u00a0: il évite un incendie."},  // a safety thermostat above the element cuts its supply when it overheats (air passage blocked), against fire (step 10, Label4).
    {310, u"Un aimant provoque une ouverture et une fermeture brusques et maintient le contact bien fermé\u00a0: les arcs sont ainsi réduits et les contacts s'usent moins."},  // a magnet gives a sudden make and break and firmly closed contacts, which reduces the arcs (they cannot be avoided, 374) and the wear of the contacts (step 40, Label10).
    {311, u"Le thermostat de sécurité du convecteur fonctionne de la même façon, mais il n'est pas réglable."},  // the convector's safety thermostat works the same way but cannot be adjusted (step 60, Label7).
    {312, u"La détection par dilatation d'un fluide utilise un train thermostatique."},  // sensing by fluid expansion uses a thermostatic train (step 22, Label4).
    {313, u"Le train thermostatique est une enveloppe métallique étanche qui contient un fluide volatil. Il comprend un bulbe, un capillaire et un soufflet."},  // the train is a sealed metal envelope holding a volatile fluid: bulb, capillary and bellows (step 28, Label5).
    {314, u"Le bulbe est l'élément sensible\u00a0: quand la température s'élève, le fluide qu'il contient s'évapore."},  // the bulb is the sensing element; its fluid evaporates as the temperature rises (step 30, Label6).
    {315, u"La vapeur fait monter la pression, qui se transmet par le capillaire jusqu'au soufflet."},  // the vapour raises the pressure and travels along the capillary to the bellows (step 32, Label7).
    {316, u"Sous l'effet de la pression, le soufflet se gonfle et pousse le contact, qui s'ouvre."},  // under the pressure the bellows swell and push the contact open (step 34, Label8).
    {317, u"Quand le bulbe se refroidit, la pression baisse, le soufflet se dégonfle et le contact se referme."},  // cooling of the bulb closes the contact (step 36, Label9).
    {319, u"Le thermostat à bilame utilise la dilatation des solides. Voici son principe."},  // the bimetal thermostat uses the expansion of solids; its principle follows (step 46, Label2).
    {322, u"Il existe un grand choix de thermostats, adaptés aux besoins de chaque application."},  // there is a choice of thermostats for the needs of each application (step 70, Label2).
    {323, u"Selon leur utilisation, on trouve\u00a0:"},  // by type of use one finds the following (step 72, Label3).
    {324, u"- le thermostat d'ambiance, dont l'élément sensible est placé dans le boîtier\u00a0;"},  // the room thermostat, whose sensing is inside its case (step 74, Label4).
    {325, u"- le thermostat à bulbe, dont l'élément sensible est éloigné du boîtier, au bout d'un capillaire."},  // the remote-sensing thermostat, whose sensing element is away from its case (step 76, Label5).

    // ---- Electric heating project (Ex9_Chauffage)
    {333, u"Une salle de réunion est équipée de quatre convecteurs électriques de 1200\u00a0W."},
    {334, u"Pour économiser l'énergie, la température de la salle ne doit pas dépasser 20\u00a0°C quand elle est occupée, ni 15\u00a0°C quand elle est vide."},
    {335, u"Un commutateur permet de choisir le mode normal (20\u00a0°C) ou le mode réduit (15\u00a0°C)."},
    {337, u"- un disjoncteur de 4\u00a0A pour le circuit de commande\u00a0;"},
    {338, u"- quatre disjoncteurs de 10\u00a0A, un par convecteur\u00a0;"},
    {339, u"- un commutateur de mode (normal ou réduit)\u00a0;"},
    {340, u"- un thermostat d'ambiance réglé à 15\u00a0°C\u00a0;"},
    {341, u"- un thermostat d'ambiance réglé à 20\u00a0°C\u00a0;"},
    {342, u"- un contacteur qui coupe l'alimentation de tous les convecteurs."},
    {343, u"Voici le schéma de câblage de l'installation."},

    // ---- Contactor lesson (Ex8_Contacteur)
    {364, u"Utiliser le courant électrique, c'est réaliser un circuit électrique."},  // using electric current means making an electric circuit (step 3, Label2).
    {365, u"Un circuit comprend une source, un récepteur, un appareil de commande, un appareil de protection et des conducteurs."},  // a circuit comprises a source, a receiver, a switching device, a protective device and conductors (step 5, Label3).
    {366, u"Simple dans son principe, sa réalisation demande de l'expérience\u00a0: le matériel doit être adapté au comportement du courant."},  // simple in design, but putting it into practice needs experience, since the equipment must suit the behaviour of the current (step 6, Label4).
    {367, u"La fermeture et l'ouverture d'un contact provoquent un arc électrique."},  // making and breaking a contact creates an electric arc (step 7, Label5).
    {369, u"Première phase\u00a0: on rapproche lentement deux conducteurs sous tension. Un arc jaillit avant qu'ils se touchent et dure jusqu'au contact."},  // first phase of the experiment: two live conductors brought slowly together strike an arc that lasts until they touch (step 12, Label7).
    {370, u"Deuxième phase\u00a0: les conducteurs se touchent. Il n'y a pas d'arc, le courant passe."},  // second phase: while they touch there is no arc and the current flows (step 13, Label8).
    {371, u"Troisième phase\u00a0: on les sépare lentement. Un arc se forme, puis s'éteint quand l'écartement est suffisant."},  // third phase: separated slowly, they draw an arc that dies when the gap is wide enough (step 14, Label9).
    {373, u"Le même phénomène se produit à chaque contact électrique\u00a0: interrupteur, thermostat, contacteur."},  // the same happens at every electric contact: switch, thermostat, contactor (step 17, Label15).
    {374, u"L'arc est inévitable\u00a0: en dessous d'un certain écartement, la couche d'air entre les conducteurs sous tension est trop mince pour arrêter le courant."},  // the arc cannot be avoided, since below some gap the layer of air between the live conductors is too thin to stop the current (step 18, Label16).
    {375, u"La distance à laquelle l'arc jaillit n'est pas fixe\u00a0: elle augmente avec la tension. Un air sec et sans poussière, meilleur isolant, la réduit."},  // the gap at which the arc strikes is not fixed; it grows with the voltage and with dry, dust-free air (step 19, Label17).
    {376, u"À l'ouverture, le courant qui passait continue de circuler dans l'arc pendant que les contacts s'écartent\u00a0: l'arc est plus important qu'à la fermeture, d'autant plus que le courant à couper est élevé."},  // the arc is larger at breaking than at making, the more so as the current to break is high: the current flowing goes on through the arc as the contacts part (step 20, Label18).
    {379, u"L'arc peut atteindre plusieurs milliers de degrés. Utile dans les moteurs à essence (bougies d'allumage), il provoque aussi des incendies et détruit les contacts électriques."},  // the arc can reach several thousand °C; useful in petrol engines, it also causes fires and destroys electric contacts (step 26, Label3).
    {380, u"Pour qu'une installation soit fiable, il faut donc éviter l'arc, ou du moins le réduire."},  // reliable installations therefore require preventing the arc from forming (step 27, Label4).
    {382, u"En courant continu, l'arc est beaucoup plus important\u00a0: le courant alternatif, lui, passe par zéro à chaque alternance, ce qui éteint l'arc."},  // with direct current the arc is much larger, since alternating current passes through zero at every alternation (step 21, Label19).
    {383, u"Reprenons l'expérience précédente, en imposant cette fois une accélération au mouvement."},  // the previous experiment again, now with an acceleration imposed on the movement (step 30, Label6).

    // ---- Continuation of the contactor course after 383, one block: quick make
    // and break, contact materials, self-cleaning contacts, choice of a device by
    // its rated current, command and power circuits, the contactor itself, and
    // the closing line "MERCI DE VOTRE ATTENTION". The contactor lesson shows them
    // after the quick-break experiment, in this order.
    // quick make and break
    {384, u"Observez\u00a0: l'arc est beaucoup plus bref."},
    {385, u"Plus les contacts s'écartent vite, plus l'arc s'allonge, se refroidit et s'éteint rapidement."},
    {386, u"C'est le principe de la coupure brusque\u00a0: un ressort ou un aimant fait basculer le contact d'un seul coup, quelle que soit la vitesse de la main."},
    {387, u"Interrupteurs, thermostats et contacteurs sont construits ainsi, à fermeture et ouverture brusques."},
    // contact materials
    {388, u"Les matériaux de contact"},
    {389, u"Un contact doit bien conduire le courant et résister à la chaleur de l'arc."},
    {390, u"Le cuivre conduit très bien, mais il s'oxyde\u00a0: l'oxyde augmente la résistance du contact, qui chauffe."},
    {391, u"Les contacts sont donc garnis de pastilles d'argent ou d'alliage d'argent, qui résistent à l'arc et dont l'oxyde reste conducteur."},
    {392, u"Ne limez jamais des pastilles d'argent noircies\u00a0: elles conduisent toujours. Des pastilles usées se remplacent."},
    // self-cleaning contacts
    {393, u"Les contacts autonettoyants"},
    {394, u"En se fermant, le contact mobile glisse légèrement sur le contact fixe\u00a0: ce frottement nettoie les deux surfaces."},
    {395, u"La poussière et la fine couche d'oxyde sont chassées\u00a0: le contact reste franc."},
    {396, u"Un ressort de pression maintient ensuite les contacts fermement appliqués l'un contre l'autre."},
    // choice of a device by its rated current
    {397, u"Le choix d'un appareil"},
    {398, u"Chaque appareil de commande indique son courant nominal, en ampères, et sa tension d'emploi."},
    {399, u"C'est le courant qu'il peut établir, laisser passer et couper en permanence sans s'échauffer anormalement."},
    {400, u"Le courant nominal de l'appareil doit être au moins égal au courant absorbé par le circuit qu'il commande."},
    {401, u"Exemple\u00a0: un convecteur de 2000\u00a0W sous 220\u00a0V absorbe environ 9\u00a0A. Un interrupteur de 10\u00a0A convient\u00a0; un interrupteur de 6\u00a0A serait vite détérioré."},
    {402, u"Pour un moteur, il faut tenir compte du fort courant de démarrage\u00a0: on choisit un contacteur de catégorie AC-3 (AC-1 pour le chauffage)."},
    // command and power circuits
    {403, u"Circuit de commande et circuit de puissance"},
    {404, u"Pour couper un courant élevé, ou pour commander à distance et automatiquement, on sépare deux circuits."},
    {405, u"Le circuit de puissance alimente les récepteurs (convecteurs, moteur)\u00a0: il transporte un courant important."},
    {406, u"Le circuit de commande ne transporte qu'un faible courant\u00a0: il passe par le thermostat et alimente la bobine du contacteur."},
    {407, u"Ainsi un petit thermostat commande, sans s'user, des convecteurs de forte puissance."},
    // the contactor
    {408, u"Le contacteur"},
    {409, u"Le contacteur est un appareil de commande à distance\u00a0: ses contacts sont manœuvrés par un électroaimant."},
    {410, u"Il comprend une bobine, un circuit magnétique fixe, une armature mobile, des contacts fixes et des contacts mobiles."},
    {411, u"Quand la bobine est alimentée, elle attire l'armature mobile, qui entraîne les contacts mobiles\u00a0: les contacts de puissance se ferment."},
    {412, u"Quand la bobine n'est plus alimentée, un ressort ramène l'armature et les contacts s'ouvrent."},
    {413, u"Fermeture et ouverture sont brusques et ne dépendent pas de l'opérateur\u00a0: l'arc reste bref."},
    {414, u"Les bornes de la bobine sont repérées A1 et A2. Les contacts de puissance sont repérés 1-2, 3-4 et 5-6, puis 7-8 sur un contacteur à quatre pôles comme celui du chauffage."},
    {415, u"Des contacts auxiliaires, 13-14 à fermeture et 21-22 à ouverture, servent au circuit de commande et à la signalisation."},
    {416, u"La bobine est choisie pour la tension du circuit de commande\u00a0: par exemple 24\u00a0V, 48\u00a0V ou 220\u00a0V."},
    {417, u"Dans une installation de chauffage, le thermostat alimente la bobine, et le contacteur met en marche ou arrête tous les convecteurs à la fois."},
    {418, u"Observez le contacteur en fonctionnement."},
    // closing
    {419, u"En résumé\u00a0: une manœuvre brusque, de bons matériaux de contact et un appareil bien choisi limitent l'arc et l'usure."},
    {420, u"Vous allez maintenant mettre ces connaissances en pratique dans un projet de chauffage électrique."},
    {421, u"MERCI DE VOTRE ATTENTION"},
};

constexpr int kFirstId = 100;
constexpr int kLastId = 422;

// The program's own texts, after the table's: what the wiring and test lessons add to
// their given texts. Each row says where it is shown.
constexpr Entry kOwnTexts[] = {
    // Where each wiring starts (simple lighting, two-way, impulse relay, heating): the rule
    // of the page on electrical danger, before any terminal is touched.
    {500, u"Retenez la règle\u00a0: avant de toucher une borne, coupez le courant, condamnez le disjoncteur et vérifiez l'absence de tension."},
    // The two-way and impulse-relay wirings open with the power on: said before the
    // instruction to wire, naming the breaker that cuts it.
    {501, u"L'installation est sous tension\u00a0: avant de la câbler, coupez le courant en ouvrant le disjoncteur du tableau."},
    // The two-way test: what makes it succeed, as the page of the test says.
    {502, u"Actionnez l'un puis l'autre commutateur\u00a0: chacun doit allumer ou éteindre la lampe."},
    // The wirings that open live (simple lighting, two-way): the line of the state that
    // replaces text 501 once the breaker is open, and back again when it closes.
    {503, u"Le courant est coupé\u00a0: vous pouvez câbler l'installation."},
    // The two-way wiring complete, in place of the order to wire it, before the continue wait.
    {504, u"Le câblage est terminé\u00a0: cliquez sur le bouton pour continuer."},
};
constexpr bool ownTextsInOrder() {
    for (size_t i = 0; i < std::size(kOwnTexts); ++i)
        if (kOwnTexts[i].id != kPremierTextePropre + static_cast<int>(i)) return false;
    return kPremierTextePropre > kLastId && kPremierTextePropre + static_cast<int>(std::size(kOwnTexts)) == kFinTextesPropres;
}
static_assert(ownTextsInOrder(), "the program's own texts: one row per id from kPremierTextePropre, after the table's");

// Every id in one slot, so that a lookup is one index and a row given twice or
// out of range stops the build.
struct Index {
    std::array<const char16_t*, kLastId - kFirstId + 1> text{};
    bool consistent = true;
};

constexpr Index buildIndex() {
    Index ix;
    auto put = [&ix](const Entry& e) {
        if (e.id < kFirstId || e.id > kLastId || ix.text[e.id - kFirstId] != nullptr)
            ix.consistent = false;
        else
            ix.text[e.id - kFirstId] = e.text;
    };
    for (const Entry& e : kTexts) put(e);
    for (const Entry& e : kLessonTexts) put(e);
    return ix;
}

constexpr Index kIndex = buildIndex();
static_assert(kIndex.consistent, "string table: an id out of 100..422 or given twice");

const char16_t* find(int id) {
    if (id > kLastId) {
        if (id < kPremierTextePropre || id >= kFinTextesPropres) return nullptr;
        return kOwnTexts[id - kPremierTextePropre].text;
    }
    if (id < kFirstId) return nullptr;
    const char16_t* t = kIndex.text[id - kFirstId];
    return t && *t ? t : nullptr;
}

}  // namespace

bool HasResString(int id) { return find(id) != nullptr; }

QString LoadResString(int id) {
    const char16_t* t = find(id);
    return t ? QString::fromUtf16(t) : QString();
}

}  // namespace res
