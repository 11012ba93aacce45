/*
 * Creates a form's hidden answer buttons and writes string-table captions on buttons and options.
 * A command button's caption is broken between words so that each line fits the button's width.
 */
#include "exercises/two_way/BoutonsReponse.h"

#include <QColor>
#include <QFontMetrics>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/M_Vrok2.h"

namespace two_way {

void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs) {
    static const QColor kFondBouton(193, 213, 207);
    // Heights are consumed alongside the buttons. A button left without a height in the list gets
    // 400 twips.
    auto h = hauteurs.begin();
    int i = 0;
    for (plat::CommandButton** p : boutons) {
        // Names run Command1, Command2 and onward in the order of the list.
        plat::CommandButton* b = f.addControl<plat::CommandButton>(QStringLiteral("Command%1").arg(++i));
        b->SetFont("MS Sans Serif", taille, true);
        b->setBackColor(kFondBouton);
        b->Move(0, 0, largeur, h != hauteurs.end() ? *h++ : 400);
        b->setMouseIcon(plat::HandCursor());
        b->setMousePointer(99);
        b->setVisible(false);
        *p = b;
    }
}

void Legender(plat::CommandButton& b, int id) {
    const QString texte = shell::TexteLangue(id);
    const QFontMetrics fm(b.font());
    const int largeur = b.width() - 12;  // pixels, as the font measures
    QString resultat, ligne;
    // The wrap is greedy: a word joins the current line while the joined line still fits. A word
    // wider than the button on its own still fills a line by itself, because a break needs a
    // non-empty line first.
    for (const QString& mot : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
        if (!ligne.isEmpty() && fm.horizontalAdvance(essai) > largeur) {
            resultat += ligne + QLatin1Char('\n');
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    // The last line is added without a trailing newline. A text with no words gives an empty
    // caption.
    b.setCaption(resultat + ligne);
}

void Legender(plat::OptionButton& o, int id) { o.setCaption(shell::TexteLangue(id)); }

}  // namespace two_way
