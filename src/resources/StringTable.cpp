#include "resources/StringTable.h"

#include <array>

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
    {294, u"Vous n'avez pas terminé le câblage, voulez-vous abandonner ?  Si oui, cliquez sur (QUITTER)."},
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
    {336, u"Pour résoudre ce problème on utilise :"},
    {344, u"Cliquez sur les appareils pour étudier son fonctionnement."},
    {345, u"Passez à la suite quand vous l'aurez bien compris."},
    {346, u"Borne déjà câblée"},
    {347, u"DANGER, borne sous tension."},
    {348, u"ERREUR"},
    {349, u"Bien, maintenant que vous avez mémorisé le fonctionnement de cette installation, vous êtes invité à réaliser son câblage électrique."},
    {350, u"Cliquez sur une borne, un point d'interrogation apparaît au niveau du curseur."},
    {351, u"Choisissez une deuxième borne et cliquez dessus."},
    {352, u"Si le choix est correct, un conducteur se dessine et vous gagnez 10 points."},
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
    {381, u"Comment éviter ou diminuer l'arc ?"},
    {422, u"Chauffage électrique"},
};

// Lesson texts still to be written, in French, one sentence or heading each and
// in code page 1252 (the degree sign is in it; no typographic quotes or dashes).
// Each row says what its text must tell the trainee and where the lesson shows it.
// An empty text counts as absent.
constexpr Entry kLessonTexts[] = {
    // ---- Thermostat lesson (Ex7_Thermostat)
    {301, u""},  // electric current makes it possible to run equipment automatically (step 4, Label2).
    {303, u""},  // a convector's thermostat switches its heating element on and off by the room temperature (step 8, Label3).
    {304, u""},  // a thermostat is a device that reacts to temperature plus an electric contact (step 18, Label2).
    {305, u""},  // temperature is sensed by the expansion of a solid or a fluid, or by the resistance change of a metal (step 20, Label3).
    {306, u""},  // a bimetal strip is a strip of a high-expansion metal bonded to one of a low-expansion metal (step 50, Label3).
    {307, u""},  // a rise in temperature bends the pair (step 52, Label4).
    {308, u""},  // a mechanical link passes the bending on to the thermostat's contact (step 54, Label5).
    {309, u""},  // a safety thermostat above the element cuts its supply when it overheats (air passage blocked), against fire (step 10, Label4).
    {310, u""},  // a magnet gives a sudden make and break and firmly closed contacts, avoiding arcs and worn contacts (step 40, Label10).
    {311, u""},  // the convector's safety thermostat works the same way but cannot be adjusted (step 60, Label7).
    {312, u""},  // sensing by fluid expansion uses a thermostatic train (step 22, Label4).
    {313, u""},  // the train is a sealed metal envelope holding a volatile fluid: bulb, capillary and bellows (step 28, Label5).
    {314, u""},  // the bulb is the sensing element; its fluid evaporates as the temperature rises (step 30, Label6).
    {315, u""},  // the vapour raises the pressure and travels along the capillary to the bellows (step 32, Label7).
    {316, u""},  // under the pressure the bellows swell and push the contact open (step 34, Label8).
    {317, u""},  // cooling of the bulb closes the contact (step 36, Label9).
    {319, u""},  // the bimetal thermostat uses the expansion of solids; its principle follows (step 46, Label2).
    {322, u""},  // there is a choice of thermostats for the needs of each application (step 70, Label2).
    {323, u""},  // by type of use one finds the following (step 72, Label3).
    {324, u""},  // the room thermostat, whose sensing is inside its case (step 74, Label4).
    {325, u""},  // the remote-sensing thermostat, whose sensing element is away from its case (step 76, Label5).

    // ---- Electric heating project (Ex9_Chauffage)
    {333, u""},  // a meeting room is equipped with four convectors of 1200 W (statement, Label2).
    {334, u""},  // to save energy the convectors must not run above 20 °C while the room is occupied nor above 15 °C while it is empty (statement, Label3).
    {335, u""},  // a selector switches between normal mode (20 °C) and reduced mode (15 °C) (statement, Label4).
    {337, u""},  // list item: a 4 A breaker for the command circuit (statement, Label6).
    {338, u""},  // list item: four 10 A breakers for the convectors, one per convector (statement, Label7).
    {339, u""},  // list item: a selector (statement, Label8).
    {340, u""},  // list item: a thermostat set to 15 °C (statement, Label9).
    {341, u""},  // list item: a thermostat set to 20 °C (statement, Label10).
    {342, u""},  // list item: a contactor that cuts the supply of all the convectors (statement, Label11).
    {343, u""},  // here is the wiring diagram of the installation (study, Label12).

    // ---- Contactor lesson (Ex8_Contacteur)
    {364, u""},  // using electric current means making an electric circuit (step 3, Label2).
    {365, u""},  // a circuit comprises a source, a receiver, a switching device, a protective device and conductors (step 5, Label3).
    {366, u""},  // simple in design, but putting it into practice needs experience, since the equipment must suit the behaviour of the current (step 6, Label4).
    {367, u""},  // making and breaking a contact creates an electric arc (step 7, Label5).
    {369, u""},  // first phase of the experiment: two live conductors brought slowly together strike an arc that lasts until they touch (step 12, Label7).
    {370, u""},  // second phase: while they touch there is no arc and the current flows (step 13, Label8).
    {371, u""},  // third phase: separated slowly, they draw an arc that dies when the gap is wide enough (step 14, Label9).
    {373, u""},  // the same happens at every electric contact: switch, thermostat, contactor (step 17, Label15).
    {374, u""},  // the arc cannot be avoided, since below some gap the layer of air between the live conductors is too thin to stop the current (step 18, Label16).
    {375, u""},  // the gap at which the arc strikes is not fixed; it grows with the voltage and with dry, dust-free air (step 19, Label17).
    {376, u""},  // so the arc is larger at breaking than at making, the more so as the current to break is high (step 20, Label18).
    {379, u""},  // the arc can reach several thousand °C; useful in petrol engines, it also causes fires and destroys electric contacts (step 26, Label3).
    {380, u""},  // reliable installations therefore require preventing the arc from forming (step 27, Label4).
    {382, u""},  // with direct current the arc is much larger, since alternating current passes through zero at every alternation (step 21, Label19).
    {383, u""},  // the previous experiment again, now with an acceleration imposed on the movement (step 30, Label6).

    // ---- Continuation of the contactor course after 383, one block: quick make
    // and break, contact materials, self-cleaning contacts, choice of a device by
    // its rated current, command and power circuits, the contactor itself, and
    // the closing line "MERCI DE VOTRE ATTENTION". Which id holds which topic is
    // free; no step of the lesson shows them yet.
    {384, u""}, {385, u""}, {386, u""}, {387, u""}, {388, u""}, {389, u""},
    {390, u""}, {391, u""}, {392, u""}, {393, u""}, {394, u""}, {395, u""},
    {396, u""}, {397, u""}, {398, u""}, {399, u""}, {400, u""}, {401, u""},
    {402, u""}, {403, u""}, {404, u""}, {405, u""}, {406, u""}, {407, u""},
    {408, u""}, {409, u""}, {410, u""}, {411, u""}, {412, u""}, {413, u""},
    {414, u""}, {415, u""}, {416, u""}, {417, u""}, {418, u""}, {419, u""},
    {420, u""}, {421, u""},
};

constexpr int kFirstId = 100;
constexpr int kLastId = 422;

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
    if (id < kFirstId || id > kLastId) return nullptr;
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
